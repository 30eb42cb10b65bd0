/*
 * Tests TCores conversions between colour names, TColor numbers, their text form and QColor.
 * TColor keeps red in the low byte (clRed is 0x0000FF). System colours set the high byte to 0xFF
 * and put the colour index below it. The text form is a known name or '$' followed by eight
 * upper-case hex digits. Parsing accepts names in any case, $hex, 0x hex and signed decimal;
 * corDoTexto turns a failed parse into clNone, and paraQColor resolves system colours through the
 * application palette.
 */
#include "util/TCores.h"

#include <QGuiApplication>
#include <QPalette>
#include <QtTest>

class TstCores : public QObject {
    Q_OBJECT

private slots:
    void nomesEValores_data();
    void nomesEValores();
    void corParaTexto_data();
    void corParaTexto();
    void textoParaCor_data();
    void textoParaCor();
    void textoGravadoDeVolta_data();
    void textoGravadoDeVolta();
    void paraQColor_data();
    void paraQColor();
    void deQColor();
};

void TstCores::nomesEValores_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<quint32>("valor");
    // The colours are in blue-green-red order, so clBlue is 0xFF0000. clNone and clDefault lie
    // outside the 24-bit RGB range.
    const QList<QPair<const char*, quint32>> cores = {
        {"clBlack", 0x000000},       {"clMaroon", 0x000080},   {"clGreen", 0x008000},
        {"clOlive", 0x008080},       {"clNavy", 0x800000},     {"clPurple", 0x800080},
        {"clTeal", 0x808000},        {"clGray", 0x808080},     {"clSilver", 0xC0C0C0},
        {"clRed", 0x0000FF},         {"clLime", 0x00FF00},     {"clYellow", 0x00FFFF},
        {"clBlue", 0xFF0000},        {"clFuchsia", 0xFF00FF},  {"clAqua", 0xFFFF00},
        {"clWhite", 0xFFFFFF},       {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
        {"clCream", 0xF0FBFF},       {"clMedGray", 0xA4A0A0},  {"clNone", 0x1FFFFFFF},
        {"clDefault", 0x20000000}};
    // Each row is checked both ways: name to value at the parse, and value back to the same name.
    for (const auto& cor : cores)
        QTest::newRow(cor.first) << QString::fromLatin1(cor.first) << cor.second;

    // Cores do sistema: índice da cor do Windows com o byte alto ligado (o 25 não existe).
    const char* const sistema[] = {
        "clScrollBar", "clBackground", "clActiveCaption", "clInactiveCaption", "clMenu", "clWindow",
        "clWindowFrame", "clMenuText", "clWindowText", "clCaptionText", "clActiveBorder",
        "clInactiveBorder", "clAppWorkSpace", "clHighlight", "clHighlightText", "clBtnFace",
        "clBtnShadow", "clGrayText", "clBtnText", "clInactiveCaptionText", "clBtnHighlight",
        "cl3DDkShadow", "cl3DLight", "clInfoText", "clInfoBk", nullptr, "clHotLight",
        "clGradientActiveCaption", "clGradientInactiveCaption", "clMenuHighlight", "clMenuBar"};
    // The value comes from the position in the array, and the nullptr at 25 keeps the later names
    // aligned: clHotLight at 26 becomes 0xFF00001A.
    for (quint32 indice = 0; indice < std::size(sistema); ++indice)
        if (sistema[indice])
            QTest::newRow(sistema[indice]) << QString::fromLatin1(sistema[indice]) << (0xFF000000u | indice);
}

void TstCores::nomesEValores()
{
    QFETCH(QString, nome);
    QFETCH(quint32, valor);
    TColor cor = 0;
    QVERIFY(TCores::textoParaCor(nome, cor));
    QCOMPARE(static_cast<quint32>(cor), valor);
    QCOMPARE(TCores::corParaTexto(static_cast<TColor>(valor)), nome);
}

void TstCores::corParaTexto_data()
{
    QTest::addColumn<TColor>("cor");
    QTest::addColumn<QString>("texto");
    QTest::newRow("clRed") << TCores::clRed << "clRed";
    // 0x80FF80 is R=0x80, G=0xFF, B=0x80. With no name for it, the text is '$' plus eight hex
    // digits padded with zeros.
    QTest::newRow("RGB 128,255,128") << TColor(0x80FF80) << "$0080FF80";
    QTest::newRow("hexadecimal maiúsculo") << TColor(0xABCDEF) << "$00ABCDEF";
    QTest::newRow("clMoneyGreen") << TCores::clMoneyGreen << "clMoneyGreen";
    QTest::newRow("clNone") << TCores::clNone << "clNone";
    QTest::newRow("clBtnFace") << TCores::clBtnFace << "clBtnFace";
    // System index 25 has no name, so it falls back to hex with the high byte 0xFF shown.
    QTest::newRow("cor do sistema sem nome") << TColor(TCores::clSystemColor | 25) << "$FF000019";
}

void TstCores::corParaTexto()
{
    QFETCH(TColor, cor);
    QFETCH(QString, texto);
    QCOMPARE(TCores::corParaTexto(cor), texto);
}

