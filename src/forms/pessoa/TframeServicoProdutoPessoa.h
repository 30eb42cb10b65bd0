#pragma once
#include "forms/TframeInteresses.h"
#include "model/TTipoServicoProdutoPessoa.h"

namespace FramesPessoa {
// Sem títulos: lista simples, só com "+".
inline constexpr TDescricaoInteresses Interesses{{"frameServicoProdutoPessoa", 7, nullptr, nullptr, 0, 0, false},
                                                 "Produto/interesse já marcado para essa pessoa!"};
}

// Aba "Interesse Produtos/Serviços" do contato.
using TframeServicoProdutoPessoa = TframeInteresses<TListaTipoServicoProdutoPessoa,
                                                    &TTipoServicoProdutoPessoa::setIdPessoa, FramesPessoa::Interesses>;
