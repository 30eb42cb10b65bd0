#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include <QLabel>

class QPlainTextEdit;
class QTextDocument;
class QTextEdit;

// Rótulo que limita um campo de várias linhas à largura da coluna: o que passa do
// limite não entra (sem partir um caractere) e o rótulo mostra "n de N caracteres".
// Conta caracteres como o VARCHAR do Firebird em UTF8 (pontos de código).
class TLimiteTexto : public QLabel {
    Q_OBJECT
public:
    TLimiteTexto(QTextEdit* campo, int largura, QWidget* pai);
    TLimiteTexto(QPlainTextEdit* campo, int largura, QWidget* pai);

    int largura() const { return fLargura; }

private:
    TLimiteTexto(QWidget* campo, QTextDocument* documento, int largura, QWidget* pai);
    void documentoMudou(int posicao, int acrescentados);
    void mostrarContagem(int caracteres);

    QTextDocument* const fDocumento;
    const int fLargura;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
