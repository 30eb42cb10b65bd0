/*
 * Turns a QTextDocument into RTF made only of 7-bit bytes. The constructor first walks every
 * fragment, collecting each distinct font family and foreground colour. rtf() then writes the
 * header, both tables and one paragraph per block. propriedades finds fonts and colours by their
 * index in those lists, so the lists must be complete before any text is written.
 */
#include "util/TRtfEscritor.h"

#include <QBrush>
#include <QHash>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// Caracteres que a página Windows-1252 tem na metade alta; os cinco bytes que ela
// não define (0x81, 0x8D...) ficam de fora e vão como \uN.
const QHash<char16_t, uchar>& bytesWindows1252()
{
    static const QHash<char16_t, uchar> bytes = [] {
        QHash<char16_t, uchar> tabela;
        QStringDecoder decodificador("windows-1252");
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const QString caractere = decodificador(QByteArray(1, static_cast<char>(byte)));
            // A byte is kept when it decodes to exactly one character. Below 0xA0 it is kept only
            // if that character differs from the byte's own value, which drops bytes that decode
            // to the same code point.
            if (caractere.size() == 1 && (byte >= 0xA0 || caractere.at(0).unicode() != byte))
                tabela.insert(caractere.at(0).unicode(), static_cast<uchar>(byte));
        }
        return tabela;
    }();
    return bytes;
}

} // namespace

// Texto em RTF de 7 bits. Fora do BMP, cada metade do par UTF-16 vira um \uN.
QByteArray TRtfEscritor::texto(const QString& simples)
{
    QByteArray rtf;
    rtf.reserve(simples.size());
    for (const QChar caractere : simples) {
        const char16_t unidade = caractere.unicode();
        // These three are RTF syntax, so each is written after a backslash.
        if (unidade == u'\\' || unidade == u'{' || unidade == u'}') {
            rtf += '\\';
            rtf += static_cast<char>(unidade);
        } else if (unidade == u'\t') {
            // The trailing space ends the control word, so a following letter is not read as part
            // of it.
            rtf += "\\tab ";
        } else if (unidade == QChar::LineSeparator) {
            rtf += "\\line ";
        } else if (unidade >= 0x20 && unidade < 0x7F) {
            rtf += static_cast<char>(unidade);
        } else if (const auto byte = bytesWindows1252().constFind(unidade); byte != bytesWindows1252().cend()) {
            // The byte is written as lowercase hex digits; for example, 0xE9 writes \'e9.
            rtf += "\\'" + QByteArray::number(*byte, 16).rightJustified(2, '0');
        } else {
            rtf += "\\u" + QByteArray::number(static_cast<qint16>(unidade)) + '?';
        }
    }
    return rtf;
}

namespace {

QString familia(const QTextCharFormat& formato)
{
    return formato.fontFamilies().toStringList().value(0);
}

bool temCor(const QTextCharFormat& formato)
{
    // Only an explicitly set, visible brush counts, so text in the default colour gets no \cf.
    return formato.hasProperty(QTextFormat::ForegroundBrush) && formato.foreground().style() != Qt::NoBrush;
}

QByteArray palavraDeAlinhamento(Qt::Alignment alinhamento)
{
    // The flags are tested in this order and the first match wins; anything else, AlignLeft
    // included, writes \ql.
    if (alinhamento & Qt::AlignHCenter)
        return "\\qc";
    if (alinhamento & Qt::AlignRight)
        return "\\qr";
    if (alinhamento & Qt::AlignJustify)
        return "\\qj";
    return "\\ql";
}

// Como nos campos do Word, aspas e barras do endereço vão escapadas com barra.
QByteArray instrucaoDeLink(QString endereco)
{
    // Backslashes are doubled before quotes are escaped; otherwise the backslash added for each
    // quote would itself be doubled. texto then escapes the whole instruction once more for RTF.
    endereco.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    endereco.replace(QLatin1String("\""), QLatin1String("\\\""));
    return TRtfEscritor::texto(QLatin1String("HYPERLINK \"") + endereco + QLatin1Char('"'));
}

} // namespace

