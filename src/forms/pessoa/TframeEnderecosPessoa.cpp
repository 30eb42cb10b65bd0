/*
 * Adds a context menu to the address tab that opens a map of either the current row's address or
 * its coordinates. The constructor takes the menu and its two actions from
 * TPaginasWeb::criarMenuMapas and connects them. Before each popup, ValueListEditor1MouseDown
 * enables each action according to what the current row holds. Both click handlers read that row
 * again through enderecoAtual.
 */
#include "forms/pessoa/TframeEnderecosPessoa.h"

#include "forms/pessoa/TPaginasWeb.h"

#include <QAbstractItemView>
#include <QMenu>
#include <QPushButton>

TframeEnderecosPessoa::TframeEnderecosPessoa(const QString& pidPessoa, const TUsuario& usuario, QWidget* parent)
    : TframeDetalhesDialogo(pidPessoa, usuario, parent)
{
    const auto mapas = TPaginasWeb::criarMenuMapas(this);
    PopupMenu1 = mapas.PopupMenu1;
    ppmnVisualizarEndereco = mapas.ppmnVisualizarEndereco;
    ppmnVisualizarCoordenadas = mapas.ppmnVisualizarCoordenadas;

    // O botão do mouse já mudou a linha corrente quando o menu é pedido.
    visao()->setContextMenuPolicy(Qt::CustomContextMenu);
    // Every press on the list also refreshes the actions, so they match the row just pressed.
    connect(visao(), &QAbstractItemView::pressed, this, [this] { ValueListEditor1MouseDown(); });
    // The actions are recomputed right before the menu shows, at the click point mapped from
    // viewport to screen coordinates.
    connect(visao(), &QWidget::customContextMenuRequested, this, [this](const QPoint& ponto) {
        ValueListEditor1MouseDown();
        PopupMenu1->popup(visao()->viewport()->mapToGlobal(ponto));
    });
    connect(ppmnVisualizarEndereco, &QAction::triggered, this, [this] { ppmnVisualizarEnderecoClick(); });
    connect(ppmnVisualizarCoordenadas, &QAction::triggered, this, [this] { ppmnVisualizarCoordenadasClick(); });
}

const TEnderecoPessoa* TframeEnderecosPessoa::enderecoAtual() const
{
    const int linha = linhaAtual();
    // An empty list or no selected row (-1) gives nullptr, which each caller treats as nothing to
    // show.
    if (quantidade() == 0 || linha < 0)
        return nullptr;
    return lista().getEndereco(linha);
}

void TframeEnderecosPessoa::ValueListEditor1MouseDown()
{
    // While btnNovo is disabled, the actions keep whatever enabled state they already had.
    if (!btnNovo->isEnabled())
        return;
    const TEnderecoPessoa* endereco = enderecoAtual();
    ppmnVisualizarEndereco->setEnabled(endereco);
    // The coordinates action needs both Latitude and Longitude filled; an address with only one of
    // them leaves it off.
    ppmnVisualizarCoordenadas->setEnabled(endereco && !endereco->Latitude().isEmpty()
                                          && !endereco->Longitude().isEmpty());
}

void TframeEnderecosPessoa::ppmnVisualizarEnderecoClick()
{
    // O número como gravado no endereço do contato.
    if (const TEnderecoPessoa* endereco = enderecoAtual())
        TPaginasWeb::abrirMapaEndereco(*endereco->Endereco(), endereco->Numero());
}

void TframeEnderecosPessoa::ppmnVisualizarCoordenadasClick()
{
    if (const TEnderecoPessoa* endereco = enderecoAtual())
        TPaginasWeb::abrirMapaCoordenadas(endereco->Latitude(), endereco->Longitude());
}
