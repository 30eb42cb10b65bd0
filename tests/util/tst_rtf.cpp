/*
 * Tests TRtfEscritor, TRtfLeitor and TConversorRtf together. Test documents are described as
 * paragraphs of formatted runs (DocumentoTeste), which montar builds into a QTextDocument.
 * descrever flattens any document to one string per block, an alignment letter plus
 * "[text]{attributes}" runs, so formats are compared as text. idaEVolta writes a built document,
 * checks the RTF header and that every byte is 7-bit, then reads it back and expects the same
 * description and plain text. The other tests fix the escapes the writer emits, the result of
 * reading hand-written samples and malformed input, and agreement between reader and converter,
 * including on every truncation of the samples.
 */
#include "util/TConversorRtf.h"
#include "util/TRtfEscritor.h"
#include "util/TRtfLeitor.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <initializer_list>

namespace {

// One run of text, inserted by montar with exactly this format.
struct TrechoTeste {
    QString texto;
    QTextCharFormat formato;
};

struct ParagrafoTeste {
    // Applied to the whole block. When comparing, letraDoAlinhamento reduces it back to one
    // letter.
    Qt::Alignment alinhamento;
    QVector<TrechoTeste> trechos;
};

using DocumentoTeste = QVector<ParagrafoTeste>;

} // namespace

// Needed so that QTest::addColumn<DocumentoTeste> and QFETCH can carry whole documents as row
// data.
Q_DECLARE_METATYPE(DocumentoTeste)

// Antes das amostras: o moc se perde com "//" dentro das strings cruas delas.
class TstRtf : public QObject {
    Q_OBJECT

private slots:
    void idaEVolta_data();
    void idaEVolta();
    void caracteresGravados_data();
    void caracteresGravados();
    void rtfDeFora_data();
    void rtfDeFora();
    void textoIgualAoDoConversor_data();
    void textoIgualAoDoConversor();
    void truncamentoEmQualquerPonto_data();
    void truncamentoEmQualquerPonto();
};