QByteArray TRtfEscritor::gravar(const QTextDocument& documento)
{
    return TRtfEscritor(documento).rtf();
}

TRtfEscritor::TRtfEscritor(const QTextDocument& documento)
    : fDocumento(documento)
{
    // Index 0 is the document's default font, matching the \deff0 written in the header.
    fFontes.append(documento.defaultFont().family());
    for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
        for (auto it = bloco.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat formato = it.fragment().charFormat();
            const QString nome = familia(formato);
            if (!nome.isEmpty() && !fFontes.contains(nome))
                fFontes.append(nome);
            if (temCor(formato) && !fCores.contains(formato.foreground().color().rgb()))
                fCores.append(formato.foreground().color().rgb());
        }
    }
}

QByteArray TRtfEscritor::rtf() const
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1" + tabelaDeFontes() + tabelaDeCores() + '\n';
    for (QTextBlock bloco = fDocumento.begin(); bloco.isValid(); bloco = bloco.next())
        rtf += paragrafo(bloco);
    return rtf + '}';
}

QByteArray TRtfEscritor::tabelaDeFontes() const
{
    QByteArray tabela = "{\\fonttbl";
    for (int i = 0; i < fFontes.size(); ++i)
        tabela += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " + texto(fFontes.at(i)) + ";}";
    return tabela + '}';
}

QByteArray TRtfEscritor::tabelaDeCores() const
{
    // The lone ';' is the empty automatic entry, which is why the first collected colour is \cf1.
    QByteArray tabela = "{\\colortbl;";
    for (const QRgb cor : fCores) {
        tabela += "\\red" + QByteArray::number(qRed(cor)) + "\\green" + QByteArray::number(qGreen(cor))
                  + "\\blue" + QByteArray::number(qBlue(cor)) + ';';
    }
    return tabela + '}';
}

// Todo parágrafo termina em \par, também o último: é assim que o WordPad grava e que
// TConversorRtf e TRtfLeitor entendem onde o documento acaba.
QByteArray TRtfEscritor::paragrafo(const QTextBlock& bloco) const
{
    QByteArray rtf = "\\pard" + palavraDeAlinhamento(bloco.blockFormat().alignment());
    for (auto it = bloco.begin(); !it.atEnd(); ++it)
        rtf += trecho(it.fragment());
    return rtf + "\\par\n";
}

// Cada fragmento num grupo próprio: a formatação acaba com ele, sem \plain.
QByteArray TRtfEscritor::trecho(const QTextFragment& fragmento) const
{
    const QTextCharFormat formato = fragmento.charFormat();
    const QByteArray props = propriedades(formato);
    const QByteArray grupo =
        '{' + props + (props.isEmpty() ? QByteArray() : QByteArray(" ")) + texto(fragmento.text()) + '}';
    if (!formato.isAnchor() || formato.anchorHref().isEmpty())
        return grupo;
    // An anchor with an href becomes a HYPERLINK field whose result group holds the formatted
    // text.
    return "{\\field{\\*\\fldinst{" + instrucaoDeLink(formato.anchorHref()) + "}}{\\fldrslt" + grupo + "}}";
}

QByteArray TRtfEscritor::propriedades(const QTextCharFormat& formato) const
{
    QByteArray props;
    const QString nome = familia(formato);
    if (!nome.isEmpty())
        props += "\\f" + QByteArray::number(fFontes.indexOf(nome));
    if (formato.hasProperty(QTextFormat::FontPointSize) && formato.fontPointSize() > 0)
        props += "\\fs" + QByteArray::number(qRound(formato.fontPointSize() * 2));
    if (formato.fontWeight() > QFont::Normal)
        props += "\\b";
    if (formato.fontItalic())
        props += "\\i";
    if (formato.fontUnderline())
        props += "\\ul";
    if (formato.fontStrikeOut())
        props += "\\strike";
    if (temCor(formato))
        props += "\\cf" + QByteArray::number(fCores.indexOf(formato.foreground().color().rgb()) + 1);
    return props;
}
