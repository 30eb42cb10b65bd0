/*
 * Lookup tables that map RTF control words and control symbols to what they show in visible text.
 * Unknown words and symbols map to "no text" or to an empty optional, so a reader can skip them.
 */
#include "util/TVocabularioRtf.h"

#include <QHash>
#include <QSet>

bool TVocabularioRtf::destinoSemTexto(const QByteArray& palavra)
{
    // Words are stored without the backslash and compared case-sensitively; any word not listed is
    // treated as able to carry text.
    static const QSet<QByteArray> destinos = {
        "fonttbl",  "colortbl", "stylesheet", "info",     "pict",       "object",       "objdata",
        "header",   "headerl",  "headerr",    "headerf",  "footer",     "footerl",      "footerr",
        "footerf",  "footnote", "fldinst",    "pntext",   "pntxta",     "pntxtb",       "listtext",
        "listtable", "listoverridetable", "revtbl", "rsidtbl", "xmlnstbl", "filetbl", "generator",
        "themedata", "colorschememapping", "latentstyles", "datastore", "pgdsctbl", "nonshppict",
        "shpinst", "annotation", "atnid", "atnauthor", "xe", "tc", "txe"};
    return destinos.contains(palavra);
}

// \line é a quebra de linha dentro do parágrafo, como o editor a guarda.
std::optional<QChar> TVocabularioRtf::caractereDaPalavra(const QByteArray& palavra)
{
    static const QHash<QByteArray, QChar> caracteres = {
        {"tab", QChar(u'\t')},      {"line", QChar(QChar::LineSeparator)}, {"emdash", QChar(0x2014)},
        {"endash", QChar(0x2013)},  {"emspace", QChar(0x2003)},  {"enspace", QChar(0x2002)},
        {"qmspace", QChar(0x2005)}, {"bullet", QChar(0x2022)},   {"lquote", QChar(0x2018)},
        {"rquote", QChar(0x2019)},  {"ldblquote", QChar(0x201C)}, {"rdblquote", QChar(0x201D)}};
    // A single lookup; a word missing from the table yields nullopt rather than a default
    // character.
    const auto caractere = caracteres.constFind(palavra);
    if (caractere == caracteres.cend())
        return std::nullopt;
    return *caractere;
}

std::optional<QChar> TVocabularioRtf::caractereDoSimbolo(char simbolo)
{
    switch (simbolo) {
    // Escaped braces and backslash are literal text here, not group delimiters.
    case '{':
    case '}':
    case '\\':
        return QChar(QLatin1Char(simbolo));
    case '~':
        return QChar(QChar::Nbsp);
    case '_':
        return QChar(0x2011); // hífen não separável
    default: // \- (hífen opcional), \| e \: não aparecem no texto
        return std::nullopt;
    }
}
