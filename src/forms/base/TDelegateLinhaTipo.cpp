/*
 * Paints list rows at a fixed height. A row whose model gives a background brush is filled
 * entirely with that color, and its text is black or white depending on luminance. Selection and
 * focus on such a row are drawn as frames over the fill. Rows without a background use the
 * standard painting.
 */
#include "forms/base/TDelegateLinhaTipo.h"

#include <QApplication>
#include <QPainter>

namespace {
// Texto legível sobre qualquer preenchimento.
QColor corDoTextoSobre(const QColor& fundo)
{
    // Rec. 601 weights: pure red gives 0.299 and gets white text, while yellow gives 0.886 and
    // gets black.
    const double luminancia = 0.299 * fundo.redF() + 0.587 * fundo.greenF() + 0.114 * fundo.blueF();
    return luminancia < 0.55 ? QColor(Qt::white) : QColor(Qt::black);
}
}

QSize TDelegateLinhaTipo::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), kAlturaLinha};
}

void TDelegateLinhaTipo::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant fundo = index.data(Qt::BackgroundRole);
    if (!fundo.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QColor cor = fundo.value<QBrush>().color();
    const QRect area = option.rect;
    painter->save();
    painter->fillRect(area, cor);
    painter->setFont(option.font);
    painter->setPen(corDoTextoSobre(cor));
    painter->drawText(area.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    if (option.state & QStyle::State_Selected) {
        painter->setPen(QPen(option.palette.color(QPalette::Highlight), 3));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(area.adjusted(1, 1, -2, -2));
    }
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect foco;
        // Copies only the QStyleOption part (state, palette, rect) into the focus option. The rect
        // is then shrunk so it sits inside the 3-pixel selection frame.
        foco.QStyleOption::operator=(option);
        foco.rect = area.adjusted(3, 3, -3, -3);
        foco.backgroundColor = cor;
        const QWidget* lista = option.widget;
        QStyle* estilo = lista ? lista->style() : QApplication::style();
        estilo->drawPrimitive(QStyle::PE_FrameFocusRect, &foco, painter, lista);
    }
    painter->restore();
}
