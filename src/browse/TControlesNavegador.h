#pragma once
#include <QString>

class QDateEdit;
class QFrame;
class QHBoxLayout;
class QPushButton;
class QWidget;

// Peças de tela iguais nos navegadores: controles com nome de componente, os
// seletores de data dos painéis e a linha de um painel de pesquisa.
class TControlesNavegador {
public:
    TControlesNavegador() = delete;

    template <class T>
    static T* criar(const char* nome, QWidget* pai)
    {
        T* controle = new T(pai);
        controle->setObjectName(nome);
        return controle;
    }

    // dd/MM/yyyy com calendário.
    static QDateEdit* criarData(const char* nome, const QString& dica, QWidget* pai);
    static QFrame* criarPainel(const char* nome, QWidget* pai);
    static QHBoxLayout* linhaDoPainel(QFrame* painel);
    // "+" em negrito, estreito.
    static QPushButton* criarBotaoNovo(const char* nome, const QString& dica, QWidget* pai);
    // "De" <de> "a" <ate>.
    static void adicionarPeriodo(QHBoxLayout* linha, QDateEdit* de, QDateEdit* ate, QWidget* pai);
};
