// Ações do navegador de negócios: Delete, duplo clique, "+", menu da grade,
// repetição da pesquisa, painéis lembrados e larguras das colunas.
#include "CenarioNegocios.h"
#include "NavegadorNaTela.h"
#include "TModal.h"
#include "browse/resumo/TfrDadosNegocio.h"
#include "browse/TframeTelaInicialNegocios.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

// Every test uses this fixed date, passed to prepararNavegadores once in initTestCase.
const QDate kHoje(2025, 3, 15);
// Permission string for a user with every permission: seventeen '1' characters.
const QString kTodas(17, '1');
// Same as kTodas except the fifteenth character is '0'. The data rows use it wherever a business
// action must be refused.
const QString kSem15 = QString(14, '1') + "011";
// The refusal texts must match what the frame passes to TDialogos character for character, because
// QCOMPARE checks the recorded texts exactly.
const char* const kSemPermissaoNovo = "Você não tem premissão para inserir novos negócios!";
const char* const kSemPermissaoAlterar = "Você não tem premissão para inserir/alterar negócios!";
using QuadroNaTela = NavegadorNaTela<TframeTelaInicialNegocios, 1000>;

// Pedidos feitos ao gancho do editor: "negócio|contato".
struct Ganchos {
    // One entry per editor call, formatted as "business id|contact id". An empty business id, as
    // in '|' + contact, means a request for a new business.
    QStringList editor;
    // Returned by the hook. Tests set it to false to simulate the user cancelling the editor.
    bool aceito = true;
    void ligar(TframeTelaInicialNegocios& frame)
    {
        // Replaces the frame's business editor, so no real editor window opens. Each request is
        // only recorded and answered with aceito.
        frame.setEditorNegocio([this](const QString& idNegocio, const QString& idPessoa) {
            editor << idNegocio + '|' + idPessoa;
            return aceito;
        });
    }
};

} // namespace

// Each slot builds its own CarteiraDeNegocios and user, so the rows of a data-driven test do not
// share database state.
class TstTelaInicialNegociosAcoes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepararNavegadores(kHoje); }
    // Runs before every row and clears the recorded dialogs, so TDialogos::textos() holds only
    // that row's messages.
    void init() { TDialogos::limparRegistros(); }

    void teclaDelete_data();
    void teclaDelete();
    void duploClique_data();
    void duploClique();
    void botoesNovo_data();
    void botoesNovo();
    void menuDaGrade_data();
    void menuDaGrade();
    void refazPesquisaMantemSelecao();
    void refazPesquisaDeDatasEValores_data();
    void refazPesquisaDeDatasEValores();
    void painelLembrado_data();
    void painelLembrado();
    void trocaDePainel();
    void largurasDasColunas();
};

// The first row uses kSem15 and expects a refusal with no confirmation. The other two rows answer
// the confirmation with No or Yes.
void TstTelaInicialNegociosAcoes::teclaDelete_data()
{
    QTest::addColumn<QString>("permissoes");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<bool>("excluiu");
    const QStringList pergunta{"Deseja excluir o negócio \"Consultoria\" agora?"};
    QTest::newRow("sem permissão") << kSem15 << int(QMessageBox::Yes)
                                   << QStringList{"Você não tem premissão para deletar negócios!"} << false;
    QTest::newRow("resposta não") << kTodas << int(QMessageBox::No) << pergunta << false;
    QTest::newRow("resposta sim") << kTodas << int(QMessageBox::Yes) << pergunta << true;
}

