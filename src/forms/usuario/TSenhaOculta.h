#pragma once

class QLineEdit;

// Campos de senha do programa mostram "$" no lugar de cada caractere.
class TSenhaOculta {
public:
    TSenhaOculta() = delete;
    static void aplicar(QLineEdit* edit);
};
