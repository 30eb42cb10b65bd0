/*
 * Draws the items of the type combo boxes at a fixed height. The background is the type's color
 * when one is set, otherwise the palette color, and the selected item gets a dotted frame. The
 * color helpers are static so that TCaixaTipo can use them for the closed box.
 */
#include "forms/pessoa/TDelegateCaixaTipo.h"

#include "forms/pessoa/TCaixaTipo.h"
#include "model/TTipoNomeado.h"

#include <QPainter>

QSize TDelegateCaixaTipo::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize tamanho = QStyledItemDelegate::sizeHint(option, index);
    // Every item is kAlturaItem (20) px tall, whatever the font.
    tamanho.setHeight(kAlturaItem);
    return tamanho;
}

QColor TDelegateCaixaTipo::corDoItem(const QModelIndex& index)
{
    const TTipoNomeado* tipo = TCaixaTipo::tipoDoItem(index.data(Qt::UserRole));
    if (!tipo || !tipo->temCor())
        return QColor();
    return TCores::paraQColor(tipo->Cor());
}

QColor TDelegateCaixaTipo::textoSobre(const QColor& fundo)
{
    // Example: a lightness of 0.3 gives white text and 0.8 gives black; the cutoff is 0.55.
    return fundo.lightnessF() < 0.55 ? QColor(Qt::white) : QColor(Qt::black);
}

void TDelegateCaixaTipo::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selecionado = option.state & QStyle::State_Selected;
    QColor fundo = option.palette.color(selecionado ? QPalette::Highlight : QPalette::Base);
    QColor texto = option.palette.color(selecionado ? QPalette::HighlightedText : QPalette::Text);
    const QColor cor = corDoItem(index);
    // A type color overrides the selection highlight, so on colored items only the dotted frame
    // shows the selection.
    if (cor.isValid()) {
        fundo = cor;
        texto = textoSobre(cor);
    }
    painter->save();
    painter->fillRect(option.rect, fundo);
    painter->setPen(texto);
    painter->setFont(option.font);
    painter->drawText(option.rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    // Como o DrawFocusRect: moldura pontilhada no item corrente, visível também sobre a cor.
    if (selecionado) {
        painter->setPen(QPen(texto, 1, Qt::DotLine));
        // Shrunk by one pixel so the right and bottom edges fall inside option.rect.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}
