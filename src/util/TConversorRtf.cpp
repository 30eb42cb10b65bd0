#include "util/TConversorRtf.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>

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

// Grupos cujo conteúdo não aparece no texto de um controle de texto rico.
const QSet<QByteArray>& destinosIgnorados()
{
    static const QSet<QByteArray> destinos = {
        "fonttbl",  "colortbl", "stylesheet", "info",     "pict",       "object",       "objdata",
        "header",   "headerl",  "headerr",    "headerf",  "footer",     "footerl",      "footerr",
        "footerf",  "footnote", "fldinst",    "pntext",   "pntxta",     "pntxtb",       "listtext",
        "listtable", "listoverridetable", "revtbl", "rsidtbl", "xmlnstbl", "filetbl", "generator",
        "themedata", "colorschememapping", "latentstyles", "datastore", "pgdsctbl", "nonshppict",
        "annotation", "atnid", "atnauthor", "xe", "tc", "txe"};
    return destinos;
}

const QHash<QByteArray, QChar>& palavrasDeCaractere()
{
    static const QHash<QByteArray, QChar> caracteres = {
        {"tab", QChar(u'\t')},      {"line", QChar(u'\n')},      {"emdash", QChar(0x2014)},
        {"endash", QChar(0x2013)},  {"emspace", QChar(0x2003)},  {"enspace", QChar(0x2002)},
        {"qmspace", QChar(0x2005)}, {"bullet", QChar(0x2022)},   {"lquote", QChar(0x2018)},
        {"rquote", QChar(0x2019)},  {"ldblquote", QChar(0x201C)}, {"rdblquote", QChar(0x201D)}};
    return caracteres;
}

bool ehLetra(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool ehDigito(char c)
{
    return c >= '0' && c <= '9';
}

int valorHexa(char c)
{
    if (ehDigito(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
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
    return TConversorRtf(conteudo).converter();
}

TConversorRtf::TConversorRtf(const QByteArray& rtf)
    : fRtf(rtf)
{
}

QString TConversorRtf::converter()
{
    while (fPosicao < fRtf.size()) {
        const char c = fRtf.at(fPosicao++);
        if (c == '{') {
            fPilha.push_back(fEstado);
            fAlternativosPendentes = 0;
        } else if (c == '}') {
            fAlternativosPendentes = 0;
            if (fPilha.isEmpty())
                break;
            fEstado = fPilha.takeLast();
            // Fechado o grupo de fora, o documento acabou.
            if (fPilha.isEmpty())
                break;
        } else if (c == '\\') {
            if (fPosicao >= fRtf.size())
                break;
            const char seguinte = fRtf.at(fPosicao);
            if (ehLetra(seguinte)) {
                lerPalavraDeControle();
            } else {
                ++fPosicao;
                lerSimboloDeControle(seguinte);
            }
        } else if (c != '\r' && c != '\n' && !consumirAlternativo() && !fEstado.ignorado) {
            escrever(deWindows1252(static_cast<uchar>(c)));
        }
    }
    // Como no controle de texto rico, a marca do último parágrafo não vira linha vazia.
    if (fTerminaEmParagrafo)
        fTexto.chop(1);
    // Como QTextDocument::toPlainText do editor: o espaço não separável sai como espaço.
    return fTexto.replace(QChar::Nbsp, QLatin1Char(' '));
}

void TConversorRtf::lerPalavraDeControle()
{
    const int inicio = fPosicao;
    while (fPosicao < fRtf.size() && ehLetra(fRtf.at(fPosicao)))
        ++fPosicao;
    const QByteArray palavra = fRtf.mid(inicio, fPosicao - inicio);

    bool negativo = false;
    if (fPosicao + 1 < fRtf.size() && fRtf.at(fPosicao) == '-' && ehDigito(fRtf.at(fPosicao + 1))) {
        negativo = true;
        ++fPosicao;
    }
    bool temParametro = false;
    qint64 parametro = 0;
    while (fPosicao < fRtf.size() && ehDigito(fRtf.at(fPosicao))) {
        temParametro = true;
        parametro = std::min<qint64>(parametro * 10 + (fRtf.at(fPosicao) - '0'), 0x7FFFFFFF);
        ++fPosicao;
    }
    if (negativo)
        parametro = -parametro;
    // Um espaço logo depois da palavra só a delimita.
    if (fPosicao < fRtf.size() && fRtf.at(fPosicao) == ' ')
        ++fPosicao;

    if (palavra == "bin") {
        fPosicao = static_cast<int>(std::min<qint64>(fRtf.size(), fPosicao + std::max<qint64>(parametro, 0)));
        return;
    }
    if (consumirAlternativo())
        return;
    aplicarPalavra(palavra, temParametro, static_cast<int>(parametro));
}

void TConversorRtf::aplicarPalavra(const QByteArray& palavra, bool temParametro, int parametro)
{
    if (destinosIgnorados().contains(palavra)) {
        fEstado.ignorado = true;
    } else if (palavra == "uc" && temParametro) {
        fEstado.caracteresAlternativos = std::max(parametro, 0);
    } else if (palavra == "u" && temParametro) {
        // \u grava unidades UTF-16 com sinal: -3913 é 0xF0B7.
        if (!fEstado.ignorado)
            escrever(QChar(static_cast<char16_t>(parametro < 0 ? parametro + 65536 : parametro)));
        fAlternativosPendentes = fEstado.caracteresAlternativos;
    } else if (fEstado.ignorado) {
        return;
    } else if (palavra == "par" || palavra == "sect") {
        escreverQuebraDeParagrafo();
    } else if (palavrasDeCaractere().contains(palavra)) {
        escrever(palavrasDeCaractere().value(palavra));
    }
}

void TConversorRtf::lerSimboloDeControle(char simbolo)
{
    if (simbolo == '*') {
        fEstado.ignorado = true;
        return;
    }
    if (simbolo == '\'') {
        const int alto = fPosicao < fRtf.size() ? valorHexa(fRtf.at(fPosicao)) : -1;
        const int baixo = fPosicao + 1 < fRtf.size() ? valorHexa(fRtf.at(fPosicao + 1)) : -1;
        if (alto < 0 || baixo < 0)
            return;
        fPosicao += 2;
        if (!consumirAlternativo() && !fEstado.ignorado)
            escrever(deWindows1252(static_cast<uchar>(alto * 16 + baixo)));
        return;
    }
    if (consumirAlternativo() || fEstado.ignorado)
        return;
    switch (simbolo) {
    case '{':
    case '}':
    case '\\':
        escrever(QChar(QLatin1Char(simbolo)));
        break;
    case '~':
        escrever(QChar(0x00A0));
        break;
    case '_':
        escrever(QChar(0x2011));
        break;
    case '\r':
    case '\n':
        escreverQuebraDeParagrafo();
        break;
    default: // \- (hífen opcional), \| e \: não aparecem no texto
        break;
    }
}

void TConversorRtf::escrever(const QString& texto)
{
    fTexto += texto;
    fTerminaEmParagrafo = false;
}

void TConversorRtf::escreverQuebraDeParagrafo()
{
    fTexto += QLatin1Char('\n');
    fTerminaEmParagrafo = true;
}

bool TConversorRtf::consumirAlternativo()
{
    if (fAlternativosPendentes == 0)
        return false;
    --fAlternativosPendentes;
    return true;
}
