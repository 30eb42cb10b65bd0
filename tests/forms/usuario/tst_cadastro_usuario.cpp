/*
 * Drives the user registration form through QtTest in three modes: a blank form that creates an
 * account, the static first-user flow run on an empty USUARIOS table, and a form built with an
 * account id that edits that account. Each test gets a fresh database from init with the Vendas
 * profile, the administrator ana and the blocked carla. Dialogs are scripted, so answers are
 * queued with TDialogos::proximoTexto and the texts shown are read back with TDialogos::textos or
 * TDialogos::registros. Row counts in USUARIOS tell whether a save reached the database.
 */
#include "ContasTeste.h"
#include "forms/usuario/TfrCadastroUsuario.h"
#include "model/TUsuario.h"

#include <QFrame>
#include <memory>

using namespace ContasTeste;

// "Cadastro de Usuário": conta nova, primeira conta e dados do próprio usuário.
class TstCadastroUsuario : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;

    // Counts the rows in USUARIOS. init leaves two (ana and carla), so 2 after a save attempt
    // means nothing was written and 3 means one account was added.
    int contas() { return base->contar("USUARIOS"); }

    // Conta nova com todos os campos válidos; cada caso estraga um.
    static QList<Passo> contaNovaValida()
    {
        // Only campo and valor are read from these steps, by contaNovaRecusa; the empty message
        // and focus are not used there.
        return {{"cmbbxTipoPerfil", "Vendas", {}, {}},
                {"edtLogin", "novo", {}, {}},
                {"edtNome", "Novo Usuário", {}, {}},
                {"edtEmail", "novo@empresa.com.br", {}, {}},
                {"edtSenha", "Abc123", {}, {}},
                {"edtConfirmaSenha", "Abc123", {}, {}}};
    }

