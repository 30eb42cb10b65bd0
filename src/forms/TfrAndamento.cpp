/*
 * Progress dialog that polls a TAndamento shared with a worker thread. A 100 ms timer copies feito
 * and total into the bar and its text. Cancelar, Esc and closing the window only set cancelado and
 * disable the button, so the dialog stays open until its owner destroys it.
 */
#include "forms/TfrAndamento.h"

#include "db/TAndamento.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A barra conta em milésimos: bytes não cabem num int.
constexpr int kEscala = 1000;

QString tamanho(qint64 bytes)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}
}

TfrAndamento::TfrAndamento(const QString& texto, TAndamento& andamento, QWidget* parent)
    : QDialog(parent),
      fAndamento(andamento)
{
    setObjectName("frAndamento");
    setWindowTitle("Aguarde");
    setWindowModality(Qt::ApplicationModal);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    lblAndamento = new QLabel(texto, this);
    lblAndamento->setObjectName("lblAndamento");
    lblAndamento->setTextFormat(Qt::PlainText);
    lblAndamento->setWordWrap(true);
    pbAndamento = new QProgressBar(this);
    pbAndamento->setObjectName("pbAndamento");
    pbAndamento->setRange(0, kEscala);
    btnCancelar = new QPushButton("Cancelar", this);
    btnCancelar->setObjectName("btnCancelar");

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnCancelar);
    auto* tela = new QVBoxLayout(this);
    tela->addWidget(lblAndamento);
    tela->addWidget(pbAndamento);
    tela->addLayout(botoes);
    setMinimumWidth(420);

    connect(btnCancelar, &QPushButton::clicked, this, &TfrAndamento::btnCancelarClick);
    connect(&fRelogio, &QTimer::timeout, this, &TfrAndamento::atualizar);
    fRelogio.start(100);
    atualizar();
}

void TfrAndamento::atualizar()
{
    const qint64 total = fAndamento.total;
    // feito is capped at total so the bar never passes its maximum.
    const qint64 feito = qMin<qint64>(fAndamento.feito, total);
    // Multiplying in qint64 before dividing keeps precision: 1,250,000 of 5,000,000 bytes gives
    // 250 of 1000. A total of zero shows an empty bar.
    pbAndamento->setValue(total > 0 ? int(feito * kEscala / total) : 0);
    pbAndamento->setFormat(tamanho(feito) + " de " + tamanho(total));
}

void TfrAndamento::btnCancelarClick()
{
    fAndamento.cancelado = true;
    btnCancelar->setEnabled(false);
    lblAndamento->setText("Cancelando...");
}

void TfrAndamento::reject()
{
    // QDialog::reject is not called, so the window stays open while the cancel is pending.
    btnCancelarClick();
}
