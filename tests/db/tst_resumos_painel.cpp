// Os resumos do painel, mantidos pelos gatilhos e juntados pelo programa, dão sempre os
// mesmos números que as somas feitas direto em negócios e tarefas: depois de gravações
// ao acaso (todos os campos que o painel conta, o aviso de cada minuto, negócios
// apagados com as suas tarefas, visibilidade trocada), depois de juntar e com outra
// conexão gravando durante a junção.
#include "TBaseTeste.h"
#include "browse/painel/TDadosPainel.h"
#include "db/TConsulta.h"
#include "db/TDataModuleGeral.h"
#include "db/TResumosPainel.h"
#include "model/TVisibilidade.h"

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <memory>

namespace {

// Every generated date is relative to this fixed day, so the panel's months and its today/tomorrow
// windows do not depend on when the test runs.
const QDate kHoje(2025, 3, 15);
// Two owners; conferir checks both, so the visibility filter is exercised across other users'
// rows.
const QString kAna = "A0000000000000000000000000000001";
const QString kBia = "B0000000000000000000000000000002";

// As somas direto das tabelas, como o painel as fazia antes dos resumos.
TDadosPainel somasDiretas(const QString& idUsuario)
{
    TDadosPainel d;
    TConsulta q(DataModuleGeral->nomeConexao());
    // Open deals (resultado '0') grouped by stage, with a NULL value counted as 0; parametros
    // binds the user the visibility filter expects.
    q.novoSql("select n.etapas, count(*) as quantidade, sum(coalesce(n.valor_negocio, 0)) as valor from negocios n "
              "where " + TVisibilidade::negocio() + " and n.resultado = '0' group by n.etapas");
    TVisibilidade::parametros(q, idUsuario);
    for (q.abrir(); !q.eof(); q.proximo())
        d.abertosPorEtapa[q.campoTexto("ETAPAS").toInt()] = {q.campoInteiro("QUANTIDADE"), q.campoDinheiro("VALOR")};
    // Builds kMeses months from inicioDoMes(kHoje, i) with empty totals; months without rows keep
    // those defaults.
    for (int i = 0; i < TDadosPainel::kMeses; ++i)
        d.meses << TDadosPainel::Mes{TDadosPainel::inicioDoMes(kHoje, i), {}, {}};
    // The month key is year*100+month; a deal ending 2025-01-20 falls under 202501. Only results
    // '1' and '2' are summed.
    q.novoSql("select extract(year from n.data_terminar) * 100 + extract(month from n.data_terminar) as mes, "
              "n.resultado, sum(coalesce(n.valor_negocio, 0)) as valor from negocios n where " + TVisibilidade::negocio()
              + " and n.resultado in ('1', '2') group by 1, 2");
    TVisibilidade::parametros(q, idUsuario);
    for (q.abrir(); !q.eof(); q.proximo())
        for (TDadosPainel::Mes& mes : d.meses)
            if (mes.inicio.year() * 100 + mes.inicio.month() == q.campoInteiro("MES"))
                (q.campoTexto("RESULTADO") == "2" ? mes.ganho : mes.perdido) = q.campoDinheiro("VALOR");
    // Counts tasks before tomorrow that are either from today or not in status '1'. At 2025-03-14
    // 23:00, status '0' counts as overdue and status '1' is left out; any task dated 2025-03-16 is
    // left out. The left join keeps tasks with no deal.
    q.novoSql("select case when t.data_hora_efetiva < :hoje then 1 else 0 end as vencida, t.status, count(*) as "
              "quantidade from tarefas t left join negocios n on n.id_negocio = t.id_negocio where "
              + TVisibilidade::tarefa()
              + " and t.data_hora_efetiva < :amanha and (t.data_hora_efetiva >= :hoje or t.status <> '1') "
                "group by 1, 2");
    TVisibilidade::parametros(q, idUsuario);
    q.setDataHora("hoje", QDateTime(kHoje, QTime(0, 0)));
    q.setDataHora("amanha", QDateTime(kHoje.addDays(1), QTime(0, 0)));
    for (q.abrir(); !q.eof(); q.proximo()) {
        auto& t = d.tarefasPorStatus[q.campoTexto("STATUS").toInt()];
        (q.campoInteiro("VENCIDA") ? t.vencidas : t.hoje) = q.campoInteiro("QUANTIDADE");
    }
    return d;
}

// Flattens the panel into labelled text lines so a failing QCOMPARE shows exactly which stage,
// month or status differs; money is compared through textoBanco.
QStringList numeros(const TDadosPainel& d)
{
    QStringList t;
    for (int e = 0; e < TDadosPainel::kEtapas; ++e)
        t << QString("etapa %1: %2 %3").arg(e).arg(d.abertosPorEtapa[e].quantidade).arg(
                 d.abertosPorEtapa[e].valor.textoBanco());
    for (const TDadosPainel::Mes& m : d.meses)
        t << m.inicio.toString("MM/yyyy") + ": " + m.ganho.textoBanco() + " " + m.perdido.textoBanco();
    for (int s = 0; s < TDadosPainel::kStatusTarefa; ++s)
        t << QString("status %1: %2 vencidas %3 hoje").arg(s).arg(d.tarefasPorStatus[s].vencidas).arg(
                 d.tarefasPorStatus[s].hoje);
    return t;
}

} // namespace

