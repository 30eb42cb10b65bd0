#pragma once

class QWidget;

// Põe uma janela no centro da tela. O login e a primeira conta abrem antes de a janela
// principal aparecer: o Qt os centraria sobre ela, escondida, e não sobre a tela.
class TCentroTela {
public:
    TCentroTela() = delete;
    static void centralizar(QWidget* janela);
};
