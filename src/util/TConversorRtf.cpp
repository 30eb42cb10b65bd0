#include "util/TConversorRtf.h"

#include "util/TVocabularioRtf.h"

#include <QStringDecoder>

namespace {

// Os editores gravam \'hh e bytes soltos na página de código do Windows ocidental;
// fora da faixa 0x80-0x9F ela coincide com o Latin-1.
QChar deWindows1252(uchar byte)
{
    static const char16_t faixa80a9F[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(faixa80a9F[byte - 0x80]);
    return QChar(byte);
}

QString textoNaoRtf(const QByteArray& conteudo)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8(conteudo);
    if (utf8.hasError())
        texto = QString::fromLatin1(conteudo);
    // O controle de texto rico guarda parágrafos, não o tipo de quebra de linha do arquivo.
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto;
}

} // namespace

QString TConversorRtf::textoPlano(const QByteArray& conteudo)
{
    if (!conteudo.startsWith("{\\rtf"))
        return textoNaoRtf(conteudo);
    TConversorRtf conversor;
    TLexicoRtf::percorrer(conteudo, conversor);
    return conversor.textoFinal();
}

void TConversorRtf::abrirGrupo()
{
    fPilha.push_back(fIgnorado);
}

void TConversorRtf::fecharGrupo()
{
    fIgnorado = fPilha.takeLast();
}

void TConversorRtf::receberPalavra(const TLexicoRtf::Palavra& palavra)
{
    if (TVocabularioRtf::destinoSemTexto(palavra.nome))
        fIgnorado = true;
    else if (palavra.unicode)
        escrever(*palavra.unicode);
    else if (palavra.nome == "par" || palavra.nome == "sect")
        escreverQuebraDeParagrafo();
    else if (const auto caractere = TVocabularioRtf::caractereDaPalavra(palavra.nome))
        escrever(*caractere);
}

// Nenhum destino opcional (\*) tem texto visível: nem a instrução de um campo.
void TConversorRtf::receberSimbolo(char simbolo)
{
    if (simbolo == '*')
        fIgnorado = true;
    else if (simbolo == '\r' || simbolo == '\n')
        escreverQuebraDeParagrafo();
    else if (const auto caractere = TVocabularioRtf::caractereDoSimbolo(simbolo))
        escrever(*caractere);
}

void TConversorRtf::receberBytes(QByteArrayView bytes)
{
    if (fIgnorado)
        return;
    for (const char byte : bytes)
        fTexto += deWindows1252(static_cast<uchar>(byte));
    fTerminaEmParagrafo = false;
}

void TConversorRtf::escrever(QChar caractere)
{
    if (fIgnorado)
        return;
    fTexto += caractere;
    fTerminaEmParagrafo = false;
}

void TConversorRtf::escreverQuebraDeParagrafo()
{
    if (fIgnorado)
        return;
    fTexto += QLatin1Char('\n');
    fTerminaEmParagrafo = true;
}

QString TConversorRtf::textoFinal()
{
    // Como no controle de texto rico, a marca do último parágrafo não vira linha vazia.
    if (fTerminaEmParagrafo)
        fTexto.chop(1);
    // Como QTextDocument::toPlainText do editor: a quebra de linha e o espaço não
    // separável saem como texto simples.
    fTexto.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return fTexto.replace(QChar::Nbsp, QLatin1Char(' '));
}
