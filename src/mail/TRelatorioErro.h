#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <exception>

// Relatório de um erro que ninguém tratou, mandado por e-mail ao suporte em segundo
// plano. O tratador geral da janela principal monta um com daExcecao e chama oferecer.
class TRelatorioErro {
public:
    static const char* const kAssunto;

    QString mensagem;
    QString pilha;            // vazio: C++ não guarda a pilha de uma exceção
    QString mensagemInterna;  // da exceção mais interna da cadeia (std::nested_exception)
    QString formAtivo;
    QString ultimoForm;

    // Mensagens da exceção e nomes da janela ativa e da última janela aberta.
    static TRelatorioErro daExcecao(const std::exception& erro);

    QStringList linhas(const QDateTime& momento) const;
    // Pergunta se o usuário quer mandar; só envia com "Sim".
    void oferecer() const;
    void enviar() const;
};
