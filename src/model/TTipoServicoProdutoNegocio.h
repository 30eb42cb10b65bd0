#pragma once
#include "model/TInteresseServicoProduto.h"

// Produto ou serviço de interesse de um negócio.
class TTipoServicoProdutoNegocio : public TInteresseServicoProduto {
public:
    TTipoServicoProdutoNegocio() : TTipoServicoProdutoNegocio(QString(), nullptr) {}
    // O produto recebido é copiado para o produto do próprio registro.
    TTipoServicoProdutoNegocio(const QString& pIdNegocio, const TTipoServicoProduto* pTipoProduto)
        : TInteresseServicoProduto(Descricoes::InteresseNegocio, pIdNegocio, pTipoProduto) {}

    QString IdNegocio() const { return fIdDono; }
    void setIdNegocio(const QString& v) { fIdDono = v; }

    // O identificador do item é gerado, mas a linha continua sendo o par (produto, negócio).
    void SQL_Insert()
    {
        TTipoBase::SQL_Insert();
        gravarLigacao();
    }
    void SQL_Update() { SQL_Insert(); }
};

class TListaTipoServicoProdutoNegocio : public TListaInteresses<TTipoServicoProdutoNegocio> {
public:
    explicit TListaTipoServicoProdutoNegocio(const QString& pIdNegocio = QString())
        : idNegocio(pIdNegocio) {}

    QString idNegocio;

    // Em ordem de nome do produto; um negócio ainda não gravado não tem nenhum.
    TStringList& strings() { return carregar(Descricoes::InteresseNegocio, idNegocio); }
    TTipoServicoProdutoNegocio* geTTipoServicoProdutoNegocio(int Index) const { return get(Index); }
};
