/*
 * Classifies a cell text by trying money, date, date-time and integer, in that order. The first
 * match sets tipo and numero. Anything else stays Texto with numero 0.
 */
#include "export/TValorCelula.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {
const QDate kDiaZeroPlanilha(1899, 12, 30);

bool lerDinheiro(const QString& texto, double& valor)
{
    // "R$ 1.234,56" captures "1.234" and "56"; the dots are removed, giving "1234.56", which is
    // 1234.56. Thousands groups must have exactly three digits.
    static const QRegularExpression kDinheiro(QStringLiteral(R"(^R\$ (-?\d{1,3}(?:\.\d{3})*),(\d{2})$)"));
    const auto achado = kDinheiro.match(texto);
    if (!achado.hasMatch())
        return false;
    QString numero = achado.captured(1);
    numero.remove(u'.');
    valor = (numero + '.' + achado.captured(2)).toDouble();
    return true;
}

// Número longo ou com zero à esquerda (CEP, documento, telefone) continua texto.
bool lerInteiro(const QString& texto, double& valor)
{
    // Allows at most nine digits, and a leading zero only in "0" or "-0", so "01234" stays text.
    static const QRegularExpression kInteiro(QStringLiteral(R"(^-?(0|[1-9]\d{0,8})$)"));
    if (!kInteiro.match(texto).hasMatch())
        return false;
    valor = texto.toDouble();
    return true;
}

bool lerData(const QString& texto, const char* formato, double& valor)
{
    // The text must be exactly as long as the pattern, e.g. 10 characters for dd/MM/yyyy.
    if (texto.size() != qsizetype(qstrlen(formato)))
        return false;
    const QDateTime lida = QDateTime::fromString(texto, QString::fromLatin1(formato));
    // Antes de março de 1900 a planilha não tem data (o dia 60 é o 29/02/1900 que não existiu).
    if (!lida.isValid() || lida.date() < QDate(1900, 3, 1))
        return false;
    // 01/03/1900 is 61 days after 30/12/1899; at 12:00 the time adds 0.5, giving 61.5.
    valor = double(kDiaZeroPlanilha.daysTo(lida.date())) + lida.time().msecsSinceStartOfDay() / 86400000.0;
    return true;
}
}

TValorCelula TValorCelula::deTexto(const QString& texto)
{
    TValorCelula valor;
    if (lerDinheiro(texto, valor.numero))
        valor.tipo = Dinheiro;
    else if (lerData(texto, "dd/MM/yyyy", valor.numero))
        valor.tipo = Data;
    else if (lerData(texto, "dd/MM/yyyy HH:mm", valor.numero))
        valor.tipo = DataHora;
    else if (lerInteiro(texto, valor.numero))
        valor.tipo = Inteiro;
    return valor;
}
