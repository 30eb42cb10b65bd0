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
    preparar(q, "select n.etapas, count(*) as quantidade, sum(n.valor_negocio) as valor from negocios n "
                           "where " + TVisibilidade::negocio() + " and n.resultado = :aguardando group by n.etapas",
                           idUsuario);
    q.setTextoInteiro("aguardando", QString::number(TDadosPainel::kAguardando));
    for (q.abrir(); !q.eof(); q.proximo()) {
        bool numero = false;
        const int etapa = q.campoTexto("ETAPAS").toInt(&numero);
        if (!numero || etapa < 0 || etapa >= TDadosPainel::kEtapas)
            continue;
        dados.abertosPorEtapa[etapa] = {q.campoInteiro("QUANTIDADE"), q.campoDinheiro("VALOR")};
    }
}

void carregarMeses(TDadosPainel& dados, const QString& idUsuario, const QDate& hoje)
{
    for (int i = 0; i < TDadosPainel::kMeses; ++i)
        dados.meses << TDadosPainel::Mes{TDadosPainel::inicioDoMes(hoje, i), {}, {}};
    TConsulta q(DataModuleGeral->nomeConexao());
    preparar(q, 
        "select extract(year from n.data_terminar) * 100 + extract(month from n.data_terminar) as mes, n.resultado, "
        "sum(n.valor_negocio) as valor from negocios n where " + TVisibilidade::negocio()
            + " and n.resultado in (:desistiu, :fechado) and n.data_terminar between :de and :ate group by 1, 2",
        idUsuario);
    q.setTextoInteiro("desistiu", QString::number(TDadosPainel::kDesistiu));
    q.setTextoInteiro("fechado", QString::number(TDadosPainel::kFechado));
    q.setData("de", dados.meses.first().inicio);
    q.setData("ate", hoje.addDays(hoje.daysInMonth() - hoje.day()));
    for (q.abrir(); !q.eof(); q.proximo()) {
        const qint64 anoMes = q.campoInteiro("MES");
        for (TDadosPainel::Mes& mes : dados.meses) {
            if (mes.inicio.year() * 100 + mes.inicio.month() != anoMes)
                continue;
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
        "select case when t.data_hora_efetiva < :hoje then 1 else 0 end as vencida, t.status, count(*) as "
        "quantidade from tarefas t left join negocios n on n.id_negocio = t.id_negocio where "
            + TVisibilidade::tarefa()
            + " and t.data_hora_efetiva <= :fim and (t.data_hora_efetiva >= :hoje or t.status <> :realizada) "
              "group by 1, 2",
        idUsuario);
    q.setDataHora("hoje", QDateTime(hoje, QTime(0, 0)));
    q.setDataHora("fim", QDateTime(hoje, QTime(23, 59, 59, 999)));
    q.setTextoInteiro("realizada", QString::number(TDadosPainel::kRealizada));
    for (q.abrir(); !q.eof(); q.proximo()) {
        bool numero = false;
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
    return QDate(hoje.year(), hoje.month(), 1).addMonths(i - (kMeses - 1));
}

TDadosPainel TDadosPainel::carregar(const QString& idUsuario, const QDate& hoje)
{
    TDadosPainel dados;
    carregarAbertos(dados, idUsuario);
    carregarMeses(dados, idUsuario, hoje);
    carregarTarefas(dados, idUsuario, hoje);
    carregarAniversariantes(dados, idUsuario, hoje);
    return dados;
}
