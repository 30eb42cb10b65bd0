#pragma once
#include "model/TListaDetalhe.h"
#include "model/TTiposBase.h"

#include <memory>

// Produto ou serviço de interesse de um contato. Não tem chave própria: a linha é o
// par (produto, contato).
class TTipoServicoProdutoPessoa : public TTipoBase {
public:
    TTipoServicoProdutoPessoa();
    // O produto recebido é copiado para o produto do próprio registro.
    TTipoServicoProdutoPessoa(const QString& pIdPessoa, const TTipoServicoProduto* pTipoProduto);
    ~TTipoServicoProdutoPessoa() override;

    TTipoServicoProduto* TipoProduto() const { return fTipoProduto.get(); }
    QString IdPessoa() const { return fidPessoa; }
    void setIdPessoa(const QString& v) { fidPessoa = v; }

    void SQL_Insert();
    void SQL_Update() { SQL_Insert(); }
    void SQL_Delete();
    void Assign(const TTipoBase& Source) override;

    void lerLinha(const TConsulta& q);
    QString textoExibicao() const { return fTipoProduto->Nome().trimmed(); }

private:
    std::unique_ptr<TTipoServicoProduto> fTipoProduto;
    QString fidPessoa;
};

class TListaTipoServicoProdutoPessoa : public TListaDetalhe<TTipoServicoProdutoPessoa> {
public:
    using TListaDetalhe::TListaDetalhe;

    // Em ordem de nome do produto.
    TStringList& strings();
    TTipoServicoProdutoPessoa* geTTipoServicoProdutoPessoa(int Index) const { return get(Index); }
};
