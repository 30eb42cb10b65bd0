/*
 * Moves attachment contents between a QIODevice and the ARQUIVOS blob column in 1 MiB pieces, each
 * operation in its own TTransacaoDireta on the connection given to the constructor. adiantar
 * streams the source into a new blob and inserts it together with its pending mark; copiar streams
 * a stored blob to the destination; the two static methods delete rows still marked pending,
 * either a given list or those older than a day. Both transfers check andamento.cancelado between
 * pieces and turn device failures into EArquivoDisco.
 */
#include "db/TConteudoArquivo.h"

#include "db/EBancoDados.h"
#include "db/TAndamento.h"
#include "db/TDataModuleGeral.h"
#include "db/TTransacaoDireta.h"

#include <QIODevice>
#include <QSqlQuery>

namespace {
// Pedaço lido do disco de cada vez: a memória não cresce com o tamanho do anexo.
constexpr qint64 kPedaco = 1024 * 1024;
}

TConteudoArquivo::TConteudoArquivo(const QSqlDatabase& base)
    : fBase(base)
{
}

bool TConteudoArquivo::adiantar(const QString& id, QIODevice& origem, TAndamento& andamento)
{
    TTransacaoDireta transacao(fBase, false);
    QString erroLeitura;
    TIdBlob blob;
    // The callback fills one piece per call and returns false to stop writing, on cancel or after
    // a failed read.
    const bool gravou = transacao.criarBlob(blob, [&](QByteArray& pedaco) {
        if (andamento.cancelado)
            return false;
        pedaco = origem.read(kPedaco);
        // An empty read before atEnd is a device error, told apart here from the normal end of
        // input.
        if (pedaco.isEmpty() && !origem.atEnd())
            erroLeitura = origem.errorString();
        andamento.feito += pedaco.size();
        return erroLeitura.isEmpty();
    });
    if (!erroLeitura.isEmpty())
        throw EArquivoDisco(erroLeitura);
    if (!gravou)
        return false;
    // One EXECUTE BLOCK inserts the row and its pending mark in the same statement and
    // transaction.
    transacao.executar("EXECUTE BLOCK (ID VARCHAR(32) = ?, CONTEUDO BLOB SUB_TYPE BINARY = ?) AS BEGIN "
                       "INSERT INTO ARQUIVOS(ID_ARQUIVO, ARQUIVO) VALUES(:ID, :CONTEUDO); "
                       "INSERT INTO ARQUIVOS_PENDENTES(ID_ARQUIVO) VALUES(:ID); END",
                       id.toUtf8(), &blob);
    // Cancel is checked again after the insert, returning before confirmar.
    if (andamento.cancelado)
        return false;
    transacao.confirmar();
    return true;
}

bool TConteudoArquivo::copiar(const QString& id, QIODevice& destino, TAndamento& andamento)
{
    andamento.feito = 0;
    TTransacaoDireta transacao(fBase, true);
    // Sempre uma linha: anexo sem conteúdo ou inexistente dá um blob nulo.
    const TIdBlob blob = transacao.lerIdBlob(
        "SELECT (SELECT ARQUIVO FROM ARQUIVOS WHERE ID_ARQUIVO = ?) FROM RDB$DATABASE", id.toUtf8());
    QString erroEscrita;
    const bool terminou = transacao.lerBlob(
        blob, [&](qint64 total) { andamento.total = total; },
        [&](const char* dados, int tamanho) {
            if (andamento.cancelado)
                return false;
            // A short write counts as failure; the device's message is kept and thrown after the
            // transfer stops.
            if (destino.write(dados, tamanho) != tamanho) {
                erroEscrita = destino.errorString();
                return false;
            }
            andamento.feito += tamanho;
            return true;
        });
    if (!erroEscrita.isEmpty())
        throw EArquivoDisco(erroEscrita);
    return terminou;
}

void TConteudoArquivo::descartarPendentes(const QStringList& ids)
{
    // Uses the shared FDQuery1 of the global data module, so DataModuleGeral must exist; the
    // EXISTS spares rows whose owner already removed the mark.
    TConsulta& q = DataModuleGeral->FDQuery1;
    for (const QString& id : ids) {
        q.novoSql("DELETE FROM ARQUIVOS A WHERE A.ID_ARQUIVO = :ID_ARQUIVO "
                  "AND EXISTS (SELECT 1 FROM ARQUIVOS_PENDENTES P WHERE P.ID_ARQUIVO = A.ID_ARQUIVO)");
        q.setId("ID_ARQUIVO", id);
        q.executar();
    }
}

bool TConteudoArquivo::apagarAbandonados(const QSqlDatabase& base)
{
    QSqlQuery q(base);
    // Returns false when the statement fails; DataModuleCreate ignores the result.
    return q.exec("DELETE FROM ARQUIVOS A WHERE EXISTS (SELECT 1 FROM ARQUIVOS_PENDENTES P "
                  "WHERE P.ID_ARQUIVO = A.ID_ARQUIVO AND P.DESDE < DATEADD(-1 DAY TO CURRENT_TIMESTAMP))");
}
