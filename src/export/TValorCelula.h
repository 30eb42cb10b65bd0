#pragma once
#include <QString>

// O que o texto de uma célula da grade representa na planilha: dinheiro ("R$ 1.234,56"),
// data ("dd/MM/yyyy", com ou sem hora "HH:mm"), número inteiro ou texto. Números vão
// para a planilha como números, para que se possa somá-los; datas como o número de
// dias desde 30/12/1899, que é como a planilha guarda datas.
struct TValorCelula {
    enum Tipo { Texto, Dinheiro, Data, DataHora, Inteiro };

    Tipo tipo = Texto;
    double numero = 0;

    static TValorCelula deTexto(const QString& texto);
};
