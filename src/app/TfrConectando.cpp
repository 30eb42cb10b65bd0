/*
 * Shows a small dialog naming the destination being connected to, with a Cancel button whose click
 * is only re-emitted as the cancelado signal. What cancelling actually stops is left to whoever
 * listens.
 */
#include "app/TfrConectando.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrConectando::TfrConectando(const QString& destino, QWidget* parent) : QDialog(parent)
{
    setObjectName("frConectando");
    setWindowTitle("Tramelo");
    lblDestino = new QLabel("Conectando a " + destino + "…", this);
    lblDestino->setObjectName("lblDestino");
    // Plain text, so a destination containing characters such as < or & is shown as typed and not
    // read as rich text.
    lblDestino->setTextFormat(Qt::PlainText);
    btnCancelar = new QPushButton("Cancelar", this);
    btnCancelar->setObjectName("btnCancelar");
    auto* tela = new QVBoxLayout(this);
    tela->addWidget(lblDestino);
    tela->addWidget(btnCancelar, 0, Qt::AlignHCenter);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrConectando::btnCancelarClick);
}

void TfrConectando::btnCancelarClick()
{
    emit cancelado();
}
