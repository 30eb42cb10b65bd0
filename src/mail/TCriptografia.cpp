/*
 * Reversible scrambling of a string: Encode writes a random seed byte and then, for each
 * character, (previous + code) mod 255 XOR a key byte, each output becoming the next "previous".
 * Decode reads the same chain backwards from the seed. lerHex rejects any pair that is not plain
 * hex by throwing.
 */
#include "mail/TCriptografia.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {
// Todo texto já gravado depende desta chave: nunca alterar.
constexpr char kChave[] = "TR4M3L0K9X2QW7ZB5N8HC1VD6JF3PG0SY4LU7EA2MR9KT5XN8Q";
constexpr int kTamanhoChave = sizeof(kChave) - 1;
static_assert(kTamanhoChave == 50, "a chave tem 50 caracteres");

// The key repeats every 50 characters: character 52 uses key index 2.
int codigoDaChave(int posicao)
{
    return static_cast<unsigned char>(kChave[posicao % kTamanhoChave]);
}

// Two uppercase hex digits, e.g. 10 gives "0A".
QString hex2(int valor)
{
    return QString::number(valor, 16).toUpper().rightJustified(2, '0');
}

int lerHex(const QString& texto, int inicio, int tamanho)
{
    const QString trecho = texto.mid(inicio, tamanho);
    // toInt aceitaria sinal e prefixo "0x"; aqui só dígitos hexadecimais valem.
    const bool soHex = std::all_of(trecho.begin(), trecho.end(),
                                   [](QChar c) { return c.unicode() < 128 && std::isxdigit(c.unicode()); });
    if (!soHex)
        throw std::invalid_argument(
            QString("Senha cifrada inválida: \"%1\" não é um valor hexadecimal.").arg(trecho).toStdString());
    return trecho.toInt(nullptr, 16);
}
}

QString TCriptografia::Encode(const QString& Valor)
{
    if (Valor.isEmpty())
        return QString();
    // Seed in 0..255, written first; it makes every output differ.
    int anterior = static_cast<int>(QRandomGenerator::global()->bounded(256));
    QString resultado = hex2(anterior);
    for (int j = 0; j < Valor.size(); ++j) {
        // The sum is reduced mod 255 before the XOR with a key byte, so v fits in two hex digits.
        const int v = ((anterior + Valor.at(j).unicode()) % 255) ^ codigoDaChave(j);
        resultado += hex2(v);
        anterior = v;
    }
    return resultado;
}

QString TCriptografia::Decode(const QString& Valor)
{
    if (Valor.isEmpty())
        return QString();
    // The seed; throws when the first two characters are not hex.
    int anterior = lerHex(Valor, 0, 2);
    QString resultado;
    // Um último dígito sem par é ignorado.
    for (int i = 2, k = 0; i + 1 < Valor.size(); i += 2, ++k) {
        const int b = lerHex(Valor, i, 2);
        const int c = b ^ codigoDaChave(k);
        // Undoes the mod 255: with anterior 200 and 'A' (65), Encode got (265 % 255) = 10; here 10
        // is not above 200, so 10 - 200 + 255 = 65.
        resultado += QChar(c > anterior ? c - anterior : c - anterior + 255);
        anterior = b;
    }
    return resultado;
}
