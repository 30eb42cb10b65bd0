#pragma once
#include <QString>

// Ajusta o firebird.conf da pasta do programa para que o motor embarcado tome essa
// pasta como raiz.
class TFB {
public:
    static void setFBEnbarcado();
    static void setFBEnbarcado(const QString& pastaPrograma);
    // Monta em destino o motor embarcado da pasta origem (plugins, intl, mensagens por
    // ligação; firebird.conf copiado, porque cada pasta reescreve a sua raiz).
    static void montarMotor(const QString& origem, const QString& destino);
};
