/*
 * Paints each grid cell in a fixed order: background by row state, then the right and bottom grid
 * lines, then the optional marker, then the cell's HTML document. Hover state and palette come
 * from the grid; shape, colour, height mode and the cached document come from the model. All
 * painting happens between save and restore, with a clip to the cell rectangle.
 */
#include "browse/TGradeHtmlDelegate.h"

#include "browse/TGradeHtml.h"
#include "browse/TGradeHtmlModelo.h"
#include "util/TEstilos.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPolygonF>
#include <QtMath>

namespace {

// The marker is a 10-pixel box 4 pixels from the cell's left edge, which fits inside the 18-pixel
// RecuoForma the text is shifted by.
constexpr int LadoForma = 10;
constexpr int MargemForma = 4;

QPolygonF estrela(const QRectF& caixa)
{
    QPolygonF pontos;
    const QPointF centro = caixa.center();
    const qreal externo = caixa.width() / 2;
    for (int i = 0; i < 10; ++i) {
        const qreal raio = i % 2 == 0 ? externo : externo * 0.45;
        const qreal angulo = qDegreesToRadians(-90.0 + i * 36.0);
        pontos << centro + QPointF(raio * qCos(angulo), raio * qSin(angulo));
    }
    return pontos;
}

} // namespace

TGradeHtmlDelegate::TGradeHtmlDelegate(const TGradeHtml* grade, const TGradeHtmlModelo* modelo)
    : QStyledItemDelegate(nullptr), fGrade(grade), fModelo(modelo)
{
}

void TGradeHtmlDelegate::paint(QPainter* painter, const QStyleOptionViewItem& opcao,
                               const QModelIndex& indice) const
{
    const int linha = indice.row();
    const int coluna = indice.column();
    // Durante um lote a vista ainda pode pedir células que já não existem.
    if (!fModelo->valida(linha, coluna))
        return;
    const bool selecionada = opcao.state & QStyle::State_Selected;
    painter->save();
    // The clip keeps an oversized document or marker inside the cell.
    painter->setClipRect(opcao.rect);
    pintarFundo(painter, opcao.rect, linha, selecionada);
    // Cores da paleta do estilo: nos temas escuros, linhas escuras e texto claro.
    const QPalette& paleta = fGrade->palette();
    painter->setPen(TEstilos::misturar(paleta.color(QPalette::Base), paleta.color(QPalette::Text), 0.2));
    // Each cell draws only its right and bottom edges, so neighbouring cells complete the grid
    // without doubled lines.
    painter->drawLine(opcao.rect.topRight(), opcao.rect.bottomRight());
    painter->drawLine(opcao.rect.bottomLeft(), opcao.rect.bottomRight());
    pintarForma(painter, opcao.rect, linha, coluna);
    pintarTexto(painter, opcao.rect, linha, coluna, selecionada);
    painter->restore();
}

void TGradeHtmlDelegate::pintarFundo(QPainter* painter, const QRect& area, int linha, bool selecionada) const
{
    const QPalette& paleta = fGrade->palette();
    const QColor base = paleta.color(QPalette::Base);
    // Priority order: selected, then hovered, then group row, then plain base colour.
    if (selecionada)
        painter->fillRect(area, paleta.color(QPalette::Highlight));
    else if (fGrade->linhaSobMouse() == linha)
        painter->fillRect(area, TEstilos::misturar(base, paleta.color(QPalette::Highlight), 0.15));
    else if (fModelo->ehLinhaGrupo(linha))
        painter->fillRect(area, TEstilos::misturar(base, paleta.color(QPalette::Text), 0.08));
    else
        painter->fillRect(area, base);
}

void TGradeHtmlDelegate::pintarForma(QPainter* painter, const QRect& area, int linha, int coluna) const
{
    const auto forma = fModelo->forma(linha, coluna);
    if (forma == TGradeHtmlModelo::Forma::Nenhuma)
        return;
    // Centres the box vertically, e.g. a 22-pixel row puts it 6 pixels from the top.
    const QRectF caixa(area.left() + MargemForma, area.top() + (area.height() - LadoForma) / 2, LadoForma,
                       LadoForma);
    // Antialiasing only for the triangles and the star, keeping the square crisp. It is switched
    // off again at the end.
    painter->setRenderHint(QPainter::Antialiasing, forma != TGradeHtmlModelo::Forma::Retangulo);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fModelo->corForma(linha, coluna));
    switch (forma) {
    case TGradeHtmlModelo::Forma::Retangulo:
        painter->drawRect(caixa);
        break;
    case TGradeHtmlModelo::Forma::TrianguloAbaixo:
        painter->drawPolygon(QPolygonF{caixa.topLeft(), caixa.topRight(), {caixa.center().x(), caixa.bottom()}});
        break;
    case TGradeHtmlModelo::Forma::TrianguloAcima:
        painter->drawPolygon(QPolygonF{caixa.bottomLeft(), caixa.bottomRight(), {caixa.center().x(), caixa.top()}});
        break;
    case TGradeHtmlModelo::Forma::Estrela:
        painter->drawPolygon(estrela(caixa));
        break;
    case TGradeHtmlModelo::Forma::Nenhuma:
        break;
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
}

void TGradeHtmlDelegate::pintarTexto(QPainter* painter, const QRect& area, int linha, int coluna,
                                     bool selecionada) const
{
    const int recuo = fModelo->forma(linha, coluna) == TGradeHtmlModelo::Forma::Nenhuma ? 0 : RecuoForma;
    // Only adjusted rows wrap; others lay out on one line, matching how alturaAjustada measured
    // them.
    const bool quebrar = fModelo->modoAltura(linha) == TGradeHtmlModelo::ModoAltura::Ajustada;
    QTextDocument* doc = fModelo->documento(linha, coluna, area.width() - recuo, quebrar);
    // When the text is taller than the cell, sobra is negative and the offset is clamped to 0. The
    // text then starts at the top and is clipped at the bottom.
    const int sobra = area.height() - static_cast<int>(doc->size().height());
    painter->translate(area.left() + recuo, area.top() + std::max(0, sobra / 2));
    QAbstractTextDocumentLayout::PaintContext contexto;
    // The text colour follows selection: HighlightedText on the highlight background, Text
    // otherwise.
    contexto.palette.setColor(QPalette::Text,
                              fGrade->palette().color(selecionada ? QPalette::HighlightedText : QPalette::Text));
    doc->documentLayout()->draw(painter, contexto);
}
