/*
 * Deactivates the user indexes that back no constraint before the load and reactivates them after
 * it, then refreshes statistics for all user indexes. The list to toggle is read once at
 * construction, so religar reactivates exactly the set desligar deactivated.
 */
#include "TIndicesCarga.h"

#include <QSqlError>
#include <QSqlQuery>
#include <stdexcept>

namespace {
// User indexes are those whose system flag is 0 or null.
const QString kDoUsuario = QStringLiteral("COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0");
}

TIndicesCarga::TIndicesCarga(const QSqlDatabase& banco)
    : fBanco(banco),
      fSemRestricao(nomes(kDoUsuario + " AND NOT EXISTS (SELECT 1 FROM RDB$RELATION_CONSTRAINTS C "
                                       "WHERE C.RDB$INDEX_NAME = I.RDB$INDEX_NAME) "
                                       "AND COALESCE(I.RDB$INDEX_INACTIVE, 0) = 0"))
{
}

QStringList TIndicesCarga::nomes(const QString& condicao) const
{
    QSqlQuery lista(fBanco);
    // TRIM removes the padding of the CHAR column that holds index names in Firebird.
    if (!lista.exec("SELECT TRIM(I.RDB$INDEX_NAME) FROM RDB$INDICES I WHERE " + condicao
                    + " ORDER BY I.RDB$INDEX_NAME"))
        throw std::runtime_error(lista.lastError().text().toStdString());
    QStringList indices;
    while (lista.next())
        indices << lista.value(0).toString();
    return indices;
}

void TIndicesCarga::executar(const QString& comando)
{
    QSqlQuery q(fBanco);
    if (!q.exec(comando))
        throw std::runtime_error((q.lastError().text() + '\n' + comando).toStdString());
}

void TIndicesCarga::alternar(const char* estado)
{
    for (const QString& indice : fSemRestricao)
        executar("ALTER INDEX " + indice + ' ' + estado);
}

void TIndicesCarga::atualizarEstatisticas()
{
    // Includes the constraint indexes, which were never switched off.
    for (const QString& indice : nomes(kDoUsuario))
        executar("SET STATISTICS INDEX " + indice);
}
