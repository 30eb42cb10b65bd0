#pragma once
#include <QString>
#include <QStringList>

// A forma em que textos são guardados para a pesquisa e em que o texto pesquisado é
// comparado com eles: minúsculas, sem acentos, espaços em branco como um espaço.
// Assim "conceicao" acha "Conceição" e "JOÃO" acha "joão".
class TTextoPesquisa {
public:
    TTextoPesquisa() = delete;

    // Maior palavra guardada no índice; palavras maiores entram pelo começo.
    static constexpr int kTamanhoPalavra = 30;
    // Menor trecho de dígitos pelo qual um telefone ou documento é achado.
    static constexpr int kMenorTrechoDigitos = 3;

    static QString normalizar(const QString& texto);
    static QString digitos(const QString& texto);
    // As sequências de letras e algarismos de um texto já normalizado, sem repetir,
    // cortadas em kTamanhoPalavra.
    static QStringList palavras(const QString& normalizado);
    // Os finais de uma sequência de dígitos: pelo começo de um deles acha-se
    // qualquer trecho do número.
    static QStringList finaisDeDigitos(const QString& digitos);
    static bool soDigitos(const QString& palavra);
    // A palavra do texto pesquisado que vai ao índice: a mais longa, que separa mais.
    static QString palavraMaisLonga(const QString& normalizado);
};
