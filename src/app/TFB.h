#pragma once
#include <QString>

// Ajusta o firebird.conf da pasta do programa para que o motor embarcado tome essa
// pasta como raiz.
class TFB {
public:
    static void setFBEnbarcado();
    static void setFBEnbarcado(const QString& pastaPrograma);
};
