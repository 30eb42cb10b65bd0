#pragma once
#include <initializer_list>

class QWidget;

// Uma conferência de "Salvar": quando falhou, a mensagem e o campo que recebe o foco.
struct TConferencia {
    bool falhou;
    const char* mensagem;
    QWidget* foco;
};

class TConferencias {
public:
    TConferencias() = delete;

    // Na ordem dada, a primeira que falhou mostra a sua mensagem, põe o foco no seu campo
    // e as demais nem são vistas; true quando todas passaram.
    static bool passam(std::initializer_list<TConferencia> conferencias, QWidget* pai);
};
