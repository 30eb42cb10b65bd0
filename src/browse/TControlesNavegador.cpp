/*
 * Builds the recurring pieces of a browser's search panel. The criar template creates named
 * controls, criarData makes date editors with a calendar popup, and linhaDoPainel gives a
 * margin-free horizontal row. adicionarPeriodo places a date pair in that row between "De" and "a"
 * labels.
 */
#include "browse/TControlesNavegador.h"

#include "util/TDigitacaoData.h"
#include "util/TFormatos.h"

#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

QDateEdit* TControlesNavegador::criarData(const char* nome, const QString& dica, QWidget* pai)
{
    auto* data = criar<QDateEdit>(nome, pai);
    data->setDisplayFormat(TFormatos::kData);
    data->setCalendarPopup(true);
    data->setToolTip(dica);
    data->setMinimumWidth(110);
    TDigitacaoData::instalar(data);
    return data;
}

QFrame* TControlesNavegador::criarPainel(const char* nome, QWidget* pai)
{
    return criar<QFrame>(nome, pai);
}

QHBoxLayout* TControlesNavegador::linhaDoPainel(QFrame* painel)
{
    // Constructing the layout with painel installs it as the panel's layout, so the panel owns it
    // and its child widgets end up inside the panel.
    auto* linha = new QHBoxLayout(painel);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(6);
    return linha;
}

void TControlesNavegador::adicionarPeriodo(QHBoxLayout* linha, QDateEdit* de, QDateEdit* ate, QWidget* pai)
{
    // The date editors must already exist. They are only placed in the row, in the order de then
    // ate, while the two labels are created here with pai as parent.
    linha->addWidget(new QLabel("De", pai));
    linha->addWidget(de);
    linha->addWidget(new QLabel("a", pai));
    linha->addWidget(ate);
}

QPushButton* TControlesNavegador::criarBotaoNovo(const char* nome, const QString& dica, QWidget* pai)
{
    auto* botao = criar<QPushButton>(nome, pai);
    botao->setText("+");
    botao->setToolTip(dica);
    botao->setFixedWidth(32);
    QFont fonte = botao->font();
    fonte.setBold(true);
    botao->setFont(fonte);
    return botao;
}
