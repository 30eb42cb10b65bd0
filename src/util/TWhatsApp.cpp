/*
 * Builds a wa.me conversation link from a loosely typed phone number: endereco extracts the digits
 * and strips the long-distance zeros or the country code to get the national number. It then
 * validates that number with numeroBrasileiro and prefixes 55. It returns either a URL or a
 * user-facing error, never both.
 */
#include "util/TWhatsApp.h"

#include <QUrl>

namespace {
const QString kPais = QStringLiteral("55");
}

const QString TWhatsApp::kSaudacaoPadrao = QStringLiteral("Olá, {nome}!");

bool TWhatsApp::numeroBrasileiro(const QString& digitos)
{
    // DDDs vão de 11 a 99 e nenhum tem zero.
    if (digitos.size() < 10 || digitos.at(0) == '0' || digitos.at(1) == '0')
        return false;
    // What remains after the two-digit area code: "11987654321" leaves "987654321", 9 digits
    // starting with 9, so it is a mobile number.
    const QString assinante = digitos.mid(2);
    if (assinante.size() == 9)
        return assinante.at(0) == '9';
    return assinante.size() == 8 && assinante.at(0) >= '2' && assinante.at(0) <= '5';
}

TWhatsApp::Endereco TWhatsApp::endereco(const QString& telefone, const QString& texto)
{
    QString digitos;
    for (const QChar c : telefone)
        if (c.isDigit())
            digitos += c;
    const bool comPais = telefone.trimmed().startsWith('+');
    QString nacional;
    if (comPais)
        nacional = digitos.startsWith(kPais) ? digitos.mid(kPais.size()) : QString();
    else {
        // O zero da discagem de longa distância ("011") não faz parte do número.
        while (digitos.startsWith('0'))
            digitos.remove(0, 1);
        // Only more than 11 digits can carry a country code: "5511987654321" drops the 55, while
        // an 11-digit number starting with 55 is read as area code 55.
        nacional = digitos.size() > 11 && digitos.startsWith(kPais) ? digitos.mid(kPais.size()) : digitos;
    }
    if (!numeroBrasileiro(nacional))
        return {QString(), QString("O número \"%1\" não é um celular nem um telefone fixo do Brasil com DDD; a "
                                   "conversa do WhatsApp não foi aberta.")
                               .arg(telefone.trimmed())};
    QString url = "https://wa.me/" + kPais + nacional;
    // The text is percent-encoded as UTF-8. Text made only of whitespace adds no parameter.
    if (!texto.trimmed().isEmpty())
        url += "?text=" + QString::fromLatin1(QUrl::toPercentEncoding(texto));
    return {url, QString()};
}

QString TWhatsApp::saudacao(const QString& modelo, const QString& nome)
{
    // Every "{nome}" in the copy is replaced; the model itself is unchanged.
    return QString(modelo).replace("{nome}", nome.trimmed());
}
