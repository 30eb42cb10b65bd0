/*
 * Builds a frameless About box with three centred labels: the program name in large bold type, the
 * version reported by QApplication and a tagline. Any mouse press on the dialog accepts it and
 * closes it.
 */
#include "app/TfrSobre.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

TfrSobre::TfrSobre(QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName("frSobre");
    setWindowTitle("Sobre");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 30, 40, 30);
    auto* lblNome = new QLabel("Tramelo", this);
    lblNome->setObjectName("lblNome");
    QFont f = lblNome->font();
    f.setPointSize(26);
    f.setBold(true);
    lblNome->setFont(f);
    lblNome->setAlignment(Qt::AlignCenter);
    auto* lblVersao = new QLabel("Versão " + QApplication::applicationVersion(), this);
    lblVersao->setObjectName("lblVersao");
    lblVersao->setAlignment(Qt::AlignCenter);
    auto* lblFrase = new QLabel("Seu CRM simples e descomplicado", this);
    lblFrase->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblNome);
    layout->addWidget(lblVersao);
    layout->addWidget(lblFrase);
    // Without a window frame, this border in the palette's highlight colour is what outlines the
    // box. The #frSobre id selector keeps the border off the child labels.
    setStyleSheet("#frSobre { border: 2px solid palette(highlight); }");
}

// Any press closes the box, wherever it lands. The event is not passed on to QDialog.
void TfrSobre::mousePressEvent(QMouseEvent*)
{
    accept();
}