class TstResumosPainel : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;
    // The fixed seed repeats the same changes on every run; the generator is shared by all test
    // functions, so each one continues the sequence where the previous stopped.
    QRandomGenerator sorte{20261213};
    QStringList negocios;
    QStringList tarefas;
    // A single counter for N and T ids, never reset, so an id is never reused even after deletes.
    int proximoId = 0;

    // The list must not be empty; the callers check this first.
    QString umDe(const QStringList& opcoes) { return opcoes.at(sorte.bounded(int(opcoes.size()))); }
    // Um valor ao acaso de cada campo, como texto SQL.
    QString dono() { return "'" + umDe({kAna, kBia}) + "'"; }
    QString visibilidade() { return umDe({"'0'", "'1'", "'2'", "NULL"}); }
    QString resultado() { return umDe({"'0'", "'1'", "'2'"}); }
    QString etapa() { return QString("'%1'").arg(sorte.bounded(5)); }
    QString termino()
    {
        // One time in eight it returns NULL; otherwise a date from 450 days before to 59 days
        // after kHoje, which reaches well outside the panel's months.
        return sorte.bounded(8) == 0 ? "NULL" : "'" + kHoje.addDays(sorte.bounded(-450, 60)).toString(Qt::ISODate) + "'";
    }
    // Gives 0.00 to 999.99 with two decimals; for example, 12345 gives "123.45".
    QString valor() { return sorte.bounded(8) == 0 ? "NULL" : QString::number(sorte.bounded(100000) / 100.0, 'f', 2); }
    QString status() { return QString("'%1'").arg(sorte.bounded(3)); }
    QString marcada()
    {
        if (sorte.bounded(10) == 0)
            return "NULL";
        // A date from 40 days before to 4 days after kHoje at a random time, so tasks fall on both
        // sides of the overdue, today and tomorrow limits.
        return "'" + QDateTime(kHoje.addDays(sorte.bounded(-40, 5)), QTime(sorte.bounded(24), sorte.bounded(60)))
                         .toString("yyyy-MM-dd hh:mm:ss") + "'";
    }
    // NULL when no deal exists or one time in six, so tasks without a deal are covered.
    QString negocioDaTarefa() { return negocios.isEmpty() || sorte.bounded(6) == 0 ? "NULL" : "'" + umDe(negocios) + "'"; }

    void novoNegocio()
    {
        const QString id = QString("N%1").arg(++proximoId);
        base->executar("INSERT INTO NEGOCIOS(ID_NEGOCIO, ID_USUARIO, VISIBILIDADE, RESULTADO, ETAPAS, DATA_TERMINAR, "
                       "VALOR_NEGOCIO, TITULO) VALUES('" + id + "', " + dono() + ", " + visibilidade() + ", "
                       + resultado() + ", " + etapa() + ", " + termino() + ", " + valor() + ", 'x')");
        negocios << id;
    }
    void novaTarefa()
    {
        const QString id = QString("T%1").arg(++proximoId);
        base->executar("INSERT INTO TAREFAS(ID_TAREFA, ID_NEGOCIO, ID_USUARIO, STATUS, DATA_HORA_EFETIVA, AVISADO) "
                       "VALUES('" + id + "', " + negocioDaTarefa() + ", " + dono() + ", " + status() + ", "
                       + marcada() + ", '0')");
        tarefas << id;
    }
    void mudarAoAcaso()
    {
        const QString negocio = negocios.isEmpty() ? QString() : umDe(negocios);
        const QString tarefa = tarefas.isEmpty() ? QString() : umDe(tarefas);
        const QString n = " WHERE ID_NEGOCIO = '" + negocio + "'";
        const QString t = " WHERE ID_TAREFA = '" + tarefa + "'";
        // bounded(14) gives 0 to 13; 13 falls to default.
        switch (sorte.bounded(14)) {
        case 0: return novoNegocio();
        case 1: return novaTarefa();
        case 2: return base->executar("UPDATE NEGOCIOS SET RESULTADO = " + resultado() + n);
        case 3: return base->executar("UPDATE NEGOCIOS SET ETAPAS = " + etapa() + n);
        case 4: return base->executar("UPDATE NEGOCIOS SET VISIBILIDADE = " + visibilidade() + n);
        case 5: return base->executar("UPDATE NEGOCIOS SET DATA_TERMINAR = " + termino() + ", VALOR_NEGOCIO = "
                                      + valor() + n);
        case 6: return base->executar("UPDATE NEGOCIOS SET ID_USUARIO = " + dono() + ", TITULO = 'y'" + n);
        case 7:
            // The id leaves the list before the delete, so later picks do not target a removed
            // deal.
            negocios.removeAll(negocio);
            return base->executar("DELETE FROM NEGOCIOS" + n);
        case 8: return base->executar("UPDATE TAREFAS SET STATUS = " + status() + t);
        case 9: return base->executar("UPDATE TAREFAS SET DATA_HORA_EFETIVA = " + marcada() + t);
        case 10: return base->executar("UPDATE TAREFAS SET ID_NEGOCIO = " + negocioDaTarefa() + t);
        // Marking AVISADO as the per-minute notice does, while changing the owner, must move a
        // task's count between users.
        case 11: return base->executar("UPDATE TAREFAS SET AVISADO = '1', ID_USUARIO = " + dono() + t);
        case 12:
            tarefas.removeAll(tarefa);
            return base->executar("DELETE FROM TAREFAS" + t);
        // Rewrites the value with itself: the deal is touched but no counted field changes, so the
        // totals must stay the same.
        default: return base->executar("UPDATE NEGOCIOS SET TITULO = 'z', VALOR_NEGOCIO = VALOR_NEGOCIO" + n);
        }
    }

    void conferir()
    {
        for (const QString& conta : {kAna, kBia})
            QCOMPARE(numeros(TDadosPainel::carregar(conta, kHoje)), numeros(somasDiretas(conta)));
    }

