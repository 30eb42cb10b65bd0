/*
 * Line edit for money in Brazilian notation. lerTexto turns the typed text into a TDinheiro using
 * integer arithmetic only, and formatar turns a value back into text. editFinalizado joins the two
 * after each edit, rewriting valid text in the canonical form.
 */
#include "util/TEditDinheiro.h"

#include <QRegularExpression>

namespace {
// 14 dígitos inteiros e 4 casas: o NUMERIC(18,4) da coluna do valor.
constexpr int kDigitosInteiros = 14;
constexpr int kCasas = 4;

// Arredonda os dígitos que passam da quarta casa: mais da metade sobe, a metade exata
// sobe só quando o último dígito guardado é ímpar.
bool sobe(const QString& resto, qint64 guardado)
{
    if (resto.isEmpty() || resto.at(0) < '5')
        return false;
    // With a kept value of 12345, a rest of "5" rounds up only because 5 is odd, giving 12346. A
    // rest of "51" always rounds up, and "5" or "50" after an even kept digit does not.
    if (resto.at(0) > '5' || resto.mid(1).contains(QRegularExpression("[1-9]")))
        return true;
    return guardado % 2 != 0;
}
}

TEditDinheiro::TEditDinheiro(const char* nome, QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(nome);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setPlaceholderText("R$ 0,00");
    connect(this, &QLineEdit::editingFinished, this, &TEditDinheiro::editFinalizado);
}

void TEditDinheiro::editFinalizado()
{
    TDinheiro lido;
    // The empty check keeps an empty field empty instead of filling it with R$ 0,00. The
    // comparison skips setText when the text is already canonical.
    if (lerTexto(text(), lido) && !text().trimmed().isEmpty() && text() != formatar(lido))
        setValor(lido);
}

bool TEditDinheiro::lerTexto(const QString& texto, TDinheiro& v)
{
    static const QRegularExpression formato(
        R"(^\s*(-)?\s*(?:R\$)?\s*(-)?\s*(\d{1,3}(?:\.\d{3})+|\d*)(?:,(\d*))?\s*$)",
        QRegularExpression::CaseInsensitiveOption);
    if (texto.trimmed().isEmpty()) {
        v = TDinheiro();
        return true;
    }
    const auto partes = formato.match(texto);
    if (!partes.hasMatch())
        return false;
    const bool negativo = !partes.captured(1).isEmpty();
    // A minus both before and after "R$" is rejected. Either one alone makes the value negative.
    if (negativo && !partes.captured(2).isEmpty())
        return false;
    // The pattern only admits dots in groups of three after one to three digits, as in
    // "1.234.567", so removing them leaves plain digits.
    QString inteira = partes.captured(3).remove('.');
    const QString fracao = partes.captured(4);
    if (inteira.isEmpty() && fracao.isEmpty())
        return false;
    // Leading zeros are stripped so they do not count against the 14-digit limit.
    while (inteira.size() > 1 && inteira.startsWith('0'))
        inteira.remove(0, 1);
    if (inteira.size() > kDigitosInteiros)
        return false;
    qint64 bruto = inteira.toLongLong() * 10000 + fracao.left(kCasas).leftJustified(kCasas, '0').toLongLong();
    if (sobe(fracao.mid(kCasas), bruto))
        ++bruto;
    v = TDinheiro::deCentesimosDeMilesimo(negativo || !partes.captured(2).isEmpty() ? -bruto : bruto);
    return true;
}

QString TEditDinheiro::formatar(TDinheiro v)
{
    const qint64 bruto = qAbs(v.valorBruto());
    QString inteira = QString::number(bruto / 10000);
    for (int i = inteira.size() - 3; i > 0; i -= 3)
        inteira.insert(i, '.');
    // Example: 12345600 gives "1.234" and "5600", trimmed to "56". 12345678 keeps "5678", so
    // reading the text back yields the same raw value.
    QString casas = QString("%1").arg(bruto % 10000, kCasas, 10, QChar('0'));
    while (casas.size() > 2 && casas.endsWith('0'))
        casas.chop(1);
    return QString("R$ %1%2,%3").arg(v.valorBruto() < 0 ? "-" : "", inteira, casas);
}
