/*
 * Static helpers for the browse listings that use a TGradeHtml. They find and reselect a row
 * through the identifier object attached to it, and fill the grid from an open TConsulta through a
 * per-record callback. They also add the merged no-data row, set column widths from percentages
 * with optional minimums, measure and escape HTML. preencher and the listing that copies its loop
 * pause through Respiro while reading, so the window repaints but takes no user input.
 */
#include "browse/TGradeNavegador.h"

#include "browse/TDocumentoCelula.h"
#include "browse/TGradeHtml.h"
#include "browse/TIdentificador.h"
#include "db/TConsulta.h"

#include <QCoreApplication>
#include <QtMath>

namespace {
// Intervalo em que a janela volta a atender durante uma listagem longa.
constexpr int kMsEntreEventos = 25;
}

QString TGradeNavegador::idDaLinha(const TGradeHtml& grade, int linha)
{
    // Rows whose object is a TIdentificadorDono resolve too, because it derives from
    // TIdentificador; a null result gives an empty identifier.
    const auto* identificador = grade.objetoLinha<TIdentificador>(linha);
    return identificador ? identificador->Identificador() : QString();
}

void TGradeNavegador::selecionarIdentificador(TGradeHtml& grade, const QString& id)
{
    // The empty check sits in the loop condition, so an empty id scans nothing. Otherwise the scan
    // is linear and stops at the first match, and no match leaves the selection as it was.
    for (int linha = 0; !id.isEmpty() && linha < grade.rowCount(); ++linha)
        if (idDaLinha(grade, linha) == id) {
            grade.selecionarLinha(linha);
            return;
        }
}

QString TGradeNavegador::textoSemDados()
{
    return QStringLiteral("<p align=\"center\"><font size=\"14\">Não <b>há</b> dados para serem  exibidos!</font></p>");
}

void TGradeNavegador::mostrarSemDados(TGradeHtml& grade)
{
    const int linha = grade.adicionarLinha();
    grade.setAlturaLinha(linha, 30);
    grade.setCelula(linha, 0, textoSemDados());
    // Spans from column 0 over columnCount() columns, so the notice covers the whole row.
    grade.mesclar(linha, 0, grade.columnCount());
}

int TGradeNavegador::preencher(TGradeHtml& grade, TConsulta& q,
                               const std::function<void(const TConsulta&)>& adicionar)
{
    // Created before the clear so that the clear, every added row and the no-data row all happen
    // inside one batch.
    TGradeHtml::Lote lote(grade);
    grade.limpar();
    int registros = 0;
    Respiro respiro;
    for (; !q.eof(); q.proximo()) {
        adicionar(q);
        ++registros;
        respiro.talvez();
    }
    if (registros == 0)
        mostrarSemDados(grade);
    return registros;
}

void TGradeNavegador::larguras(TGradeHtml& grade, std::initializer_list<int> porcentagens, const QList<int>& minimos)
{
    const int largura = grade.viewport()->width();
    QList<int> colunas;
    for (const int porcentagem : porcentagens)
        colunas << largura * porcentagem / 100;
    int falta = 0;
    int elasticas = 0;
    for (int i = 0; i < colunas.size(); ++i) {
        // QList::value returns 0 past the end, so a minimos list shorter than porcentagens leaves
        // the remaining columns elastic.
        const int minimo = minimos.value(i);
        if (minimo == 0)
            elasticas += colunas[i];
        else if (colunas[i] < minimo) {
            falta += minimo - colunas[i];
            colunas[i] = minimo;
        }
    }
    if (falta > 0 && elasticas > 0) {
        // Example: width 1000, percentages {50, 30, 20} and minimums {0, 400, 0} give 500, 300,
        // 200. Column 1 rises by 100, the elastic total is 700, and tirar is min(100, 350) = 100.
        // When falta is more than half the elastic width, the columns add up to more than the
        // viewport.
        const int tirar = qMin(falta, elasticas / 2); // as colunas sem mínimo ficam com metade, ao menos
        int tirado = 0;
        int ultimaElastica = -1;
        for (int i = 0; i < colunas.size(); ++i) {
            if (minimos.value(i) != 0)
                continue;
            // The proportional share is computed in 64 bits so the product can't overflow:
            // 500*100/700 = 71 and 200*100/700 = 28, removing 99 of the 100.
            const int parte = int(qint64(colunas[i]) * tirar / elasticas);
            colunas[i] -= parte;
            tirado += parte;
            ultimaElastica = i;
        }
        // The 1 lost to truncation in the example comes off the last elastic column, leaving 429,
        // 400, 171. ultimaElastica is always set here, because elasticas > 0 means some column had
        // no minimum.
        colunas[ultimaElastica] -= tirar - tirado; // o arredondamento não passa da largura
    }
    for (int i = 0; i < colunas.size(); ++i)
        grade.setColumnWidth(i, colunas[i]);
}

int TGradeNavegador::larguraDoHtml(const TGradeHtml& grade, const QString& html)
{
    constexpr int kFolga = 8; // a borda da célula e o arredondamento da medida
    // Measured with left alignment and the grid's font, rounded up before the slack is added.
    return qCeil(TDocumentoCelula::novo(html, grade.font(), Qt::AlignLeft)->idealWidth()) + kFolga;
}

// Numa passada só: equivale a trocar "&" primeiro e depois "<", ">" e aspas.
QString TGradeNavegador::escapar(const QString& texto)
{
    // One pass means the ampersands written by the other entities are never escaped again: "a<b&c"
    // becomes "a&lt;b&amp;c".
    QString resultado;
    resultado.reserve(texto.size());
    for (const QChar c : texto) {
        switch (c.unicode()) {
        case '&':
            resultado += QLatin1String("&amp;");
            break;
        case '<':
            resultado += QLatin1String("&lt;");
            break;
        case '>':
            resultado += QLatin1String("&gt;");
            break;
        case '"':
            resultado += QLatin1String("&quot;");
            break;
        default:
            resultado += c;
        }
    }
    return resultado;
}

void TGradeNavegador::Respiro::talvez()
{
    // This check runs on every record, but events are processed at most once per kMsEntreEventos
    // milliseconds.
    if (fDesde.elapsed() < kMsEntreEventos)
        return;
    // Repaints and timers run, but clicks and keys are not processed here.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Restarting after the processing keeps the pause itself out of the next interval.
    fDesde.restart();
}
