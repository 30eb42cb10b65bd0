#pragma once
#include "forms/TframeInteresses.h"
#include "model/TTipoServicoProdutoNegocio.h"

namespace FramesNegocio {
// O nome é o do campo no editor de negócios, que o herdou do editor de contato.
inline constexpr TDescricaoInteresses Interesses{{"frameServicoProdutoPessoa", 7, nullptr, nullptr, 0, 0, false},
                                                 "Produto/interesse já marcado para esse negócio!"};
}

// Aba "Interesse Produtos/Serviços" do negócio. Os interesses de um negócio novo só vão
// ao banco depois da linha do negócio.
using TframeServicoProdutoNegocio =
    TframeInteresses<TListaTipoServicoProdutoNegocio, &TTipoServicoProdutoNegocio::setIdNegocio,
                     FramesNegocio::Interesses>;
