/*
 * Tests the user management form opened for the logged-in administrator ana, whose TUsuario is
 * loaded in init and passed to every form. Each test starts from a fresh database with the Vendas
 * profile, ana, a blocked carla with her own style, and bruno. telaComCarla opens the form with
 * carla selected, and carlaIntacta checks that her row is unchanged. The tests cover the account
 * list, loading a selection, the order of the field checks, blocking, unblocking, profile changes
 * and adding an account through the registration form.
 */
#include "ContasTeste.h"
#include "forms/usuario/TfrGerenciaUsuarios.h"

#include <QCheckBox>
#include <QLabel>
#include <memory>

using namespace ContasTeste;

// "Gerência de Usuários": o administrador muda ou bloqueia as outras contas.
class TstGerenciaUsuarios : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;
    // Loaded from the U_ANA row in init; cleanup releases it before the database fixture.
    std::unique_ptr<TUsuario> logado;

    // A tela aberta pela conta "ana", com "carla" (bloqueada) escolhida.
    std::unique_ptr<TfrGerenciaUsuarios> telaComCarla()
    {
        auto tela = std::make_unique<TfrGerenciaUsuarios>(*logado);
        tela->show();
        // Entries read "login (profile)", with "Bloqueado - " in front for blocked accounts;
        // picking one loads its fields.
        preencher(tela.get(), "cmbbxUsuarios", "Bloqueado - carla (Vendas)");
        return tela;
    }
    // True while every column of carla's row, blocked flag included, still holds the values from
    // init.
    bool carlaIntacta()
    {
        return base->contar("USUARIOS WHERE ID_USUARIO = 'U_CARLA' AND LOGIN = 'carla' AND NOME = 'Nome de carla' AND "
                            "EMAIL = 'carla@empresa.com.br' AND SENHA = 'c4rla' AND BLOQUEADO = '1' AND "
                            "ID_PERFIL = 'P_VENDAS'")
            == 1;
    }

