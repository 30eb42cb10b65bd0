#include "forms/TCentroTela.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void TCentroTela::centralizar(QWidget* janela)
{
    QScreen* tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    if (!tela)
        return;
    janela->adjustSize();
    QRect area = janela->frameGeometry();
    area.moveCenter(tela->availableGeometry().center());
    // move() marca a posição como escolhida: o exec() não recentraliza sobre o pai.
    janela->move(area.topLeft());
}
