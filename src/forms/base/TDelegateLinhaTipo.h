#pragma once
#include <QStyledItemDelegate>

// Linhas de 20 pixels na lista dos cadastros base. A linha que traz cor de fundo
// (status e tipos de histórico) é preenchida inteira com ela, também quando
// selecionada: a seleção aparece como moldura, para a cor continuar visível.
class TDelegateLinhaTipo : public QStyledItemDelegate {
public:
    static constexpr int kAlturaLinha = 20;

    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
