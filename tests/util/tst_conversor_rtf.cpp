#include "util/TConversorRtf.h"
#include "util/TUtils.h"

#include <QBuffer>
#include <QtTest>

namespace {

// Como o WordPad grava: tabelas de fontes e cores, gerador, acentos em \'hh,
// euro em \u com caractere alternativo e grupos aninhados.
const QByteArray kDocumentoWordPad =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1046"
    "{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}{\\f1\\fswiss\\fprq2\\fcharset0 Arial;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green77\\blue187;}\r\n"
    "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
    "\\pard\\sa200\\sl276\\slmult1\\cf1\\b\\f0\\fs22\\lang22 Liga\\'e7\\'e3o com o cliente\\cf0\\b0\\par\r\n"
    "Valor: \\u8364? 1.500,00 {\\i em {\\b duas} parcelas}\\par\r\n"
    "\\cf2\\f1 Pr\\'f3ximo passo:\\tab enviar proposta\\line at\\'e9 sexta\\cf0\\f0\\par\r\n"
    "}\r\n";

} // namespace

class TstConversorRtf : public QObject {
    Q_OBJECT

private slots:
    void documentoWordPad();
    void elementosRtf_data();
    void elementosRtf();
    void textoQueNaoERtf_data();
    void textoQueNaoERtf();
    void fluxoNoFimDevolveTudo_data();
    void fluxoNoFimDevolveTudo();
};

void TstConversorRtf::documentoWordPad()
{
    QCOMPARE(TConversorRtf::textoPlano(kDocumentoWordPad),
             QString::fromUtf8("Ligação com o cliente\n"
                               "Valor: € 1.500,00 em duas parcelas\n"
                               "Próximo passo:\tenviar proposta\naté sexta"));
}

void TstConversorRtf::elementosRtf_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("esperado");

    QTest::newRow("literais") << QByteArray("{\\rtf1 a\\{b\\}c\\\\d}") << "a{b}c\\d";
    // The \'hh bytes are decoded with the Windows-1252 code page, so 0x80, 0x93, 0x94 and 0x85
    // give €, “, ” and … rather than Latin-1 control characters.
    QTest::newRow("\\'hh na faixa própria do Windows")
        << QByteArray("{\\rtf1 \\'80 \\'93x\\'94 \\'85}") << QString::fromUtf8("€ “x” …");
    QTest::newRow("\\uc2 pula dois alternativos")
        << QByteArray("{\\rtf1\\uc2 a\\u8364\\'80\\'80b}") << QString::fromUtf8("a€b");
    QTest::newRow("\\uc0 sem alternativo") << QByteArray("{\\rtf1\\uc0 a\\u233 b}") << QString::fromUtf8("aéb");
    QTest::newRow("\\uc vale só dentro do grupo")
        << QByteArray("{\\rtf1 {\\uc0 \\u233}\\u233 ?x}") << QString::fromUtf8("ééx");
    QTest::newRow("\\u negativo") << QByteArray("{\\rtf1 \\u-4064?}") << QString(QChar(0xF020));
    // -10179 gives 0xD83D and -8704 gives 0xDE00. The two halves of the surrogate pair must join
    // into the single character U+1F600.
    QTest::newRow("par de substitutos")
        << QByteArray("{\\rtf1 \\u-10179?\\u-8704?}") << QString::fromUtf8("😀");
    QTest::newRow("alternativo não passa do fim do grupo")
        << QByteArray("{\\rtf1 {\\u233}x}") << QString::fromUtf8("éx");
    // An unknown \* destination is dropped together with all its nested groups, including the {\b
    // oculta} inside it.
    QTest::newRow("destino \\* desconhecido")
        << QByteArray("{\\rtf1 a{\\*\\qualquer coisa {\\b oculta}}b}") << "ab";
    QTest::newRow("info e stylesheet")
        << QByteArray("{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T\\'edtulo}{\\author Ana}}corpo}")
        << "corpo";
    // \bin4 takes the next four raw bytes "{}\x" as data, so the braces inside them neither open
    // nor close a group.
    QTest::newRow("imagem em binário")
        << QByteArray("{\\rtf1 a{\\pict\\bin4 {}\\x}b}") << "ab";
    // Raw CR and LF bytes in the RTF source are ignored, and "par" without a backslash is ordinary
    // text.
    QTest::newRow("quebras de linha do arquivo não contam")
        << QByteArray("{\\rtf1 um\r\ndois\npar}") << "umdoispar";
    // Only one trailing \par is dropped. The next row keeps the empty paragraph, and a final \line
    // is kept as '\n'.
    QTest::newRow("último parágrafo sem quebra") << QByteArray("{\\rtf1 a\\par b\\par}") << "a\nb";
    QTest::newRow("parágrafo vazio no fim fica") << QByteArray("{\\rtf1 a\\par\\par}") << "a\n";
    QTest::newRow("\\line no fim fica") << QByteArray("{\\rtf1 a\\line}") << "a\n";
    // Anything after the brace that closes the document is ignored.
    QTest::newRow("texto depois do documento") << QByteArray("{\\rtf1 a}lixo") << "a";
    // One space after a control word only ends the word and is consumed; the second space is text.
    QTest::newRow("espaço delimita a palavra") << QByteArray("{\\rtf1\\b  dois}") << " dois";
    // A numeric parameter also ends the word, so the 'x' right after 22 is text.
    QTest::newRow("parâmetro delimita a palavra") << QByteArray("{\\rtf1\\fs22x}") << "x";
}

