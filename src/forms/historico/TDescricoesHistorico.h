#pragma once
#include "forms/pessoa/TframeDetalhes.h"

// Posições do perfil que regem os históricos e os arquivos das entradas.
namespace PermissoesHistorico {
inline constexpr int Inserir = 12;
inline constexpr int ArquivosExportar = 13;
inline constexpr int ArquivosInserir = 14;
}

// O que muda das telas de histórico do contato para as do negócio.
struct TDescricaoHistoricos {
    const char* nomeEditor;
    TDescricaoFrame frame;
};

namespace DescricoesHistoricos {
inline constexpr TDescricaoHistoricos Pessoa{
    "frCadastroHistoricoPessoa",
    {"frameHistoricosPessoa", PermissoesHistorico::Inserir, "Data", "Texto", 150, 421, true}};
inline constexpr TDescricaoHistoricos Negocio{
    "frCadastroHistoricoNegocio",
    {"frameHistoricosNegocio", PermissoesHistorico::Inserir, "Data", "Texto", 150, 421, true}};
}