private slots:
    void init()
    {
        TDialogos::roteirizar(true);
        base = std::make_unique<TBaseTeste>();
        novoPerfil(*base, "P_VENDAS", "Vendas", "01000001");
        novaConta(*base, "U_ANA", "ana", "Segredo", kIdAdministrador);
        // carla is blocked and has the Golden Graphite style, so desbloquearExigeSenhaEAGrava can
        // show that unblocking keeps the style.
        novaConta(*base, "U_CARLA", "carla", "c4rla", "P_VENDAS", "1", "Golden Graphite");
        novaConta(*base, "U_BRUNO", "bruno", "b", "P_VENDAS");
        logado = std::make_unique<TUsuario>();
        logado->setIdentificador("U_ANA");
        logado->SQL_PegaDados();
    }
    void cleanup()
    {
        logado.reset();
        base.reset();
    }

    // The list leaves out ana, who is logged in, and starts with nothing selected. So the labels
    // show their bare captions and no profile is chosen.
    void listaAsOutrasContas()
    {
        TfrGerenciaUsuarios tela(*logado);
        QCOMPARE(tela.windowTitle(), QString("Gerência de Usuários"));
        auto* usuarios = campo<QComboBox>(&tela, "cmbbxUsuarios");
        QStringList entradas;
        for (int i = 0; i < usuarios->count(); ++i)
            entradas << usuarios->itemText(i);
        QCOMPARE(entradas, QStringList({"bruno (Vendas)", "Bloqueado - carla (Vendas)"}));
        QCOMPARE(usuarios->currentIndex(), -1);
        QCOMPARE(campo<QLabel>(&tela, "lblNome")->text(), QString("Nome:"));
        QCOMPARE(campo<QLabel>(&tela, "lblEmail")->text(), QString("E-mail:"));
        QCOMPARE(campo<QComboBox>(&tela, "cmbbxTipoPerfil")->currentIndex(), -1);
    }

    // Choosing an account fills the fields and labels from its row, and the password fields stay
    // empty. Choosing bruno afterwards replaces everything, including the blocked box.
    void escolherContaMostraSeusDados()
    {
        auto tela = telaComCarla();
        QCOMPARE(campo<QLineEdit>(tela.get(), "edtLogin")->text(), QString("carla"));
        QCOMPARE(campo<QLineEdit>(tela.get(), "edtNome")->text(), QString("Nome de carla"));
        QCOMPARE(campo<QLineEdit>(tela.get(), "edtEmail")->text(), QString("carla@empresa.com.br"));
        QCOMPARE(campo<QLineEdit>(tela.get(), "edtSenha")->text(), QString());
        QCOMPARE(campo<QLineEdit>(tela.get(), "edtConfirmaSenha")->text(), QString());
        QCOMPARE(campo<QComboBox>(tela.get(), "cmbbxTipoPerfil")->currentText(), QString("Vendas"));
        QCOMPARE(campo<QLabel>(tela.get(), "lblNome")->text(), QString("Nome de carla (carla)"));
        QCOMPARE(campo<QLabel>(tela.get(), "lblEmail")->text(), QString("carla@empresa.com.br"));
        QVERIFY(campo<QCheckBox>(tela.get(), "chckbxBloqueado")->isChecked());
        preencher(tela.get(), "cmbbxUsuarios", "bruno (Vendas)");
        QCOMPARE(campo<QLabel>(tela.get(), "lblNome")->text(), QString("Nome de bruno (bruno)"));
        QVERIFY(!campo<QCheckBox>(tela.get(), "chckbxBloqueado")->isChecked());
    }

    // With no account chosen the checks run in the same order as in registration, and the last
    // step passes them all, yet nothing is written.
    void semContaEscolhidaConfereNaOrdemEFechaSemGravar()
    {
        TfrGerenciaUsuarios tela(*logado);
        tela.show();
        // Each step fixes the previous error. bruno's login is taken, and S against s fails the
        // equality check with focus on edtSenha.
        salvarEmPassos(tela, {{"edtLogin", "", "Você precisa escolher um tipo de perfil!", "cmbbxTipoPerfil"},
                              {"cmbbxTipoPerfil", "Vendas", "Você precisa informar o login!", "edtLogin"},
                              {"edtLogin", "bruno", "Login já utilizado!", "edtLogin"},
                              {"edtLogin", "nova", "Você precisa informar o nome do usuário!", "edtNome"},
                              {"edtNome", "Nova", "Você precisa informar um e-mail!", "edtEmail"},
                              {"edtEmail", "nova@x", "Você precisa informar um e-mail válido!", "edtEmail"},
                              {"edtEmail", "nova@x.com", "Você precisa informar uma senha!", "edtSenha"},
                              {"edtSenha", "s", "Você precisa confirmar a senha!", "edtConfirmaSenha"},
                              {"edtConfirmaSenha", "S", "O campo senha e contra senha devem ser iguais!", "edtSenha"},
                              {"edtConfirmaSenha", "s", {}, {}}});
        // Sem conta escolhida o UPDATE não acha linha: nada muda, nada se cria.
        QCOMPARE(base->contar("USUARIOS"), 3);
        // Neither the login nor the password typed in the steps reached any row.
        QCOMPARE(base->contar("USUARIOS WHERE LOGIN = 'nova' OR SENHA = 's'"), 0);
        QVERIFY(carlaIntacta());
    }

    // Aqui os textos não são aparados: um valor só de brancos conta como preenchido.
    void recusa_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("confirma");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::addRow("login de outra conta") << "bruno" << "Carla" << "c@x.com" << "n" << "n" << "Login já utilizado!"
                                              << "edtLogin";
        // ana's own login counts as taken too, since it belongs to a different row than carla's.
        QTest::addRow("login de quem está logado") << "ana" << "Carla" << "c@x.com" << "n" << "n"
                                                   << "Login já utilizado!" << "edtLogin";
        QTest::addRow("login vazio") << "" << "Carla" << "c@x.com" << "n" << "n" << "Você precisa informar o login!"
                                     << "edtLogin";
        QTest::addRow("nome vazio") << "carla" << "" << "c@x.com" << "n" << "n"
                                    << "Você precisa informar o nome do usuário!" << "edtNome";
        // A name made of spaces is accepted, so the failure moves on to the empty e-mail.
        QTest::addRow("nome de brancos passa, e-mail vazio") << "carla" << "   " << "" << "n" << "n"
                                                             << "Você precisa informar um e-mail!" << "edtEmail";
        // Spaces in the e-mail are not treated as empty and fail the format check instead.
        QTest::addRow("e-mail de brancos é inválido") << "carla" << "Carla" << "   " << "n" << "n"
                                                      << "Você precisa informar um e-mail válido!" << "edtEmail";
        QTest::addRow("senha vazia") << "carla" << "Carla" << "c@x.com" << "" << "n"
                                     << "Você precisa informar uma senha!" << "edtSenha";
        // Likewise a password made of spaces passes, and the empty confirmation is refused.
        QTest::addRow("senha de brancos passa, confirmação vazia") << "carla" << "Carla" << "c@x.com" << "  " << ""
                                                                   << "Você precisa confirmar a senha!"
                                                                   << "edtConfirmaSenha";
        QTest::addRow("confirmação diferente") << "carla" << "Carla" << "c@x.com" << "n" << "m"
                                               << "O campo senha e contra senha devem ser iguais!" << "edtSenha";
    }
    // Fills four fields over carla's loaded data, then saves once with the row's confirmation.
    // Every refusal must leave carla's row as it was.
    void recusa()
    {
        QFETCH(QString, login);
        QFETCH(QString, nome);
        QFETCH(QString, email);
        QFETCH(QString, senha);
        QFETCH(QString, confirma);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        auto tela = telaComCarla();
        preencher(tela.get(), "edtLogin", login);
        preencher(tela.get(), "edtNome", nome);
        preencher(tela.get(), "edtEmail", email);
        preencher(tela.get(), "edtSenha", senha);
        salvarEmPassos(*tela, {{"edtConfirmaSenha", confirma, mensagem, foco}});
        QVERIFY(carlaIntacta());
    }

    // Unticking the blocked box and saving still demands a new password and its confirmation. Once
    // both match, the save writes the new password and clears the blocked flag.
    void desbloquearExigeSenhaEAGrava()
    {
        auto tela = telaComCarla();
        campo<QCheckBox>(tela.get(), "chckbxBloqueado")->setChecked(false);
        salvarEmPassos(*tela, {{"edtLogin", "carla", "Você precisa informar uma senha!", "edtSenha"},
                               {"edtSenha", "Nova1", "Você precisa confirmar a senha!", "edtConfirmaSenha"},
                               {"edtConfirmaSenha", "Nova1", {}, {}}});
        // Só o bloqueio e a senha mudam; o estilo da conta fica.
        QCOMPARE(base->contar("USUARIOS WHERE ID_USUARIO = 'U_CARLA' AND LOGIN = 'carla' AND NOME = 'Nome de carla' "
                              "AND SENHA = 'Nova1' AND BLOQUEADO = '0' AND ID_PERFIL = 'P_VENDAS' AND "
                              "ESTILO = 'Golden Graphite'"),
                 1);
    }

    // Blocks bruno and moves him to the administrator profile in one save; carla's row shows that
    // only the selected account changed.
    void bloquearETrocarPerfil()
    {
        TfrGerenciaUsuarios tela(*logado);
        tela.show();
        preencher(&tela, "cmbbxUsuarios", "bruno (Vendas)");
        preencher(&tela, "cmbbxTipoPerfil", "Administrador");
        campo<QCheckBox>(&tela, "chckbxBloqueado")->setChecked(true);
        preencher(&tela, "edtSenha", "x");
        salvarEmPassos(tela, {{"edtConfirmaSenha", "x", {}, {}}});
        QCOMPARE(base->contar("USUARIOS WHERE ID_USUARIO = 'U_BRUNO' AND BLOQUEADO = '1' AND ID_PERFIL = '"
                              + kIdAdministrador + "'"),
                 1);
        QVERIFY(carlaIntacta());
    }

    // btnNovoUsuario opens frCadastroUsuario over the management form, and the callback fills and
    // saves a valid account.
    void novoUsuarioEntraNaLista()
    {
        auto tela = telaComCarla();
        aoAbrir("frCadastroUsuario", [](QDialog* cadastro) {
            preencher(cadastro, "cmbbxTipoPerfil", "Vendas");
            preencher(cadastro, "edtLogin", "dora");
            preencher(cadastro, "edtNome", "Dora");
            preencher(cadastro, "edtEmail", "dora@empresa.com.br");
            preencher(cadastro, "edtSenha", "d");
            preencher(cadastro, "edtConfirmaSenha", "d");
            campo<QPushButton>(cadastro, "btnSalvar")->click();
        });
        campo<QPushButton>(tela.get(), "btnNovoUsuario")->click();
        // No message appeared, so the nested save passed every check.
        QVERIFY(TDialogos::textos().isEmpty());
        auto* usuarios = campo<QComboBox>(tela.get(), "cmbbxUsuarios");
        // The new account is appended to the list, while the current selection stays on carla.
        QCOMPARE(usuarios->count(), 3);
        QCOMPARE(usuarios->itemText(2), QString("dora (Vendas)"));
        QCOMPARE(usuarios->currentText(), QString("Bloqueado - carla (Vendas)"));
    }
};

// QTEST_MAIN creates the application object the widgets need and runs each private slot.
QTEST_MAIN(TstGerenciaUsuarios)
#include "tst_gerencia_usuarios.moc"
