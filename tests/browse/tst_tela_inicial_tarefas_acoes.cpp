// Ações do navegador de tarefas: Delete, duplo clique, "+", menu da grade, as
// tarefas de um negócio só e a volta à pesquisa anterior, painéis lembrados e
// larguras das colunas.
#include "CenarioTarefas.h"
#include "NavegadorNaTela.h"
#include "TModal.h"
#include "browse/TframeTelaInicialNegocioTarefas.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>

namespace {

// Fixed day passed once to prepararNavegadores in initTestCase, so every test in this case runs
// against the same reference day.
const QDate kHoje(2025, 3, 15);
// Permission string with all 17 positions set; it is the default of TelaDeTarefas.
const QString kTodas(17, '1');
// Same string with only position 17 cleared; in the rows below it alone brings the refusal
// messages for deleting and for the grid menu's new task, while the "+" buttons and the double
// click still reach the editor.
const QString kSem17 = QString(16, '1') + "0";
// Expected refusal when the grid menu's new-task item is triggered without position 17.
const char* const kSemPermissaoAlterar = "Você não tem premissão para inserir/alterar tarefas para um negócio!";
// Expected refusal when the Delete key is pressed without position 17.
const char* const kSemPermissaoDeletar = "Você não tem premissão para deletar tarefas de um negócio!";
// Object names of the three panel menu actions, shared by painelLembrado and trocaDePainel.
const ItensDosPaineis kItens{"ppmnuNomeTarefas", "ppmnuDatasTarefas", "ppmnuOutrosTarefas"};
using F = TframeTelaInicialNegocioTarefas;
using QuadroNaTela = NavegadorNaTela<F, 1000>;

// Reads column 4 of each listed row, the task text column, as the textoPlano(…, 4) check in
// duploClique also shows.
QStringList tarefasListadas(const TGradeHtml& grade)
{
    return textosListados<TIdentificadorDono>(grade, 4);
}

// Pedidos feitos aos ganchos: "negócio|tarefa", "contato".
struct Ganchos {
    // One entry per call of the task editor hook, in call order; nothing after the bar means a
    // task not yet created.
    QStringList editor;
    // Contact ids passed to the person hook, in call order.
    QStringList pessoa;
    // What both hooks return to the frame; false plays a cancelled or refused edit.
    bool aceito = true;
    // Plays the editor saving: it runs inside the hook before it returns, and only when aceito is
    // true, so any change is already in the base when the frame gets the answer.
    std::function<void()> aoGravar = [] {};
    // Both lambdas capture this, so the struct must stay at the same address while the frame can
    // call the hooks.
    void ligar(F& frame)
    {
        frame.setEditorTarefa([this](const QString& idNegocio, const QString& idTarefa) {
            editor << idNegocio + '|' + idTarefa;
            if (aceito)
                aoGravar();
            return aceito;
        });
        frame.setEditorPessoa([this](const QString& idPessoa) {
            pessoa << idPessoa;
            return aceito;
        });
    }
};

// Changes a task's text straight in the base; used inside aoGravar to play what the editor would
// save, so a repeated search shows the new text.
void mudarTexto(TBaseTeste& base, const QString& idTarefa, const QString& texto)
{
    base.executar("UPDATE TAREFAS SET TEXTO = '" + texto + "' WHERE ID_TAREFA = '" + idTarefa + "'");
}

// A carteira de tarefas no quadro visível, com os ganchos ligados.
struct TelaDeTarefas {
    // Declared first so it is built before the user and the frame, since members are initialised
    // in declaration order.
    CarteiraDeTarefas carteira;
    // Built before tela, which receives only the raw pointer; ownership stays here.
    std::unique_ptr<TUsuario> usuario;
    QuadroNaTela tela;
    Ganchos ganchos;
    // Defaults to every permission; the hooks are tied in the body, once tela and its frame exist.
    explicit TelaDeTarefas(const QString& permissoes = kTodas)
        : usuario(CenarioContatos::usuario(permissoes)), tela(usuario.get())
    {
        ganchos.ligar(tela.frame);
    }
    F& frame() { return tela.frame; }
    TGradeHtml& grade() { return tela.grade(); }
};

} // namespace

class TstTelaInicialTarefasAcoes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepararNavegadores(kHoje); }
    // Clears the recorded dialogs before each test, so TDialogos::textos() holds only what that
    // test showed.
    void init() { TDialogos::limparRegistros(); }

    void teclaDelete_data();
    void teclaDelete();
    void duploClique_data();
    void duploClique();
    void botoesNovo_data();
    void botoesNovo();
    void menuDaGrade_data();
    void menuDaGrade();
    void somenteNegocioVoltaAPesquisaAnterior_data();
    void somenteNegocioVoltaAPesquisaAnterior();
    void painelLembrado_data();
    void painelLembrado();
    void trocaDePainel();
    void largurasDasColunas();
};

