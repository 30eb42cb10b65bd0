#pragma once
#include <QByteArray>
#include <QString>

// Texto de um arquivo vindo de outro programa: UTF-8 (com ou sem BOM) quando os bytes
// formam UTF-8 válido, senão Windows-1252, o que planilhas e webmails gravam no Windows.
// Um arquivo com bytes nulos não é texto e é recusado.
class TTextoArquivo {
public:
    TTextoArquivo() = delete;

    // false com a mensagem em erro quando o conteúdo não é texto.
    static bool decodificar(const QByteArray& bytes, QString& texto, QString& erro);
    // Bytes num conjunto de caracteres nomeado (o CHARSET de um vCard); sem nome
    // reconhecido, a mesma detecção de decodificar.
    static QString decodificarCom(const QByteArray& bytes, const QString& conjunto);
    static QString windows1252(const QByteArray& bytes);
    static bool utf8Valido(const QByteArray& bytes);
};
