#pragma once
#include "forms/pessoa/TfrCadastroDocumentoPessoa.h"
#include "forms/pessoa/TfrCadastroHPMidiasSociaisPessoa.h"
#include "forms/pessoa/TframeDetalhesDialogo.h"
#include "forms/pessoa/TframeTelefonesPessoa.h"

// As abas de detalhes do contato que são só a aba comum com o seu diálogo.
namespace FramesPessoa {
inline constexpr TDescricaoFrame HPMidiasSociais{"frameHPMidiasSociaisPessoa", 5, "Tipo", "URL + Observação", 150, 844,
                                                 true};
// O dono do documento é o IdPessoa que o diálogo já pôs.
inline constexpr TDescricaoFrame Documentos{"frameDocumentosPessoa", 6, "Tipo Documento", "Número/Valor", 150, 421,
                                            false};
}

using TFrameHPMidiasSociaisPessoa =
    TframeDetalhesDialogo<TListaHPMidiasSociais, TfrCadastroHPMidiasSociaisPessoa, FramesPessoa::HPMidiasSociais>;
using TframeDocumentosPessoa =
    TframeDetalhesDialogo<TListaDocumentosPessoa, TfrCadastroDocumentoPessoa, FramesPessoa::Documentos>;
