// Montagem dos controles do navegador de tarefas e ligação dos eventos.
#include "browse/TframeTelaInicialNegocioTarefas.h"

#include "browse/TControlesNavegador.h"
#include "browse/TGradeHtml.h"
#include "browse/TListagemTarefas.h"
#include "model/TNegocioConstantes.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QMenu>
#include <QPushButton>

namespace {

using C = TControlesNavegador;

// Shared by the status combo's tooltip and the third text passed to montarPaineis, so both show
// the same search hint.
const char* const kDicaListas = "Pesquisa por etapa e resultado do negócio e status da tarefa";

} // namespace

// Order matters. cmbxStatus is built first because montarPaineis takes it in its last argument.
// The menu items are added only after montarMenus, since PopupMenu1 is used right after that call.
// ligarEventos runs last because it connects the actions assigned just above.
void TframeTelaInicialNegocioTarefas::montarTela()
{
    // The combo's items come from TNegocioConstantes::StatusTarefas(), so its index lines up with
    // the task status list.
    cmbxStatus = criarLista("cmbxStatus", TNegocioConstantes::StatusTarefas(), kDicaListas, this);
    montarPaineis({"Pesquise por: contato, título, valor, observação, texto da tarefa, etc.",
                   "Nova tarefa para o negócio da linha", kDicaListas},
                  TListagemTarefas::cabecalhos(), {cmbxStatus});
    // O texto da tarefa, de várias linhas, se lê melhor alinhado à esquerda.
    StringGrid1->setAlinhamentoColuna(TListagemTarefas::kColunaTexto, Qt::AlignLeft);
    // The three entries follow the same order as the three texts given to montarPaineis above:
    // free text, dates, then stage, result and status.
    montarMenus({{{"ppmnuNomeTarefas", "Contato, título, valor, observação, texto da tarefa, etc."},
                  {"ppmnuDatasTarefas", "Datas da tarefa"},
                  {"ppmnuOutrosTarefas", "Etapa + resultado + Status, valor do negócio"}}},
                {"ppmnNovaTarefa", "Nova Tarefa"});
    // The separators split the menu into groups: the searches, the items for the row's deal, and
    // the contact.
    PopupMenu1->addSeparator();
    Vernegciocompleto1 = itemDoMenu("Vernegciocompleto1", "Ver negócio completo");
    Versomentetarefasdestenegcio1 =
        itemDoMenu("Versomentetarefasdestenegcio1", "Ver somente tarefas deste negócio");
    PopupMenu1->addSeparator();
    Cadastrodocontato1 = itemDoMenu("Cadastrodocontato1", "Ver dados do contato");
    ligarEventos();
}

// Builds two plain push buttons. Unlike the deals browser, they have no drop-down choices. Each
// click calls periodoClick with the period captured for that button.
void TframeTelaInicialNegocioTarefas::criarBotoesPeriodo(QWidget* painel)
{
    // The table holds references to the member pointers, so assigning through b.botao fills
    // btnSemanaAtual and Button4 even though each entry is const.
    const struct {
        QAbstractButton*& botao;
        const char* nome;
        const char* texto;
        const char* dica;
        TPeriodoNegocios::Botao periodo;
    } botoes[] = {
        {btnSemanaAtual, "btnSemanaAtual", "Semana Atual", "Tarefas marcadas para essa semana",
         TPeriodoNegocios::SemanaAtual},
        {Button4, "Button4", "Mês Atual", "Tarefas marcadas para esse mês", TPeriodoNegocios::MesAtual},
    };
    for (const auto& b : botoes) {
        auto* botao = C::criar<QPushButton>(b.nome, painel);
        botao->setText(b.texto);
        botao->setToolTip(b.dica);
        // The period is copied into the lambda. Each button therefore keeps its own value after
        // the loop variable goes away.
        connect(botao, &QPushButton::clicked, this, [this, periodo = b.periodo] { periodoClick(periodo); });
        b.botao = botao;
    }
}

void TframeTelaInicialNegocioTarefas::ligarEventos()
{
    // Both ends of the range go to one slot, so changing either date reruns the range search.
    for (QDateEdit* data : {edtData_01, edtData_02})
        connect(data, &QDateEdit::dateChanged, this, &TframeTelaInicialNegocioTarefas::edtDataChange);
    connect(edtDataIniciarAPartirde, &QDateEdit::dateChanged, this,
            &TframeTelaInicialNegocioTarefas::edtDataIniciarAPartirdeChange);
    connect(edtDataTerminarAte, &QDateEdit::dateChanged, this,
            &TframeTelaInicialNegocioTarefas::edtDataTerminarAteChange);
    connect(Vernegciocompleto1, &QAction::triggered, this, &TframeTelaInicialNegocioTarefas::Vernegciocompleto1Click);
    connect(Versomentetarefasdestenegcio1, &QAction::triggered, this,
            &TframeTelaInicialNegocioTarefas::Versomentetarefasdestenegcio1Click);
    connect(Cadastrodocontato1, &QAction::triggered, this, &TframeTelaInicialNegocioTarefas::Cadastrodocontato1Click);
}
