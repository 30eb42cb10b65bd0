/*
 * Tests the main window TfrmOrlimbaPrincipal: login and the first-user form inside FormCreate,
 * menus and tabs governed by the 17-position permission string, settings kept in the
 * frmOrlimbaPrincipal ini file, tray icon behaviour, show requests from another instance, actions
 * that open forms, and how many queries start-up and refreshes run. init gives each test a fresh
 * database and scripted dialogs and deletes the ini file. Most tests go through entrar, which
 * creates the "ana" account with a "Vendas" profile, registers the login answer and runs
 * FormCreate, returning null on failure. main runs everything under TAplicacao.
 */
#include "db/EBancoDados.h"
#include "db/TConsulta.h"
#include "app/TAplicacao.h"
#include "app/TfrmOrlimbaPrincipal.h"
#include "browse/TGradeHtml.h"
#include "browse/TframeTelaInicial.h"
#include "browse/TframeTelaInicialNegocioTarefas.h"
#include "browse/TframeTelaInicialNegocios.h"
#include "browse/painel/TframePainel.h"
#include "model/TUsuario.h"
#include "util/TDialogos.h"
#include "util/TUtils.h"
#include "CenarioTarefas.h"
#include "NavegadorNaTela.h"
#include "TBaseTeste.h"
#include "TModal.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QtTest>
#include <memory>

namespace {
// Text of the question the general error handler is expected to ask;
// erroNaoTratadoVaiParaOTratadorGeral compares the recorded dialogs against it.
const char* const kPerguntaErro =
    "ATENÇÃO: \rDeculpa, algo de errado ocorreu. Deseja enviar o erro ao suporte para que seja corrigido?";

// Conta "ana" com o perfil dado; devolve o identificador.
QString criarConta(const QString& perfil, const QString& permissoes)
{
    // Profile with an empty identifier and the given name. It is inserted before the user so the
    // user's profile can be assigned from it.
    TTipoPerfil p("", perfil);
    p.setPERMISSOES(permissoes);
    p.SQL_Insert();
    TUsuario u;
    u.setNome("Ana");
    u.setLogin("ana");
    u.setSenha("s3nha");
    u.setEmail("ana@empresa.com.br");
    u.TipoPerfil()->Assign(p);
    u.SQL_Insert();
    return u.Identificador();
}

// Responde ao login: escolhe a conta "ana" e digita a senha.
void entrarComSenha(const QString& senha)
{
    // senha is captured by value because the lambda runs later, when the login dialog opens, after
    // this function has returned.
    aoAbrirModal([senha](QWidget* login) {
        QVERIFY(login);
        auto* contas = login->findChild<QComboBox*>("edtLogin");
        contas->setCurrentIndex(contas->findText("ana", Qt::MatchStartsWith));
        login->findChild<QLineEdit*>("edtSenha")->setText(senha);
        login->findChild<QPushButton*>("btnEfeutaLogin")->click();
    });
}
}

class TstJanelaPrincipal : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;
    // Paths the test's file URL handler received; manual clears it before each trigger.
    QStringList fArquivosAbertos;

public slots:
    // Leitor de PDF do teste: recebe os arquivos que o programa manda abrir.
    void abrirArquivo(const QUrl& url) { fArquivosAbertos << url.toLocalFile(); }

private:

    // Builds a new "Vendas" profile and "ana" account on every call, so a second call on the same
    // database needs them deleted first (see configuracoesGravadasAoFechar).
    std::unique_ptr<TfrmOrlimbaPrincipal> entrar(const QString& permissoes)
    {
        // The account must exist before the window runs FormCreate.
        criarConta("Vendas", permissoes);
        auto janela = std::make_unique<TfrmOrlimbaPrincipal>(base->pastaPrograma());
        // Registered before FormCreate, which is what opens the login dialog.
        entrarComSenha("s3nha");
        if (!janela->FormCreate())
            return nullptr;
        return janela;
    }

