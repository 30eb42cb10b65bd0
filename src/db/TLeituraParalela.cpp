/*
 * Runs parameterless queries on another thread through its own TConexaoParalela, keeping every
 * column of every row as text. The constructor starts the work at once, and resultado() blocks
 * until it ends, rethrowing any EBancoDados raised there.
 */
#include "db/TLeituraParalela.h"

#include "db/EBancoDados.h"
#include "db/TConexaoParalela.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QList<TLeituraParalela::Linhas> ler(const QString& nomeConexao, const QStringList& comandos)
{
    TConexaoParalela conexao(nomeConexao);
    QList<TLeituraParalela::Linhas> resultado;
    for (const QString& sql : comandos) {
        QSqlQuery q(conexao.base());
        q.setForwardOnly(true);
        if (!q.exec(sql))
            throw EBancoDados(q.lastError().text() + '\n' + sql);
        TLeituraParalela::Linhas linhas;
        linhas.colunas = q.record().count();
        while (q.next())
            for (int coluna = 0; coluna < linhas.colunas; ++coluna)
                linhas.textos << q.value(coluna).toString();
        resultado << linhas;
    }
    return resultado;
}

} // namespace

TLeituraParalela::TLeituraParalela(const QString& nomeConexao, const QStringList& comandos)
    : fLeitura(std::async(std::launch::async, ler, nomeConexao, comandos))
{
}

// std::future::get can be called only once: after it, the future no longer holds a result.
QList<TLeituraParalela::Linhas> TLeituraParalela::resultado() { return fLeitura.get(); }
