#pragma once
#include <QString>

// Estado da tecla Caps Lock lido dos LEDs de teclado que o kernel expõe
// (/sys/class/leds/input*::capslock/brightness). Qt não informa esse estado, e nem
// toda sessão tem esses LEDs (sessão remota, contêiner): aí o estado é desconhecido.
class TCapsLock {
public:
    enum class Estado { Desligado, Ligado, Desconhecido };

    explicit TCapsLock(const QString& pastaLeds = QStringLiteral("/sys/class/leds"));

    // Ligado quando o LED de algum teclado está aceso.
    Estado estado() const;

private:
    QString fPastaLeds;
};