namespace {

// Formatos como os botões do editor os aplicam.
QTextCharFormat fonte(const QString& familia)
{
    // Each helper sets a single property, so unir can combine them without one clearing another.
    QTextCharFormat formato;
    formato.setFontFamilies({familia});
    return formato;
}

QTextCharFormat tamanho(qreal pontos)
{
    QTextCharFormat formato;
    // Fractional sizes are allowed. The "meio ponto" row uses 10.5, which RTF's half-point \fs can
    // represent as 21.
    formato.setFontPointSize(pontos);
    return formato;
}

QTextCharFormat negrito()
{
    QTextCharFormat formato;
    formato.setFontWeight(QFont::Bold);
    return formato;
}

QTextCharFormat italico()
{
    QTextCharFormat formato;
    formato.setFontItalic(true);
    return formato;
}

QTextCharFormat sublinhado()
{
    QTextCharFormat formato;
    formato.setFontUnderline(true);
    return formato;
}

QTextCharFormat riscado()
{
    QTextCharFormat formato;
    formato.setFontStrikeOut(true);
    return formato;
}

QTextCharFormat cor(const QColor& cor)
{
    QTextCharFormat formato;
    formato.setForeground(cor);
    return formato;
}

QTextCharFormat link(const QString& endereco)
{
    QTextCharFormat formato;
    // Both the anchor flag and the href are set; atributos reports the href only while isAnchor()
    // is true.
    formato.setAnchor(true);
    formato.setAnchorHref(endereco);
    return formato;
}

QTextCharFormat unir(std::initializer_list<QTextCharFormat> formatos)
{
    // merge copies every property set in the incoming format, so when two formats set the same
    // property, the later one in the list wins.
    QTextCharFormat unido;
    for (const QTextCharFormat& formato : formatos)
        unido.merge(formato);
    return unido;
}

void montar(const DocumentoTeste& paragrafos, QTextDocument* documento)
{
    // The first paragraph reuses the empty block every new document has, and each later one adds a
    // block. N paragraphs therefore give N blocks, and zero paragraphs leave one empty block.
    QTextCursor cursor(documento);
    for (int i = 0; i < paragrafos.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        QTextBlockFormat bloco;
        bloco.setAlignment(paragrafos.at(i).alinhamento);
        // The block format is replaced with one that holds only the alignment.
        cursor.setBlockFormat(bloco);
        for (const TrechoTeste& trecho : paragrafos.at(i).trechos)
            cursor.insertText(trecho.texto, trecho.formato);
    }
}

QString textoPlanoEsperado(const DocumentoTeste& paragrafos)
{
    // Mirrors QTextDocument::toPlainText: paragraphs are joined with '\n', U+2028 becomes '\n' and
    // non-breaking spaces become plain spaces. idaEVolta uses this to confirm that montar built
    // what the row describes.
    QStringList linhas;
    for (const ParagrafoTeste& paragrafo : paragrafos) {
        QString linha;
        for (const TrechoTeste& trecho : paragrafo.trechos)
            linha += trecho.texto;
        linhas.append(linha.replace(QChar::LineSeparator, QLatin1Char('\n')).replace(QChar::Nbsp, QLatin1Char(' ')));
    }
    return linhas.join(QLatin1Char('\n'));
}

QString letraDoAlinhamento(Qt::Alignment alinhamento)
{
    // Anything without one of these three flags, including an unset alignment, reads as "l", so a
    // left-aligned original matches a reader that leaves alignment unset.
    if (alinhamento & Qt::AlignHCenter)
        return QStringLiteral("c");
    if (alinhamento & Qt::AlignRight)
        return QStringLiteral("r");
    if (alinhamento & Qt::AlignJustify)
        return QStringLiteral("j");
    return QStringLiteral("l");
}

// O que difere do padrão do documento, na ordem: fonte, tamanho, peso, i, u, s, cor, link.
QString atributos(const QTextCharFormat& formato, const QFont& padrao)
{
    QStringList lista;
    // Only the first family counts.
    const QString familia = formato.fontFamilies().toStringList().value(0);
    // A family equal to the document default is omitted, so an explicit default font and an unset
    // one describe alike.
    if (!familia.isEmpty() && familia != padrao.family())
        lista << familia;
    // A size is listed only if it is set explicitly and differs from the default font's point
    // size.
    if (formato.hasProperty(QTextFormat::FontPointSize) && formato.fontPointSize() != padrao.pointSizeF())
        lista << QString::number(formato.fontPointSize());
    // Bold is written as "b"; any other non-normal weight is written as "peso" plus its number.
    if (formato.fontWeight() != QFont::Normal)
        lista << (formato.fontWeight() == QFont::Bold ? QStringLiteral("b")
                                                      : QStringLiteral("peso%1").arg(formato.fontWeight()));
    if (formato.fontItalic())
        lista << QStringLiteral("i");
    if (formato.fontUnderline())
        lista << QStringLiteral("u");
    if (formato.fontStrikeOut())
        lista << QStringLiteral("s");
    // Any set foreground is listed, black included. name() gives "#rrggbb", for example
    // QColor(200, 16, 46) gives "#c8102e".
    if (formato.hasProperty(QTextFormat::ForegroundBrush))
        lista << formato.foreground().color().name();
    if (formato.isAnchor())
        lista << QStringLiteral("href=") + formato.anchorHref();
    // Example: Arial at 12 points, bold and underlined, gives "Arial,12,b,u".
    return lista.join(QLatin1Char(','));
}

// Um item por parágrafo: a letra do alinhamento e os trechos como "[texto]{atributos}".
// Trechos vizinhos com os mesmos atributos contam como um só.
QStringList descrever(const QTextDocument& documento)
{
    QStringList paragrafos;
    for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
        QStringList textos;
        QStringList formatos;
        // A fragment is a run with one format. Formats that differ only in properties atributos
        // ignores give equal strings, so such neighbouring fragments are merged here instead of
        // splitting the run.
        for (auto it = bloco.begin(); !it.atEnd(); ++it) {
            const QString formato = atributos(it.fragment().charFormat(), documento.defaultFont());
            if (!formatos.isEmpty() && formatos.last() == formato) {
                textos.last() += it.fragment().text();
            } else {
                textos << it.fragment().text();
                formatos << formato;
            }
        }
        QStringList trechos;
        for (int i = 0; i < textos.size(); ++i) {
            trechos << QLatin1Char('[') + textos.at(i) + QLatin1Char(']');
            if (!formatos.at(i).isEmpty())
                trechos.last() += QLatin1Char('{') + formatos.at(i) + QLatin1Char('}');
        }
        const QString alinhamento = letraDoAlinhamento(bloco.blockFormat().alignment());
        // An empty block is just its letter, for example "r" in the "parágrafos vazios" row.
        paragrafos << (trechos.isEmpty() ? alinhamento : alinhamento + QLatin1Char(' ') + trechos.join(QString()));
    }
    return paragrafos;
}

QString todosOsCaracteresDoWindows1252()
{
    // The literal holds the characters outside Latin-1. The loop adds U+00A0 through U+00FF;
    // char16_t is wide enough that ++ past 0xFF ends the loop instead of wrapping.
    QString texto = QString::fromUtf8("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
    for (char16_t c = 0xA0; c <= 0xFF; ++c)
        texto += QChar(c);
    return texto;
}

// Amostras escritas à mão como cada processador de texto grava.
const QByteArray kAmostraWordPad = R"({\rtf1\ansi\ansicpg1252\deff0\nouicompat\deflang1046{\fonttbl{\f0\fnil\fcharset0 Calibri;}{\f1\fswiss\fprq2\fcharset0 Arial;}}
{\colortbl ;\red255\green0\blue0;\red0\green77\blue187;}
{\*\generator Riched20 10.0.19041}\viewkind4\uc1 
\pard\sa200\sl276\slmult1\qc\cf1\b\f0\fs22\lang22 Liga\'e7\'e3o com o cliente\cf0\b0\par
\pard\sa200\sl276\slmult1 Valor: \'80 1.500,00 {\i em {\b duas} parcelas}\par
\cf2\f1 Pr\'f3ximo passo:\tab enviar proposta\line at\'e9 sexta\cf0\f0\par
}
)";

