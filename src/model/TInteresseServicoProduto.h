#pragma once
#include "model/TLigacao.h"
#include "model/TTiposBase.h"

namespace Descricoes {
inline constexpr TDescricaoLigacao InteressePessoa{"INTERESSES_SERVICOS_PESSOAS", "ID_INTERESSE_SERVICO",
                                                   "INTERESSES_SERVICOS", "PESSOAS", "ID_PESSOA"};
inline constexpr TDescricaoLigacao InteresseNegocio{"INTERESSES_SERVICOS_NEGOCIOS", "ID_INTERESSE_SERVICO",
                                                    "INTERESSES_SERVICOS", "NEGOCIOS", "ID_NEGOCIO"};
}

// Produto ou serviço de interesse de um dono (contato ou negócio).
class TInteresseServicoProduto : public TLigacao<TTipoServicoProduto> {
public:
    TTipoServicoProduto* TipoProduto() const { return fLigado.get(); }
    QString textoExibicao() const { return fLigado->Nome().trimmed(); }

protected:
    // O produto recebido é copiado para o produto do próprio registro.
    TInteresseServicoProduto(const TDescricaoLigacao& descricao, const QString& pIdDono,
                             const TTipoServicoProduto* pTipoProduto)
        : TLigacao(descricao, pIdDono)
    {
        if (pTipoProduto)
            fLigado->Assign(*pTipoProduto);
    }
};

// Interesses de um dono, em ordem de nome do produto.
template <class T>
using TListaInteresses = TListaLigacoes<T>;
