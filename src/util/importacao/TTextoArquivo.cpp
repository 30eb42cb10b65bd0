/*
 * Turns raw file bytes into text. decodificar refuses any input that contains a null byte and
 * strips a leading UTF-8 byte order mark. It then decodes the rest as UTF-8 if it validates, and
 * otherwise maps it byte by byte as Windows-1252. decodificarCom uses a recognised charset name
 * first and falls back to the same check.
 */
#include "util/importacao/TTextoArquivo.h"

#include <QStringDecoder>

namespace {
// 0x80 a 0x9F do Windows-1252; o resto coincide com o Latin-1. Zero: sem caractere.
const char16_t kFaixa80[32] = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                               0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
                               0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
const QByteArray kBomUtf8("\xEF\xBB\xBF");
}

bool TTextoArquivo::utf8Valido(const QByteArray& bytes)
{
    // With the Stateless flag, a multi-byte sequence cut off at the end of the bytes counts as an
    // error, so truncated input goes to Windows-1252.
    QStringDecoder decodificador(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoded text is discarded; only the error flag is the result.
    const QString texto = decodificador(bytes);
    return !decodificador.hasError();
}

QString TTextoArquivo::windows1252(const QByteArray& bytes)
{
    QString texto;
    texto.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // A zero entry in the table falls through to the else branch and keeps the byte's own code
        // point, as every byte outside 0x80–0x9F does, e.g. 0xE9 becomes U+00E9.
        if (b >= 0x80 && b < 0xA0 && kFaixa80[b - 0x80] != 0)
            texto += QChar(kFaixa80[b - 0x80]);
        else
            texto += QChar(b);
    }
    return texto;
}

bool TTextoArquivo::decodificar(const QByteArray& bytes, QString& texto, QString& erro)
{
    if (bytes.contains('\0')) {
        erro = "O arquivo não é de texto (tem bytes nulos): escolha um arquivo CSV ou vCard.";
        return false;
    }
    // The mark is removed before decoding so U+FEFF never reaches the text.
    const QByteArray corpo = bytes.startsWith(kBomUtf8) ? bytes.mid(kBomUtf8.size()) : bytes;
    texto = utf8Valido(corpo) ? QString::fromUtf8(corpo) : windows1252(corpo);
    return true;
}

QString TTextoArquivo::decodificarCom(const QByteArray& bytes, const QString& conjunto)
{
    const QString nome = conjunto.trimmed().toUpper();
    if (nome == "UTF-8" || nome == "UTF8")
        return QString::fromUtf8(bytes);
    // ISO-8859-1 names also use the Windows-1252 table, so 0x80–0x9F decode to its characters
    // instead of control codes.
    if (nome == "ISO-8859-1" || nome == "LATIN1" || nome == "WINDOWS-1252" || nome == "CP1252")
        return windows1252(bytes);
    return utf8Valido(bytes) ? QString::fromUtf8(bytes) : windows1252(bytes);
}