const QByteArray kAmostraWord = R"({\rtf1\adeflang1025\ansi\ansicpg1252\uc1\adeff31507\deff0\stshfdbch31505\stshfloch31506\deflang1046\deflangfe1046
{\fonttbl{\f0\fbidi \froman\fcharset0\fprq2{\*\panose 02020603050405020304}Times New Roman;}{\f1\fbidi \fswiss\fcharset0\fprq2{\*\panose 020b0604020202020204}Arial;}
{\flomajor\f31500\fbidi \froman\fcharset0\fprq2{\*\panose 02020603050405020304}Times New Roman;}}
{\colortbl;\red0\green0\blue0;\red0\green0\blue255;\ctextone\ctint255\cshade255\red0\green0\blue0;}
{\*\defchp \f31506\fs22\lang1046\langfe1033}
{\stylesheet{\ql \li0\ri0\sa160\sl259\slmult1\widctlpar\wrapdefault\rin0\lin0\itap0 \rtlch\fcs1 \af31507\afs22\alang1025 \ltrch\fcs0 \f31506\fs22\lang1046\langfe1033\cgrid \snext0 \sqformat \spriority0 Normal;}{\*\cs10 \additive \ssemihidden \sunhideused \spriority1 Default Paragraph Font;}}
{\*\rsidtbl \rsid1079340}{\*\generator Microsoft Word 16.0;}{\info{\title Proposta}{\author Ana}{\creatim\yr2024\mo3\dy5\hr10\min2}}
{\*\xmlnstbl {\xmlns1 http://schemas.microsoft.com/office/word/2003/wordml}}
\paperw11906\paperh16838\margl1701\margr1701\margt1417\margb1417\gutter0\ltrsect
\sectd \ltrsect\linex0\headery708\footery708\colsx708\endnhere\sectlinegrid360\sectdefaultcl\sftnbj
{\header \ltrpar \pard\plain \ltrpar\ql \rtlch\fcs1 \af31507 \ltrch\fcs0 \f1\fs18 Cabe\'e7alho da p\'e1gina\par}
\pard\plain \ltrpar\qr \li0\ri0\sa160\sl259\slmult1\widctlpar\wrapdefault\rin0\lin0\itap0 \rtlch\fcs1 \af31507\afs22\alang1025 \ltrch\fcs0 \f1\fs24\lang1046\langfe1033\cgrid {\rtlch\fcs1 \af31507 \ltrch\fcs0 \b\insrsid1079340 T\'f3quio: }{\rtlch\fcs1 \af31507 \ltrch\fcs0 \insrsid1079340 \uc2\u26481\'96\'8c\u20140\'8b\'9e \u-10179\'3f\'3f\u-8704\'3f\'3f}
{\rtlch\fcs1 \af31507 \ltrch\fcs0 \ul\insrsid1079340 sub\ulnone linhado}\par
\pard\plain \ltrpar\qj \f1\fs24 Veja {\field{\*\fldinst {\rtlch\fcs1 \af31507 \ltrch\fcs0 \insrsid1079340  HYPERLINK "https://exemplo.com.br/proposta?id=7" }{\rtlch\fcs1 \af31507 \ltrch\fcs0 \insrsid1079340 {\*\datafield 00d0c9ea79f9bace118c8200aa004ba90b0200000017000000}}}{\fldrslt {\rtlch\fcs1 \af31507 \ltrch\fcs0 \cs15\ul\cf2\insrsid1079340 a proposta}}}\sectd \ltrsect\linex0\endnhere\sectlinegrid360\sectdefaultcl\sftnbj {\rtlch\fcs1 \af31507 \ltrch\fcs0 \insrsid1079340 \ldblquote ok\rdblquote\par }}
)";

const QByteArray kAmostraLibreOffice = R"({\rtf1\ansi\deff3\adeflang1025
{\fonttbl{\f0\froman\fprq2\fcharset0 Times New Roman;}{\f1\froman\fprq2\fcharset2 Symbol;}{\f2\fswiss\fprq2\fcharset0 Arial;}{\f3\froman\fprq2\fcharset0 Liberation Serif{\*\falt Times New Roman};}{\f4\fswiss\fprq2\fcharset0 Liberation Sans{\*\falt Arial};}}
{\colortbl;\red0\green0\blue0;\red0\green0\blue128;\red201\green33\blue30;}
{\stylesheet{\s0\snext0\dbch\af5\langfe2052\dbch\af6\afs24\alang1081\loch\f3\fs24\lang1046 Normal;}
{\*\cs15\snext15\cf2\ul\ulc0\langfe255\alang255\lang255 Internet Link;}}
{\*\generator LibreOffice/7.4.7.2$Linux_X86_64 LibreOffice_project/40$Build-2}{\info{\creatim\yr2024\mo1\dy1\hr9\min0}{\revtim\yr2024\mo1\dy1\hr9\min5}}{\*\userprops}\deftab709
\hyphauto1\viewscale100
{\*\pgdsctbl
{\pgdsc0\pgdscuse451\pgwsxn11906\pghsxn16838\marglsxn1134\margrsxn1134\pgdscnxt0 Default Page Style;}}
\formshade{\*\pgdscno0}\paperh16838\paperw11906\margl1134\margr1134\sectd\sbknone\pgndec\sftnnar\saftnnrlc\sectunlocked1\ftnbj\ftnstart1\ftnrstcont\ftnnar\aenddoc\aftnrstcont\aftnstart1\aftnnrlc
{\*\ftnsep\chftnsep}\pgndec\pard\plain \s0\qc\widctlpar\hyphpar0\ltrpar\cf0\dbch\af5\langfe2052\dbch\af6\afs24\alang1081\loch\f3\fs24\lang1046{\b\fs32\rtlch \ab\afs32 \ltrch\loch
Relat\u243\'f3rio}
\par \pard\plain \s0\ql\widctlpar\hyphpar0\ltrpar\cf0\dbch\af5\langfe2052\dbch\af6\afs24\alang1081\loch\f3\fs24\lang1046{\rtlch \ltrch\loch
Texto }{\cf3\strike\rtlch \ltrch\loch
riscado}{\rtlch \ltrch\loch
 e }{\field{\*\fldinst HYPERLINK "mailto:ana@exemplo.com.br" }{\fldrslt {\rtlch \ltrch\loch
e-mail}}}
\par }
)";

} // namespace

