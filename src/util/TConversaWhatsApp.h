#pragma once
#include <QString>

class QWidget;

// Abre a conversa do WhatsApp de um telefone no navegador do sistema, com a saudação do
// usuário já escrita. O modelo da saudação ("Olá, {nome}!") fica nas configurações do
// usuário, como as das telas.
class TConversaWhatsApp {
public:
    TConversaWhatsApp() = delete;

    static QString modeloSaudacao();
    static void gravarModeloSaudacao(const QString& modelo);
    // Pergunta o modelo e grava; vazio volta ao padrão.
    static void configurar(QWidget* pai = nullptr);
    // false quando o número não serve (a mensagem diz por quê) ou o sistema não abriu.
    static bool abrir(const QString& telefone, const QString& nomeContato, QWidget* pai = nullptr);
};
