#include "util/TLexicoRtf.h"

#include <QtTest>

namespace {

// Anota cada ficha como texto: "{", "}", "\nomeN", "\nome=U+hhhh", "s:c", "b:bytes".
class Anotador : public TLexicoRtf::Receptor {
public:
    // Tokens are appended in callback order, so a test fails if the tokenizer emits the same
    // tokens in a different order.
    QStringList fichas;

    void abrirGrupo() override { fichas << QStringLiteral("{"); }
    void fecharGrupo() override { fichas << QStringLiteral("}"); }
    void receberPalavra(const TLexicoRtf::Palavra& palavra) override
    {
        // The parameter is added only when temParametro is set, so "\b" and "\b0" produce
        // different tokens.
        QString ficha = QLatin1Char('\\') + QString::fromLatin1(palavra.nome);
        if (palavra.temParametro)
            ficha += QString::number(palavra.parametro);
        if (palavra.unicode)
            ficha += QStringLiteral("=U+%1").arg(palavra.unicode->unicode(), 4, 16, QLatin1Char('0'));
        fichas << ficha;
    }
    void receberSimbolo(char simbolo) override { fichas << QStringLiteral("s:") + QLatin1Char(simbolo); }
    void receberBytes(QByteArrayView bytes) override
    {
        // Each run of bytes becomes one hex token, so the tests can see where the tokenizer splits
        // text: "b:6162" is one run, while "b:61","b:62" is two.
        fichas << QStringLiteral("b:") + QString::fromLatin1(bytes.toByteArray().toHex());
    }
};

// A fresh Anotador is created per call, so no tokens carry over between rows.
QStringList fichas(const QByteArray& rtf)
{
    Anotador anotador;
    TLexicoRtf::percorrer(rtf, anotador);
    return anotador.fichas;
}

} // namespace

class TstLexicoRtf : public QObject {
    Q_OBJECT

private slots:
    void fichas_data();
    void fichas();
    void aninhamentoLimitado();
};

void TstLexicoRtf::fichas_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("esperado");

    QTest::newRow("palavra, parâmetro e espaço delimitador")
        << QByteArray("{\\rtf1\\fs-22  a}") << QStringList{"{", "\\rtf1", "\\fs-22", "b:2061"};
    // Overflowing parameters are clamped: the positive one becomes 2147483647 and the negative one
    // becomes -2147483647, not the int minimum.
    QTest::newRow("parâmetro enorme fica no maior int")
        << QByteArray("{\\fs99999999999999999999999 \\li-99999999999999999999 }")
        << QStringList{"{", "\\fs2147483647", "\\li-2147483647"};
    QTest::newRow("hífen sem dígito não é sinal") << QByteArray("{\\b-x}") << QStringList{"{", "\\b", "b:2d78"};
    // The CR LF is not reported as text, but it ends the current run, which splits "ab" and "cd"
    // into two tokens.
    QTest::newRow("quebras do arquivo separam os bytes")
        << QByteArray("{ab\r\ncd}") << QStringList{"{", "b:6162", "b:6364"};
    QTest::newRow("\\'hh vira um byte") << QByteArray("{a\\'E9b}") << QStringList{"{", "b:61", "b:e9", "b:62"};
    // "\'4x" has only one hex digit, so the escape is dropped and the 'x' joins the following 'b'
    // in the run "7862".
    QTest::newRow("\\'h cortado some") << QByteArray("{a\\'4xb}") << QStringList{"{", "b:61", "b:7862"};
    // After the space delimiter, \bin3 skips the three bytes "{}\", braces included, so no group
    // tokens appear. \bin itself is not reported either.
    QTest::newRow("\\bin pula os bytes") << QByteArray("{\\bin3 {}\\x}") << QStringList{"{", "b:78"};
    QTest::newRow("\\u com o alternativo pulado")
        << QByteArray("{\\u233?x}") << QStringList{"{", "\\u233=U+00e9", "b:78"};
    // A negative value wraps to 16 bits: -4064 + 65536 = 61472 = 0xF020. A value of 70000 does not
    // fit, so no character is attached.
    QTest::newRow("\\u negativo e fora de 16 bits")
        << QByteArray("{\\u-4064?\\u70000?}") << QStringList{"{", "\\u-4064=U+f020", "\\u70000"};
    QTest::newRow("alternativo pode ser palavra, símbolo ou \\'hh")
        << QByteArray("{\\uc3\\u233\\b\\~\\'e9x}") << QStringList{"{", "\\uc3", "\\u233=U+00e9", "b:78"};
    // The \* is reported as a symbol without using up the skip count, so the single skipped unit
    // is \x. Its space is the delimiter, so 'y' remains.
    QTest::newRow("\\* não conta como alternativo")
        << QByteArray("{\\u233\\*\\x y}") << QStringList{"{", "\\u233=U+00e9", "s:*", "b:79"};
    QTest::newRow("\\uc vale até o fim do grupo")
        << QByteArray("{{\\uc0\\u233 a}\\u233 ab}") << QStringList{"{", "{", "\\uc0", "\\u233=U+00e9", "b:61", "}",
                                                                    "\\u233=U+00e9", "b:62"};
    // Opening a group stops the skipping, so the 'x' inside the new group is kept.
    QTest::newRow("abrir grupo encerra os alternativos")
        << QByteArray("{\\u233{x}}") << QStringList{"{", "\\u233=U+00e9", "{", "b:78", "}"};
    // Once the outermost group closes, reading stops: its "}" is not emitted, and "b" and "{c}"
    // are never seen.
    QTest::newRow("fechar o grupo de fora é o fim")
        << QByteArray("{a}b{c}") << QStringList{"{", "b:61"};
    QTest::newRow("barra no fim") << QByteArray("{a\\") << QStringList{"{", "b:61"};
    // The escaped brace, the escaped backslash and backslash-newline each arrive as a symbol, not
    // as bytes.
    QTest::newRow("símbolos") << QByteArray("{\\{\\\\\\\n}") << QStringList{"{", "s:{", "s:\\", "s:\n"};
}

void TstLexicoRtf::fichas()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, esperado);
    // The :: selects the namespace function fichas, because the slot being run has the same name.
    QCOMPARE(::fichas(rtf), esperado);
}

// Além do limite, as chaves não viram fichas, mas o documento ainda acaba no grupo de fora.
void TstLexicoRtf::aninhamentoLimitado()
{
    // Worked example with limit L: the input has L+10 opens, then x, then L+9 closes, then "y}z".
    // Only L "{" tokens are emitted. The first 10 closes match the unreported extra opens, and L-1
    // closes are emitted. That leaves the outer group open for y, so the final "}" ends the
    // document and z is dropped.
    const int limite = TLexicoRtf::kProfundidadeMaxima;
    QStringList esperado;
    for (int i = 0; i < limite; ++i)
        esperado << QStringLiteral("{");
    esperado << QStringLiteral("b:78");
    for (int i = 1; i < limite; ++i)
        esperado << QStringLiteral("}");
    esperado << QStringLiteral("b:79");
    QCOMPARE(::fichas(QByteArray(limite + 10, '{') + "x" + QByteArray(limite + 9, '}') + "y}z"), esperado);
}

QTEST_GUILESS_MAIN(TstLexicoRtf)
#include "tst_lexico_rtf.moc"