// Each row is a document the editor can produce. Rows cover each attribute alone and all together,
// characters inside and outside code page 1252, surrogate pairs, tab, line separator, non-breaking
// space, alignments, empty paragraphs, and links whose runs differ in format or target.
void TstRtf::idaEVolta_data()
{
    QTest::addColumn<DocumentoTeste>("documento");

    const Qt::Alignment esquerda = Qt::AlignLeft;
    // Nothing is inserted, so both sides describe one empty left-aligned block, "l".
    QTest::newRow("documento vazio") << DocumentoTeste();
    QTest::newRow("texto sem formato") << DocumentoTeste{{esquerda, {{"Ligar para o cliente", {}}}}};
    QTest::newRow("fonte") << DocumentoTeste{{esquerda, {{"Arial", fonte("Arial")}}}};
    QTest::newRow("tamanho") << DocumentoTeste{{esquerda, {{"grande", tamanho(14)}}}};
    QTest::newRow("meio ponto") << DocumentoTeste{{esquerda, {{"dez e meio", tamanho(10.5)}}}};
    QTest::newRow("negrito") << DocumentoTeste{{esquerda, {{"forte", negrito()}}}};
    QTest::newRow("itálico") << DocumentoTeste{{esquerda, {{"inclinado", italico()}}}};
    QTest::newRow("sublinhado") << DocumentoTeste{{esquerda, {{"grifado", sublinhado()}}}};
    QTest::newRow("riscado") << DocumentoTeste{{esquerda, {{"cortado", riscado()}}}};
    QTest::newRow("cor") << DocumentoTeste{{esquerda, {{"vermelho", cor(QColor(200, 16, 46))}}}};
    QTest::newRow("tudo junto") << DocumentoTeste{
        {esquerda,
         {{"tudo", unir({fonte("Courier New"), tamanho(12), negrito(), italico(), sublinhado(), riscado(),
                         cor(QColor(0x12, 0x34, 0x56))})}}}};
    QTest::newRow("trechos vizinhos") << DocumentoTeste{
        {esquerda,
         {{"normal ", {}},
          {"123", negrito()},
          {" começa com espaço", unir({italico(), sublinhado()})},
          {"{chaves} e \\barra", cor(Qt::red)},
          {"fim", fonte("Arial")}}}};
    QTest::newRow("várias fontes e cores") << DocumentoTeste{
        {esquerda,
         {{"a", unir({fonte("Arial"), cor(Qt::red)})},
          {"b", unir({fonte("Courier New"), cor(Qt::blue)})},
          {"c", unir({fonte("Arial"), cor(Qt::darkGreen)})},
          {"d", unir({fonte("Georgia"), cor(Qt::red)})}}}};
    QTest::newRow("fonte com nome fora do ASCII")
        << DocumentoTeste{{esquerda, {{"um", fonte(QString::fromUtf8("Fonte Ação"))},
                                      {"dois", fonte(QString::fromUtf8("微软雅黑"))}}}};
    QTest::newRow("ação") << DocumentoTeste{{esquerda, {{QString::fromUtf8("ação"), negrito()}}}};
    QTest::newRow("todos os caracteres do Windows-1252")
        << DocumentoTeste{{esquerda, {{todosOsCaracteresDoWindows1252(), {}}}}};
    QTest::newRow("fora do Windows-1252")
        << DocumentoTeste{{esquerda, {{QString::fromUtf8("東京 Ω ≠ ő"), italico()}}}};
    QTest::newRow("emoji") << DocumentoTeste{{esquerda, {{QString::fromUtf8("ok 😀👍🏽"), tamanho(20)}}}};
    // A tab and U+2028 inside a bold run, then a run that is only a line separator with no format.
    QTest::newRow("tabulação e quebra de linha")
        << DocumentoTeste{{esquerda, {{QStringLiteral("a\tb") + QChar(QChar::LineSeparator) + "c", negrito()},
                                      {QString(QChar(QChar::LineSeparator)), {}}}}};
    QTest::newRow("espaço não separável") << DocumentoTeste{{esquerda, {{QString::fromUtf8("10\u00a0h"), {}}}}};
    QTest::newRow("alinhamentos") << DocumentoTeste{{Qt::AlignLeft, {{"esquerda", {}}}},
                                                    {Qt::AlignHCenter, {{"centro", negrito()}}},
                                                    {Qt::AlignRight, {{"direita", {}}}},
                                                    {Qt::AlignJustify, {{"justificado", {}}}}};
    QTest::newRow("parágrafos vazios") << DocumentoTeste{
        {Qt::AlignRight, {}}, {esquerda, {{"meio", {}}}}, {Qt::AlignHCenter, {}}, {esquerda, {}}};
    QTest::newRow("link") << DocumentoTeste{
        {esquerda,
         {{"Veja ", {}},
          {"o site", unir({link(QString::fromUtf8("https://exemplo.com.br/busca?q=ação&p=1")), sublinhado(),
                           cor(Qt::blue)})},
          {" hoje", {}}}}};
    QTest::newRow("link com aspas e barras")
        << DocumentoTeste{{esquerda, {{"arquivo", link(QStringLiteral("C:\\pasta\\\"x\".txt"))}}}};
    QTest::newRow("link com trechos formatados")
        << DocumentoTeste{{Qt::AlignHCenter,
                           {{"uma ", link("https://a.example/")},
                            {"parte", unir({link("https://a.example/"), negrito()})},
                            {"outro", link("https://b.example/")}}}};
}

