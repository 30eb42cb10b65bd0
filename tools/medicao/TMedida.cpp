/*
 * Times one search mode. A first run of the query and of the screen listing stays out of the
 * timing. Then each round times the query and the listing, with pending events processed before
 * each so earlier work is not counted. The medians of the rounds, the row counts and the time of
 * the next event pass (the repaint) are kept.
 */
#include "TMedida.h"

#include "browse/TGradeHtml.h"
#include "db/TConsulta.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>

double msDe(const std::function<void()>& passo)
{
    QElapsedTimer relogio;
    relogio.start();
    passo();
    // Nanoseconds to milliseconds: 2,500,000 ns gives 2.5.
    return relogio.nsecsElapsed() / 1e6;
}

double mediana(std::vector<double> tempos)
{
    std::sort(tempos.begin(), tempos.end());
    // For an even count the upper middle value is taken: 1, 2, 3, 4 gives 3.
    return tempos[tempos.size() / 2];
}

namespace {
int lerTudo(TConsulta& q)
{
    int linhas = 0;
    // Counts the rows by stepping through the result, which makes the timing include fetching
    // every row.
    for (q.abrir(); !q.eof(); q.proximo())
        ++linhas;
    q.fechar();
    return linhas;
}
}

TMedida medir(const TFormaPesquisa& forma, TConsulta& q, const TGradeHtml& grade, int repeticoes)
{
    TMedida medida;
    medida.modo = forma.modo;
    auto comando = [&] {
        forma.preparar(q);
        medida.linhasComando = lerTudo(q);
    };
    comando();
    forma.listar();
    std::vector<double> temposComando;
    std::vector<double> temposListagem;
    for (int i = 0; i < repeticoes; ++i) {
        QCoreApplication::processEvents();
        temposComando.push_back(msDe(comando));
        QCoreApplication::processEvents();
        temposListagem.push_back(msDe(forma.listar));
    }
    medida.comandoMs = mediana(temposComando);
    medida.listagemMs = mediana(temposListagem);
    medida.linhasGrade = grade.rowCount();
    // Measures the event pass right after the last listing, which takes in the grid repaint it
    // queued.
    medida.pinturaMs = msDe([] { QCoreApplication::processEvents(); });
    return medida;
}