// Without position 17 the refusal appears and nothing is asked; with it the confirmation is asked
// and the answer decides whether the task goes.
void TstTelaInicialTarefasAcoes::teclaDelete_data()
{
    QTest::addColumn<QString>("permissoes");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<bool>("excluiu");
    const QStringList pergunta{"Deseja excluir a tarefa selecionada agora?"};
    QTest::newRow("sem permissão") << kSem17 << int(QMessageBox::Yes) << QStringList{kSemPermissaoDeletar} << false;
    QTest::newRow("resposta não") << kTodas << int(QMessageBox::No) << pergunta << false;
    QTest::newRow("resposta sim") << kTodas << int(QMessageBox::Yes) << pergunta << true;
}

void TstTelaInicialTarefasAcoes::teclaDelete()
{
    QFETCH(QString, permissoes);
    QFETCH(int, resposta);
    QFETCH(QStringList, mensagens);
    QFETCH(bool, excluiu);
    TelaDeTarefas t(permissoes);
    pesquisarPelaCaixa(t.frame(), "Souza");
    QCOMPARE(tarefasListadas(t.grade()),
             (QStringList{"Ligar para Ana", "Enviar proposta", "Renovar daqui a séculos"}));

    // The first expected message tells whether a confirmation comes; only then is an answer queued
    // for the next message box, since the refusal needs none.
    const bool pergunta = mensagens.first().startsWith("Deseja");
    if (pergunta)
        TDialogos::proximaResposta(QMessageBox::StandardButton(resposta));
    // Row 1 of the Souza search is "Enviar proposta", the task whose id is carteira.proposta.
    t.grade().selecionarLinha(1);
    QTest::keyClick(&t.grade(), Qt::Key_Delete);

    QCOMPARE(TDialogos::textos(), mensagens);
    if (pergunta)
        conferirPerguntaDeExclusao();
    // The chosen task is gone only after Yes, and the table count falls from 6 to 5, so no other
    // task went with it.
    QCOMPARE(t.carteira.base.contar("TAREFAS WHERE ID_TAREFA = '" + t.carteira.proposta + "'"), excluiu ? 0 : 1);
    QCOMPARE(t.carteira.base.contar("TAREFAS"), excluiu ? 5 : 6);
    // A pesquisa atual se repete sem a tarefa excluída.
    QCOMPARE(t.frame().tipoPesquisa(), int(F::Texto));
    const QStringList restantes = excluiu ? QStringList{"Ligar para Ana", "Renovar daqui a séculos"}
                                          : QStringList{"Ligar para Ana", "Enviar proposta", "Renovar daqui a séculos"};
    QCOMPARE(tarefasListadas(t.grade()), restantes);
}

// Sem a posição 17 o editor abre do mesmo jeito: é ele que não deixa salvar.
void TstTelaInicialTarefasAcoes::duploClique_data()
{
    QTest::addColumn<QString>("permissoes");
    QTest::addColumn<bool>("aceito");
    QTest::newRow("salvo") << kTodas << true;
    QTest::newRow("cancelado") << kTodas << false;
    QTest::newRow("sem permissão") << kSem17 << false;
}

// The hook must get the business and task of row 2; column 4 changes only when aoGravar ran, and
// the current id stays on the edited task in every row.
void TstTelaInicialTarefasAcoes::duploClique()
{
    QFETCH(QString, permissoes);
    QFETCH(bool, aceito);
    TelaDeTarefas t(permissoes);
    t.ganchos.aceito = aceito;
    t.ganchos.aoGravar = [&t] { mudarTexto(t.carteira.base, t.carteira.revisar, "Contrato revisado"); };

    duploCliqueNaLinha(t.grade(), 2);

    // No dialog appears in any of the three rows.
    QCOMPARE(TDialogos::textos(), QStringList{});
    QCOMPARE(t.ganchos.editor, QStringList{t.carteira.sigiloso + '|' + t.carteira.revisar});
    QCOMPARE(t.grade().textoPlano(2, 4), aceito ? "Contrato revisado" : "Revisar contrato sigiloso");
    QCOMPARE(idAtual<TIdentificadorDono>(t.grade()), t.carteira.revisar);
}

// "+" não confere permissão: abre a tarefa nova do negócio da linha atual.
void TstTelaInicialTarefasAcoes::botoesNovo_data()
{
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("permissoes");
    QTest::addColumn<int>("linha"); // -1: nenhuma linha atual
    QTest::addColumn<bool>("abriu");
    // One row per button, each with every permission and row 3 current.
    for (const char* botao : {"btnAddPessoa", "Button1", "Button2"})
        QTest::addRow("%s", botao) << botao << kTodas << 3 << true;
    QTest::newRow("sem a posição 17") << "Button1" << kSem17 << 3 << true;
    QTest::newRow("sem linha atual") << "btnAddPessoa" << kTodas << -1 << false;
}