void TstRtf::idaEVolta()
{
    QFETCH(DocumentoTeste, documento);
    QTextDocument original;
    montar(documento, &original);
    // Checks montar against the row before the writer is involved.
    QCOMPARE(original.toPlainText(), textoPlanoEsperado(documento));

    const QByteArray rtf = TRtfEscritor::gravar(original);
    // The header must declare ANSI code page 1252 and default font 0. Any output byte of 0x80 or
    // above fails the test, so every non-ASCII character has to be escaped.
    QVERIFY2(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"), rtf.constData());
    QVERIFY2(rtf.contains("{\\fonttbl") && rtf.contains("{\\colortbl"), rtf.constData());
    for (int i = 0; i < rtf.size(); ++i)
        QVERIFY2(static_cast<uchar>(rtf.at(i)) < 0x80, qPrintable(QStringLiteral("byte de 8 bits na posição %1").arg(i)));

    QTextDocument relido;
    TRtfLeitor::ler(rtf, &relido);
    // Formats are compared through descrever, so only the attributes atributos lists must survive
    // the round trip.
    QCOMPARE(descrever(relido), descrever(original));
    // The converter, reading the same bytes, must give the same plain text as the original
    // document.
    QCOMPARE(TConversorRtf::textoPlano(rtf), original.toPlainText());
}

void TstRtf::caracteresGravados_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QByteArray>("gravado");

    QTest::newRow("ç do Windows-1252") << QString::fromUtf8("ç") << QByteArray("\\'e7");
    QTest::newRow("euro do Windows-1252") << QString::fromUtf8("€") << QByteArray("\\'80");
    QTest::newRow("aspas do Windows-1252") << QString::fromUtf8("“") << QByteArray("\\'93");
    QTest::newRow("byte que o Windows-1252 não define") << QString(QChar(0x81)) << QByteArray("\\u129?");
    QTest::newRow("CJK") << QString::fromUtf8("東") << QByteArray("\\u26481?");
    // 0xFF01 = 65281 is above 32767, so it is written as signed 16 bits: 65281 - 65536 = -255.
    QTest::newRow("acima de 32767 com sinal") << QString(QChar(0xFF01)) << QByteArray("\\u-255?");
    // U+1F600 becomes surrogates 0xD83D and 0xDE00, written signed: 55357 - 65536 = -10179 and
    // 56832 - 65536 = -8704.
    QTest::newRow("fora do BMP em par de substitutos") << QString::fromUtf8("😀") << QByteArray("\\u-10179?\\u-8704?");
    QTest::newRow("barra") << QStringLiteral("a\\b") << QByteArray("a\\\\b");
    QTest::newRow("chaves") << QStringLiteral("{x}") << QByteArray("\\{x\\}");
    // The space after \tab is its delimiter, so b follows directly.
    QTest::newRow("tabulação") << QStringLiteral("a\tb") << QByteArray("a\\tab b");
    QTest::newRow("quebra de linha") << QStringLiteral("a") + QChar(QChar::LineSeparator) + "b"
                                     << QByteArray("a\\line b");
}

