#pragma once
#include "model/TUsuario.h"

#include <memory>

// Conta logada dos testes: todas as permissões, ou todas menos a posição 9
// ("Inserir/Alterar Tipos Base").
inline const TUsuario& usuarioTeste(bool comPosicao9)
{
    static const auto criar = [](bool com) {
        auto u = std::make_unique<TUsuario>();
        QString permissoes = QString("1").repeated(TTipoPerfil::kTotalPosicoes);
        if (!com)
            permissoes[8] = '0';
        u->TipoPerfil()->setPERMISSOES(permissoes);
        return u;
    };
    static const std::unique_ptr<TUsuario> comPermissao = criar(true);
    static const std::unique_ptr<TUsuario> semPermissao = criar(false);
    return comPosicao9 ? *comPermissao : *semPermissao;
}