private slots:
    void initTestCase() { TDialogos::roteirizar(true); }
    // Runs before every test, so each one starts from a new TBaseTeste holding the same rows;
    // cleanup drops it after the test.
    void init()
    {
        TDialogos::roteirizar(true);
        base = std::make_unique<TBaseTeste>();
        novoPerfil(*base, "P_VENDAS", "Vendas", "01000001");
        // ana has the administrator profile id and the password Segredo, which the own-data tests
        // type back into the current-password prompt.
        novaConta(*base, "U_ANA", "ana", "Segredo", kIdAdministrador);
        // The extra "1" makes carla a blocked account, which contaNovaRecusa uses to show that a
        // blocked account still holds its login.
        novaConta(*base, "U_CARLA", "carla", "c4rla", "P_VENDAS", "1");
    }
    void cleanup() { base.reset(); }

    // Each step changes one field and saves. The expected message and focused field follow from
    // the form checking in a fixed order: profile, login, duplicate login, name, e-mail, e-mail
    // format, password, confirmation, then equality.
    void contaNovaConfereNaOrdem()
    {
        TfrCadastroUsuario tela;
        tela.show();
        // The first save has no profile chosen yet, so the profile check fires before the empty
        // login. The last refusal differs only in letter case (abc123 against Abc123) and sends
        // focus back to edtSenha rather than to the confirmation.
        salvarEmPassos(tela, {{"edtLogin", "", "Você precisa escolher um tipo de perfil!", "cmbbxTipoPerfil"},
                              {"cmbbxTipoPerfil", "Vendas", "Você precisa informar o login!", "edtLogin"},
                              {"edtLogin", "ana", "Login já utilizado!", "edtLogin"},
                              {"edtLogin", "novo", "Você precisa informar o nome do usuário!", "edtNome"},
                              {"edtNome", "Novo Usuário", "Você precisa informar um e-mail!", "edtEmail"},
                              {"edtEmail", "novo@", "Você precisa informar um e-mail válido!", "edtEmail"},
                              {"edtEmail", "novo@empresa.com.br", "Você precisa informar uma senha!", "edtSenha"},
                              {"edtSenha", "Abc123", "Você precisa confirmar a senha!", "edtConfirmaSenha"},
                              {"edtConfirmaSenha", "abc123", "O campo senha e contra senha devem ser iguais!",
                               "edtSenha"}});
        // After nine refusals the table still holds only the two rows from init.
        QCOMPARE(contas(), 2);
        // An empty message and focus mean this save is expected to pass with no dialog.
        salvarEmPassos(tela, {{"edtConfirmaSenha", "Abc123", {}, {}}});
        QCOMPARE(contas(), 3);
        // Conta nova nasce ativa, com o estilo padrão e o perfil escolhido.
        QCOMPARE(base->contar("USUARIOS WHERE LOGIN = 'novo' AND NOME = 'Novo Usuário' AND EMAIL = "
                              "'novo@empresa.com.br' AND SENHA = 'Abc123' AND ID_PERFIL = 'P_VENDAS' AND "
                              "BLOQUEADO = '0' AND ESTILO = 'Sapphire Kamri'"),
                 1);
    }

    // Text made only of spaces counts as empty in this form, so each such row gets the same
    // message as a blank field.
    void contaNovaRecusa_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::addRow("login só de brancos") << "edtLogin" << "   " << "Você precisa informar o login!" << "edtLogin";
        // A blocked account still reserves its login.
        QTest::addRow("login de conta bloqueada") << "edtLogin" << "carla" << "Login já utilizado!" << "edtLogin";
        QTest::addRow("nome só de brancos") << "edtNome" << "  " << "Você precisa informar o nome do usuário!"
                                            << "edtNome";
        QTest::addRow("e-mail só de brancos") << "edtEmail" << " " << "Você precisa informar um e-mail!" << "edtEmail";
        QTest::addRow("e-mail sem domínio") << "edtEmail" << "novo@empresa" << "Você precisa informar um e-mail válido!"
                                            << "edtEmail";
        QTest::addRow("senha só de brancos") << "edtSenha" << "   " << "Você precisa informar uma senha!" << "edtSenha";
        QTest::addRow("confirmação só de brancos") << "edtConfirmaSenha" << "  " << "Você precisa confirmar a senha!"
                                                   << "edtConfirmaSenha";
        // The trailing space makes the two values differ, so the equality check does not trim both
        // of them.
        QTest::addRow("confirmação com branco a mais") << "edtConfirmaSenha" << "Abc123 "
                                                       << "O campo senha e contra senha devem ser iguais!" << "edtSenha";
    }
    // Fills every field from contaNovaValida, swapping in the row's value for the field under
    // test. It then saves once through salvarEmPassos with that same field and value and checks
    // the expected message and focus.
    void contaNovaRecusa()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        TfrCadastroUsuario tela;
        tela.show();
        for (const Passo& p : contaNovaValida())
            preencher(&tela, p.campo, p.campo == campo ? valor : p.valor);
        salvarEmPassos(tela, {{campo, valor, mensagem, foco}});
        // Still the two init rows: the single bad field blocked the insert.
        QCOMPARE(contas(), 2);
    }

    // With USUARIOS empty, cadastrarPrimeiroUsuario opens the form itself. The callback given to
    // aoAbrir runs once frCadastroUsuario is shown; it checks that the profile is fixed to
    // Administrador, then fills the fields and saves.
    void primeiraContaComPerfilAdministradorFixo()
    {
        base->executar("DELETE FROM USUARIOS");
        QCOMPARE(TUsuario::SQL_TotalUsuarios(), 0);
        aoAbrir("frCadastroUsuario", [](QDialog* tela) {
            QCOMPARE(tela->windowTitle(), QString("Cadastro do Primeiro Usuário"));
            auto* perfil = campo<QComboBox>(tela, "cmbbxTipoPerfil");
            QCOMPARE(perfil->currentText(), QString("Administrador"));
            // Neither the profile combo nor the new-profile button can be used, so this first
            // account gets the administrator profile.
            QVERIFY(!perfil->isEnabled());
            QVERIFY(!campo<QPushButton>(tela, "btnNovoPerfil")->isEnabled());
            preencher(tela, "edtLogin", "admin");
            preencher(tela, "edtNome", "Administrador do Sistema");
            preencher(tela, "edtEmail", "admin@empresa.com.br");
            preencher(tela, "edtSenha", "inicial");
            preencher(tela, "edtConfirmaSenha", "inicial");
            campo<QPushButton>(tela, "btnSalvar")->click();
        });
        // Returns true here because the callback saved a valid account.
        QVERIFY(TfrCadastroUsuario::cadastrarPrimeiroUsuario());
        // No dialog text was recorded, so no validation message appeared.
        QVERIFY(TDialogos::textos().isEmpty());
        QCOMPARE(TUsuario::SQL_TotalUsuarios(), 1);
        QCOMPARE(base->contar("USUARIOS WHERE LOGIN = 'admin' AND ID_PERFIL = '" + kIdAdministrador + "'"), 1);
    }

    // Whether the form is closed directly or after a refused save, cadastrarPrimeiroUsuario
    // returns false and the table stays empty.
    void primeiraContaFechadaSemGravar_data()
    {
        QTest::addColumn<bool>("tentaSalvarAntes");
        QTest::addRow("fechada direto") << false;
        QTest::addRow("fechada depois de uma recusa") << true;
    }
    void primeiraContaFechadaSemGravar()
    {
        QFETCH(bool, tentaSalvarAntes);
        base->executar("DELETE FROM USUARIOS");
        aoAbrir("frCadastroUsuario", [tentaSalvarAntes](QDialog* tela) {
            if (tentaSalvarAntes)
                campo<QPushButton>(tela, "btnSalvar")->click();
            tela->close();
        });
        QVERIFY(!TfrCadastroUsuario::cadastrarPrimeiroUsuario());
        // With the profile already fixed, the first check that fails on an empty form is the login
        // check, not the profile check.
        QCOMPARE(TDialogos::textos(),
                 tentaSalvarAntes ? QStringList{"Você precisa informar o login!"} : QStringList{});
        QCOMPARE(TUsuario::SQL_TotalUsuarios(), 0);
    }

    // Without the administrator profile row the combo has nothing selected (index -1), so the
    // profile check refuses the save even with a login typed.
    void primeiraContaSemPerfilAdministradorNaoGrava()
    {
        base->executar("DELETE FROM PERFIS WHERE ID_PERFIL = '" + kIdAdministrador + "'");
        base->executar("DELETE FROM USUARIOS");
        aoAbrir("frCadastroUsuario", [](QDialog* tela) {
            QCOMPARE(campo<QComboBox>(tela, "cmbbxTipoPerfil")->currentIndex(), -1);
            preencher(tela, "edtLogin", "admin");
            campo<QPushButton>(tela, "btnSalvar")->click();
            tela->close();
        });
        QVERIFY(!TfrCadastroUsuario::cadastrarPrimeiroUsuario());
        QCOMPARE(TDialogos::textos(), QStringList{"Você precisa escolher um tipo de perfil!"});
        // contas() is 0 here because the DELETE also removed ana and carla.
        QCOMPARE(contas(), 0);
    }

    // Only the first character of the permission string decides. A leading 1 enables the profile
    // controls, and a leading 0 disables them whatever follows. An empty string disables them too.
    void meusDadosMostraAContaEPerfilPorPermissao_data()
    {
        QTest::addColumn<QString>("permissoes");
        QTest::addColumn<bool>("perfilLiberado");
        QTest::addRow("com a posição 1") << "10000001" << true;
        QTest::addRow("sem a posição 1") << "01111111111111111" << false;
        QTest::addRow("cadeia vazia") << "" << false;
    }
    // Built with an account id, the form loads that account for editing. The name and e-mail come
    // from the defaults novaConta writes, while both password fields start empty.
    void meusDadosMostraAContaEPerfilPorPermissao()
    {
        QFETCH(QString, permissoes);
        QFETCH(bool, perfilLiberado);
        novoPerfil(*base, "P_TESTE", "Teste", permissoes);
        novaConta(*base, "U_BRUNO", "bruno", "b", "P_TESTE");
        TfrCadastroUsuario tela("U_BRUNO");
        QCOMPARE(tela.windowTitle(), QString("Cadastro de Usuário"));
        QCOMPARE(campo<QLineEdit>(&tela, "edtLogin")->text(), QString("bruno"));
        QCOMPARE(campo<QLineEdit>(&tela, "edtNome")->text(), QString("Nome de bruno"));
        QCOMPARE(campo<QLineEdit>(&tela, "edtEmail")->text(), QString("bruno@empresa.com.br"));
        QCOMPARE(campo<QLineEdit>(&tela, "edtSenha")->text(), QString());
        QCOMPARE(campo<QLineEdit>(&tela, "edtConfirmaSenha")->text(), QString());
        QCOMPARE(campo<QComboBox>(&tela, "cmbbxTipoPerfil")->currentText(), QString("Teste"));
        // Panel1, the profile combo and btnNovoPerfil are enabled together or not at all.
        QCOMPARE(campo<QFrame>(&tela, "Panel1")->isEnabled(), perfilLiberado);
        QCOMPARE(campo<QComboBox>(&tela, "cmbbxTipoPerfil")->isEnabled(), perfilLiberado);
        QCOMPARE(campo<QPushButton>(&tela, "btnNovoPerfil")->isEnabled(), perfilLiberado);
    }

    // Each row answers the current-password prompt, or leaves it unanswered, and lists the
    // messages expected after it.
    void meusDadosRecusa_data()
    {
        QTest::addColumn<QStringList>("senhaAtual");  // vazia: caixa cancelada
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("novaSenha");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addRow("caixa da senha cancelada") << QStringList{} << "ana" << "nova" << QStringList{};
        QTest::addRow("senha atual errada") << QStringList{"errada"} << "ana" << "nova"
                                            << QStringList{"Senha informada não é igual a senha atual!"};
        // Letter case matters: segredo does not match Segredo.
        QTest::addRow("senha atual com outra caixa") << QStringList{"segredo"} << "ana" << "nova"
                                                     << QStringList{"Senha informada não é igual a senha atual!"};
        // The field checks run only after the current password was answered correctly; here the
        // empty new password is the first to fail.
        QTest::addRow("senha certa, nova senha vazia") << QStringList{"Segredo"} << "ana" << ""
                                                       << QStringList{"Você precisa informar uma senha!"};
        // carla's login belongs to another account, so ana cannot take it.
        QTest::addRow("login de outra conta") << QStringList{"Segredo"} << "carla" << "nova"
                                              << QStringList{"Login já utilizado!"};
    }
    // In this mode a save first asks for the current password. Every row must leave ana's row
    // unchanged and the form still open.
    void meusDadosRecusa()
    {
        QFETCH(QStringList, senhaAtual);
        QFETCH(QString, login);
        QFETCH(QString, novaSenha);
        QFETCH(QStringList, mensagens);
        TfrCadastroUsuario tela("U_ANA");
        tela.show();
        preencher(&tela, "edtLogin", login);
        preencher(&tela, "edtNome", "Ana Maria");
        preencher(&tela, "edtSenha", novaSenha);
        preencher(&tela, "edtConfirmaSenha", novaSenha);
        // The answers are queued before the click so that the prompt opened by btnSalvar can take
        // them.
        for (const QString& s : senhaAtual)
            TDialogos::proximoTexto(s);
        campo<QPushButton>(&tela, "btnSalvar")->click();
        // In every row the first recorded dialog is the password prompt, with this type, title and
        // label.
        QCOMPARE(TDialogos::registros().first().tipo, QString("senha"));
        QCOMPARE(TDialogos::registros().first().titulo, QString("Informe sua senha atual"));
        QCOMPARE(TDialogos::registros().first().texto, QString("Senha"));
        // textos() starts with the prompt's own label, Senha, so mid(1) keeps only the messages
        // that followed it.
        QCOMPARE(TDialogos::textos().mid(1), mensagens);
        // A refused or unanswered save leaves the form open.
        QVERIFY(tela.isVisible());
        QCOMPARE(base->contar("USUARIOS WHERE ID_USUARIO = 'U_ANA' AND LOGIN = 'ana' AND NOME = 'Nome de ana' AND "
                              "SENHA = 'Segredo'"),
                 1);
    }

    // Saving one's own data with the right current password writes the name, e-mail, profile and
    // password. It leaves BLOQUEADO and the ESTILO set here untouched.
    void meusDadosGravaSemMexerNoBloqueioENoEstilo()
    {
        base->executar("UPDATE USUARIOS SET ESTILO = 'Golden Graphite' WHERE ID_USUARIO = 'U_ANA'");
        TfrCadastroUsuario tela("U_ANA");
        tela.show();
        // O próprio login não conta como login de outra conta.
        preencher(&tela, "edtNome", "Ana Maria");
        preencher(&tela, "edtEmail", "ana.maria@empresa.com.br");
        preencher(&tela, "cmbbxTipoPerfil", "Vendas");
        preencher(&tela, "edtSenha", "NovaSenha");
        preencher(&tela, "edtConfirmaSenha", "NovaSenha");
        TDialogos::proximoTexto("Segredo");
        campo<QPushButton>(&tela, "btnSalvar")->click();
        // Only the prompt label was recorded, so no validation message appeared.
        QCOMPARE(TDialogos::textos(), QStringList{"Senha"});
        // The form closes with Accepted after a successful save.
        QCOMPARE(tela.result(), int(QDialog::Accepted));
        QCOMPARE(base->contar("USUARIOS WHERE ID_USUARIO = 'U_ANA' AND LOGIN = 'ana' AND NOME = 'Ana Maria' AND "
                              "EMAIL = 'ana.maria@empresa.com.br' AND SENHA = 'NovaSenha' AND ID_PERFIL = 'P_VENDAS' "
                              "AND BLOQUEADO = '0' AND ESTILO = 'Golden Graphite'"),
                 1);
        // Still two rows: the edit updated ana instead of adding an account.
        QCOMPARE(contas(), 2);
    }

    // btnNovoPerfil opens frCadastroPerfil. The callback queues the name Gerentes for the prompt
    // raised by btnInserir, then clicks Button1. After that the profile list holds Administrador,
    // Vendas and Gerentes.
    void novoPerfilRecarregaALista()
    {
        TfrCadastroUsuario tela;
        tela.show();
        preencher(&tela, "cmbbxTipoPerfil", "Vendas");
        aoAbrir("frCadastroPerfil", [](QDialog* perfis) {
            TDialogos::proximoTexto("Gerentes");
            campo<QPushButton>(perfis, "btnInserir")->click();
            campo<QPushButton>(perfis, "Button1")->click();
        });
        campo<QPushButton>(&tela, "btnNovoPerfil")->click();
        auto* perfil = campo<QComboBox>(&tela, "cmbbxTipoPerfil");
        QCOMPARE(perfil->count(), 3);
        QVERIFY(perfil->findText("Gerentes") >= 0);
        // A escolha feita antes continua.
        QCOMPARE(perfil->currentText(), QString("Vendas"));
    }
};

// QTEST_MAIN builds the application object the widget tests need and runs each private slot.
QTEST_MAIN(TstCadastroUsuario)
#include "tst_cadastro_usuario.moc"