void TstRtf::caracteresGravados()
{
    QFETCH(QString, texto);
    QFETCH(QByteArray, gravado);
    QTextDocument documento;
    // The text is inserted unformatted and the check uses contains(), so only the escape is
    // tested, not the header or the tables.
    QTextCursor(&documento).insertText(texto);
    const QByteArray rtf = TRtfEscritor::gravar(documento);
    QVERIFY2(rtf.contains(gravado), rtf.constData());
}

void TstRtf::rtfDeFora_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QStringList>("esperado");

    // \fs22 is 11 points. \cf1 selects the first color after the table's leading empty entry, and
    // nested groups combine italic with bold.
    QTest::newRow("WordPad") << kAmostraWordPad
                             << QStringList{QString::fromUtf8("c [Ligação com o cliente]{Calibri,11,b,#ff0000}"),
                                            QString::fromUtf8("l [Valor: € 1.500,00 ]{Calibri,11}[em ]{Calibri,11,i}"
                                                              "[duas]{Calibri,11,b,i}[ parcelas]{Calibri,11,i}"),
                                            QString::fromUtf8("l [Próximo passo:\tenviar proposta\u2028até sexta]"
                                                              "{Arial,11,#004dbb}")};
    QTest::newRow("Word") << kAmostraWord
                          << QStringList{QString::fromUtf8("r [Tóquio: ]{Arial,12,b}[東京 😀]{Arial,12}[sub]{Arial,12,u}"
                                                           "[linhado]{Arial,12}"),
                                         QString::fromUtf8("j [Veja ]{Arial,12}[a proposta]{Arial,12,u,#0000ff,"
                                                           "href=https://exemplo.com.br/proposta?id=7}[“ok”]{Arial,12}")};
    QTest::newRow("LibreOffice")
        << kAmostraLibreOffice
        << QStringList{QString::fromUtf8("c [Relatório]{Liberation Serif,16,b}"),
                       QString::fromUtf8("l [Texto ]{Liberation Serif,12}[riscado]{Liberation Serif,12,s,#c9211e}"
                                         "[ e ]{Liberation Serif,12}[e-mail]{Liberation Serif,12,"
                                         "href=mailto:ana@exemplo.com.br}")};
    // A font table without inner groups separates entries with ';'. \cf0 adds no color.
    QTest::newRow("TextEdit, tabela de fontes sem grupos")
        << QByteArray(R"({\rtf1\ansi\ansicpg1252\cocoartf2639
{\fonttbl\f0\fswiss\fcharset0 Helvetica;\f1\fnil\fcharset0 Menlo-Regular;}
{\colortbl;\red255\green255\blue255;}
{\*\expandedcolortbl;;}
\pard\tx560\pardirnatural\partightenfactor0

\f0\fs24 \cf0 Ol\'e1 
\f1 mundo}
)")
        << QStringList{QString::fromUtf8("l [Olá ]{Helvetica,12}[mundo]{Menlo-Regular,12}")};
    // Closing a group restores the state from when it opened: 'e' loses only the underline, 'f'
    // regains no color, and 'g' returns to Arial. \b0 ends bold only inside its group, so 'h' and
    // 'i' merge. \qc, read after 'i', still centers the whole paragraph.
    QTest::newRow("grupos aninhados devolvem o estado")
        << QByteArray(R"({\rtf1\ansi{\fonttbl{\f0 Arial;}{\f1 Courier New;}}{\colortbl;\red0\green128\blue0;})"
                      R"(\f0\fs20 a{\b b{\i\f1 c{\ul\cf1 d\ul0 e}f}g\b0 h}i\qc\par j})")
        << QStringList{QStringLiteral("c [a]{Arial,10}[b]{Arial,10,b}[c]{Courier New,10,b,i}"
                                      "[d]{Courier New,10,b,i,u,#008000}[e]{Courier New,10,b,i,#008000}"
                                      "[f]{Courier New,10,b,i}[g]{Arial,10,b}[hi]{Arial,10}"),
                       QStringLiteral("c [j]{Arial,10}")};
    // \plain resets the character format to the \deff font, Arial. \pard resets the alignment to
    // left. \cf1 with no color table adds no color.
    QTest::newRow("plain e pard zeram a formatação")
        << QByteArray(R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Courier New;}}\deff0\qr\f1\b\i\strike\cf1 x\plain y\par\pard z\par})")
        << QStringList{QStringLiteral("r [x]{Courier New,b,i,s}[y]{Arial}"), QStringLiteral("l [z]{Arial}")};
    QTest::newRow("desligar com zero")
        << QByteArray(R"({\rtf1 \b\i\ul\strike a\b0 b\i0 c\ulnone d\strike0 e})")
        << QStringList{QStringLiteral("l [a]{b,i,u,s}[b]{i,u,s}[c]{u,s}[d]{s}[e]")};
    QTest::newRow("\\uc2 e \\uc0") << QByteArray(R"({\rtf1 {\uc2 \u26481\'96\'8cx}{\uc0 \u233 y}\u233?z})")
                                   << QStringList{QString::fromUtf8("l [東xéyéz]")};
    QTest::newRow("página de código 1251") << QByteArray(R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8\'e2\'e5\'f2})")
                                           << QStringList{QString::fromUtf8("l [Привет]")};
    // Consecutive \'hh bytes are decoded together under code page 932, two bytes per character.
    QTest::newRow("página de vários bytes") << QByteArray(R"({\rtf1\ansi\ansicpg932 \'93\'8c\'8b\'9e!})")
                                            << QStringList{QString::fromUtf8("l [東京!]")};
    // An unknown code page number falls back to 1252 for \'hh bytes.
    QTest::newRow("página desconhecida vira 1252")
        << QByteArray(R"({\rtf1\ansi\ansicpg99999 Liga\'e7\'e3o \'80})") << QStringList{QString::fromUtf8("l [Ligação €]")};
    QTest::newRow("campos e links")
        << QByteArray(R"({\rtf1 {\field{\*\fldinst HYPERLINK \\l "capitulo2"}{\fldrslt ver}} )"
                      R"({\field{\*\fldinst PAGE}{\fldrslt 3}} )"
                      R"({\field{\*\fldinst{HYPERLINK "C:\\\\Docs\\\\a \\"b\\".doc" \\o "dica"}}{\fldrslt arquivo}}})")
        << QStringList{QStringLiteral("l [ver]{href=#capitulo2}[ 3 ][arquivo]{href=C:\\Docs\\a \"b\".doc}")};
    // \plain inside the field result clears the underline but not the link.
    QTest::newRow("plain dentro do link mantém o link")
        << QByteArray(R"({\rtf1 {\field{\*\fldinst HYPERLINK "https://a.example/"}{\fldrslt \ul a{\plain\b b}}}})")
        << QStringList{QStringLiteral("l [a]{u,href=https://a.example/}[b]{b,href=https://a.example/}")};
    QTest::newRow("fontes sem ponto e vírgula")
        << QByteArray(R"({\rtf1{\fonttbl{\f0 Arial}{\f1 Courier New}}\f1 x\f0 y})")
        << QStringList{QStringLiteral("l [x]{Courier New}[y]{Arial}")};
    QTest::newRow("símbolos de controle")
        << QByteArray(R"({\rtf1 a\{b\}c\\d\~e\_f\-g\emdash h})")
        << QStringList{QString::fromUtf8("l [a{b}c\\d\u00a0e\u2011fg—h]")};
    // Without the RTF signature the bytes are read as UTF-8 text, and CR LF splits paragraphs.
    QTest::newRow("texto UTF-8") << QString::fromUtf8("Reunião às 10h\r\nconfirmada").toUtf8()
                                 << QStringList{QString::fromUtf8("l [Reunião às 10h]"), QStringLiteral("l [confirmada]")};
    // Bytes that are not valid UTF-8 are read as Latin-1.
    QTest::newRow("texto Latin-1") << QByteArray("Reuni\xe3o") << QStringList{QString::fromUtf8("l [Reunião]")};
    // Starting with a brace is not enough; without "{\rtf" the input is plain text.
    QTest::newRow("chaves sem rtf") << QByteArray("{\\b negrito}") << QStringList{QStringLiteral("l [{\\b negrito}]")};
    QTest::newRow("vazio") << QByteArray() << QStringList{QStringLiteral("l")};
    QTest::newRow("só o começo") << QByteArray("{\\rtf") << QStringList{QStringLiteral("l")};
    // Text already read is kept when the input stops early, along with its formatting.
    QTest::newRow("cortado no meio do texto")
        << QByteArray(R"({\rtf1{\fonttbl{\f0 Arial;}}\f0\b abc\par de)")
        << QStringList{QStringLiteral("l [abc]{Arial,b}"), QStringLiteral("l [de]{Arial,b}")};
    QTest::newRow("cortado na tabela de fontes") << QByteArray(R"({\rtf1{\fonttbl{\f0 Ari)") << QStringList{QStringLiteral("l")};
    QTest::newRow("barra sozinha no fim") << QByteArray("{\\rtf1 abc\\") << QStringList{QStringLiteral("l [abc]")};
    QTest::newRow("hexa cortado") << QByteArray(R"({\rtf1 abc\'e)") << QStringList{QStringLiteral("l [abc]")};
    QTest::newRow("\\u cortado") << QByteArray(R"({\rtf1 a\u233)") << QStringList{QString::fromUtf8("l [aé]")};
    // Closing the outermost group ends reading, so "b" and "c" after the extra braces never
    // appear.
    QTest::newRow("chave fechada a mais") << QByteArray(R"({\rtf1 {\b a}}}b}c)") << QStringList{QStringLiteral("l [a]{b}")};
    // Huge parameters do not fail the read: the size is capped, the color components are limited,
    // and \bin with a huge count skips everything after it.
    QTest::newRow("parâmetros enormes")
        << QByteArray(R"({\rtf1{\colortbl;\red99999999999\green-5\blue300;}\fs99999999999 x\cf99999999999 y)"
                      R"(\cf1 z\u99999999999 w\bin99999999999 tudo pulado})")
        << QStringList{QStringLiteral("l [xy]{1638}[z]{1638,#ff00ff}")};
    // 100000 levels is far past the tokenizer's nesting limit. Bold still applies inside, and "
    // depois" after the closes is read without bold.
    const QByteArray fundo = QByteArray("{\\rtf1 ") + QByteArray(100000, '{') + "\\b fundo" + QByteArray(100000, '}');
    QTest::newRow("aninhamento profundo") << fundo + " depois}" << QStringList{QStringLiteral("l [fundo]{b}[ depois]")};
    QTest::newRow("aninhamento profundo sem fechar")
        << QByteArray("{\\rtf1 ") + QByteArray(100000, '{') + "x" << QStringList{QStringLiteral("l [x]")};
}

void TstRtf::rtfDeFora()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(QStringList, esperado);
    // O conteúdo anterior some por inteiro, formatação inclusive.
    QTextDocument documento;
    QTextCursor cursor(&documento);
    QTextBlockFormat centralizado;
    centralizado.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centralizado);
    // If the reader merged instead of replacing, the centering, bold, red or Georgia of this text
    // would still show in the description.
    cursor.insertText(QStringLiteral("anterior"), unir({negrito(), cor(Qt::red), fonte("Georgia")}));

    TRtfLeitor::ler(conteudo, &documento);
    QCOMPARE(descrever(documento), esperado);
}

