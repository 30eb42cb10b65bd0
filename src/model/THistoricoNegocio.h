/*
 * Specializes the generic history entry and history list for a business deal. The entry keeps the
 * deal id in the inherited owner field fIdDonoSql and exposes its attachment list. The list loads
 * itself through carregar with its idNegocio whenever strings() is read.
 */
#pragma once
#include "model/THistorico.h"

// Entrada do histórico de um negócio.
class THistoricoNegocio : public THistorico<TListaArquivosHistoricoNegocio, Descricoes::HistoricoNegocio> {
public:
    explicit THistoricoNegocio(const QString& pIDNegocio = QString(), const TTipoHistorico* pTipoHistorico = nullptr)
        : THistorico(pIDNegocio, pTipoHistorico) {}

    QString IdNegocio() const { return fIdDonoSql; }
    void setIdNegocio(const QString& v) { fIdDonoSql = v; }
    TListaArquivosHistoricoNegocio& ListaArquivosHistoricoNegocio() { return fListaArquivos; }
};

class TListaHistoricosNegocio : public TListaHistoricos<THistoricoNegocio> {
public:
    explicit TListaHistoricosNegocio(const QString& pIdNegocio = QString())
        : idNegocio(pIdNegocio) {}

    QString idNegocio;

    // Every call goes through carregar with the current idNegocio, so set idNegocio before reading
    // the strings.
    TStringList& strings() { return carregar(idNegocio); }
    THistoricoNegocio* getEndereco(int Index) const { return get(Index); }
};
