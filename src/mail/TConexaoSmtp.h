#pragma once
#include <QString>

class TServidorSMPT;
class TMensagemEmail;

// Uma conversa SMTP completa (conectar, autenticar, enviar, sair) sobre libcurl.
// Cada chamada abre a sua própria conexão: várias podem correr ao mesmo tempo.
class TConexaoSmtp {
public:
    TConexaoSmtp() = delete;

    // Texto do erro que parou o envio, ou vazio quando o servidor aceitou a mensagem.
    static QString enviar(const TServidorSMPT& servidor, const TMensagemEmail& mensagem);
};
