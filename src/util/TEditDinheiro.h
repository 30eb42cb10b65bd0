#pragma once
#include "util/TDinheiro.h"

#include <QLineEdit>

// Campo de valor em dinheiro, digitado como se escreve no Brasil: "1.234,56", "1234,56"
// ou "R$ 1.234,56". O texto vira décimos de milésimo sem passar por double; ao sair do
// campo, um valor aceito é mostrado de novo no formato "R$ 1.234,56".
class TEditDinheiro : public QLineEdit {
    Q_OBJECT
public:
    explicit TEditDinheiro(const char* nome, QWidget* parent = nullptr);

    // false quando o texto não é um valor.
    bool valor(TDinheiro& v) const { return lerTexto(text(), v); }
    void setValor(TDinheiro v) { setText(formatar(v)); }

    // Texto vazio vale zero. O ponto só separa milhares (em grupos de três) e a vírgula
    // separa os centavos; além da quarta casa arredonda para o par mais próximo.
    static bool lerTexto(const QString& texto, TDinheiro& v);
    // "R$ 1.234,56"; a terceira e a quarta casas aparecem só quando não são zero, para
    // que mostrar e ler de novo não mude o valor guardado.
    static QString formatar(TDinheiro v);

private slots:
    void editFinalizado();
};
