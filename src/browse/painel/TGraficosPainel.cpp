/*
 * Builds the four dashboard charts from an already loaded TDadosPainel. Each public function
 * creates a QChart with novoGrafico, makes bar sets whose positions follow the data's order, and
 * hands them to adicionarBarras. adicionarBarras sizes the value axis from the largest bar, or
 * stack, and attaches both axes. Clicks reach the caller as Clique(categoria, serie), where
 * categoria is the position on the category axis and serie is the bar set's index. The line of
 * open-deal values reports series 0, the same as the quantity bars. The QChart is returned without
 * a parent, so the caller holds it.
 */
#include "browse/painel/TGraficosPainel.h"

#include "browse/painel/TDadosPainel.h"
#include "model/TNegocioConstantes.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>

namespace {

// Animation is off and the legend sits below the plot.
QChart* novoGrafico(const QString& titulo)
{
    auto* grafico = new QChart;
    grafico->setTitle(titulo);
    grafico->setAnimationOptions(QChart::NoAnimation);
    grafico->legend()->setAlignment(Qt::AlignBottom);
    return grafico;
}

QBarCategoryAxis* eixoDasCategorias(QChart* grafico, const QStringList& categorias)
{
    // O Qt Charts desenha os rótulos como HTML, e um nome de grupo é texto do usuário.
    auto* eixo = new QBarCategoryAxis;
    // Each label is escaped so a group name containing tags shows as typed. The label font is then
    // cut to 85 % to fit more categories.
    for (const QString& categoria : categorias)
        eixo->append(categoria.toHtmlEscaped());
    QFont letra = eixo->labelsFont();
    letra.setPointSizeF(letra.pointSizeF() * 0.85);
    eixo->setLabelsFont(letra);
    grafico->addAxis(eixo, Qt::AlignBottom);
    return eixo;
}

// Eixo de zero ao maior valor, arredondado; sem valores, de 0 a 1 (um eixo sem
// largura não tem divisões).
QValueAxis* eixoDosValores(QChart* grafico, Qt::Alignment lado, const QString& formato, double maior,
                           const QString& titulo = {})
{
    auto* eixo = new QValueAxis;
    eixo->setLabelFormat(formato);
    eixo->setTitleText(titulo);
    // The range starts at zero. A zero maximum becomes 1 so the axis keeps a width, and
    // applyNiceNumbers then rounds the top.
    eixo->setRange(0, maior > 0 ? maior : 1);
    eixo->applyNiceNumbers();
    // Poucas unidades: uma divisão por unidade, sem frações repetindo o mesmo número.
    if (formato == QLatin1String("%d") && eixo->max() < 5)
        eixo->setTickCount(int(eixo->max()) + 1);
    grafico->addAxis(eixo, lado);
    return eixo;
}

double maiorValor(const QList<QBarSet*>& series, bool empilhadas)
{
    double maior = 0;
    // The category count is taken from the first set, so every set is expected to have the same
    // number of values.
    const qsizetype n = series.isEmpty() ? 0 : series.first()->count();
    for (qsizetype i = 0; i < n; ++i) {
        double soma = 0;
        for (const QBarSet* serie : series)
            soma = empilhadas ? soma + serie->at(i) : std::max(soma, serie->at(i));
        maior = std::max(maior, soma);
    }
    return maior;
}

// Séries de barras no gráfico, ligadas aos eixos, com o clique de cada série.
void adicionarBarras(QChart* grafico, QAbstractBarSeries* barras, const QList<QBarSet*>& series,
                     const QStringList& categorias, const TGraficosPainel::Clique& clique,
                     const QString& formato = "%d", const QString& titulo = {})
{
    const double maior = maiorValor(series, barras->type() == QAbstractSeries::SeriesTypeStackedBar);
    for (int serie = 0; serie < series.size(); ++serie) {
        barras->append(series.at(serie));
        // The series index is copied into each lambda. The chart is the connection's context, so
        // the connection ends when the chart is destroyed.
        QObject::connect(series.at(serie), &QBarSet::clicked, grafico,
                         [clique, serie](int categoria) { clique(categoria, serie); });
    }
    // The series is added to the chart before attachAxis, as Qt Charts requires.
    grafico->addSeries(barras);
    barras->attachAxis(eixoDasCategorias(grafico, categorias));
    barras->attachAxis(eixoDosValores(grafico, Qt::AlignLeft, formato, maior, titulo));
}

} // namespace

