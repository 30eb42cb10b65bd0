/*
 * Builds one BIFF8 record by appending little-endian fields to a body buffer through chainable
 * calls. serializado then puts the 16-bit type and the body length in front. The text helpers
 * choose between one Latin-1 byte and two UTF-16 bytes per character. espacoLivre reports how much
 * of the 8224-byte body limit is left, so callers can move the rest into CONTINUE records.
 */
#include "export/TRegistroBiff.h"

#include <QtEndian>

#include <cstring>

namespace {
template <typename T>
void anexar(QByteArray& destino, T valor)
{
    // The bytes are written in little-endian order whatever the host byte order, e.g. u16(0x0600)
    // appends 00 06.
    char bytes[sizeof(T)];
    qToLittleEndian(valor, bytes);
    destino.append(bytes, sizeof(T));
}
}

TRegistroBiff::TRegistroBiff(quint16 tipo)
    : fTipo(tipo)
{
}

TRegistroBiff& TRegistroBiff::u8(quint8 valor)
{
    fCorpo.append(char(valor));
    return *this;
}

TRegistroBiff& TRegistroBiff::u16(quint16 valor)
{
    anexar(fCorpo, valor);
    return *this;
}

TRegistroBiff& TRegistroBiff::u32(quint32 valor)
{
    anexar(fCorpo, valor);
    return *this;
}

// IEEE 754 de 64 bits, como o registro NUMBER guarda o valor.
TRegistroBiff& TRegistroBiff::f64(double valor)
{
    quint64 bits;
    static_assert(sizeof bits == sizeof valor);
    // memcpy copies the bit pattern of the double unchanged, e.g. 1.0 becomes 0x3FF0000000000000,
    // appended as eight bytes.
    memcpy(&bits, &valor, sizeof bits);
    anexar(fCorpo, bits);
    return *this;
}

TRegistroBiff& TRegistroBiff::bytes(const QByteArray& dados)
{
    fCorpo.append(dados);
    return *this;
}

TRegistroBiff& TRegistroBiff::textoCurto(const QString& texto)
{
    const bool compacto = cabeEmLatin1(texto);
    // The length byte counts characters, not bytes: a 5-character UTF-16 name writes 5, then 0x01,
    // then 10 bytes.
    return u8(quint8(texto.size())).u8(opcoesTexto(compacto)).bytes(caracteres(texto, compacto));
}

int TRegistroBiff::espacoLivre() const
{
    return TamanhoMaximoCorpo - int(fCorpo.size());
}

QByteArray TRegistroBiff::serializado() const
{
    QByteArray registro;
    anexar(registro, fTipo);
    // The length field covers only the body, not the 4-byte type and length header.
    anexar(registro, quint16(fCorpo.size()));
    return registro + fCorpo;
}

bool TRegistroBiff::cabeEmLatin1(const QString& texto)
{
    // A single character above 0xFF, a surrogate included, sends the whole text to UTF-16.
    for (const QChar c : texto)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

QByteArray TRegistroBiff::caracteres(const QString& texto, bool compacto)
{
    if (compacto)
        return texto.toLatin1();
    QByteArray utf16;
    utf16.reserve(texto.size() * 2);
    for (const QChar c : texto)
        anexar(utf16, quint16(c.unicode()));
    return utf16;
}

quint8 TRegistroBiff::opcoesTexto(bool compacto)
{
    return compacto ? 0x00 : 0x01;
}