void TstTelaInicialNegociosAcoes::teclaDelete()
{
    QFETCH(QString, permissoes);
    QFETCH(int, resposta);
    QFETCH(QStringList, mensagens);
    QFETCH(bool, excluiu);
    CarteiraDeNegocios carteira;
    auto usuario = CenarioContatos::usuario(permissoes);
    QuadroNaTela tela(usuario.get());
    pesquisarPelaCaixa(tela.frame, "Ana");
    // After searching for "Ana", row 1 of the grid is "Consultoria", the business the Delete key
    // acts on.
    QCOMPARE(titulosListados(tela.grade()), (QStringList{"Meu privado", "Consultoria", "Venda de software"}));

    // A confirmation is only expected when the first message is the question. In the "sem
    // permissão" row the refusal comes first, so no answer is queued and the unused Yes never
    // reaches TDialogos.
    const bool pergunta = mensagens.first().startsWith("Deseja");
    if (pergunta)
        TDialogos::proximaResposta(QMessageBox::StandardButton(resposta));
    tela.grade().selecionarLinha(1);
    QTest::keyClick(&tela.grade(), Qt::Key_Delete);

    QCOMPARE(TDialogos::textos(), mensagens);
    if (pergunta)
        conferirPerguntaDeExclusao();
    // The carteira starts with 6 businesses. Only a Yes answer with permission removes
    // Consultoria, leaving 5.
    QCOMPARE(carteira.base.contar("NEGOCIOS WHERE ID_NEGOCIO = '" + carteira.consultoria + "'"), excluiu ? 0 : 1);
    QCOMPARE(carteira.base.contar("NEGOCIOS"), excluiu ? 5 : 6);
    // A pesquisa atual se repete sem o negócio excluído.
    QCOMPARE(tela.frame.tipoPesquisa(), int(TframeTelaInicialNegocios::Texto));
    // The text search is repeated after the delete attempt, so the list drops Consultoria only
    // when it was really deleted.
    const QStringList restantes = excluiu ? QStringList{"Meu privado", "Venda de software"}
                                          : QStringList{"Meu privado", "Consultoria", "Venda de software"};
    QCOMPARE(titulosListados(tela.grade()), restantes);
}

void TstTelaInicialNegociosAcoes::duploClique_data()
{
    QTest::addColumn<QString>("permissoes");
    QTest::addColumn<bool>("aceito");
    QTest::addColumn<QStringList>("mensagens");
    QTest::newRow("sem permissão") << kSem15 << true << QStringList{kSemPermissaoAlterar};
    QTest::newRow("salvo") << kTodas << true << QStringList{};
    QTest::newRow("cancelado") << kTodas << false << QStringList{};
}

void TstTelaInicialNegociosAcoes::duploClique()
{
    QFETCH(QString, permissoes);
    QFETCH(bool, aceito);
    QFETCH(QStringList, mensagens);
    CarteiraDeNegocios carteira;
    auto usuario = CenarioContatos::usuario(permissoes);
    QuadroNaTela tela(usuario.get());
    Ganchos ganchos;
    ganchos.aceito = aceito;
    ganchos.ligar(tela.frame);
    // O editor grava um título novo; só a pesquisa repetida o mostra.
    tela.frame.setEditorNegocio([&](const QString& idNegocio, const QString& idPessoa) {
        ganchos.editor << idNegocio + '|' + idPessoa;
        carteira.base.executar("UPDATE NEGOCIOS SET TITULO = 'Locação renovada' WHERE ID_NEGOCIO = '" + idNegocio
                               + "'");
        return aceito;
    });

    // Row 3 of the full listing is Carla's "Locação de sala". The editor must therefore be asked
    // for that business and contact.
    duploCliqueNaLinha(tela.grade(), 3);

    QCOMPARE(TDialogos::textos(), mensagens);
    const bool abriu = mensagens.isEmpty();
    QCOMPARE(ganchos.editor, abriu ? QStringList{carteira.locacao + '|' + carteira.carla} : QStringList{});
    // "cancelado" still runs the UPDATE, but returns false, so the grid keeps the old title
    // without re-searching.
    QCOMPARE(tela.grade().textoPlano(3, 1), abriu && aceito ? "Locação renovada" : "Locação de sala");
    // In every row the current row still identifies the locação, whether or not the list was
    // rebuilt.
    QCOMPARE(idAtual<TIdentificadorDono>(tela.grade()), carteira.locacao);
}

void TstTelaInicialNegociosAcoes::botoesNovo_data()
{
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("permissoes");
    // -1 clears the current row. With no contact to attach the new business to, the buttons
    // neither ask for an editor nor show a message.
    QTest::addColumn<int>("linha");  // -1: nenhuma linha atual
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<bool>("abriu");
    // All three buttons must behave the same, so each one gets a refused row and an allowed row on
    // Carla's line.
    for (const char* botao : {"btnAddPessoa", "Button1", "Button2"}) {
        QTest::addRow("%s sem permissão", botao) << botao << kSem15 << 3 << QStringList{kSemPermissaoNovo} << false;
        QTest::addRow("%s na linha de Carla", botao) << botao << kTodas << 3 << QStringList{} << true;
    }
    QTest::newRow("sem linha atual") << "btnAddPessoa" << kTodas << -1 << QStringList{} << false;
}

