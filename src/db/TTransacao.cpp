#include "db/TTransacao.h"

#include "db/EBancoDados.h"
#include "db/TDataModuleGeral.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>

namespace {
// O driver não diz se a conexão já está numa transação.
QSet<QString>& conexoesEmTransacao()
{
    static QSet<QString> conexoes;
    return conexoes;
}
}

TTransacao::TTransacao()
    : TTransacao(DataModuleGeral->nomeConexao())
{
}

TTransacao::TTransacao(const QString& nomeConexao)
    : fNomeConexao(nomeConexao)
{
    if (conexoesEmTransacao().contains(fNomeConexao))
        return;
    QSqlDatabase base = QSqlDatabase::database(fNomeConexao, false);
    if (!base.transaction())
        throw EBancoDados(QStringLiteral("Não foi possível iniciar a transação: %1").arg(base.lastError().text()));
    conexoesEmTransacao().insert(fNomeConexao);
    fDeFora = true;
}

TTransacao::~TTransacao()
{
    if (!fDeFora)
        return;
    conexoesEmTransacao().remove(fNomeConexao);
    if (!fConfirmada)
        QSqlDatabase::database(fNomeConexao, false).rollback();
}

void TTransacao::confirmar()
{
    if (!fDeFora || fConfirmada)
        return;
    QSqlDatabase base = QSqlDatabase::database(fNomeConexao, false);
    if (!base.commit())
        throw EBancoDados(QStringLiteral("Não foi possível confirmar a gravação: %1").arg(base.lastError().text()));
    fConfirmada = true;
}
