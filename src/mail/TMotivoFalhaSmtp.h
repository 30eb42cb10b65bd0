#pragma once
#include <QString>

// A frase em português que diz o que falhou num envio, posta antes do texto da libcurl
// (em inglês, "Could not resolve host: ..."), que segue igual para quem for investigar.
class TMotivoFalhaSmtp {
public:
    TMotivoFalhaSmtp() = delete;

    // codigoCurl: o CURLcode do envio; textoCurl: o texto de erro da libcurl.
    static QString frase(int codigoCurl, const QString& textoCurl);
    // A frase, uma quebra de linha e o texto original.
    static QString mensagem(int codigoCurl, const QString& textoCurl);
};
