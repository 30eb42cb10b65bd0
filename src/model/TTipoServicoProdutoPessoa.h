#pragma once
#include "model/TInteresseServicoProduto.h"

// Produto ou serviço de interesse de um contato.
class TTipoServicoProdutoPessoa : public TInteresseServicoProduto {
public:
    TTipoServicoProdutoPessoa() : TTipoServicoProdutoPessoa(QString(), nullptr) {}
    // O produto recebido é copiado para o produto do próprio registro.
    TTipoServicoProdutoPessoa(const QString& pIdPessoa, const TTipoServicoProduto* pTipoProduto)
        : TInteresseServicoProduto(Descricoes::InteressePessoa, pIdPessoa, pTipoProduto) {}

    QString IdPessoa() const { return fIdDono; }
    void setIdPessoa(const QString& v) { fIdDono = v; }

    void SQL_Insert() { gravarLigacao(); }
    void SQL_Update() { SQL_Insert(); }
};

class TListaTipoServicoProdutoPessoa : public TListaInteresses<TTipoServicoProdutoPessoa> {
public:
    explicit TListaTipoServicoProdutoPessoa(const QString& pIdPessoa = QString())
        : idPessoa(pIdPessoa) {}

    QString idPessoa;

    // Em ordem de nome do produto.
    TStringList& strings() { return carregar(Descricoes::InteressePessoa, idPessoa); }
    TTipoServicoProdutoPessoa* geTTipoServicoProdutoPessoa(int Index) const { return get(Index); }
};
