/*
 * Clickable cake label. The constructor paints the pixmap in code at the application's device
 * pixel ratio and fixes the label's size. A left-button release inside the enabled label emits
 * clicado.
 */
#include "browse/TImagemAniversario.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kLado = 26;
}

TImagemAniversario::TImagemAniversario(QWidget* parent)
    : QLabel(parent)
{
    // Without a QApplication the ratio falls back to 1.0.
    setPixmap(desenharBolo(kLado, qApp ? qApp->devicePixelRatio() : 1.0));
    // Leaves two pixels on each side of the centered 26-pixel image.
    setFixedSize(kLado + 4, kLado + 4);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
}

void TImagemAniversario::mouseReleaseEvent(QMouseEvent* evento)
{
    QLabel::mouseReleaseEvent(evento);
    // Because the release position is checked, pressing and then dragging off the label before
    // releasing emits nothing.
    if (evento->button() == Qt::LeftButton && isEnabled() && rect().contains(evento->position().toPoint()))
        emit clicado();
}

// Desenhado aqui para não depender de arquivos de imagem: prato, dois andares
// com cobertura e três velas acesas.
QPixmap TImagemAniversario::desenharBolo(int lado, qreal escala)
{
    // The physical size is lado times the scale, and the device pixel ratio makes it paint at lado
    // logical pixels: lado 26 at ratio 2 gives 52 by 52 pixels.
    QPixmap imagem(QSize(lado, lado) * escala);
    imagem.setDevicePixelRatio(escala);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    // The coordinates below are on a 26-unit grid and u rescales them, so at lado 26 one unit is
    // one pixel.
    const qreal u = lado / 26.0;

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xB0, 0xBE, 0xC5));
    p.drawRoundedRect(QRectF(2 * u, 22 * u, 22 * u, 2.5 * u), 1.2 * u, 1.2 * u);

    const QColor massa(0xC6, 0x84, 0x5A);
    const QColor cobertura(0xF4, 0x8F, 0xB1);
    p.setBrush(massa);
    p.drawRoundedRect(QRectF(4 * u, 15 * u, 18 * u, 7.5 * u), 1.5 * u, 1.5 * u);
    p.drawRoundedRect(QRectF(7 * u, 10 * u, 12 * u, 5.5 * u), 1.5 * u, 1.5 * u);

    // The icing is drawn after both tiers so it covers their tops, with round drips below the
    // lower band.
    p.setBrush(cobertura);
    QPainterPath calda;
    calda.addRoundedRect(QRectF(4 * u, 15 * u, 18 * u, 2.6 * u), 1.3 * u, 1.3 * u);
    calda.addRoundedRect(QRectF(7 * u, 10 * u, 12 * u, 2.4 * u), 1.2 * u, 1.2 * u);
    for (qreal x : {6.5, 11.0, 15.5, 19.5})
        calda.addEllipse(QPointF(x * u, 17.6 * u), 1.1 * u, 1.3 * u);
    p.drawPath(calda);

    // Each candle body is drawn before its flame. The brush is set again on every pass because the
    // flame changes it.
    for (qreal x : {9.5, 13.0, 16.5}) {
        p.setBrush(QColor(0x64, 0xB5, 0xF6));
        p.drawRect(QRectF((x - 0.7) * u, 6 * u, 1.4 * u, 4 * u));
        p.setBrush(QColor(0xFF, 0xB3, 0x00));
        QPainterPath chama;
        chama.moveTo(x * u, 2 * u);
        chama.quadTo((x + 1.6) * u, 4.4 * u, x * u, 5.6 * u);
        chama.quadTo((x - 1.6) * u, 4.4 * u, x * u, 2 * u);
        p.drawPath(chama);
    }
    return imagem;
}
