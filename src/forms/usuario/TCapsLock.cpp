/*
 * Reads Caps Lock by scanning the LED folders under the configured path and reading each one's
 * brightness file.
 */
#include "forms/usuario/TCapsLock.h"

#include <QDir>
#include <QFile>

TCapsLock::TCapsLock(const QString& pastaLeds)
    : fPastaLeds(pastaLeds)
{
}

TCapsLock::Estado TCapsLock::estado() const
{
    const QDir pasta(fPastaLeds);
    // Any lit LED returns Ligado at once; unreadable or non-numeric files are skipped, and
    // Desligado results only if at least one readable LED read 0.
    const QStringList leds = pasta.entryList({"*capslock*"}, QDir::Dirs | QDir::NoDotAndDotDot);
    Estado resultado = Estado::Desconhecido;
    for (const QString& led : leds) {
        QFile brilho(pasta.filePath(led + "/brightness"));
        if (!brilho.open(QIODevice::ReadOnly))
            continue;
        bool numero = false;
        const int valor = brilho.readAll().trimmed().toInt(&numero);
        if (!numero)
            continue;
        if (valor > 0)
            return Estado::Ligado;
        resultado = Estado::Desligado;
    }
    return resultado;
}
