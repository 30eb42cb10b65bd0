/*
 * Builds the dashboard tab: a refresh button above a two-by-two grid of chart views, each with its
 * own "Salvar imagem" button. Every time the widget is shown, and on refresh, atualizar reloads
 * TDadosPainel for the session user and today's date. It then asks TGraficosPainel for four new
 * charts and swaps them into the views. Clicks on a chart come back through lambdas to the
 * grf*Click handlers, which check the index and emit a request signal carrying the filter.
 * fGraficos is filled by montarGrafico while the widget is built and is read later by
 * trocarGrafico, salvarImagem and grafico().
 */
#include "browse/painel/TframePainel.h"

#include "browse/painel/TGraficosPainel.h"
#include "db/EBancoDados.h"
#include "db/TDataModuleGeral.h"
#include "db/TResumosPainel.h"
#include "model/TUsuario.h"
#include "util/TDialogos.h"
#include "util/TRelogio.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

TframePainel::TframePainel(TUsuario* usuario, QWidget* parent)
    : QWidget(parent)
    , fUsuario(usuario)
{
    setObjectName("framePainel");
    montarTela();
}

TframePainel::~TframePainel() = default;

void TframePainel::montarTela()
{
    auto* layout = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    btnAtualizar = new QPushButton("Atualizar", this);
    btnAtualizar->setObjectName("btnAtualizar");
    btnAtualizar->setToolTip("Relê os números do painel");
    connect(btnAtualizar, &QPushButton::clicked, this, &TframePainel::btnAtualizarClick);
    barra->addStretch();
    barra->addWidget(btnAtualizar);
    layout->addLayout(barra);
    auto* grade = new QGridLayout;
    // The Grafico value passed here is also the index into fGraficos, so grid position and enum
    // stay paired.
    grade->addWidget(montarGrafico(NegociosAbertos, "grfNegociosAbertos"), 0, 0);
    grade->addWidget(montarGrafico(GanhosPerdidos, "grfGanhosPerdidos"), 0, 1);
    grade->addWidget(montarGrafico(Tarefas, "grfTarefas"), 1, 0);
    grade->addWidget(montarGrafico(Aniversariantes, "grfAniversariantes"), 1, 1);
    layout->addLayout(grade, 1);
}

// O gráfico com o seu "Salvar imagem" embaixo, à direita.
QWidget* TframePainel::montarGrafico(Grafico qual, const char* nome)
{
    auto* celula = new QWidget(this);
    auto* layout = new QVBoxLayout(celula);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* vista = new QChartView(celula);
    vista->setObjectName(nome);
    vista->setRenderHint(QPainter::Antialiasing);
    vista->setMinimumSize(320, 220);
    auto* salvar = new QPushButton("Salvar imagem", celula);
    salvar->setObjectName(QString("btnSalvarImagem_%1").arg(nome));
    // Capturing qual makes each button save its own chart, not whichever chart was built last.
    connect(salvar, &QPushButton::clicked, this, [this, qual] { btnSalvarImagemClick(qual); });
    layout->addWidget(vista, 1);
    layout->addWidget(salvar, 0, Qt::AlignRight);
    // fGraficos starts all null, and these four calls fill indices 0 to 3. trocarGrafico and
    // salvarImagem dereference the entry without checking, so they rely on montarTela having run.
    fGraficos[size_t(qual)] = vista;
    return celula;
}

namespace {
// Uma vez por execução, logo depois de o painel aparecer, as linhas que as gravações
// acrescentaram aos resumos viram uma por chave. Outra estação juntando ao mesmo tempo
// faz esta desistir: fica para a próxima execução.
void juntarResumosUmaVez()
{
    // The flag is static, so it is shared by every painel in the process. std::exchange returns
    // the old value, so only the first call sees false and goes on.
    static bool juntou = false;
    if (std::exchange(juntou, true))
        return;
    // A zero-delay timer runs the merge from the event loop after the current show event returns,
    // so the charts are drawn before the merge runs.
    QTimer::singleShot(0, [] {
        if (!DataModuleGeral)
            return;
        try {
            TResumosPainel::juntar(DataModuleGeral->nomeConexao());
        } catch (const EBancoDados& e) {
            qWarning("Resumos do painel não juntados: %s", qPrintable(e.mensagem()));
        }
    });
}
} // namespace

