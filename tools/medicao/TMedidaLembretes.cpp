/*
 * Runs the real reminder scheduler with the program clock pinned, timing the per-minute tick over
 * consecutive minutes and the startup check for tasks overdue after a day with the program closed.
 * Both loops begin with an unrecorded warm-up pass. The clock is released only after the scheduler
 * object has gone out of scope.
 */
#include "TMedidaLembretes.h"

#include "TMedida.h"
#include "db/TDataModuleGeral.h"
#include "mail/TListaTarefasNegocioTimer1s.h"
#include "util/TRelogio.h"

namespace {

constexpr int kMinutosFechado = 24 * 60;

qint64 contarTarefas(TConsulta& q)
{
    q.novoSql("select count(*) as quantas from tarefas");
    q.abrir();
    const qint64 quantas = q.campoInteiro("quantas");
    q.fechar();
    return quantas;
}

// O minuto do primeiro aviso de agora em diante, para o disparo achar tarefas;
// sem nenhum, o minuto atual.
QDateTime primeiroAviso(TConsulta& q)
{
    const QDateTime agora = TRelogio::agora();
    q.novoSql("select first 1 data_hora_aviso from tarefas where data_hora_aviso >= :agora order by data_hora_aviso");
    q.setDataHora("agora", agora);
    q.abrir();
    const QDateTime aviso = q.eof() ? agora : q.campoDataHora("data_hora_aviso");
    q.fechar();
    // Seconds and milliseconds are dropped, so the tick loop's offsets land exactly one second
    // past each minute.
    return QDateTime(aviso.date(), QTime(aviso.time().hour(), aviso.time().minute()));
}

} // namespace

TMedidaLembretes medirLembretes(int repeticoes)
{
    TConsulta& q = DataModuleGeral->qryConsulta;
    TMedidaLembretes medida;
    medida.tarefas = contarTarefas(q);
    medida.minutosFechado = kMinutosFechado;
    const QDateTime inicio = primeiroAviso(q);

    std::vector<double> tiques;
    std::vector<double> vencidas;
    {
        TListaTarefasNegocioTimer1s lembretes;
        // Um segundo depois da virada, como o disparo cai; o minuto antes do aviso aquece.
        for (int i = 0; i <= repeticoes; ++i) {
            // Pass 0 pins the minute before the first reminder (warm-up, not recorded); pass 1
            // gives inicio + 1 s, pass 2 inicio + 61 s, and so on.
            TRelogio::fixar(inicio.addSecs(60 * (i - 1) + 1));
            const double ms = msDe([&] { lembretes.timerTimer(); });
            if (i > 0) {
                tiques.push_back(ms);
                medida.achadasNosTiques += lembretes.count();
            }
        }
        for (int i = 0; i <= repeticoes; ++i) {
            // Set again on every pass, so each run starts from the same point, 1440 minutes before
            // inicio.
            lembretes.dataHoraFim = inicio.addSecs(-60 * kMinutosFechado);
            const double ms = msDe([&] { lembretes.stringsVencidos(); });
            if (i > 0)
                vencidas.push_back(ms);
            // Overwritten on every pass, warm-up included; only the last count is reported.
            medida.vencidas = lembretes.count();
        }
    }
    // A null QDateTime hands the clock back to the system.
    TRelogio::fixar(QDateTime());
    medida.tiqueMs = mediana(tiques);
    medida.vencidasMs = mediana(vencidas);
    return medida;
}
