#pragma once
#include <QString>

// Endereço da conversa do WhatsApp (https://wa.me/<país><DDD e número>) de um telefone
// brasileiro, digitado de qualquer jeito: "(11)98765-4321", "+55 11 98765-4321",
// "011 98765 4321". Sem código do país, vale o do Brasil (55).
class TWhatsApp {
public:
    TWhatsApp() = delete;

    struct Endereco {
        QString url;   // vazio quando o número não serve
        QString erro;  // o motivo, para o usuário
    };

    static const QString kSaudacaoPadrao;

    // texto: a mensagem que a conversa abre já escrita (vazio: nenhuma).
    static Endereco endereco(const QString& telefone, const QString& texto = QString());
    // O modelo com "{nome}" trocado pelo nome do contato.
    static QString saudacao(const QString& modelo, const QString& nome);
    // Celular (DDD e 9 dígitos começando por 9) ou fixo (DDD e 8 dígitos de 2 a 5),
    // só com os dígitos nacionais.
    static bool numeroBrasileiro(const QString& digitosNacionais);
};
