#pragma once
#include <QStyledItemDelegate>

class TGradeHtml;
class TGradeHtmlModelo;

// Pinta as células da TGradeHtml: fundo da linha (selecionada, sob o mouse ou
// de grupo), linhas de grade, o marcador e o texto HTML do documento em cache.
class TGradeHtmlDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Espaço horizontal que o marcador ocupa antes do texto.
    static constexpr int RecuoForma = 18;

    TGradeHtmlDelegate(const TGradeHtml* grade, const TGradeHtmlModelo* modelo);

    void paint(QPainter* painter, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

private:
    void pintarFundo(QPainter* painter, const QRect& area, int linha, bool selecionada) const;
    void pintarForma(QPainter* painter, const QRect& area, int linha, int coluna) const;
    void pintarTexto(QPainter* painter, const QRect& area, int linha, int coluna, bool selecionada) const;

    const TGradeHtml* fGrade;
    const TGradeHtmlModelo* fModelo;
};