private slots:
    void init()
    {
        base = std::make_unique<TBaseTeste>();
        // Every dialog of the test is answered from the TDialogos queues and recorded.
        TDialogos::roteirizar(true);
        // Without the ini file, each test starts with no saved tabs, display mode or closing time.
        QFile::remove(TUtils::AppDataFile("frmOrlimbaPrincipal"));
    }
    void cleanup() { base.reset(); }

    void tituloEPermissoes_data()
    {
        // Each row is a permission string and the expected state of each controlled item.
        QTest::addColumn<QString>("permissoes");
        QTest::addColumn<bool>("usuarios");
        QTest::addColumn<bool>("meusDados");
        QTest::addColumn<bool>("baseMenu");
        QTest::addColumn<bool>("novaPessoa");
        QTest::addColumn<bool>("abaNegocios");
        // Reading positions from 1: "sem 9 e sem 16" is "11111111011111101", with '0' at positions
        // 9 and 16, and expects the Base menu and the deals tab off. "só a 2" is only two
        // characters long, so every later position is expected to count as off. "sem a 2" turns
        // off new contact and import.
        QTest::newRow("tudo") << QString(17, '1') << true << true << true << true << true;
        QTest::newRow("sem 9 e sem 16") << "11111111011111101" << true << true << false << true << false;
        QTest::newRow("só a 2") << "01" << false << false << false << true << false;
        QTest::newRow("sem a 2") << "10111111111111111" << true << true << true << false << true;
    }
    void tituloEPermissoes()
    {
        QFETCH(QString, permissoes);
        auto janela = entrar(permissoes);
        QVERIFY(janela);
        // The title is expected as user name, login and, in parentheses, the profile name.
        QCOMPARE(janela->windowTitle(), QString("Ana ana (Vendas)"));
        janela->show();
        QTEST(janela->findChild<QMenu*>("mnUsurios")->menuAction()->isEnabled(), "usuarios");
        QTEST(janela->findChild<QAction*>("mmPerfil")->isEnabled(), "usuarios");
        // Cópias de segurança: só a administração (posição 1) vê o menu.
        QTEST(janela->findChild<QMenu*>("mnCopiaSeguranca")->menuAction()->isVisible(), "usuarios");
        QTEST(janela->findChild<QAction*>("mnAlterarMeusDados")->isEnabled(), "meusDados");
        QTEST(janela->findChild<QMenu*>("mnBase")->menuAction()->isEnabled(), "baseMenu");
        QTEST(janela->findChild<QAction*>("mnPessoa")->isEnabled(), "novaPessoa");
        QTEST(janela->findChild<QAction*>("mnImportarContatos")->isEnabled(), "novaPessoa");
        // The deals frames are not merely hidden: without the permission they are expected not to
        // exist at all.
        QTEST(janela->PageControl1->isTabVisible(1), "abaNegocios");
        QTEST(janela->FrameTelaInicialNegocios != nullptr, "abaNegocios");
        QTEST(janela->FrameTelaInicialNegocioTarefas != nullptr, "abaNegocios");
        QCOMPARE(janela->PageControl2->tabText(1), QString("Tarefas"));
        if (janela->FrameTelaInicialNegocioTarefas)
            QCOMPARE(janela->FrameTelaInicialNegocioTarefas->parentWidget(), janela->tabTarefas);
        QCOMPARE(janela->PageControl1->tabText(0), QString("Contatos"));
        // The Painel tab and its frame follow the same permission as the deals tab.
        QCOMPARE(janela->PageControl1->tabText(2), QString("Painel"));
        QTEST(janela->PageControl1->isTabVisible(2), "abaNegocios");
        QTEST(janela->FramePainel != nullptr, "abaNegocios");
    }

    // O clique num gráfico do painel mostra a aba do navegador com a pesquisa pedida.
    void painelListaNoNavegador_data()
    {
        // pedido selects which FramePainel signal to emit, aba is the tab that must end up shown,
        // and pesquisa is the search type the matching navigator must report.
        QTest::addColumn<int>("pedido");
        QTest::addColumn<QString>("aba");
        QTest::addColumn<int>("pesquisa");
        QTest::newRow("etapa") << 0 << "tabNegocios" << int(TNavegadorNegocios::VariosCampos);
        QTest::newRow("mês") << 1 << "tabNegocios" << int(TframeTelaInicialNegocios::ResultadoEntreDatas);
        QTest::newRow("tarefas") << 2 << "tabTarefas" << int(TframeTelaInicialNegocioTarefas::StatusEntreDatas);
        QTest::newRow("aniversariantes") << 3 << "tabMostraPessoa" << int(TframeTelaInicial::AniversariantesDoDia);
    }
    void painelListaNoNavegador()
    {
        QFETCH(int, pedido);
        QFETCH(QString, aba);
        QFETCH(int, pesquisa);
        auto janela = entrar(QString(17, '1'));
        QVERIFY(janela);
        janela->show();
        // Starts on the panel tab, so any tab change afterwards comes from the signal.
        janela->PageControl1->setCurrentWidget(janela->tabPainel);
        const QDate dia(2025, 3, 1);
        switch (pedido) {
        case 0:
            emit janela->FramePainel->negociosAbertosPedidos(2);
            break;
        case 1:
            // Covers the whole month: 2025-03-01 to 2025-03-31, since addMonths(1).addDays(-1)
            // lands on the last day of March.
            emit janela->FramePainel->negociosDoMesPedidos(2, dia, dia.addMonths(1).addDays(-1));
            break;
        case 2:
            emit janela->FramePainel->tarefasPedidas(1, dia, dia);
            break;
        default:
            emit janela->FramePainel->aniversariantesPedidos();
        }
        QWidget* esperada = janela->findChild<QWidget*>(aba);
        // The deals and tasks tabs live on PageControl2 inside tabNegociosTarefas. For them,
        // PageControl1 must show the container and PageControl2 the tab itself.
        const bool interna = esperada == janela->tabNegocios || esperada == janela->tabTarefas;
        QCOMPARE(janela->PageControl1->currentWidget(), interna ? janela->tabNegociosTarefas : esperada);
        if (interna)
            QCOMPARE(janela->PageControl2->currentWidget(), esperada);
        // Contacts by default; the deals or tasks navigator when the expected tab is one of
        // theirs.
        const TNavegador* navegador = janela->FrameTelaInicial;
        if (esperada == janela->tabNegocios)
            navegador = janela->FrameTelaInicialNegocios;
        else if (esperada == janela->tabTarefas)
            navegador = janela->FrameTelaInicialNegocioTarefas;
        QCOMPARE(navegador->tipoPesquisa(), pesquisa);
    }

    void copiasRecusadasSemAdministracao_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::newRow("fazer") << "mnFazerCopia";
        QTest::newRow("restaurar") << "mnRestaurarCopia";
        QTest::newRow("levar para um servidor") << "mnLevarServidor";
        QTest::newRow("cópia automática") << "mnCopiaAutomatica";
    }
    void copiasRecusadasSemAdministracao()
    {
        QFETCH(QString, acao);
        // Tudo menos a posição 1: a ação em si confere, mesmo chamada por fora do menu.
        auto janela = entrar("0" + QString(16, '1'));
        QVERIFY(janela);
        TDialogos::limparRegistros();
        // Triggering the action directly, with the menu still hidden, shows that the action checks
        // the permission itself.
        janela->findChild<QAction*>(acao)->trigger();
        // Exactly one message and nothing else, for each of the four actions.
        QCOMPARE(TDialogos::textos(),
                 QStringList{"Você não tem premissão para fazer ou restaurar cópias de segurança!"});
        // Either the backups folder was never created or it stayed empty: no copy was written.
        QVERIFY(!QDir(TUtils::AppDataPathRaiz() + "backups").exists()
                || QDir(TUtils::AppDataPathRaiz() + "backups").isEmpty());
    }

    // Alt+letra abre o menu; o texto mostrado continua o mesmo.
    void atalhosDosMenus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("tecla");
        QTest::newRow("cadastro") << "Cadastro1" << "Cadastro" << int(Qt::Key_C);
        QTest::newRow("exibir") << "Exibir1" << "Exibir" << int(Qt::Key_E);
        QTest::newRow("ajuda") << "Ajuda1" << "Ajuda" << int(Qt::Key_A);
    }
    void atalhosDosMenus()
    {
        QFETCH(QString, menu);
        QFETCH(QString, texto);
        QFETCH(int, tecla);
        auto janela = entrar(QString(17, '1'));
        QVERIFY(janela);
        janela->show();
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
        auto* aberto = janela->findChild<QMenu*>(menu);
        // The '&' in the title marks the mnemonic; without it the title must still read the same
        // as before.
        QCOMPARE(aberto->title().remove('&'), texto);
        // The mnemonic letter must be the row's key, e.g. Alt+C for Cadastro.
        QCOMPARE(QKeySequence::mnemonic(aberto->title()), QKeySequence(Qt::ALT | Qt::Key(tecla)));
        // The key goes to the active window, so the check above on qWaitForWindowActive must
        // succeed first.
        QTest::keyClick(janela.get(), Qt::Key(tecla), Qt::AltModifier);
        // The menu pops up asynchronously, so QTRY polls for it.
        QTRY_VERIFY(aberto->isVisible());
        // Closed so the open popup does not carry over into the next row.
        aberto->close();
    }

    void loginRecusadoEncerra()
    {
        criarConta("Vendas", "1");
        TfrmOrlimbaPrincipal janela(base->pastaPrograma());
        // With the wrong password, FormCreate must return false and the last message must be the
        // refusal.
        entrarComSenha("errada");
        QVERIFY(!janela.FormCreate());
        QCOMPARE(TDialogos::textos().last(), QString("Login/Senha inválidos ou login bloqueado!"));
    }

    void primeiroUsuarioCanceladoEncerra()
    {
        // No account exists, so FormCreate is expected to open the first-user form instead of the
        // login.
        TfrmOrlimbaPrincipal janela(base->pastaPrograma());
        aoAbrirModal([](QWidget* cadastro) {
            QVERIFY(cadastro);
            QCOMPARE(cadastro->windowTitle(), QString("Cadastro do Primeiro Usuário"));
            // Rejecting the form must make FormCreate return false.
            static_cast<QDialog*>(cadastro)->reject();
        });
        QVERIFY(!janela.FormCreate());
    }

    void formaDeExibicao_data()
    {
        // gravada is the "forma" value written to the ini file, or null for none; marcado is the
        // display action expected to be checked.
        QTest::addColumn<QString>("gravada");
        QTest::addColumn<QString>("marcado");
        // The rows with no value and with "7" both expect NomeTelefoneEmail1.
        QTest::newRow("sem valor") << QString() << "NomeTelefoneEmail1";
        QTest::newRow("7") << "7" << "NomeTelefoneEmail1";
        QTest::newRow("2") << "2" << "NomeEmail1";
        QTest::newRow("3") << "3" << "Nome1";
    }
    void formaDeExibicao()
    {
        QFETCH(QString, gravada);
        QFETCH(QString, marcado);
        // isNull, not isEmpty, tells the no-value row apart, and that row writes nothing.
        if (!gravada.isNull())
            TUtils::SetIniValue(TUtils::AppDataFile("frmOrlimbaPrincipal"), "exibicao_contatos", "forma", gravada);
        // No login is answered and FormCreate is never called, so the constructor alone is
        // expected to read the saved display mode.
        TfrmOrlimbaPrincipal janela(base->pastaPrograma());
        QVERIFY(janela.findChild<QAction*>(marcado)->isChecked());
        // Choosing NomeTelefone1 is expected to write "1" to the ini file right away and switch
        // exibicaoContatos to 1.
        janela.findChild<QAction*>("NomeTelefone1")->trigger();
        QCOMPARE(TUtils::GetIniValue(janela.arquivoConfiguracao(), "exibicao_contatos", "forma"), QString("1"));
        QCOMPARE(janela.exibicaoContatos(), 1);
    }

    void fecharComNaoFicaNaAreaDeNotificacao()
    {
        auto janela = entrar(QString(17, '1'));
        QVERIFY(janela);
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        // No to the quit question: the close is refused, the window hides and the tray icon stays.
        TDialogos::proximaResposta(QMessageBox::No);
        QVERIFY(!janela->close());
        QCOMPARE(TDialogos::textos().last(),
                 QString("Finalizando o aplicativo você não será mais lembrado das tarefas agendadas.\r"
                         "Deseja finalizar o \"Tramelo\" agora?"));
        QVERIFY(!janela->isVisible());
        QVERIFY(janela->TrayIcon1->isVisible());
        // Yes lets the close go through.
        TDialogos::proximaResposta(QMessageBox::Yes);
        QVERIFY(janela->close());
    }

    void configuracoesGravadasAoFechar()
    {
        // One second earlier, because the saved time has whole-second resolution and may land in
        // the same second the test started.
        const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
        {
            // The window is destroyed at the closing brace, which is when the tabs and the closing
            // time are expected to be written.
            auto janela = entrar(QString(17, '1'));
            QVERIFY(janela);
            janela->show();
            janela->PageControl1->setCurrentIndex(1);
            janela->PageControl2->setCurrentIndex(1);
        }
        const QString arq = TUtils::AppDataFile("frmOrlimbaPrincipal");
        QCOMPARE(TUtils::GetIniValue(arq, "PageControl1", "PageControl1"), QString("1"));
        QCOMPARE(TUtils::GetIniValue(arq, "PageControl2", "PageControl2"), QString("1"));
        // The closing time is read back in the format it is expected to be saved in; an invalid
        // parse fails the next check.
        const QDateTime fim = QDateTime::fromString(TUtils::GetIniValue(arq, "datafim", "datafim"), "dd/MM/yyyy HH:mm:ss");
        QVERIFY(fim.isValid());
        QVERIFY(fim >= antes);

        // Lidos de volta no primeiro show.
        base->executar("DELETE FROM USUARIOS");
        base->executar("DELETE FROM PERFIS WHERE NOME = 'Vendas'");
        auto janela = entrar(QString(17, '1'));
        QVERIFY(janela);
        janela->show();
        // The saved tab indices are restored on the first show.
        QCOMPARE(janela->PageControl1->currentIndex(), 1);
        QCOMPARE(janela->PageControl2->currentIndex(), 1);
    }

    // A aba de negócios lembrada não volta para quem o perfil não deixa ver negócios.
    void abaEscondidaNaoVoltaComoAtual()
    {
        // Saved tab 1 is the deals tab, which position 16 of the permission string turns off.
        TUtils::SetIniValue(TUtils::AppDataFile("frmOrlimbaPrincipal"), "PageControl1", "PageControl1", "1");
        auto janela = entrar("11111111111111101");
        QVERIFY(janela);
        janela->show();
        QVERIFY(!janela->PageControl1->isTabVisible(1));
        // The hidden tab must not become current; the window falls back to index 0.
        QCOMPARE(janela->PageControl1->currentIndex(), 0);
    }

    void estiloDoUsuario()
    {
        auto janela = entrar(QString(17, '1'));
        QVERIFY(janela);
        auto itens = janela->findChild<QMenu*>("itemVisual")->actions();
        // At least five styles, "Sistema" first, and exactly one of them checked.
        QVERIFY(itens.size() >= 5);
        QCOMPARE(itens.first()->text(), QString("Sistema"));
        int marcados = 0;
        for (QAction* a : itens)
            marcados += a->isChecked() ? 1 : 0;
        QCOMPARE(marcados, 1);
        QAction* grafite = nullptr;
        for (QAction* a : itens)
            if (a->text() == "Golden Graphite")
                grafite = a;
        QVERIFY(grafite);
        // Triggering a style is expected to store it on the logged-in user.
        grafite->trigger();
        QCOMPARE(janela->Usuario()->getEstilo(), QString("Golden Graphite"));

        // Estilo gravado que não existe: nenhum item marcado.
        janela->Usuario()->setEstilo("Estilo Inexistente");
        janela->Usuario()->setEstiloCampo("Estilo Inexistente");
        janela->getAllStyles();
        for (QAction* a : janela->findChild<QMenu*>("itemVisual")->actions())
            QVERIFY(!a->isChecked());
    }

    // Erro do banco dentro de um tratador de evento: a pergunta, e o programa segue.
    void erroNaoTratadoVaiParaOTratadorGeral()
    {
        auto janela = entrar(QString(17, '1'));
        QVERIFY(janela);
        TDialogos::limparRegistros();
        // No answers the question about sending the error to support, so nothing else is expected
        // to follow it.
        TDialogos::proximaResposta(QMessageBox::No);
        bool seguiu = false;
        // The exception leaves an event handler; the test expects it to be turned into the error
        // question, not to end the process.
        QTimer::singleShot(0, janela.get(), [] { throw EBancoDados("violação de chave"); });
        // This timer fires only if the event loop survived the exception; QTRY waits for it.
        QTimer::singleShot(10, janela.get(), [&seguiu] { seguiu = true; });
        QTRY_VERIFY(seguiu);
        // Exactly one dialog, the error question.
        QCOMPARE(TDialogos::textos(), QStringList({kPerguntaErro}));
    }

    void itensDaBaseAbremSeusFormularios_data()
    {
        // Each row pairs a menu action with the objectName of the modal form it must open.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("formulario");
        QTest::newRow("telefones") << "iposdeTelefones1" << "frCadastroTiposTelefones";
        QTest::newRow("operadoras") << "Operadoras1" << "frCadastroTiposOperadoras";
        QTest::newRow("tipos de endereço") << "iposdeEndereos1" << "frCadastroTiposEnderecos";
        QTest::newRow("endereços base") << "Endereosbase1" << "frListaEnderecos";
        QTest::newRow("mídias") << "iposdeMdiasSociais1" << "frCadastroTiposHPMidiasSociais";
        QTest::newRow("pessoas") << "iposdePessoas1" << "frCadastroTiposPessoas";
        QTest::newRow("grupos") << "Grupos1" << "frCadastroGrupos";
        QTest::newRow("produtos") << "iposdeServioseouProdutos1" << "frCadastroTiposServicosProdutos";
        QTest::newRow("documentos") << "iposdeDocumentos1" << "frCadastroTiposDocumentos";
        QTest::newRow("históricos") << "iposdeHistricos1" << "frCadastroTipoHistoricos";
        QTest::newRow("status") << "iposdeStatus1" << "frCadastroTipoStatus";
        QTest::newRow("smtp") << "ServidorSMTP1" << "frServidorSMPT";
        QTest::newRow("perfil") << "mmPerfil" << "frCadastroPerfil";
        QTest::newRow("gerenciar usuários") << "GerenciarUsurios1" << "frGerenciaUsuarios";
        QTest::newRow("nova pessoa") << "mnPessoa" << "frCadastroPessoa";
    }
    void itensDaBaseAbremSeusFormularios()
    {
        QFETCH(QString, item);
        auto janela = entrar(QString(17, '1'));
        QVERIFY(janela);
        QString aberto;
        // The object name is recorded and the dialog rejected, so trigger() returns. A missing
        // form leaves aberto empty and the comparison fails.
        aoAbrirModal([&aberto](QWidget* form) {
            aberto = form ? form->objectName() : QString();
            if (auto* dialogo = qobject_cast<QDialog*>(form))
                dialogo->reject();
        });
        janela->findChild<QAction*>(item)->trigger();
        QTEST(aberto, "formulario");
    }

    // O "Novo Negócio" do navegador de contatos abre o editor de negócios do contato da linha.
    void novoNegocioDoContatoAbreOEditor()
    {
        // The contact is created before login, so the first listing already contains it.
        CenarioContatos(*base).contato("Bruno Lima");
        auto janela = entrar(QString(17, '1'));
        QVERIFY(janela);
        janela->show();
        janela->FrameTelaInicial->fazConsultaNome();
        // The button acts on the selected row, so a row must be selected first.
        janela->FrameTelaInicial->StringGrid1->selecionarLinha(0);
        QString aberto;
        QString contato;
        aoAbrirModal([&](QWidget* form) {
            QVERIFY(form);
            aberto = form->objectName();
            // The editor is expected to name the contact of the selected row in its lblPessoa
            // label.
            contato = campo<QLabel>(form, "lblPessoa")->text();
            static_cast<QDialog*>(form)->reject();
        });
        campo<QPushButton>(janela->FrameTelaInicial, "btnNovoNegocio_01")->click();
        QCOMPARE(aberto, QString("frCadastroNegocio"));
        QVERIFY2(contato.contains("Bruno Lima"), qPrintable(contato));
    }

    // Os itens de pesquisa de cada navegador trocam o painel dele e ficam marcados
    // conforme o painel que ele mostra.
    void pesquisaEspelhaOPainel_data()
    {
        // itens are the search actions of one navigator; aba indexes the navegadores array below.
        QTest::addColumn<QStringList>("itens");
        QTest::addColumn<int>("aba"); // 0 contatos, 1 negócios, 2 tarefas
        QTest::newRow("negócios") << QStringList{"ppmnuCompleta", "ppmnuDataNegocio", "ppmnuNomeNegocio"} << 1;
        QTest::newRow("contatos") << QStringList{"mnuPesquisaAniversariantes", "mnuPesquisaDatas", "mnuPesquisaNome"}
                                  << 0;
        QTest::newRow("tarefas") << QStringList{"ppmnuCompletaTarefa", "ppmnuDataTarefa", "ppmnuNomeTarefa"} << 2;
    }
    void pesquisaEspelhaOPainel()
    {
        QFETCH(QStringList, itens);
        QFETCH(int, aba);
        auto janela = entrar(QString(17, '1'));
        QVERIFY(janela);
        janela->show();
        QVERIFY(janela->FrameTelaInicialNegocios);
        const TNavegador* navegadores[] = {janela->FrameTelaInicial, janela->FrameTelaInicialNegocios,
                                           janela->FrameTelaInicialNegocioTarefas};
        // The array holds const pointers, but ppmnuOutrosClick needs a mutable navigator.
        auto* navegador = const_cast<TNavegador*>(navegadores[aba]);
        QVERIFY(navegador);
        for (const QString& item : itens) {
            auto* acao = janela->findChild<QAction*>(item);
            acao->trigger();
            // Each action's data holds the panel number it selects, and the navigator must report
            // that panel as visible.
            QCOMPARE(navegador->painelVisivel(), acao->data().toInt());
            QVERIFY(acao->isChecked());
        }
        // O painel trocado pelo próprio navegador também marca o item.
        navegador->ppmnuOutrosClick(2);
        QVERIFY(janela->findChild<QAction*>(itens.first())->isChecked());
    }

    // A tarefa aberta pelo navegador de tarefas é gravada no OK e a lista se refaz;
    // a tarefa nova do "+" vai para o negócio da linha.
    void tarefaDoNavegadorGravadaNoOk_data()
    {
        // Double-clicking edits the existing task, so the deal still has 1 task. "+" adds a new
        // task, so it ends with 2.
        QTest::addColumn<QString>("acao"); // "duplo clique" ou o nome do botão "+"
        QTest::addColumn<int>("tarefas");
        QTest::newRow("duplo clique") << "duplo clique" << 1;
        QTest::newRow("+") << "btnAddPessoa" << 2;
    }
    void tarefaDoNavegadorGravadaNoOk()
    {
        QFETCH(QString, acao);
        QFETCH(int, tarefas);
        const QString bruno = CenarioContatos(*base).contato("Bruno Lima");
        CenarioNegocios::Negocio n;
        n.titulo = "Consultoria";
        const QString negocio = CenarioNegocios(*base).negocio(bruno, n);
        // The seeded task starts with status "0".
        const QString tarefa = CenarioTarefas::tarefa(negocio, {{2025, 3, 10}, {9, 0}}, "Ligar", "0");
        auto janela = entrar(QString(17, '1'));
        QVERIFY(janela);
        janela->show();
        auto* navegador = janela->FrameTelaInicialNegocioTarefas;
        QVERIFY(navegador);
        TGradeHtml& grade = *navegador->StringGrid1;
        // The task text is expected in column 4 of the first row.
        QCOMPARE(grade.textoPlano(0, 4), QString("Ligar"));
        grade.selecionarLinha(0);

        // The editor answer is registered before either path opens it: mark the task done and
        // save.
        aoAbrir("frCadastroTarefaNegocio", [](QDialog* editor) {
            campo<QComboBox>(editor, "cmbxAvisaAntes")->setCurrentText("Na hora definida");
            campo<QComboBox>(editor, "cmbxStatus")->setCurrentText("Realizado");
            campo<QComboBox>(editor, "cmbxEnviarEmail")->setCurrentText("Apenas avisar");
            campo<QPushButton>(editor, "btnSalvar")->click();
        });
        // The double click needs the tasks tab shown and the window exposed to reach the grid.
        if (acao == "duplo clique") {
            janela->PageControl1->setCurrentWidget(janela->tabNegociosTarefas);
            janela->PageControl2->setCurrentWidget(janela->tabTarefas);
            QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
            duploCliqueNaLinha(grade, 0);
        } else {
            campo<QPushButton>(navegador, qPrintable(acao))->click();
        }

        // Worked example for "+": the deal has 2 tasks, one with status 1. The old task, still at
        // "0", is not it, so the last check expects 0. For the double click, the single task is
        // the one saved with status 1.
        QCOMPARE(base->contar("TAREFAS WHERE ID_NEGOCIO = '" + negocio + "'"), tarefas);
        QCOMPARE(base->contar("TAREFAS WHERE STATUS = '1'"), 1);
        QCOMPARE(base->contar("TAREFAS WHERE ID_TAREFA = '" + tarefa + "' AND STATUS = '1'"), tarefas == 1 ? 1 : 0);
        // A grade já mostra o que foi gravado.
        QCOMPARE(grade.rowCount(), tarefas);
    }

    // "Ver dados do contato" abre o cadastro do contato do negócio da tarefa.
    void verDadosDoContato()
    {
        const QString bruno = CenarioContatos(*base).contato("Bruno Lima");
        CenarioNegocios::Negocio n;
        n.titulo = "Consultoria";
        CenarioTarefas::tarefa(CenarioNegocios(*base).negocio(bruno, n), {{2025, 3, 10}, {9, 0}}, "Ligar", "0");
        auto janela = entrar(QString(17, '1'));
        QVERIFY(janela);
        janela->show();
        auto* navegador = janela->FrameTelaInicialNegocioTarefas;
        // The action acts on the selected task's deal, so row 0 is selected first.
        navegador->StringGrid1->selecionarLinha(0);
        QString nome;
        aoAbrir("frCadastroPessoa", [&](QDialog* cadastro) {
            nome = campo<QLineEdit>(cadastro, "edtNome")->text();
            cadastro->reject();
        });
        // The action belongs to the navigator, not to the main window's menus.
        navegador->findChild<QAction*>("Cadastrodocontato1")->trigger();
        QCOMPARE(nome, QString("Bruno Lima"));
    }

    // Outra instância pede a janela com o login aberto: nada se monta antes do login,
    // e o administrador tem a aba de negócios na sessão inteira.
    void pedidoDeOutraInstanciaEsperaOLogin()
    {
        criarConta("Vendas", QString(17, '1'));
        TfrmOrlimbaPrincipal janela(base->pastaPrograma());
        // Starts as true, so if the login callback never runs the final check fails.
        bool mostrouDuranteLogin = true;
        aoAbrirModal([&janela, &mostrouDuranteLogin](QWidget* login) {
            QVERIFY(login);
            // A show request arriving while the login is still open must neither show the window
            // nor build the contacts frame.
            janela.mostrarAPedido();
            mostrouDuranteLogin = janela.isVisible() || janela.FrameTelaInicial;
            QVERIFY(login->isVisible());
            auto* contas = login->findChild<QComboBox*>("edtLogin");
            contas->setCurrentIndex(contas->findText("ana", Qt::MatchStartsWith));
            login->findChild<QLineEdit*>("edtSenha")->setText("s3nha");
            login->findChild<QPushButton*>("btnEfeutaLogin")->click();
        });
        QVERIFY(janela.FormCreate());
        QVERIFY(!mostrouDuranteLogin);
        // Even after a successful login, the frames are not built until the window is shown.
        QVERIFY(!janela.FrameTelaInicial);

        // The request after login shows the window maximized and builds the deals frame and tab
        // the full permissions allow.
        janela.mostrarAPedido();
        QVERIFY(janela.isVisible());
        QVERIFY(janela.isMaximized());
        QVERIFY(janela.FrameTelaInicialNegocios);
        QVERIFY(janela.PageControl1->isTabVisible(1));
    }

    // Com o cadastro do primeiro usuário aberto e depois cancelado, a janela nunca aparece.
    void pedidoDuranteOPrimeiroUsuarioNaoMostra()
    {
        TfrmOrlimbaPrincipal janela(base->pastaPrograma());
        aoAbrirModal([&janela](QWidget* cadastro) {
            QVERIFY(cadastro);
            // A request while the first-user form is open is expected to be dropped; the form is
            // then cancelled.
            janela.mostrarAPedido();
            static_cast<QDialog*>(cadastro)->reject();
        });
        // FormCreate fails, and the window must neither appear nor have built its frames.
        QVERIFY(!janela.FormCreate());
        QVERIFY(!janela.isVisible());
        QVERIFY(!janela.FrameTelaInicial);
    }

    // Só o duplo clique no ícone age, e sempre restaura; o clique simples não mexe na janela.
    void iconeDeNotificacao_data()
    {
        // escondida hides the window before the tray activation; visivelDepois is whether it must
        // be shown and not minimized afterwards.
        QTest::addColumn<bool>("escondida");
        QTest::addColumn<int>("motivo");
        QTest::addColumn<bool>("visivelDepois");
        // Double click shows the window whether it was hidden or not. A single click leaves a
        // visible window visible and a hidden one hidden. The middle button does not show a hidden
        // one.
        QTest::newRow("duplo clique, escondida") << true << int(QSystemTrayIcon::DoubleClick) << true;
        QTest::newRow("duplo clique, à vista") << false << int(QSystemTrayIcon::DoubleClick) << true;
        QTest::newRow("clique, escondida") << true << int(QSystemTrayIcon::Trigger) << false;
        QTest::newRow("clique, à vista") << false << int(QSystemTrayIcon::Trigger) << true;
        QTest::newRow("botão do meio, escondida") << true << int(QSystemTrayIcon::MiddleClick) << false;
    }
    void iconeDeNotificacao()
    {
        QFETCH(bool, escondida);
        QFETCH(int, motivo);
        auto janela = entrar(QString(17, '1'));
        QVERIFY(janela);
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        if (escondida) {
            // Answering No to the quit question hides the window to the tray instead of closing
            // it.
            TDialogos::proximaResposta(QMessageBox::No);
            janela->close();
            QVERIFY(!janela->isVisible());
        }
        // The slot is called directly with the reason, instead of going through a real tray click.
        janela->TrayIcon1Activated(static_cast<QSystemTrayIcon::ActivationReason>(motivo));
        // Lets any deferred show or restore run before the state is read.
        QTest::qWait(50);
        QTEST(janela->isVisible(), "visivelDepois");
        QTEST(!janela->isMinimized(), "visivelDepois");
    }

    void menuDoIconeComecaPorAbrir()
    {
        auto janela = entrar(QString(17, '1'));
        QVERIFY(janela);
        janela->show();
        TDialogos::proximaResposta(QMessageBox::No);
        janela->close();
        QVERIFY(!janela->isVisible());
        // The first action of the tray menu must be "Abrir", and it must restore the window
        // maximized.
        QAction* abrir = janela->TrayIcon1->contextMenu()->actions().first();
        QCOMPARE(abrir->text(), QString("Abrir"));
        abrir->trigger();
        QVERIFY(janela->isVisible());
        QVERIFY(janela->isMaximized());
    }

    // O balão só com a janela fora da vista; restaurada logo depois de minimizar, ela
    // não some nem ganha balão.
    void balaoSoComAJanelaEscondida()
    {
        auto janela = entrar(QString(17, '1'));
        QVERIFY(janela);
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        // A visible window is expected to refuse the balloon, returning false.
        QVERIFY(!janela->mostrarBalao("teste"));
        janela->showMinimized();
        // Restoring right after minimizing must leave the window visible, and still no balloon.
        janela->restaurarJanela();
        QTest::qWait(50);
        QVERIFY(janela->isVisible());
        QVERIFY(!janela->mostrarBalao("teste"));
        janela->hide();
        // Only a hidden window gets the balloon.
        QVERIFY(janela->mostrarBalao("teste"));
    }

    // No primeiro show cada navegador lista uma vez: a janela gasta os mesmos comandos
    // que os mesmos navegadores criados à parte (cada um lista ao nascer).
    void inicioListaUmaVez_data()
    {
        QTest::addColumn<QString>("permissoes");
        // "só contatos" lacks position 16, so only the contacts navigator exists; the other row
        // has all three.
        QTest::newRow("só contatos") << "11111111111111101";
        QTest::newRow("com negócios e tarefas") << QString(17, '1');
    }
    void inicioListaUmaVez()
    {
        QFETCH(QString, permissoes);
        const QString bruno = CenarioContatos(*base).contato("Bruno Lima");
        CenarioNegocios::Negocio n;
        n.titulo = "Consultoria";
        CenarioTarefas::tarefa(CenarioNegocios(*base).negocio(bruno, n), {{2025, 3, 10}, {9, 0}}, "Ligar", "0");
        auto janela = entrar(permissoes);
        QVERIFY(janela);
        // Counts the database commands that the first show runs.
        quint64 antes = TConsulta::comandosExecutados();
        janela->show();
        const quint64 naJanela = TConsulta::comandosExecutados() - antes;
        // The first show must actually have listed the contact.
        QCOMPARE(janela->FrameTelaInicial->StringGrid1->textoPlano(0, 0).contains("Bruno Lima"), true);

        antes = TConsulta::comandosExecutados();
        {
            // Standalone navigators for the same user, which list on creation. The deals and tasks
            // ones are built only when the window has them, so both counts cover the same
            // navigators.
            TframeTelaInicial contatos(janela->Usuario());
            if (janela->FrameTelaInicialNegocios) {
                TframeTelaInicialNegocios negocios(janela->Usuario());
                TframeTelaInicialNegocioTarefas tarefas(janela->Usuario());
            }
        }
        // Equal counts mean the first show listed each navigator once and ran nothing more.
        QCOMPARE(naJanela, TConsulta::comandosExecutados() - antes);
    }

    // Um negócio novo, aberto pelo navegador de negócios ou pelo de contatos, refaz a
    // lista de negócios uma vez só.
    void negocioNovoListaUmaVez_data()
    {
        QTest::addColumn<QString>("origem");
        QTest::newRow("navegador de negócios") << "negócios";
        QTest::newRow("navegador de contatos") << "contatos";
    }
    void negocioNovoListaUmaVez()
    {
        QFETCH(QString, origem);
        const QString bruno = CenarioContatos(*base).contato("Bruno Lima");
        CenarioNegocios::Negocio n;
        n.titulo = "Consultoria";
        CenarioNegocios(*base).negocio(bruno, n);
        auto janela = entrar(QString(17, '1'));
        QVERIFY(janela);
        janela->show();
        auto* negocios = janela->FrameTelaInicialNegocios;
        QVERIFY(negocios);
        QCOMPARE(negocios->StringGrid1->rowCount(), 1);

        // Each refresh of the deals grid resets its model, so the spy counts listings after the
        // save.
        QSignalSpy listagens(negocios->StringGrid1->model(), &QAbstractItemModel::modelReset);
        aoAbrir("frCadastroNegocio", [](QDialog* editor) {
            campo<QLineEdit>(editor, "edtTitulo")->setText("Instalação");
            for (const char* lista : {"cmbbxEtapas", "cmbbxResultado", "cmbbxVisibilidade", "cmbbxNota"})
                campo<QComboBox>(editor, lista)->setCurrentIndex(0);
            // The editor answer is registered before either path opens it.
            campo<QPushButton>(editor, "btnSalvarPessoa")->click();
        });
        if (origem == "negócios") {
            // The "+" of the deals navigator adds a deal for the contact of the selected row.
            negocios->StringGrid1->selecionarLinha(0);
            campo<QPushButton>(negocios, "btnAddPessoa")->click();
        } else {
            janela->FrameTelaInicial->fazConsultaNome();
            janela->FrameTelaInicial->StringGrid1->selecionarLinha(0);
            campo<QPushButton>(janela->FrameTelaInicial, "btnNovoNegocio_01")->click();
        }
        QCOMPARE(base->contar("NEGOCIOS"), 2);
        // Two deals in the database and two grid rows, reached through exactly one reset.
        QCOMPARE(listagens.count(), 1);
        QCOMPARE(negocios->StringGrid1->rowCount(), 2);
    }

    // "Manual": sem o arquivo ou sem programa que o abra, o aviso diz qual arquivo;
    // com leitor, o arquivo abre e nada é dito.
    void manual_data()
    {
        QTest::addColumn<bool>("existe");
        // The slot name given to the test's URL handler. "metodoQueNaoExiste" names no slot, so
        // opening the file fails as if no reader were installed.
        QTest::addColumn<QString>("leitor"); // método que o sistema chama para abrir
        QTest::addColumn<bool>("abriu");
        QTest::newRow("sem o arquivo") << false << "abrirArquivo" << false;
        QTest::newRow("sem leitor de PDF") << true << "metodoQueNaoExiste" << false;
        QTest::newRow("com leitor") << true << "abrirArquivo" << true;
    }
    void manual()
    {
        QFETCH(bool, existe);
        QFETCH(QString, leitor);
        QFETCH(bool, abriu);
        auto janela = entrar(QString(17, '1'));
        QVERIFY(janela);
        // The manual is looked for under the program folder; the expected message uses the
        // absolute form of this path.
        const QString pdf = base->pastaPrograma() + "Manual/Manual.pdf";
        if (existe) {
            QVERIFY(QDir().mkpath(base->pastaPrograma() + "Manual"));
            QFile arquivo(pdf);
            QVERIFY(arquivo.open(QIODevice::WriteOnly));
            // Minimal content; the file closes when it goes out of scope, before the action runs.
            arquivo.write("%PDF-1.4\n");
        }
        fArquivosAbertos.clear();
        // Routes the opening of file URLs to this object for the duration of the trigger. It is
        // removed right after, so later tests get the default handler back.
        QDesktopServices::setUrlHandler("file", this, leitor.toLatin1().constData());
        TDialogos::limparRegistros();
        janela->findChild<QAction*>("Manual1")->trigger();
        QDesktopServices::unsetUrlHandler("file");
        const QStringList aviso{"Não foi possível abrir o arquivo \"" + QFileInfo(pdf).absoluteFilePath()
                                + "\".\rVerifique se ele existe e se há um programa instalado para abri-lo (um leitor "
                                  "de PDF, por exemplo)."};
        // Either the file opened and no message was shown, or exactly the message naming the file.
        QCOMPARE(TDialogos::textos(), abriu ? QStringList() : aviso);
        QCOMPARE(fArquivosAbertos, abriu ? QStringList{QFileInfo(pdf).absoluteFilePath()} : QStringList());
    }

    void novoNegocioPedeContato()
    {
        auto janela = entrar(QString(17, '1'));
        QVERIFY(janela);
        // Triggered from the main menu with no contact chosen, the action is expected only to tell
        // the user where to start a deal.
        janela->findChild<QAction*>("NovoNegcio1")->trigger();
        QCOMPARE(TDialogos::textos().last(),
                 QString("Para cadastrar negócio para um contato, por favor, localize um contato na aba \"contatos\" "
                         "e clique com o direito do mouse sobre ele"));
    }
};

int main(int argc, char* argv[])
{
    // The tests run under TAplicacao rather than a plain QApplication, with the application name
    // set before any test starts.
    TAplicacao app(argc, argv);
    app.setApplicationName("Tramelo");
    TstJanelaPrincipal t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_janela_principal.moc"