void TstRtf::textoIgualAoDoConversor_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::newRow("WordPad") << kAmostraWordPad;
    QTest::newRow("Word") << kAmostraWord;
    QTest::newRow("LibreOffice") << kAmostraLibreOffice;
}

// A listagem e a pesquisa mostram o mesmo texto que o editor.
void TstRtf::textoIgualAoDoConversor()
{
    QFETCH(QByteArray, conteudo);
    QTextDocument documento;
    TRtfLeitor::ler(conteudo, &documento);
    QCOMPARE(documento.toPlainText(), TConversorRtf::textoPlano(conteudo));
}

void TstRtf::truncamentoEmQualquerPonto_data()
{
    // Uses the same three samples.
    textoIgualAoDoConversor_data();
}

// Cortado em qualquer byte, o texto lido é o começo do texto inteiro; só o último
// caractere pode diferir (um \u26481 cortado em \u264 é outro caractere).
void TstRtf::truncamentoEmQualquerPonto()
{
    QFETCH(QByteArray, conteudo);
    QTextDocument documento;
    TRtfLeitor::ler(conteudo, &documento);
    const QString inteiro = documento.toPlainText();
    // Starts at the length of "{\rtf". Shorter prefixes lack the signature and would be read as
    // plain text, like the "chaves sem rtf" row, so they would not be a prefix of the full text.
    for (int tamanho = qstrlen("{\\rtf"); tamanho < conteudo.size(); ++tamanho) {
        // The same document is reused. Each read replaces its content entirely, as rtfDeFora
        // checks.
        TRtfLeitor::ler(conteudo.left(tamanho), &documento);
        const QString lido = documento.toPlainText();
        // The last character is dropped before comparing, unless the text is empty.
        QVERIFY2(inteiro.startsWith(lido.chopped(std::min<qsizetype>(1, lido.size()))),
                 qPrintable(QStringLiteral("cortado em %1: %2").arg(tamanho).arg(lido)));
    }
}

QTEST_MAIN(TstRtf)
#include "tst_rtf.moc"