void TframePainel::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // Reloading on every show is what lets changes made in other tabs appear when this tab comes
    // back.
    atualizar();
    juntarResumosUmaVez();
}

void TframePainel::atualizar()
{
    // The date is kept so that later clicks filter by the same day the numbers were loaded for,
    // even if the clock passes midnight in between.
    fHoje = TRelogio::hoje();
    fDados = TDadosPainel::carregar(fUsuario->Identificador(), fHoje);
    trocarGrafico(NegociosAbertos, TGraficosPainel::negociosAbertos(fDados, [this](int etapa, int) {
                      grfNegociosAbertosClick(etapa);
                  }));
    trocarGrafico(GanhosPerdidos, TGraficosPainel::ganhosPerdidos(fDados, [this](int mes, int serie) {
                      grfGanhosPerdidosClick(mes, serie);
                  }));
    trocarGrafico(Tarefas, TGraficosPainel::tarefas(fDados, [this](int categoria, int status) {
                      grfTarefasClick(categoria, status);
                  }));
    // Both indices are ignored: a click anywhere on this chart emits the same request.
    trocarGrafico(Aniversariantes, TGraficosPainel::aniversariantes(fDados, [this](int, int) {
                      emit aniversariantesPedidos();
                  }));
}

// A vista devolve o gráfico antigo a quem o trocou.
void TframePainel::trocarGrafico(Grafico qual, QChart* novo)
{
    QChartView* vista = fGraficos[size_t(qual)];
    // The view hands the previous chart back instead of deleting it, so without the delete every
    // refresh would leak one chart per view.
    QChart* antigo = vista->chart();
    vista->setChart(novo);
    delete antigo;
}

bool TframePainel::salvarImagem(Grafico qual, const QString& arquivo)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves any existing file as it was.
    QSaveFile destino(arquivo);
    const QPixmap imagem = fGraficos[size_t(qual)]->grab();
    // The checks short-circuit: the pixmap is saved only if the file opened, and commit runs only
    // if the save succeeded. Any failure falls through to the message and returns false.
    if (destino.open(QIODevice::WriteOnly) && imagem.save(&destino, "PNG") && destino.commit())
        return true;
    TDialogos::mensagem(QString("Não foi possível gravar a imagem em \"%1\".\r%2")
                            .arg(QDir::toNativeSeparators(arquivo), destino.errorString()),
                        this);
    return false;
}

void TframePainel::btnAtualizarClick()
{
    atualizar();
}

void TframePainel::btnSalvarImagemClick(Grafico qual)
{
    const QString arquivo = TDialogos::salvarArquivo("Salvar imagem", QString(), "PNG (*.png)", "png", this);
    // An empty name writes nothing and shows no message.
    if (!arquivo.isEmpty())
        salvarImagem(qual, arquivo);
}

void TframePainel::grfNegociosAbertosClick(int etapa)
{
    // Indices outside 0 to kEtapas-1 are dropped without emitting.
    if (etapa >= 0 && etapa < TDadosPainel::kEtapas)
        emit negociosAbertosPedidos(etapa);
}

void TframePainel::grfGanhosPerdidosClick(int mes, int serie)
{
    // mes indexes fDados.meses, which was loaded together with the chart, so an index outside the
    // list is ignored.
    if (mes < 0 || mes >= fDados.meses.size())
        return;
    const QDate inicio = fDados.meses.at(mes).inicio;
    // Series 0 maps to kFechado, and any other series maps to kDesistiu. The range ends the day
    // before the same day next month: a start on 1 March gives 1 March to 31 March.
    emit negociosDoMesPedidos(serie == 0 ? TDadosPainel::kFechado : TDadosPainel::kDesistiu, inicio,
                              inicio.addMonths(1).addDays(-1));
}

// As vencidas são as de antes de hoje; as de hoje, as do dia.
void TframePainel::grfTarefasClick(int categoria, int status)
{
    // Only category 0 means overdue; any other value is treated as today.
    const bool vencidas = categoria == 0;
    // Overdue tasks span inicioDasVencidas up to yesterday, while today's tasks span fHoje to
    // fHoje.
    emit tarefasPedidas(status, vencidas ? TDadosPainel::inicioDasVencidas() : fHoje,
                        vencidas ? fHoje.addDays(-1) : fHoje);
}