void TstTelaInicialNegociosAcoes::botoesNovo()
{
    QFETCH(QString, botao);
    QFETCH(QString, permissoes);
    QFETCH(int, linha);
    QFETCH(QStringList, mensagens);
    QFETCH(bool, abriu);
    CarteiraDeNegocios carteira;
    auto usuario = CenarioContatos::usuario(permissoes);
    QuadroNaTela tela(usuario.get());
    QStringList pedidos;
    tela.frame.setEditorNegocio([&](const QString& idNegocio, const QString& idPessoa) {
        pedidos << idNegocio + '|' + idPessoa;
        // Simulates a save: inserts a business for the requested contact starting on 2025-03-01.
        // That start date places it third in the re-run listing.
        CenarioNegocios(carteira.base).negocio(idPessoa, {"Segunda locação", "300", {2025, 3, 1}});
        return true;
    });
    tela.grade().selecionarLinha(linha);

    tela.frame.findChild<QPushButton*>(botao)->click();

    QCOMPARE(TDialogos::textos(), mensagens);
    QCOMPARE(pedidos, abriu ? QStringList{'|' + carteira.carla} : QStringList{});
    if (abriu) {
        // Repetida a pesquisa, o novo negócio entra antes e a seleção acompanha a locação.
        QCOMPARE(titulosListados(tela.grade()).at(2), "Segunda locação");
        QCOMPARE(idAtual<TIdentificadorDono>(tela.grade()), carteira.locacao);
    }
}

void TstTelaInicialNegociosAcoes::menuDaGrade_data()
{
    QTest::addColumn<QString>("permissoes");
    QTest::addColumn<bool>("permitido");
    QTest::newRow("com permissão de negócios") << kTodas << true;
    QTest::newRow("sem permissão de negócios") << kSem15 << false;
}

void TstTelaInicialNegociosAcoes::menuDaGrade()
{
    QFETCH(QString, permissoes);
    QFETCH(bool, permitido);
    CarteiraDeNegocios carteira;
    auto usuario = CenarioContatos::usuario(permissoes);
    QuadroNaTela tela(usuario.get());
    Ganchos ganchos;
    ganchos.ligar(tela.frame);
    auto* menu = tela.frame.findChild<QMenu*>("PopupMenu1");
    auto* novoNegocio = tela.frame.findChild<QAction*>("ppmnNovoNegocio");
    auto* verNegocio = tela.frame.findChild<QAction*>("Vernegciocompleto1");

    // A right-button press on row 4 (Bruno Lima) must make it the current row before the popup is
    // shown, so the menu text names him.
    QTest::mousePress(tela.grade().viewport(), Qt::RightButton, {}, centroDaLinha(tela.grade(), 4));
    QCOMPARE(tela.grade().linhaAtual(), 4);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(novoNegocio->text(), "Novo negócio para \"Bruno Lima\"");
    QCOMPARE(novoNegocio->isEnabled(), permitido);
    // Hidden before the actions are triggered directly, so the open popup does not block the rest
    // of the test.
    menu->hide();

    novoNegocio->trigger();
    QStringList resumos;  // "negócio|cabeçalho" de cada resumo aberto
    // The handler is only registered when the summary dialog is expected. It records the business
    // id and the header cell, then accepts to close the dialog.
    if (permitido)
        aoAbrir("frDadosNegocio", [&](QDialog* dados) {
            resumos << qobject_cast<TfrDadosNegocio*>(dados)->idNegocio + '|' +
                    dados->findChild<TGradeHtml*>("StringGrid1")->celula(0, 0);
            dados->accept();
        });
    verNegocio->trigger();
    if (permitido) {
        QCOMPARE(ganchos.editor, QStringList{'|' + carteira.bruno});
        QCOMPARE(resumos, QStringList{carteira.contratoBruno +
                                      "|<b>Nome:</b> Bruno Lima(Clientes -  - Ativo) <b>Data:</b> 01/01/1970"});
        QCOMPARE(TDialogos::textos(), QStringList{});
    } else {
        QCOMPARE(ganchos.editor, QStringList{});
        QCOMPARE(resumos, QStringList{});
        // O item desabilitado não dispara; "Ver negócio completo" recusa com mensagem.
        QCOMPARE(TDialogos::textos(), QStringList{"Você não tem premissão para ver o negócio completo!"});
    }
}

