/*
 * Gives each instance its own Qt connection, cloned from a named one under a unique name drawn
 * from an atomic counter, e.g. "main_paralela0" and then "main_paralela1".
 */
#include "db/TConexaoParalela.h"

#include "db/EBancoDados.h"

#include <QSqlError>
#include <atomic>

namespace {
std::atomic<int> gConexoes{0};
}

TConexaoParalela::TConexaoParalela(const QString& nomeOrigem)
    : fNome(QStringLiteral("%1_paralela%2").arg(nomeOrigem).arg(gConexoes++))
{
    QSqlDatabase base = QSqlDatabase::cloneDatabase(nomeOrigem, fNome);
    if (!base.open()) {
        const QString erro = base.lastError().text();
        // The local handle is dropped before removeDatabase so that no copy of the connection is
        // left in use.
        base = QSqlDatabase();
        QSqlDatabase::removeDatabase(fNome);
        throw EBancoDados(erro);
    }
}

TConexaoParalela::~TConexaoParalela()
{
    QSqlDatabase::database(fNome, false).close();
    QSqlDatabase::removeDatabase(fNome);
}

QSqlDatabase TConexaoParalela::base() const
{
    return QSqlDatabase::database(fNome, false);
}
