#pragma once
#include <QStyledItemDelegate>

// Desenho dos itens das caixas de cadastro base: fundo (na cor do tipo, quando ele tem
// cor), texto 2 pixels à direita e abaixo do canto e o retângulo de foco.
class TDelegateCaixaTipo : public QStyledItemDelegate {
public:
    static constexpr int kAlturaItem = 20;

    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Cor do tipo guardado no item (inválida quando ele não tem cor).
    static QColor corDoItem(const QModelIndex& index);
    // Texto legível sobre o fundo dado.
    static QColor textoSobre(const QColor& fundo);
};
