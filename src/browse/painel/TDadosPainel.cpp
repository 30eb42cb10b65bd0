/*
 * Loads the dashboard numbers for one user and one day. carregar fills a TDadosPainel in four
 * steps: open deals by stage, won and lost value over the last kMeses months, overdue and today's
 * tasks by status, and today's birthdays by group. Each step runs one grouped query on its own
 * TConsulta over the general connection, with the user's visibility filter. Rows with an
 * out-of-range code are skipped, so the fixed arrays are never indexed past their ends.
 */
#include "browse/painel/TDadosPainel.h"

#include "browse/TPesquisaContatos.h"
#include "db/TDataModuleGeral.h"
#include "model/TVisibilidade.h"

#include <QTime>

namespace {

// Cada comando numa consulta própria: a qryConsulta dos navegadores pode ter um
// resultado ainda por ler.
void preparar(TConsulta& q, const QString& sql, const QString& idUsuario)
{
    q.novoSql(sql);
    TVisibilidade::parametros(q, idUsuario);
}

void carregarAbertos(TDadosPainel& dados, const QString& idUsuario)
{
    TConsulta q(DataModuleGeral->nomeConexao());
    preparar(q, "select r.etapas, sum(r.quantidade) as quantidade, sum(r.valor) as valor from resumo_negocios r "
                "where " + TVisibilidade::resumo() + " and r.resultado = :aguardando group by r.etapas",
             idUsuario);
    // Only deals still waiting for a result count as open.
    q.setTextoInteiro("aguardando", QString::number(TDadosPainel::kAguardando));
    for (q.abrir(); !q.eof(); q.proximo()) {
        bool numero = false;
        // The stage arrives as text. A value that is not a number, or lies outside 0 to kEtapas-1,
        // is skipped so it cannot index past abertosPorEtapa.
        const int etapa = q.campoTexto("ETAPAS").toInt(&numero);
        if (!numero || etapa < 0 || etapa >= TDadosPainel::kEtapas)
            continue;
        // Plain assignment is enough because the query groups by stage, giving one row per stage.
        dados.abertosPorEtapa[etapa] = {q.campoInteiro("QUANTIDADE"), q.campoDinheiro("VALOR")};
    }
}

void carregarMeses(TDadosPainel& dados, const QString& idUsuario, const QDate& hoje)
{
    // The month list is built first, oldest to newest. Months with no rows keep zero values, and
    // first().inicio gives the start of the range.
    for (int i = 0; i < TDadosPainel::kMeses; ++i)
        dados.meses << TDadosPainel::Mes{TDadosPainel::inicioDoMes(hoje, i), {}, {}};
    TConsulta q(DataModuleGeral->nomeConexao());
    preparar(q,
             "select r.mes, r.resultado, sum(r.valor) as valor from resumo_negocios r where " + TVisibilidade::resumo()
                 + " and r.resultado in (:desistiu, :fechado) and r.mes between :de and :ate group by 1, 2",
             idUsuario);
    q.setTextoInteiro("desistiu", QString::number(TDadosPainel::kDesistiu));
    q.setTextoInteiro("fechado", QString::number(TDadosPainel::kFechado));
    const QDate& primeiro = dados.meses.first().inicio;
    // Months are compared as year·100 + month. March of year Y becomes Y·100+3, so these numbers
    // order by year, then month, and "between" picks exactly the listed months.
    q.setTextoInteiro("de", QString::number(primeiro.year() * 100 + primeiro.month()));
    q.setTextoInteiro("ate", QString::number(hoje.year() * 100 + hoje.month()));
    for (q.abrir(); !q.eof(); q.proximo()) {
        const qint64 anoMes = q.campoInteiro("MES");
        // Each row is matched to its month by the same year·100 + month number.
        for (TDadosPainel::Mes& mes : dados.meses) {
            if (mes.inicio.year() * 100 + mes.inicio.month() != anoMes)
                continue;
            // The query admits only the "fechado" and "desistiu" results, so any row that is not
            // "fechado" is a loss.
            const bool fechado = q.campoTexto("RESULTADO").toInt() == TDadosPainel::kFechado;
            (fechado ? mes.ganho : mes.perdido) = q.campoDinheiro("VALOR");
        }
    }
}

// Vencidas: marcadas antes de hoje e não realizadas; de hoje: todas as do dia.
void carregarTarefas(TDadosPainel& dados, const QString& idUsuario, const QDate& hoje)
{
    TConsulta q(DataModuleGeral->nomeConexao());
    preparar(q,
             "select case when r.dia < :hoje then 1 else 0 end as vencida, r.status, sum(r.quantidade) as quantidade "
             "from resumo_tarefas r where " + TVisibilidade::resumo()
                 + " and r.dia <= :hoje and (r.dia = :hoje or r.status <> :realizada) group by 1, 2",
             idUsuario);
    q.setData("hoje", hoje);
    q.setTextoInteiro("realizada", QString::number(TDadosPainel::kRealizada));
    for (q.abrir(); !q.eof(); q.proximo()) {
        bool numero = false;
        // An unknown or non-numeric status is skipped, keeping the index within tarefasPorStatus.
        const int status = q.campoTexto("STATUS").toInt(&numero);
        if (!numero || status < 0 || status >= TDadosPainel::kStatusTarefa)
            continue;
        auto& tarefas = dados.tarefasPorStatus[status];
        (q.campoInteiro("VENCIDA") ? tarefas.vencidas : tarefas.hoje) = q.campoInteiro("QUANTIDADE");
    }
}

void carregarAniversariantes(TDadosPainel& dados, const QString& idUsuario, const QDate& hoje)
{
    TConsulta q(DataModuleGeral->nomeConexao());
    TPesquisaContatos::prepararAniversariantesPorGrupo(q, idUsuario, hoje);
    for (q.abrir(); !q.eof(); q.proximo())
        dados.aniversariantes << TDadosPainel::Grupo{q.campoTexto("GRUPO"), q.campoInteiro("QUANTIDADE")};
}

} // namespace

QDate TDadosPainel::inicioDoMes(const QDate& hoje, int i)
{
    // The first day of this month is moved back by kMeses-1-i months. With kMeses 12, i 0 goes
    // back 11 months and i 11 stays on the current month.
    return QDate(hoje.year(), hoje.month(), 1).addMonths(i - (kMeses - 1));
}

// The four loaders fill separate members, so their order does not change the result.
TDadosPainel TDadosPainel::carregar(const QString& idUsuario, const QDate& hoje)
{
    TDadosPainel dados;
    carregarAbertos(dados, idUsuario);
    carregarMeses(dados, idUsuario, hoje);
    carregarTarefas(dados, idUsuario, hoje);
    carregarAniversariantes(dados, idUsuario, hoje);
    return dados;
}
