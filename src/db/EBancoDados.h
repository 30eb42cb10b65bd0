#pragma once
#include <stdexcept>
#include <QString>

// Erro vindo do banco de dados: chega ao tratador geral da janela principal.
class EBancoDados : public std::runtime_error {
public:
    explicit EBancoDados(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()) {}
    QString mensagem() const { return QString::fromStdString(what()); }
};
