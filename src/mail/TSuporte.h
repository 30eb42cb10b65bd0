#pragma once
#include <QString>

#include "mail/TServidorSMPT.h"

// Endereços e caixa postal do suporte. Os valores embutidos valem quando a variável de
// ambiente correspondente não está definida; os testes apontam tudo para 127.0.0.1.
class TSuporte {
public:
    TSuporte() = delete;

    // TRAMELO_SUPORTE_EMAIL: remetente quando o login SMTP não tem domínio.
    static QString email();
    // TRAMELO_SUPORTE_EMAIL2: segundo destinatário do relatório de erro.
    static QString email2();
    // TRAMELO_SUPORTE_SMTP, _LOGIN, _SENHA (embaralhada, 24 dígitos hexadecimais) e _PORTA;
    // conexão segura sempre ligada.
    static TServidorSMPT servidor();
};