void TstCores::textoParaCor_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("ehCor");
    QTest::addColumn<TColor>("cor");
    QTest::newRow("nome") << "clRed" << true << TCores::clRed;
    QTest::newRow("nome em maiúsculas") << "CLRED" << true << TCores::clRed;
    QTest::newRow("nome em minúsculas") << "clbtnface" << true << TCores::clBtnFace;
    QTest::newRow("$hexa") << "$0080FF80" << true << TColor(0x80FF80);
    QTest::newRow("$hexa minúsculo curto") << "$ff" << true << TColor(0xFF);
    QTest::newRow("0x") << "0x0000FF" << true << TCores::clRed;
    // 0xFF00000F is system index 15, the same value as clBtnFace.
    QTest::newRow("$hexa de 32 bits") << "$FF00000F" << true << TCores::clBtnFace;
    // 8454016 = 128·65536 + 255·256 + 128 = 0x80FF80.
    QTest::newRow("decimal") << "8454016" << true << TColor(0x80FF80);
    // -16777201 read as 32 bits is 4278190095 = 0xFF00000F, which is clBtnFace again.
    QTest::newRow("decimal negativo") << "-16777201" << true << TCores::clBtnFace;
    // A leading blank is accepted, but a trailing blank (the "255 " row) is rejected.
    QTest::newRow("branco à esquerda") << " 255" << true << TCores::clRed;
    QTest::newRow("palavra") << "xyz" << false << TColor(0);
    QTest::newRow("vazio") << "" << false << TColor(0);
    QTest::newRow("só o cifrão") << "$" << false << TColor(0);
    QTest::newRow("nome com sobra") << "clRedx" << false << TColor(0);
    QTest::newRow("decimal com letra") << "12a" << false << TColor(0);
    QTest::newRow("branco à direita") << "255 " << false << TColor(0);
    // Decimal 4294967295 is rejected, so a value with the high bit set can only be given in
    // decimal as a negative number, as -16777201 above.
    QTest::newRow("decimal acima de 32 bits") << "4294967295" << false << TColor(0);
    QTest::newRow("hexa acima de 32 bits") << "$100000000" << false << TColor(0);
}

void TstCores::textoParaCor()
{
    QFETCH(QString, texto);
    QFETCH(bool, ehCor);
    QFETCH(TColor, cor);
    // lida starts as clWhite, which shows that a failed parse leaves the output unchanged.
    TColor lida = TCores::clWhite;
    QCOMPARE(TCores::textoParaCor(texto, lida), ehCor);
    QCOMPARE(lida, ehCor ? cor : TCores::clWhite);
    QCOMPARE(TCores::corDoTexto(texto), ehCor ? cor : TCores::clNone);
}

// O texto lido da base e gravado de volta, como fazem os tipos com cor.
void TstCores::textoGravadoDeVolta_data()
{
    QTest::addColumn<QString>("lido");
    QTest::addColumn<QString>("gravado");
    QTest::newRow("clRed") << "clRed" << "clRed";
    QTest::newRow("xyz") << "xyz" << "clNone";
    QTest::newRow("vazio") << "" << "clNone";
    QTest::newRow("nome em minúsculas") << "clmoneygreen" << "clMoneyGreen";
    QTest::newRow("hexa sem nome") << "$0080FF80" << "$0080FF80";
    // A hex value that has a name is written back as the name, and any text that fails to parse is
    // written back as clNone.
    QTest::newRow("hexa com nome") << "$000000FF" << "clRed";
    QTest::newRow("cor do sistema") << "clBtnFace" << "clBtnFace";
}

void TstCores::textoGravadoDeVolta()
{
    QFETCH(QString, lido);
    QFETCH(QString, gravado);
    QCOMPARE(TCores::corParaTexto(TCores::corDoTexto(lido)), gravado);
}

void TstCores::paraQColor_data()
{
    // The expected system colours are read from the Active group of the application palette; each
    // TCores system colour maps to one palette role.
    const QPalette paleta = QGuiApplication::palette();
    QTest::addColumn<TColor>("cor");
    QTest::addColumn<QColor>("esperada");
    QTest::newRow("clRed") << TCores::clRed << QColor(255, 0, 0);
    QTest::newRow("clBlue") << TCores::clBlue << QColor(0, 0, 255);
    QTest::newRow("RGB 128,255,128") << TColor(0x80FF80) << QColor(128, 255, 128);
    // clNone, clDefault and an unknown system index all give an invalid QColor.
    QTest::newRow("clNone") << TCores::clNone << QColor();
    QTest::newRow("clDefault") << TCores::clDefault << QColor();
    QTest::newRow("clBtnFace") << TCores::clBtnFace << paleta.color(QPalette::Active, QPalette::Button);
    QTest::newRow("clWindow") << TCores::clWindow << paleta.color(QPalette::Active, QPalette::Base);
    QTest::newRow("clHighlight") << TCores::clHighlight << paleta.color(QPalette::Active, QPalette::Highlight);
    QTest::newRow("clInfoBk") << TCores::clInfoBk << paleta.color(QPalette::Active, QPalette::ToolTipBase);
    QTest::newRow("índice de sistema inexistente") << TColor(TCores::clSystemColor | 25) << QColor();
}

void TstCores::paraQColor()
{
    QFETCH(TColor, cor);
    QFETCH(QColor, esperada);
    QCOMPARE(TCores::paraQColor(cor), esperada);
}

void TstCores::deQColor()
{
    QCOMPARE(TCores::deQColor(QColor(128, 255, 128)), TColor(0x80FF80));
    QCOMPARE(TCores::deQColor(QColor(255, 0, 0)), TCores::clRed);
    // An invalid QColor maps back to clNone, and a valid RGB colour survives the round trip on the
    // last line.
    QCOMPARE(TCores::deQColor(QColor()), TCores::clNone);
    const QColor cor(12, 34, 56);
    QCOMPARE(TCores::paraQColor(TCores::deQColor(cor)), cor);
}

// QTEST_MAIN creates a GUI application, which the palette lookups need.
QTEST_MAIN(TstCores)
#include "tst_cores.moc"