void TstConversorRtf::elementosRtf()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, esperado);
    QCOMPARE(TConversorRtf::textoPlano(rtf), esperado);
}

void TstConversorRtf::textoQueNaoERtf_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("UTF-8") << QString::fromUtf8("Reunião às 10h\nconfirmada").toUtf8()
                           << QString::fromUtf8("Reunião às 10h\nconfirmada");
    // These bytes are not valid UTF-8, so they are read as Latin-1.
    QTest::newRow("Latin-1") << QByteArray("Reuni\xe3o \xe0s 10h") << QString::fromUtf8("Reunião às 10h");
    // Both CRLF and a lone CR become '\n'.
    QTest::newRow("quebras do Windows") << QByteArray("um\r\ndois\rtrês") << "um\ndois\ntrês";
    // A brace without {\rtf is not treated as RTF, and the text comes back exactly as given.
    QTest::newRow("chave sem rtf") << QByteArray("{\\b negrito}") << "{\\b negrito}";
    QTest::newRow("vazio") << QByteArray() << "";
}

void TstConversorRtf::textoQueNaoERtf()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, esperado);
    QCOMPARE(TConversorRtf::textoPlano(conteudo), esperado);
}

void TstConversorRtf::fluxoNoFimDevolveTudo_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("RTF") << kDocumentoWordPad
                         << QString::fromUtf8("Ligação com o cliente\n"
                                              "Valor: € 1.500,00 em duas parcelas\n"
                                              "Próximo passo:\tenviar proposta\naté sexta");
    QTest::newRow("texto") << QString::fromUtf8("Ligar às 9h").toUtf8() << QString::fromUtf8("Ligar às 9h");
}

void TstConversorRtf::fluxoNoFimDevolveTudo()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, esperado);
    QBuffer fluxo;
    QVERIFY(fluxo.open(QIODevice::ReadWrite));
    fluxo.write(conteudo);
    // Writing leaves the buffer's position at the end. The full expected text then shows that
    // StreamToString reads from the start of the device, not from where it is positioned.
    QCOMPARE(fluxo.pos(), qint64(conteudo.size()));
    QCOMPARE(TUtils::StreamToString(fluxo), esperado);
}

QTEST_GUILESS_MAIN(TstConversorRtf)
#include "tst_conversor_rtf.moc"
