#pragma once
#include <QSize>
#include <QString>

class QGridLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QVBoxLayout;
class QWidget;

// Peças iguais nos editores de contato e de negócio, com os mesmos nomes de controle:
// quem abre os dois editores (e os testes) acha cada peça pelo mesmo nome.
class TPecasEditor {
public:
    TPecasEditor() = delete;

    // O atalho do rótulo leva ao campo.
    static QLabel* legenda(const QString& texto, QWidget* campo, QWidget* pai);
    // "Salvar" é o botão padrão: Enter num campo de uma linha grava, como nos demais diálogos.
    static QPushButton* botaoSalvar(QWidget* pai);
    // Só texto simples; Tab sai do campo em vez de entrar no texto.
    static QTextEdit* observacao(QWidget* pai);
    static QTabWidget* abas(QWidget* pai);
    // Grade de rótulos sobre campos.
    static QGridLayout* grade();
    static QVBoxLayout* corpo(QWidget* tela);
    // A largura desejada até a da tela e três quartos da altura da tela.
    static QSize tamanho(const QWidget* tela, int larguraDesejada);
    // A aba nova é ocupada inteira pelo frame.
    static void adicionarAba(QTabWidget* abas, const char* nome, const QString& titulo, QWidget* frame);
};
