/*
 * Builds the "+" and "Alterar" buttons owned by the given widget. "+" is twice as wide as its
 * natural height, and autoDefault is off on both, so neither becomes the default button when
 * focused.
 */
#include "forms/base/TBotoesCadastro.h"

#include <QPushButton>

TBotoesCadastro TBotoesCadastro::criar(QWidget* dono)
{
    TBotoesCadastro botoes;
    botoes.btnInsert = new QPushButton("+", dono);
    botoes.btnInsert->setObjectName("btnInsert");
    botoes.btnInsert->setFixedWidth(botoes.btnInsert->sizeHint().height() * 2);
    botoes.btnUpdate = new QPushButton("Alterar", dono);
    botoes.btnUpdate->setObjectName("btnUpdate");
    for (QPushButton* botao : {botoes.btnInsert, botoes.btnUpdate})
        botao->setAutoDefault(false);
    return botoes;
}
