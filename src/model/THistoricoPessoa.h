/*
 * Specializes the generic history entry and history list for a contact. The entry keeps the
 * contact id in the inherited owner field fIdDonoSql and exposes its attachment list. The list
 * loads itself through carregar with its idPessoa whenever strings() is read.
 */
#pragma once
#include "model/THistorico.h"

// Entrada do histórico de um contato.
class THistoricoPessoa : public THistorico<TListaArquivosHistorico, Descricoes::HistoricoPessoa> {
public:
    explicit THistoricoPessoa(const QString& pIDPessoa = QString(), const TTipoHistorico* pTipoHistorico = nullptr)
        : THistorico(pIDPessoa, pTipoHistorico) {}

    QString IdPessoa() const { return fIdDonoSql; }
    void setIdPessoa(const QString& v) { fIdDonoSql = v; }
    TListaArquivosHistorico& ListaArquivos() { return fListaArquivos; }
};

class TListaHistoricosPessoa : public TListaHistoricos<THistoricoPessoa> {
public:
    explicit TListaHistoricosPessoa(const QString& pIdPessoa = QString())
        : idPessoa(pIdPessoa) {}

    QString idPessoa;

    // Every call goes through carregar with the current idPessoa, so set idPessoa before reading
    // the strings.
    TStringList& strings() { return carregar(idPessoa); }
    THistoricoPessoa* getEndereco(int Index) const { return get(Index); }
};
