#pragma once
#include <QString>
#include <QtGlobal>

// Valor em dinheiro em ponto fixo: número inteiro de décimos de milésimo (quatro casas).
// Nunca passa por double ao ir ou voltar do banco.
class TDinheiro {
public:
    constexpr TDinheiro() = default;
    static constexpr TDinheiro deCentesimosDeMilesimo(qint64 v) { TDinheiro d; d.fValor = v; return d; }
    // Texto decimal com "." ou "," como separador; false quando não é um número.
    static bool deTexto(const QString& texto, TDinheiro& valor);

    qint64 valorBruto() const { return fValor; }
    QString textoBanco() const;     // "1234.5600"
    QString textoExibicao() const;  // "R$ 1.234,56"

    TDinheiro operator+(TDinheiro o) const { return deCentesimosDeMilesimo(fValor + o.fValor); }
    bool operator==(TDinheiro o) const { return fValor == o.fValor; }
    bool operator!=(TDinheiro o) const { return fValor != o.fValor; }
    bool operator<(TDinheiro o) const { return fValor < o.fValor; }

private:
    qint64 fValor = 0;
};
