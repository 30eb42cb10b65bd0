#pragma once
#include <QByteArray>
#include <QChar>

#include <optional>

// O que palavras e símbolos de controle do RTF valem no texto visível, num lugar só:
// TConversorRtf e TRtfLeitor precisam mostrar o mesmo texto.
class TVocabularioRtf {
public:
    TVocabularioRtf() = delete;

    // Tabelas, imagens, cabeçalhos, informações: nada ali aparece como texto.
    static bool destinoSemTexto(const QByteArray& palavra);
    // \tab, \line, \emdash...; vazio se a palavra não grava um caractere.
    static std::optional<QChar> caractereDaPalavra(const QByteArray& palavra);
    // \{, \}, \\, \~ e \_; vazio para os outros símbolos.
    static std::optional<QChar> caractereDoSimbolo(char simbolo);
};
