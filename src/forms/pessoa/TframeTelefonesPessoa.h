#pragma once
#include "forms/pessoa/TfrCadastroTelefone.h"
#include "forms/pessoa/TframeDetalhesDialogo.h"

#include <functional>

namespace FramesPessoa {
inline constexpr TDescricaoFrame Telefones{"frameTelefonesPessoa", 3, "DDD + Telefone", "Operadora + Tipo", 150, 421,
                                           true};
}

using TframeTelefonesPessoaLista =
    TframeDetalhesDialogo<TListaTelefonePessoa, TfrCadastroTelefone, FramesPessoa::Telefones>;

// A aba de telefones do contato com "WhatsApp": abre a conversa do telefone selecionado,
// também de um que ainda não foi salvo.
class TframeTelefonesPessoa : public TframeTelefonesPessoaLista {
public:
    TframeTelefonesPessoa(const QString& pidPessoa, const TUsuario& usuario, QWidget* parent = nullptr);

    // O nome do contato como está na tela, para a saudação.
    void setNomeContato(std::function<QString()> nome) { fNomeContato = std::move(nome); }

private:
    void btnWhatsAppClick();

    std::function<QString()> fNomeContato;
};