QChart* TGraficosPainel::negociosAbertos(const TDadosPainel& dados, const Clique& clique)
{
    QChart* grafico = novoGrafico("Negócios em aberto por etapa");
    auto* quantidade = new QBarSet("Quantidade");
    auto* valor = new QLineSeries;
    valor->setName("Valor (R$ mil)");
    double maior = 0;
    for (int etapa = 0; etapa < TDadosPainel::kEtapas; ++etapa) {
        const auto& abertos = dados.abertosPorEtapa[size_t(etapa)];
        quantidade->append(double(abertos.quantidade));
        // The line uses the stage index as its x, so each point sits over its stage's bar.
        valor->append(etapa, milhares(abertos.valor.valorBruto()));
        maior = std::max(maior, milhares(abertos.valor.valorBruto()));
    }
    adicionarBarras(grafico, new QBarSeries, {quantidade}, TNegocioConstantes::Etapas(), clique);
    grafico->addSeries(valor);
    // The first horizontal axis is the category axis added by adicionarBarras, shared by the bars
    // and the line.
    valor->attachAxis(grafico->axes(Qt::Horizontal).first());
    // The deal values get their own axis on the right, because counts and currency have different
    // scales.
    valor->attachAxis(eixoDosValores(grafico, Qt::AlignRight, "%.0f", maior, "R$ mil"));
    valor->setPointsVisible(true);
    QObject::connect(valor, &QLineSeries::clicked, grafico,
                     [clique](const QPointF& ponto) { clique(qRound(ponto.x()), 0); });
    return grafico;
}

QChart* TGraficosPainel::ganhosPerdidos(const TDadosPainel& dados, const Clique& clique)
{
    QChart* grafico = novoGrafico("Ganhos e perdidos nos últimos 12 meses");
    auto* ganhos = new QBarSet("Ganhos");
    auto* perdidos = new QBarSet("Perdidos");
    ganhos->setColor(QColor(46, 139, 87));
    perdidos->setColor(QColor(205, 92, 92));
    QStringList meses;
    for (const TDadosPainel::Mes& mes : dados.meses) {
        ganhos->append(milhares(mes.ganho.valorBruto()));
        perdidos->append(milhares(mes.perdido.valorBruto()));
        // Só o mês: o ano não cabe sob 24 barras; a ordem termina no mês de hoje.
        meses << mes.inicio.toString("MM");
    }
    // Series 0 is won and series 1 is lost. The category index is the position in dados.meses,
    // oldest first.
    adicionarBarras(grafico, new QBarSeries, {ganhos, perdidos}, meses, clique, "%.0f", "R$ mil");
    return grafico;
}

QChart* TGraficosPainel::tarefas(const TDadosPainel& dados, const Clique& clique)
{
    QChart* grafico = novoGrafico("Tarefas vencidas e de hoje por status");
    QList<QBarSet*> status;
    for (int s = 0; s < TDadosPainel::kStatusTarefa; ++s) {
        auto* serie = new QBarSet(TNegocioConstantes::StatusTarefas().at(s));
        const auto& tarefas = dados.tarefasPorStatus[size_t(s)];
        *serie << double(tarefas.vencidas) << double(tarefas.hoje);
        status << serie;
    }
    // Stacked bars: the series index is the task status, and the category is 0 for overdue and 1
    // for today.
    adicionarBarras(grafico, new QStackedBarSeries, status, {"Vencidas", "Hoje"}, clique);
    return grafico;
}

QChart* TGraficosPainel::aniversariantes(const TDadosPainel& dados, const Clique& clique)
{
    // The total is summed before the chart exists because it goes into the chart's title.
    qint64 total = 0;
    QStringList grupos;
    auto* quantidade = new QBarSet("Aniversariantes");
    for (const TDadosPainel::Grupo& grupo : dados.aniversariantes) {
        total += grupo.quantidade;
        // An empty group name is shown as "Sem grupo". The category index still matches the
        // position in dados.aniversariantes.
        grupos << (grupo.nome.isEmpty() ? QStringLiteral("Sem grupo") : grupo.nome);
        quantidade->append(double(grupo.quantidade));
    }
    QChart* grafico = novoGrafico(QString("Aniversariantes de hoje: %1").arg(total));
    adicionarBarras(grafico, new QBarSeries, {quantidade}, grupos, clique);
    return grafico;
}