private slots:
    void init()
    {
        // Each test gets a new database with 40 deals and 120 tasks before any random change.
        base = std::make_unique<TBaseTeste>();
        negocios.clear();
        tarefas.clear();
        for (int i = 0; i < 40; ++i)
            novoNegocio();
        for (int i = 0; i < 120; ++i)
            novaTarefa();
    }
    void cleanup() { base.reset(); }

    void gravacoesAoAcasoMantemOsTotais()
    {
        conferir();
        for (int rodada = 0; rodada < 4; ++rodada) {
            for (int i = 0; i < 60; ++i)
                mudarAoAcaso();
            conferir();
        }
    }

    void juntarDeixaUmaLinhaPorChaveENenhumaZerada()
    {
        for (int i = 0; i < 200; ++i)
            mudarAoAcaso();
        // The strict decrease checked after juntar requires that the 200 changes left rows juntar
        // can merge.
        const int antes = base->contar("RESUMO_NEGOCIOS") + base->contar("RESUMO_TAREFAS");
        TResumosPainel::juntar(DataModuleGeral->nomeConexao());
        conferir();
        QVERIFY(base->contar("RESUMO_NEGOCIOS") + base->contar("RESUMO_TAREFAS") < antes);
        // After merging, no key appears twice in either summary table.
        QCOMPARE(base->contar("(SELECT 1 AS UM FROM RESUMO_NEGOCIOS GROUP BY ID_USUARIO, VISIBILIDADE, RESULTADO, ETAPAS, "
                              "MES HAVING COUNT(*) > 1) X"),
                 0);
        QCOMPARE(base->contar("(SELECT 1 AS UM FROM RESUMO_TAREFAS GROUP BY ID_USUARIO, VISIBILIDADE, STATUS, DIA "
                              "HAVING COUNT(*) > 1) X"),
                 0);
        // Rows that add nothing (zero count and zero value) must be gone.
        QCOMPARE(base->contar("RESUMO_NEGOCIOS WHERE QUANTIDADE = 0 AND VALOR = 0"), 0);
        QCOMPARE(base->contar("RESUMO_TAREFAS WHERE QUANTIDADE = 0"), 0);
        // Juntar de novo não muda nada.
        const int juntas = base->contar("RESUMO_NEGOCIOS") + base->contar("RESUMO_TAREFAS");
        TResumosPainel::juntar(DataModuleGeral->nomeConexao());
        QCOMPARE(base->contar("RESUMO_NEGOCIOS") + base->contar("RESUMO_TAREFAS"), juntas);
        conferir();
    }

    // Outra estação grava um negócio e uma tarefa enquanto esta junta: as linhas dela,
    // confirmadas depois, continuam contadas.
    void juntarComOutraConexaoGravando()
    {
        for (int i = 0; i < 100; ++i)
            mudarAoAcaso();
        {
            // A second connection inserts rows but does not commit them until juntar has run on
            // the main connection; conferir afterwards proves they are still counted.
            QSqlDatabase outra = QSqlDatabase::cloneDatabase(DataModuleGeral->nomeConexao(), "outra");
            QVERIFY2(outra.open(), qPrintable(outra.lastError().text()));
            QVERIFY(outra.transaction());
            QSqlQuery q(outra);
            QVERIFY(q.exec("INSERT INTO NEGOCIOS(ID_NEGOCIO, ID_USUARIO, VISIBILIDADE, RESULTADO, ETAPAS, "
                           "VALOR_NEGOCIO) VALUES('NX', '" + kAna + "', '0', '0', '2', 123.45)"));
            QVERIFY(q.exec("INSERT INTO TAREFAS(ID_TAREFA, ID_NEGOCIO, ID_USUARIO, STATUS, DATA_HORA_EFETIVA) "
                           "VALUES('TX', 'NX', '" + kBia + "', '0', '2025-03-01 10:00:00')"));
            TResumosPainel::juntar(DataModuleGeral->nomeConexao());
            // The query is finished before commit so it no longer holds a result on the
            // transaction.
            q.finish();
            QVERIFY(outra.commit());
            outra.close();
        }
        // Called after the block so outra and q are already destroyed, which
        // QSqlDatabase::removeDatabase needs to release the connection.
        QSqlDatabase::removeDatabase("outra");
        QCOMPARE(base->contar("NEGOCIOS WHERE ID_NEGOCIO = 'NX'"), 1);
        conferir();
    }
};

QTEST_GUILESS_MAIN(TstResumosPainel)
#include "tst_resumos_painel.moc"
