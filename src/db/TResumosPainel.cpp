/*
 * Generates one Firebird EXECUTE BLOCK per summary table from the key and sum lists in kResumos.
 * It runs all of them in a single write transaction, so both tables are merged or neither is.
 */
#include "db/TResumosPainel.h"

#include "db/TTransacaoDireta.h"

#include <QSqlDatabase>
#include <QStringList>

namespace {

// The table, the columns whose equal values form a group, and the numeric columns added up within
// the group.
struct Resumo {
    QString tabela;
    QStringList chaves;
    QStringList somas;
};

const Resumo kResumos[] = {
    {"RESUMO_NEGOCIOS", {"ID_USUARIO", "VISIBILIDADE", "RESULTADO", "ETAPAS", "MES"}, {"QUANTIDADE", "VALOR"}},
    {"RESUMO_TAREFAS", {"ID_USUARIO", "VISIBILIDADE", "STATUS", "DIA"}, {"QUANTIDADE"}},
};

// "prefixo_COLUNA" de cada coluna, unidos por separador.
QString cada(const QStringList& colunas, const QString& molde, const QString& separador)
{
    // Example: cada({"QUANTIDADE", "VALOR"}, "s_%c <> 0", " OR ") gives "s_QUANTIDADE <> 0 OR
    // s_VALOR <> 0".
    QStringList partes;
    for (const QString& coluna : colunas)
        partes << QString(molde).replace("%c", coluna);
    return partes.join(separador);
}

// As linhas vêm em ordem de chave; cada sequência de mesma chave com mais de uma linha
// vira uma linha só. "apagadas" conta as que esta transação conseguiu apagar: só elas
// entram na soma.
QString bloco(const Resumo& r)
{
    const QString colunas = r.chaves.join(", ") + ", " + r.somas.join(", ");
    // A run is written back only when this block deleted at least one of its rows and some sum is
    // nonzero. A lone row keeps apagadas at 0 and is left untouched. Quantities 1 and -1 vanish
    // with no replacement row.
    const QString gravarSoma = "IF (apagadas > 0 AND (" + cada(r.somas, "s_%c <> 0", " OR ") + ")) THEN INSERT INTO "
                               + r.tabela + " (" + colunas + ") VALUES (" + cada(r.chaves, ":a_%c", ", ") + ", "
                               + cada(r.somas, ":s_%c", ", ") + ");";
    const QString tipo = "TYPE OF COLUMN " + r.tabela + ".%c;";
    // The first row of a run is only remembered in primeira, a_ and s_. The second row deletes
    // that first row and then itself, and later rows delete only themselves. Each row adds its
    // values only when its DELETE removed a row. IS NOT DISTINCT FROM lets NULL keys group
    // together.
    return "EXECUTE BLOCK AS\n"
           "DECLARE posicao CHAR(8) CHARACTER SET OCTETS;\n"
           "DECLARE primeira CHAR(8) CHARACTER SET OCTETS;\n"
           "DECLARE linhas INTEGER = 0;\n"
           "DECLARE apagadas INTEGER = 0;\n"
           + cada(r.chaves + r.somas, "DECLARE c_%c " + tipo, "\n") + "\n"
           + cada(r.chaves, "DECLARE a_%c " + tipo, "\n") + "\n"
           + cada(r.somas, "DECLARE s_%c " + tipo, "\n") + "\n"
           "BEGIN\n"
           "  FOR SELECT RDB$DB_KEY, " + colunas + " FROM " + r.tabela + " ORDER BY " + r.chaves.join(", ")
           + " INTO :posicao, " + cada(r.chaves + r.somas, ":c_%c", ", ") + " DO\n"
           "  BEGIN\n"
           "    IF (linhas > 0 AND " + cada(r.chaves, "c_%c IS NOT DISTINCT FROM a_%c", " AND ") + ") THEN\n"
           "    BEGIN\n"
           "      IF (linhas = 1) THEN\n"
           "      BEGIN\n"
           "        DELETE FROM " + r.tabela + " WHERE RDB$DB_KEY = :primeira;\n"
           "        IF (ROW_COUNT = 1) THEN apagadas = 1; ELSE BEGIN " + cada(r.somas, "s_%c = 0;", " ") + " END\n"
           "      END\n"
           "      linhas = linhas + 1;\n"
           "      DELETE FROM " + r.tabela + " WHERE RDB$DB_KEY = :posicao;\n"
           "      IF (ROW_COUNT = 1) THEN BEGIN apagadas = apagadas + 1; " + cada(r.somas, "s_%c = s_%c + c_%c;", " ")
           + " END\n"
           "    END\n"
           "    ELSE\n"
           "    BEGIN\n"
           "      " + gravarSoma + "\n"
           "      " + cada(r.chaves, "a_%c = c_%c;", " ") + " " + cada(r.somas, "s_%c = c_%c;", " ") + "\n"
           "      primeira = posicao; linhas = 1; apagadas = 0;\n"
           "    END\n"
           "  END\n"
           "  " + gravarSoma + "\n"
           "END";
}

} // namespace

void TResumosPainel::juntar(const QString& nomeConexao)
{
    // If a block throws, confirmar is never reached and the transaction is rolled back by
    // TTransacaoDireta's destructor.
    TTransacaoDireta transacao(QSqlDatabase::database(nomeConexao, false), false);
    for (const Resumo& resumo : kResumos)
        transacao.executar(bloco(resumo));
    transacao.confirmar();
}
