/*
 * Checks that TAlturaHtml's fast height for simple list HTML always matches the height of the
 * fully laid-out TDocumentoCelula. alturaDoDocumento is the reference: it lays out the whole
 * document with word wrap at the given width. When the fast path cannot be sure, it must return an
 * empty optional instead of a wrong number. The tests cover plain lists, inputs it must refuse, a
 * sweep of widths around the point where lines wrap, and a font change.
 */
#include "browse/TAlturaHtml.h"
#include "browse/TDocumentoCelula.h"

#include <QApplication>
#include <QTest>
#include <QTextOption>
#include <cmath>

namespace {

// A altura que a célula teria pintada: o documento inteiro, quebrando por palavra.
int alturaDoDocumento(const QString& html, const QFont& fonte, int largura)
{
    auto doc = TDocumentoCelula::novo(html, fonte, Qt::AlignLeft);
    QTextOption opcao = doc->defaultTextOption();
    opcao.setWrapMode(QTextOption::WordWrap);
    doc->setDefaultTextOption(opcao);
    doc->setTextWidth(largura);
    // Rounds up so a fractional layout height such as 37.2 becomes 38 and the cell is never too
    // short.
    return static_cast<int>(std::ceil(doc->size().height()));
}

// Two items, one with bold text, long enough that narrow widths force a wrap.
const QString kTelefones = QStringLiteral(
    "<UL><LI>11987654321(Celular-Vivo)<b> whatsapp </b><LI>1134567890(Comercial-Claro)</UL>");

} // namespace

class TstAlturaHtml : public QObject {
    Q_OBJECT
private slots:
    void listasSimplesMedemComoODocumento_data();
    void listasSimplesMedemComoODocumento();
    void semRespostaQuandoNaoESimples_data();
    void semRespostaQuandoNaoESimples();
    void nuncaDiferenteDoDocumentoPertoDaQuebra();
    void trocaDeFonteMedeDeNovo();
};

void TstAlturaHtml::listasSimplesMedemComoODocumento_data()
{
    QTest::addColumn<QString>("html");
    QTest::newRow("um item") << "<UL><LI>1198765432(Celular-Tim)</UL>";
    QTest::newRow("telefones com negrito") << kTelefones;
    QTest::newRow("cinco itens") << "<UL>" + QString("<LI>www.exemplo.com.br(Site - loja)").repeated(5) + "</UL>";
    QTest::newRow("acentos e entidades")
        << "<UL><LI>São Paulo &amp; Região(Ação - observação)<LI>&lt;x&gt;(E-mail)</UL>";
    QTest::newRow("texto sem lista") << "Ligar depois das 14h";
    QTest::newRow("maiúsculas e espaços") << "<ul>\n <li> a </li>\n <li>b</li>\n</ul>";
}

void TstAlturaHtml::listasSimplesMedemComoODocumento()
{
    QFETCH(QString, html);
    const QFont fonte = QApplication::font();
    TAlturaHtml alturas(fonte);
    // Each width must get an answer and match the document. The three widths are wide enough that
    // no item in these rows wraps.
    for (const int largura : {400, 700, 1200}) {
        const auto rapida = alturas.altura(html, largura);
        QVERIFY2(rapida.has_value(), qPrintable(QString::number(largura)));
        QCOMPARE(*rapida, alturaDoDocumento(html, fonte, largura));
    }
}

void TstAlturaHtml::semRespostaQuandoNaoESimples_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("largura");
    // Thirty repeated numbers at 300 px cannot fit on one line, so the item wraps and no fast
    // answer is expected.
    QTest::newRow("item que quebra") << "<UL><LI>" + QString("11987654321 ").repeated(30) + "</UL>" << 300;
    QTest::newRow("outra marca") << "<font size=\"12\">Ana</font>" << 700;
    QTest::newRow("quebra de linha") << "linha<br>outra" << 700;
    QTest::newRow("marca aberta") << "<UL><LI>texto<b" << 700;
    // Ideograms and emoji are in the refused set alongside the markup cases above, so these rows
    // also expect no fast answer.
    QTest::newRow("ideogramas") << QString::fromUtf8("<UL><LI>\u6F22\u5B57(Celular)</UL>") << 700;
    QTest::newRow("emoji") << QString::fromUtf8("<UL><LI>Loja \U0001F600(Site)</UL>") << 700;
}

void TstAlturaHtml::semRespostaQuandoNaoESimples()
{
    QFETCH(QString, html);
    QFETCH(int, largura);
    TAlturaHtml alturas(QApplication::font());
    QVERIFY(!alturas.altura(html, largura).has_value());
}

// Na faixa de larguras em que o item passa a caber numa linha, a resposta
// rápida, quando vem, é sempre a do documento.
void TstAlturaHtml::nuncaDiferenteDoDocumentoPertoDaQuebra()
{
    const QFont fonte = QApplication::font();
    TAlturaHtml alturas(fonte);
    int respondidas = 0;
    // Goes one pixel at a time from 120 to 520 px. Any width may be refused, but every answer
    // given must equal the document height.
    for (int largura = 120; largura <= 520; ++largura) {
        const auto rapida = alturas.altura(kTelefones, largura);
        if (!rapida)
            continue;
        ++respondidas;
        QCOMPARE(*rapida, alturaDoDocumento(kTelefones, fonte, largura));
    }
    // Requiring more than 50 answers keeps the test from passing just because the fast path
    // refused every width; at 120 px the text wraps, so it must refuse.
    QVERIFY2(respondidas > 50, qPrintable(QString::number(respondidas)));
    QVERIFY(!alturas.altura(kTelefones, 120).has_value());
}

void TstAlturaHtml::trocaDeFonteMedeDeNovo()
{
    QFont pequena = QApplication::font();
    pequena.setPointSize(8);
    QFont grande = pequena;
    grande.setPointSize(20);
    TAlturaHtml alturas(pequena);
    const auto antes = alturas.altura(kTelefones, 900);
    // After setFonte, the same HTML and width must be measured with the new font, not taken from
    // the earlier result.
    alturas.setFonte(grande);
    const auto depois = alturas.altura(kTelefones, 900);
    QVERIFY(antes && depois);
    QCOMPARE(*depois, alturaDoDocumento(kTelefones, grande, 900));
    QVERIFY(*depois > *antes);
}

QTEST_MAIN(TstAlturaHtml)
#include "tst_altura_html.moc"
