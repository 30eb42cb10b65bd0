/*
 * Shows a frameless, always-on-top tool window holding one boxed plain-text label, placed near the
 * top centre of the active window each time mostrar receives text. Empty text hides it. The window
 * flags and WA_ShowWithoutActivating keep it from taking focus away from the editor.
 */
#include "app/TAvisoReconexao.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

TAvisoReconexao::TAvisoReconexao()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName("frAvisoReconexao");
    setAttribute(Qt::WA_ShowWithoutActivating);
    lblAviso = new QLabel(this);
    lblAviso->setObjectName("lblAviso");
    // Plain text, so any markup-like characters in the message are shown literally.
    lblAviso->setTextFormat(Qt::PlainText);
    lblAviso->setMargin(12);
    lblAviso->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblAviso);
}

void TAvisoReconexao::mostrar(const QString& texto)
{
    if (texto.isEmpty()) {
        hide();
        return;
    }
    lblAviso->setText(texto);
    // The window is resized to fit the new text before centring, because width() is used to place
    // it.
    adjustSize();
    // No alto, ao centro da janela em uso (o editor aberto), ou da tela.
    const QWidget* janela = QApplication::activeWindow();
    const QRect area = janela ? janela->frameGeometry()
                              : (screen() ? screen()->availableGeometry() : QRect(0, 0, 800, 600));
    move(area.center().x() - width() / 2, area.top() + 40);
    show();
}