void TstTelaInicialNegociosAcoes::refazPesquisaMantemSelecao()
{
    CarteiraDeNegocios carteira;
    auto usuario = CenarioContatos::usuario();
    QuadroNaTela tela(usuario.get());
    tela.grade().selecionarLinha(3);
    QCOMPARE(idAtual<TIdentificadorDono>(tela.grade()), carteira.locacao);

    // Um negócio que começa antes empurra a linha da locação para baixo.
    CenarioNegocios(carteira.base).negocio(carteira.ana, {"Primeiro de todos", "1", {2020, 1, 1}});
    tela.frame.refazPesquisa();

    QCOMPARE(titulosListados(tela.grade()).first(), "Primeiro de todos");
    QCOMPARE(tela.grade().linhaAtual(), 4);
    QCOMPARE(idAtual<TIdentificadorDono>(tela.grade()), carteira.locacao);
    // A repeated search keeps the search type, here the initial full listing.
    QCOMPARE(tela.frame.tipoPesquisa(), int(TframeTelaInicialNegocios::Todos));
}

// Datas de botão e valor único do Enter não se repetem: a repetição usa os
// seletores de data e os dois campos de valor.
void TstTelaInicialNegociosAcoes::refazPesquisaDeDatasEValores_data()
{
    // "menu" triggers the second action of PopupMenu4. "enter" fills the value range and presses
    // Enter in the "De" field.
    QTest::addColumn<QString>("origem");
    QTest::addColumn<QStringList>("antes");
    QTest::addColumn<QStringList>("depois");
    QTest::newRow("terminaram nessa semana")
        << "menu" << QStringList{"Meu privado", "Venda de software", "Locação de sala"}
        << QStringList{"Venda de software", "Locação de sala"};
    QTest::newRow("enter no valor") << "enter" << QStringList{"Locação de sala"}
                                    << QStringList{"Venda de software", "Locação de sala"};
}

void TstTelaInicialNegociosAcoes::refazPesquisaDeDatasEValores()
{
    QFETCH(QString, origem);
    QFETCH(QStringList, antes);
    QFETCH(QStringList, depois);
    CarteiraDeNegocios carteira;
    auto usuario = CenarioContatos::usuario();
    QuadroNaTela tela(usuario.get());
    if (origem == "menu") {
        auto* menu = tela.frame.findChild<QMenu*>("PopupMenu4");
        menu->actions().at(1)->trigger();
    } else {
        // Selects option 2 of the frame's other-searches menu before the value fields are typed
        // into.
        tela.frame.ppmnuOutrosClick(2);
        QTest::keyClicks(tela.frame.findChild<QLineEdit*>("edtValor_Out"), "5.000");
        auto* de = tela.frame.findChild<QLineEdit*>("edtValor_In");
        // "De" 250 and "até" 5.000: Enter searches 250 alone and finds only "Locação de sala". The
        // repeated search uses both fields and also brings "Venda de software".
        QTest::keyClicks(de, "250");
        de->setFocus();
        QTest::keyClick(de, Qt::Key_Enter);
    }
    QCOMPARE(titulosListados(tela.grade()), antes);

    tela.frame.refazPesquisa();

    QCOMPARE(titulosListados(tela.grade()), depois);
}

void TstTelaInicialNegociosAcoes::painelLembrado_data()
{
    // The shared helpers check that the remembered panel is restored. Here that is "pnl1", saved
    // under "frameTelaInicialNegocios".
    dadosPainelLembrado("pnl1");
}

void TstTelaInicialNegociosAcoes::painelLembrado()
{
    conferirPainelLembrado<TframeTelaInicialNegocios>("frameTelaInicialNegocios");
}

void TstTelaInicialNegociosAcoes::trocaDePainel()
{
    // Holds the test database open while the frame is built directly, without the on-screen
    // wrapper.
    TBaseTeste base;
    auto usuario = CenarioContatos::usuario();
    TframeTelaInicialNegocios frame(usuario.get());
    conferirTrocaDePainel(frame);
    // Stops when the shared check has already failed, so the menu text is not compared against a
    // frame in an unexpected state.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(frame.findChild<QAction*>("ppmnuNome")->text(), "Título, Valor, Nome, e-mail, telefones, documentos, etc.");
}

void TstTelaInicialNegociosAcoes::largurasDasColunas()
{
    CarteiraDeNegocios carteira;
    auto usuario = CenarioContatos::usuario();
    QuadroNaTela tela(usuario.get());
    // Larguras em que o valor, as datas, a etapa e o resultado cabem nos seus 10 %; abaixo
    // disso os mínimos valem (colunasInteirasEm1024 em tst_tela_inicial_negocios).
    conferirLarguras(tela, {30, 20, 10, 10, 10, 10, 10}, {1800, 1500});
}

// Generates main for this test class. The moc include that follows is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TstTelaInicialNegociosAcoes)
#include "tst_tela_inicial_negocios_acoes.moc"
