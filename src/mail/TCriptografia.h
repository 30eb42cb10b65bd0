#pragma once
#include <QString>

// Embaralha senhas guardadas em arquivo com uma chave fixa. Não é criptografia forte:
// só evita que a senha fique legível a quem abrir o arquivo.
class TCriptografia {
public:
    TCriptografia() = delete;

    // Texto hexadecimal maiúsculo com 2 + 2·n dígitos; o primeiro byte é sorteado,
    // por isso a mesma senha dá textos diferentes a cada chamada.
    static QString Encode(const QString& Valor);
    // Lança std::invalid_argument quando o texto não é hexadecimal.
    static QString Decode(const QString& Valor);
};