void TstTelaInicialTarefasAcoes::botoesNovo()
{
    QFETCH(QString, botao);
    QFETCH(QString, permissoes);
    QFETCH(int, linha);
    QFETCH(bool, abriu);
    TelaDeTarefas t(permissoes);
    t.ganchos.aoGravar = [&t] {
        CenarioTarefas::tarefa(t.carteira.locacao, {{2025, 3, 1}, {8, 0}}, "Abrir a sala", "0");
    };
    // With -1 no row is current, and then no editor call is expected.
    t.grade().selecionarLinha(linha);

    // Each of the three buttons opens the same new task, for the business of the current row.
    t.frame().findChild<QPushButton*>(botao)->click();

    QCOMPARE(TDialogos::textos(), QStringList{});
    // Row 3 belongs to carteira.locacao; the empty part after the bar stands for a new task.
    QCOMPARE(t.ganchos.editor, abriu ? QStringList{t.carteira.locacao + '|'} : QStringList{});
    if (abriu) {
        // Repetida a pesquisa, a tarefa nova entra primeiro e a seleção acompanha a reunião.
        QCOMPARE(tarefasListadas(t.grade()).first(), "Abrir a sala");
        // Checked by id, not by row: the new task listed first shifts the rows, and the selection
        // still follows the task that was current.
        QCOMPARE(idAtual<TIdentificadorDono>(t.grade()), t.carteira.reuniao);
    }
}

void TstTelaInicialTarefasAcoes::menuDaGrade_data()
{
    QTest::addColumn<QString>("permissoes");
    QTest::addColumn<bool>("permitido");
    QTest::newRow("com permissão de tarefas") << kTodas << true;
    QTest::newRow("sem permissão de tarefas") << kSem17 << false;
}

void TstTelaInicialTarefasAcoes::menuDaGrade()
{
    QFETCH(QString, permissoes);
    QFETCH(bool, permitido);
    TelaDeTarefas t(permissoes);
    // The items, their order and the separators, written as "-", are checked before any row is
    // chosen.
    auto* menu = t.frame().findChild<QMenu*>("PopupMenu1");
    QStringList itens;
    for (QAction* item : menu->actions())
        itens << (item->isSeparator() ? "-" : item->objectName() + '=' + item->text());
    QCOMPARE(itens, (QStringList{"ppmnNovaTarefa=Nova Tarefa", "-", "Vernegciocompleto1=Ver negócio completo",
                                 "Versomentetarefasdestenegcio1=Ver somente tarefas deste negócio", "-",
                                 "Cadastrodocontato1=Ver dados do contato"}));

    // A right click on row 2 makes it current before the menu opens, and two item texts then carry
    // that row's business name.
    QTest::mousePress(t.grade().viewport(), Qt::RightButton, {}, centroDaLinha(t.grade(), 2));
    QCOMPARE(t.grade().linhaAtual(), 2);
    QTRY_VERIFY(menu->isVisible());
    auto* novaTarefa = t.frame().findChild<QAction*>("ppmnNovaTarefa");
    QCOMPARE(novaTarefa->text(), "Novo tarefa para \"Projeto sigiloso\"");
    QCOMPARE(t.frame().findChild<QAction*>("Versomentetarefasdestenegcio1")->text(),
             "ver somente tarefas de \"Projeto sigiloso\"");
    // Only the new-task item depends on permission: it is disabled without position 17.
    QCOMPARE(novaTarefa->isEnabled(), permitido);
    // Closes the popup so the actions below run by trigger alone.
    menu->hide();

    // Mesmo habilitado à força, o item confere a permissão.
    novaTarefa->setEnabled(true);
    // With permission the hook gets the business of row 2 and an empty task id; without it the
    // refusal appears and the hook is not called.
    novaTarefa->trigger();
    QString resumo;
    // Registered before the trigger so it catches the business dialog when it opens and keeps its
    // title.
    aoAbrir("frDadosNegocio", [&resumo](QDialog* dados) { resumo = dados->windowTitle(); });
    t.frame().findChild<QAction*>("Vernegciocompleto1")->trigger();
    t.frame().findChild<QAction*>("Cadastrodocontato1")->trigger();

    QCOMPARE(TDialogos::textos(), permitido ? QStringList{} : QStringList{kSemPermissaoAlterar});
    QCOMPARE(t.ganchos.editor, permitido ? QStringList{t.carteira.sigiloso + '|'} : QStringList{});
    // Nenhuma das duas consultas confere permissão.
    QCOMPARE(resumo, QString("Dados do Negócio"));
    QCOMPARE(t.ganchos.pessoa, QStringList{t.carteira.carla});
}

