/*
 * Minute-aligned polling of task reminders. A single-shot precise timer is rearmed on every tick
 * by agendar to fire 50 ms after the next minute starts. timerTimer queries from the minute after
 * fUltimoMinuto up to the current one, so each minute is queried once. stringsVencidos does the
 * startup catch-up from dataHoraFim. Both go through consultar, which replaces the list and
 * records fUltimoMinuto.
 */
#include "mail/TListaTarefasNegocioTimer1s.h"

#include "db/TConsultaSomenteLeitura.h"
#include "db/TDataModuleGeral.h"
#include "util/TRelogio.h"

namespace {
// Drops seconds and milliseconds: 14:07:42.300 gives 14:07:00.000.
QDateTime inicioDoMinuto(const QDateTime& momento)
{
    return QDateTime(momento.date(), QTime(momento.time().hour(), momento.time().minute()));
}

// Folga para o disparo cair já dentro do minuto novo, não no fim do anterior.
constexpr int kFolgaMs = 50;
}

TListaTarefasNegocioTimer1s::TListaTarefasNegocioTimer1s()
{
    // Single shot, so each firing works out its delay from the clock again instead of drifting.
    fTimer.setSingleShot(true);
    fTimer.setTimerType(Qt::PreciseTimer);
    connect(&fTimer, &QTimer::timeout, this, &TListaTarefasNegocioTimer1s::timerTimer);
    agendar();
}

TListaTarefasNegocioTimer1s::~TListaTarefasNegocioTimer1s()
{
    fTimer.stop();
    // Drops OnAvisa's receivers, so none of them is called while the object is being destroyed.
    disconnect(this, &TListaTarefasNegocioTimer1s::OnAvisa, nullptr, nullptr);
}

void TListaTarefasNegocioTimer1s::consultar(const QDateTime& primeiroMinuto, const QDateTime& ultimoMinuto)
{
    // The list holds only the latest query's tasks.
    clear();
    // Intervalo meio aberto: um aviso aos 59,5 s do último minuto também entra.
    TConsultaSomenteLeitura q(DataModuleGeral->nomeConexao());
    // For desde 14:05 and minuto 14:07 the range is [14:05:00, 14:08:00).
    q.abrir("SELECT * FROM TAREFAS "
            "where data_hora_aviso >= ? and data_hora_aviso < ? "
            "order  BY DATA_HORA_EFETIVA",
            {primeiroMinuto, ultimoMinuto.addSecs(60)});
    for (; !q.eof(); q.proximo())
        addItem()->lerLinha(q);
    // Set after the rows are read; if the query throws first, the next tick covers these minutes
    // again.
    fUltimoMinuto = ultimoMinuto;
    // Rebuilds fStrings from the loaded tasks; the returned reference is not needed here.
    stringsLista();
}

TStringList& TListaTarefasNegocioTimer1s::stringsVencidos()
{
    const QDateTime agora = inicioDoMinuto(TRelogio::agora());
    // qMin keeps a dataHoraFim later than now from pushing the start past the end and querying
    // nothing.
    const QDateTime desde = dataHoraFim.isValid() ? qMin(inicioDoMinuto(dataHoraFim), agora) : agora;
    consultar(desde, agora);
    if (count() > 0)
        emit OnAvisa();
    return fStrings;
}

TStringList& TListaTarefasNegocioTimer1s::stringsLista()
{
    return montarStrings([](const TTarefasNegocio& t) { return t.textoExibicao(); });
}

void TListaTarefasNegocioTimer1s::timerTimer()
{
    fTimer.stop();
    // O próximo disparo fica marcado mesmo que a consulta ou o anúncio falhem.
    struct Reagendar {
        TListaTarefasNegocioTimer1s* lista;
        ~Reagendar() { lista->agendar(); }
    } reagendar{this};

    const QDateTime minuto = inicioDoMinuto(TRelogio::agora());
    // Clock set back: a minute at or before the last one queried is skipped.
    if (fUltimoMinuto.isValid() && minuto <= fUltimoMinuto)
        return;
    // Last queried 14:05 and now 14:09 (the computer slept) gives one query for 14:06 through
    // 14:09.
    const QDateTime desde = fUltimoMinuto.isValid() ? fUltimoMinuto.addSecs(60) : minuto;
    consultar(desde, minuto);
    if (count() > 0)
        emit OnAvisa();
}

void TListaTarefasNegocioTimer1s::agendar()
{
    const QTime agora = TRelogio::agora().time();
    // At 14:07:42.300 this is 42300, so the next firing is 60000 - 42300 + 50 = 17750 ms away.
    const int passado = agora.second() * 1000 + agora.msec();
    fTimer.start(60000 - passado + kFolgaMs);
}
