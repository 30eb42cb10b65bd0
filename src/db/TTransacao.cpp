/*
 * Wraps a Qt connection's transaction in a scoped object and records in gAtivas the connection
 * names that have one open. Starting a transaction retries once after a reconnect, while a failed
 * commit is reported and not retried.
 */
#include "db/TTransacao.h"

#include "db/EConexaoPerdida.h"
#include "db/TDataModuleGeral.h"
#include "db/TReconexao.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>

namespace {
QSet<QString> gAtivas;
}

TTransacao::TTransacao()
    : TTransacao(DataModuleGeral->nomeConexao())
{
}

TTransacao::TTransacao(const QString& nomeConexao)
    : fNomeConexao(nomeConexao)
{
    // Fails at once while a reconnection is waiting, instead of touching a connection that is
    // being rebuilt.
    if (TReconexao::emAndamento())
        throw EConexaoPerdida::duranteReconexao();
    QSqlDatabase base = QSqlDatabase::database(fNomeConexao, false);
    if (!base.transaction()) {
        const QString erro = base.lastError().text();
        if (!TReconexao::conexaoPerdida(fNomeConexao))
            throw EBancoDados(QStringLiteral("Não foi possível iniciar a transação: %1").arg(erro));
        // Nada foi ao banco ainda: começar de novo na conexão refeita é seguro.
        if (!TReconexao::reconectar(fNomeConexao) || !base.transaction())
            throw EConexaoPerdida::semConexao(TReconexao::destino(fNomeConexao), TReconexao::kTentativas);
    }
    // Reached only after the transaction began. A constructor that throws leaves gAtivas
    // unchanged, and no destructor runs for it.
    gAtivas.insert(fNomeConexao);
}

TTransacao::~TTransacao()
{
    gAtivas.remove(fNomeConexao);
    if (!fConfirmada)
        QSqlDatabase::database(fNomeConexao, false).rollback();
}

bool TTransacao::ativa(const QString& nomeConexao)
{
    return gAtivas.contains(nomeConexao);
}

void TTransacao::confirmar()
{
    QSqlDatabase base = QSqlDatabase::database(fNomeConexao, false);
    // On failure fConfirmada stays false, so the destructor still issues the rollback.
    if (!base.commit()) {
        const QString erro = base.lastError().text();
        if (TReconexao::conexaoPerdida(fNomeConexao))
            throw EConexaoPerdida::naConfirmacao();
        throw EBancoDados(QStringLiteral("Não foi possível confirmar a gravação: %1").arg(erro));
    }
    fConfirmada = true;
}