void TstTelaInicialTarefasAcoes::somenteNegocioVoltaAPesquisaAnterior_data()
{
    QTest::addColumn<QString>("origem");
    QTest::addColumn<int>("pesquisa");
    QTest::addColumn<QStringList>("antes");
    QTest::addColumn<QStringList>("depois");
    // The text search for "proposta" lists only "Enviar proposta"; once the save renames "Ligar
    // para Ana" to contain the word, the repeated search lists both.
    QTest::newRow("texto") << "texto" << int(F::Texto) << QStringList{"Enviar proposta"}
                           << QStringList{"Ligar para Ana e levar a proposta", "Enviar proposta"};
    // The status search does not look at the text, so the rename leaves its list as it was.
    QTest::newRow("status pendente") << "status" << int(F::VariosCampos)
                                     << QStringList{"Renovar daqui a séculos", "Enviar proposta"}
                                     << QStringList{"Renovar daqui a séculos", "Enviar proposta"};
}

void TstTelaInicialTarefasAcoes::somenteNegocioVoltaAPesquisaAnterior()
{
    QFETCH(QString, origem);
    QFETCH(int, pesquisa);
    QFETCH(QStringList, antes);
    QFETCH(QStringList, depois);
    TelaDeTarefas t;
    // The save renames the consultoria task that the double click below opens.
    t.ganchos.aoGravar = [&t] { mudarTexto(t.carteira.base, t.carteira.ligar, "Ligar para Ana e levar a proposta"); };
    if (origem == "texto")
        pesquisarPelaCaixa(t.frame(), "proposta");
    else
        t.frame().findChild<QComboBox*>("cmbxStatus")->setCurrentIndex(2);
    QCOMPARE(tarefasListadas(t.grade()), antes);

    // Só as tarefas da consultoria; a pesquisa atual continua a de antes.
    t.grade().selecionarLinha(antes.indexOf("Enviar proposta"));
    t.frame().findChild<QAction*>("Versomentetarefasdestenegcio1")->trigger();
    QCOMPARE(tarefasListadas(t.grade()), (QStringList{"Ligar para Ana", "Enviar proposta"}));
    QCOMPARE(t.frame().tipoPesquisa(), pesquisa);
    // The business filter leaves the search type alone and reports an empty query text.
    QCOMPARE(t.frame().consulta(), QString());

    // Gravada uma tarefa, a lista volta à pesquisa anterior.
    duploCliqueNaLinha(t.grade(), 0);
    // Row 0 of the business list is "Ligar para Ana" of carteira.consultoria.
    QCOMPARE(t.ganchos.editor, QStringList{t.carteira.consultoria + '|' + t.carteira.ligar});
    QCOMPARE(tarefasListadas(t.grade()), depois);
    QCOMPARE(t.frame().tipoPesquisa(), pesquisa);
}

void TstTelaInicialTarefasAcoes::painelLembrado_data()
{
    // Rows come from the shared helper for the panel named pnl1.
    dadosPainelLembrado("pnl1");
}

void TstTelaInicialTarefasAcoes::painelLembrado()
{
    // Uses the frame's object name and the three panel actions.
    conferirPainelLembrado<F>("frameTelaInicialNegocioTarefas", kItens);
}

void TstTelaInicialTarefasAcoes::trocaDePainel()
{
    // The test base is built before the frame and destroyed after it, since locals are destroyed
    // in reverse order.
    TBaseTeste base;
    auto usuario = CenarioContatos::usuario();
    F frame(usuario.get());
    conferirTrocaDePainel(frame, kItens);
    // Test macros inside the helper only leave the helper, so its failure is checked here before
    // the actions are read.
    if (QTest::currentTestFailed())
        return;
    QStringList textos;
    // Reads the labels of the three panel actions in kItens order.
    for (const char* item : kItens)
        textos << frame.findChild<QAction*>(item)->text();
    QCOMPARE(textos, (QStringList{"Contato, título, valor, observação, texto da tarefa, etc.", "Datas da tarefa",
                                  "Etapa + resultado + Status, valor do negócio"}));
}

void TstTelaInicialTarefasAcoes::largurasDasColunas()
{
    TelaDeTarefas t;
    // Five column values that add up to 100, checked at both listed widths.
    conferirLarguras(t.tela, {30, 20, 10, 10, 30}, {1000, 850});
}

// QTEST_MAIN builds a full QApplication, which the widgets, clicks and popup menus in these tests
// need.
QTEST_MAIN(TstTelaInicialTarefasAcoes)
#include "tst_tela_inicial_tarefas_acoes.moc"
