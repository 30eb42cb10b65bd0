#pragma once
#include <QString>

// Testes de processo inteiro (com TRAMELO_DIALOGOS_ROTEIRIZADOS): TRAMELO_ENTRAR, no
// formato "login:senha", preenche e confirma a tela de login quando ela abrir. A senha
// continua sendo conferida como se fosse digitada.
class TEntradaRoteirizada {
public:
    TEntradaRoteirizada() = delete;

    static void agendarSePedida();
};
