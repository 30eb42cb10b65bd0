#pragma once
#include "forms/anexo/TframeArquivos.h"
#include "model/TArquivosLigados.h"

// As abas "Arquivos" do contato e do negócio: mudam só a lista e o nome do dono.
namespace FramesArquivos {
inline constexpr TDescricaoFrame Pessoa{"frameArquivosPessoa", PermissoesArquivos::Inserir, nullptr, nullptr, 0, 0,
                                        true, "lstbxArquivos", true, true};
inline constexpr TDescricaoFrame Negocio{"frameArquivosNegocio", PermissoesArquivos::Inserir, nullptr, nullptr, 0, 0,
                                         true, "lstbxArquivos", true, true};
}

using TframeArquivosPessoa = TframeArquivos<TListaArquivosPessoa, &TArquivoPessoa::setIdPessoa, FramesArquivos::Pessoa>;
using TframeArquivosNegocio =
    TframeArquivos<TListaArquivosNegocio, &TArquivoNegocio::setIdNegocio, FramesArquivos::Negocio>;
