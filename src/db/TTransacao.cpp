#include "db/TTransacao.h"

#include "db/EBancoDados.h"
#include "db/TDataModuleGeral.h"

#include <QSqlDatabase>
#include <QSqlError>

TTransacao::TTransacao()
    : TTransacao(DataModuleGeral->nomeConexao())
{
}

TTransacao::TTransacao(const QString& nomeConexao)
    : fNomeConexao(nomeConexao)
{
    QSqlDatabase base = QSqlDatabase::database(fNomeConexao, false);
    if (!base.transaction())
        throw EBancoDados(QStringLiteral("Não foi possível iniciar a transação: %1").arg(base.lastError().text()));
}

TTransacao::~TTransacao()
{
    if (!fConfirmada)
        QSqlDatabase::database(fNomeConexao, false).rollback();
}

void TTransacao::confirmar()
{
    QSqlDatabase base = QSqlDatabase::database(fNomeConexao, false);
    if (!base.commit())
        throw EBancoDados(QStringLiteral("Não foi possível confirmar a gravação: %1").arg(base.lastError().text()));
    fConfirmada = true;
}
