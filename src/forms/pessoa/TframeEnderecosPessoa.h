#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include "forms/pessoa/TfrCadastroEnderecoPessoa.h"
#include "forms/pessoa/TframeDetalhesDialogo.h"

class QAction;
class QMenu;

namespace FramesPessoa {
inline constexpr TDescricaoFrame Enderecos{"frameEnderecosPessoa", 4, "CEP", "Endereço", 150, 746, true};
}

// Aba "Endereços": a aba comum com o diálogo de endereço e, no menu da lista, o mapa do
// endereço da linha ou das suas coordenadas.
class TframeEnderecosPessoa
    : public TframeDetalhesDialogo<TListaEnderecoPessoa, TfrCadastroEnderecoPessoa, FramesPessoa::Enderecos> {
public:
    TframeEnderecosPessoa(const QString& pidPessoa, const TUsuario& usuario, QWidget* parent = nullptr);

private:
    // O endereço da linha corrente; nullptr quando não há.
    const TEnderecoPessoa* enderecoAtual() const;
    void ValueListEditor1MouseDown();
    void ppmnVisualizarEnderecoClick();
    void ppmnVisualizarCoordenadasClick();

    QMenu* PopupMenu1;
    QAction* ppmnVisualizarEndereco;
    QAction* ppmnVisualizarCoordenadas;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
