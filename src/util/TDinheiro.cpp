/*
 * Converts money held as an integer count of ten-thousandths to and from text. deTexto parses a
 * decimal string into the fixed-point value, textoBanco writes it with four decimals for the
 * database, and textoExibicao writes the two-decimal Brazilian display form.
 */
#include "util/TDinheiro.h"

#include <QRegularExpression>

bool TDinheiro::deTexto(const QString& texto, TDinheiro& valor)
{
    static const QRegularExpression re(QStringLiteral(R"(^\s*(-)?(\d*)(?:[.,](\d*))?\s*$)"));
    const auto m = re.match(texto);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return false;
    const QString inteira = m.captured(2).isEmpty() ? QStringLiteral("0") : m.captured(2);
    QString fracao = m.captured(3);
    if (inteira.size() > 14)
        return false;
    // Arredonda na quinta casa, longe do zero.
    const bool arredondaCima = fracao.size() > 4 && fracao.at(4) >= '5';
    fracao = fracao.left(4).leftJustified(4, '0');
    // Example: "1,23456" gives integer 1 and fraction "2345", plus one for the trailing '6', so
    // 12346. The sign is applied afterwards, so the rounding goes away from zero.
    qint64 v = inteira.toLongLong() * 10000 + fracao.toLongLong() + (arredondaCima ? 1 : 0);
    valor.fValor = m.captured(1).isEmpty() ? v : -v;
    return true;
}

QString TDinheiro::textoBanco() const
{
    const qint64 a = qAbs(fValor);
    return QStringLiteral("%1%2.%3").arg(fValor < 0 ? "-" : "").arg(a / 10000).arg(a % 10000, 4, 10, QChar('0'));
}

QString TDinheiro::textoExibicao() const
{
    // Duas casas, arredondando a metade para longe do zero.
    const qint64 centavos = (qAbs(fValor) + 50) / 100;
    // Thousands dots are inserted from the right: "1234567" becomes "1234.567", then "1.234.567".
    QString inteira = QString::number(centavos / 100);
    for (int i = inteira.size() - 3; i > 0; i -= 3)
        inteira.insert(i, '.');
    return QStringLiteral("R$ %1%2,%3").arg(fValor < 0 ? "-" : "", inteira).arg(centavos % 100, 2, 10, QChar('0'));
}
