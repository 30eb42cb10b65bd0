#pragma once
#include <QPushButton>

// Controles das telas de usuário nascem com o nome de controle como objectName: as
// chaves de configuração e os testes os encontram por ele.
class TControle {
public:
    TControle() = delete;

    template <class T, class Pai>
    static T* criar(const char* nome, Pai* pai)
    {
        T* controle = new T(pai);
        controle->setObjectName(nome);
        return controle;
    }

    // Botão "+" de inclusão ao lado de uma lista: estreito, e não é o botão padrão do diálogo.
    static QPushButton* botaoMais(const char* nome, QWidget* pai)
    {
        QPushButton* botao = criar<QPushButton>(nome, pai);
        botao->setText("+");
        botao->setAutoDefault(false);
        botao->setFixedWidth(botao->sizeHint().height() + 8);
        return botao;
    }
};
