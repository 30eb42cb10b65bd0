/*
 * Qt Test cases for TGradeHtml, a table widget whose cells hold HTML. The tests cover plain-text
 * extraction, column merges, row heights fitted to wrapped HTML, ownership of the QObject attached
 * to each row, selection and mouse/key signals, grouping by a header right-click, painted cell
 * markers, theme colours and batched updates through Lote. Most slots build their own grid.
 * ObjetoLinha carries an id so a test can see which object ended up on which row. GradeNaTela puts
 * a shown two-column grid on screen for the pixel and mouse tests. The only state shared between
 * slots is the application theme; the theme test applies it and sets it back to "Sistema" at the
 * end.
 */
#include "browse/TGradeHtml.h"
#include "util/TEstilos.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>

namespace {

// Objeto de linha de teste: guarda um identificador, como os objetos dos navegadores.
class ObjetoLinha : public QObject {
    Q_OBJECT
public:
    // The id is public so idDaLinha can read it straight from the object that the grid hands back.
    explicit ObjetoLinha(QString id) : id(std::move(id)) {}
    QString id;
};

// Returns a unique_ptr<QObject> so the result can go straight into setObjetoLinha, which takes
// ownership; later tests prove this with QPointer going null.
std::unique_ptr<QObject> objeto(const QString& id)
{
    return std::make_unique<ObjetoLinha>(id);
}

// Gives an empty QString when the row has no object, or when its object is not an ObjetoLinha,
// because the typed objetoLinha returns null in both cases.
QString idDaLinha(const TGradeHtml& grade, int linha)
{
    const auto* obj = grade.objetoLinha<ObjetoLinha>(linha);
    return obj ? obj->id : QString();
}

// Grade visível, com duas colunas largas, pronta para pintar e receber mouse.
struct GradeNaTela {
    TGradeHtml grade;
    // Both column widths, 400 + 150 = 550, fit inside the 600-pixel widget, so every cell used for
    // clicks or pixel reads lies inside the viewport.
    GradeNaTela(int linhas = 0)
    {
        grade.resize(600, 400);
        grade.setColunas({"Nome", "Data"});
        grade.setColumnWidth(0, 400);
        grade.setColumnWidth(1, 150);
        grade.setRowCount(linhas);
        grade.show();
        // Waits until the window is actually exposed, so grab() paints real content and synthetic
        // mouse events reach a mapped viewport.
        QVERIFY(QTest::qWaitForWindowExposed(&grade));
    }
    // visualRect is in viewport coordinates, which is what QTest mouse calls on grade.viewport()
    // and the grabbed image both use.
    QPoint centroLinha(int linha, int coluna = 0) const
    {
        return grade.visualRect(grade.model()->index(linha, coluna)).center();
    }
    // Grabs only the viewport, so pixel positions line up with visualRect without any header
    // offset.
    QImage imagem() const { return grade.viewport()->grab().toImage(); }
    // Sends a button-less MouseMove straight to the viewport; this drives hover tracking without
    // moving the real cursor.
    void moverMouse(const QPoint& posicao)
    {
        QMouseEvent movimento(QEvent::MouseMove, posicao, grade.viewport()->mapToGlobal(posicao), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grade.viewport(), &movimento);
    }
};

} // namespace

class TstGradeHtml : public QObject {
    Q_OBJECT
private slots:
    void textoPlano_data();
    void textoPlano();
    void textosPlanosDaGradeInteira();
    void tamanhoDeFonteEmPontos();
    void mesclaCelulas();
    void mesclaSobreviveARemocaoEAoLote();
    void alturaAjustadaCresceComQuebras_data();
    void alturaAjustadaCresceComQuebras();
    void alturaAjustadaSegueLarguraDasColunas();
    void alturasFixaEPadrao();
    void paragrafosSemMargemExtra();
    void objetosDasLinhasSaoLiberados();
    void objetoDeOutroTipoNaoEhDevolvido();
    void selecaoELinhaAtual();
    void cliqueSelecionaLinhaInteira();
    void teclaDeleteEDuploClique();
    void cliqueDireitoNaLinha();
    void agrupaPeloCabecalhoEDesagrupa();
    void limparDesfazAgrupamento();
    void formaInformadaVolta();
    void formaPintadaAntesDoTexto_data();
    void formaPintadaAntesDoTexto();
    void linhaSelecionadaAzulSobMouseDestacada_data();
    void linhaSelecionadaAzulSobMouseDestacada();
    void cabecalhoFixoNegrito();
    void loteTerminaMesmoComExcecao();
    void duasMilLinhasEmLote();
};

// Cases cover trimming, dropped tags, decoded entities, <br> and list items turned into newlines,
// and runs of spaces collapsed to one.
void TstGradeHtml::textoPlano_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("esperado");
    // The leading and trailing spaces are trimmed: "  R$ 1.234,56 " becomes "R$ 1.234,56".
    QTest::newRow("sem marcação") << "  R$ 1.234,56 " << "R$ 1.234,56";
    QTest::newRow("fontes do contato")
        << "<font size=\"12\">Ana &amp; Cia</font><font size=\"8\"> (Clientes)</font>" << "Ana & Cia (Clientes)";
    // &nbsp; is expected as an ordinary space, so "a&nbsp;b" gives "a b".
    QTest::newRow("entidades") << "&lt;b&gt; &quot;x&quot; a&nbsp;b &eacute;" << "<b> \"x\" a b é";
    QTest::newRow("quebra de linha") << "<b>01/02/2024</b> - texto<br>segunda" << "01/02/2024 - texto\nsegunda";
    // Each <LI> after the first starts a new line, with no newline before the first item. The
    // spaces inside <b> whatsapp </b> survive, so the first line ends in "whatsapp ".
    QTest::newRow("lista") << "<UL><LI>11999(Celular-Vivo)<b> whatsapp </b><LI>1133(Fixo-Oi)</UL>"
                           << "11999(Celular-Vivo) whatsapp \n1133(Fixo-Oi)";
    // The double space in "serem  exibidos" must come out as a single space.
    QTest::newRow("parágrafo alinhado")
        << "<p align=\"center\"><font size=\"14\">Não <b>há</b> dados para serem  exibidos!</font></p>"
        << "Não há dados para serem exibidos!";
    QTest::newRow("itálico") << "<i>nota</i>" << "nota";
}

// celula must return the HTML exactly as stored, while textoPlano returns the stripped text.
void TstGradeHtml::textoPlano()
{
    QFETCH(QString, html);
    QFETCH(QString, esperado);
    TGradeHtml grade;
    grade.setColunas({"Nome"});
    grade.setRowCount(1);
    grade.setCelula(0, 0, html);
    QCOMPARE(grade.celula(0, 0), html);
    QCOMPARE(grade.textoPlano(0, 0), esperado);
}

// <font size=N> é tamanho em pontos, não a escala 1..7 do HTML.
// O que vai para a planilha: cabeçalhos, depois cada linha sem marcação; a
// célula coberta por uma mescla vai vazia.
void TstGradeHtml::textosPlanosDaGradeInteira()
{
    // The expected list has one more entry than the row count because the header titles come
    // first.
    TGradeHtml grade;
    grade.setColunas({"Nome", "Data"});
    grade.setRowCount(2);
    grade.setCelula(0, 0, "<font size=\"12\">Ana &amp; Cia</font><font size=\"8\"> (Clientes)</font>");
    grade.setCelula(0, 1, "05/04/1989");
    grade.setCelula(1, 0, "<UL><LI>1199(CELULAR-Vivo)<b> whatsapp </b><LI>1133(FIXO-Oi)</UL>");
    // The third argument of mesclar is the number of columns covered, starting at the given
    // column.
    grade.mesclar(1, 0, 2);
    const QList<QStringList> esperado = {
        {"Nome", "Data"},
        {"Ana & Cia (Clientes)", "05/04/1989"},
        {"1199(CELULAR-Vivo) whatsapp \n1133(FIXO-Oi)", ""},
    };
    QCOMPARE(grade.textosPlanos(), esperado);
}

// A font size=20 and a 20pt span must give the same fitted height, which shows that size is read
// as points. The unquoted size=8 must come out smaller.
void TstGradeHtml::tamanhoDeFonteEmPontos()
{
    TGradeHtml grade;
    grade.setColunas({"Nome"});
    grade.setColumnWidth(0, 400);
    grade.setRowCount(3);
    grade.setCelula(0, 0, "<font size=\"20\">Xy</font>");
    grade.setCelula(1, 0, "<span style=\"font-size:20pt\">Xy</span>");
    grade.setCelula(2, 0, "<font color=\"red\" size=8>Xy</font>");
    // Heights change only through ajustarAlturaLinha; setCelula alone does not fit the row here.
    for (int linha = 0; linha < 3; ++linha)
        grade.ajustarAlturaLinha(linha);
    QCOMPARE(grade.rowHeight(0), grade.rowHeight(1));
    QVERIFY(grade.rowHeight(2) < grade.rowHeight(0));
}

// A span of 9 starting at column 1 of a three-column grid is clamped to 2, covering columns 1 and
// 2. Merging again with 1 removes the span.
void TstGradeHtml::mesclaCelulas()
{
    TGradeHtml grade;
    grade.setColunas({"A", "B", "C"});
    grade.setRowCount(2);
    grade.mesclar(0, 0, 2);
    grade.mesclar(1, 1, 9);
    QCOMPARE(grade.extensao(0, 0), 2);
    QCOMPARE(grade.columnSpan(0, 0), 2);
    QCOMPARE(grade.extensao(1, 1), 2); // limitada à última coluna
    QCOMPARE(grade.columnSpan(1, 1), 2);
    // Merging the same cell with an extent of 1 must restore a plain cell.
    grade.mesclar(0, 0, 1);
    QCOMPARE(grade.columnSpan(0, 0), 1);
}

// The merge is checked through extensao while the Lote is open, and through the view's columnSpan
// once the Lote has closed.
void TstGradeHtml::mesclaSobreviveARemocaoEAoLote()
{
    TGradeHtml grade;
    grade.setColunas({"A", "B"});
    {
        TGradeHtml::Lote lote(grade);
        grade.setRowCount(4);
        grade.mesclar(2, 0, 2);
        QCOMPARE(grade.extensao(2, 0), 2);
    }
    QCOMPARE(grade.columnSpan(2, 0), 2);
    // Removing row 0 shifts the merge from row 2 to row 1, and the new row 2 (formerly row 3) has
    // no span.
    grade.removerLinha(0);
    QCOMPARE(grade.rowCount(), 3);
    QCOMPARE(grade.columnSpan(1, 0), 2);
    QCOMPARE(grade.columnSpan(2, 0), 1);
    // After limpar, rows created again must not inherit the old merge on row 1.
    grade.limpar();
    grade.setRowCount(3);
    QCOMPARE(grade.columnSpan(1, 0), 1);
}

void TstGradeHtml::alturaAjustadaCresceComQuebras_data()
{
    QTest::addColumn<QString>("curto");
    QTest::addColumn<QString>("longo");
    // Forty repetitions give 320 characters, enough to wrap inside the 300 pixels of the two
    // merged columns.
    const QString palavras = QString("palavra ").repeated(40);
    QTest::newRow("texto quebrado") << "palavra" << palavras;
    QTest::newRow("br") << "linha" << "linha<br>outra<br>mais uma";
    QTest::newRow("lista") << "<UL><LI>1</UL>" << "<UL><LI>1<LI>2<LI>3</UL>";
    // Both rows are lists merged over the 200 + 100 pixels; only the 60-item version has to wrap
    // onto extra lines.
    QTest::newRow("mescla larga quebra") << "<UL><LI>" + QString("1199 ").repeated(10) + "</UL>"
                                         << "<UL><LI>" + QString("1199 ").repeated(60) + "</UL>";
}

// Each row is merged over both columns and fitted with the same second argument, so only the
// content differs between row 0 and row 1.
void TstGradeHtml::alturaAjustadaCresceComQuebras()
{
    QFETCH(QString, curto);
    QFETCH(QString, longo);
    TGradeHtml grade;
    grade.setColunas({"Nome", "Data"});
    grade.setColumnWidth(0, 200);
    grade.setColumnWidth(1, 100);
    grade.setRowCount(2);
    for (int linha = 0; linha < 2; ++linha) {
        grade.setCelula(linha, 0, linha == 0 ? curto : longo);
        grade.mesclar(linha, 0, 2);
        grade.ajustarAlturaLinha(linha, 10);
    }
    // A margin of more than 10 pixels keeps a one-pixel difference from passing; the failure
    // message prints both heights.
    QVERIFY2(grade.rowHeight(1) > grade.rowHeight(0) + 10,
             qPrintable(QString("%1 x %2").arg(grade.rowHeight(1)).arg(grade.rowHeight(0))));
}

// A mescla usa a largura de todas as colunas; estreitar as colunas faz a
// linha ajustada crescer sem nova chamada.
void TstGradeHtml::alturaAjustadaSegueLarguraDasColunas()
{
    // Row 0 wraps in 300 pixels (the merge) and row 1 in 150, so row 1 starts taller. The later
    // asserts run with no new ajustarAlturaLinha call, so the fitted rows must re-fit when columns
    // are resized.
    TGradeHtml grade;
    grade.setColunas({"Nome", "Data"});
    grade.setColumnWidth(0, 150);
    grade.setColumnWidth(1, 150);
    grade.setRowCount(2);
    const QString texto = QString("texto ").repeated(20);
    grade.setCelula(0, 0, texto);
    grade.setCelula(1, 0, texto);
    grade.mesclar(0, 0, 2);
    grade.ajustarAlturaLinha(0);
    grade.ajustarAlturaLinha(1);
    const int mesclada = grade.rowHeight(0);
    const int soColuna0 = grade.rowHeight(1);
    QVERIFY(soColuna0 > mesclada);
    // Row 0 now has 150 + 20 = 170 pixels and grows. Row 1 depends only on column 0, so it keeps
    // its height.
    grade.setColumnWidth(1, 20);
    QVERIFY(grade.rowHeight(0) > mesclada);
    QCOMPARE(grade.rowHeight(1), soColuna0);
    // Widening column 0 to 900 widens both rows, and both heights shrink below their first values.
    grade.setColumnWidth(0, 900);
    QVERIFY(grade.rowHeight(0) < mesclada);
    QVERIFY(grade.rowHeight(1) < soColuna0);
}

// The default height is 22. A height set with setAlturaLinha is fixed: text added later does not
// change it, and a new default moves only the rows without a fixed height.
void TstGradeHtml::alturasFixaEPadrao()
{
    TGradeHtml grade;
    grade.setColunas({"Nome"});
    grade.setRowCount(3);
    QCOMPARE(grade.alturaPadrao(), 22);
    QCOMPARE(grade.rowHeight(0), 22);
    grade.setAlturaLinha(1, grade.alturaPadrao() + 5);
    grade.setCelula(1, 0, QString("muito texto ").repeated(50));
    // 27 is the default 22 plus the 5 given above, unchanged by the long text.
    QCOMPARE(grade.rowHeight(1), 27);
    grade.setAlturaPadrao(30);
    QCOMPARE(grade.rowHeight(0), 30);
    QCOMPARE(grade.rowHeight(1), 27);
}

// Um <p> no meio do texto não afasta as linhas mais que um <br>.
void TstGradeHtml::paragrafosSemMargemExtra()
{
    // Each cell spreads three lines; the <p> and the <UL><LI> versions must fit to the same height
    // as the <br> version.
    TGradeHtml grade;
    grade.setColunas({"A"});
    grade.setColumnWidth(0, 300);
    grade.setRowCount(3);
    grade.setCelula(0, 0, "um<br>dois<br>três");
    grade.setCelula(1, 0, "um<p>dois</p>três");
    grade.setCelula(2, 0, "um<UL><LI>dois</UL>três");
    for (int linha = 0; linha < 3; ++linha)
        grade.ajustarAlturaLinha(linha);
    QCOMPARE(grade.rowHeight(1), grade.rowHeight(0));
    QCOMPARE(grade.rowHeight(2), grade.rowHeight(0));
}

// Each QPointer turns null when its object is deleted. The checks below prove the grid deletes the
// row object when the object is replaced, when its row is removed, when the row count shrinks, on
// limpar and when the grid itself is destroyed.
void TstGradeHtml::objetosDasLinhasSaoLiberados()
{
    auto grade = std::make_unique<TGradeHtml>();
    grade->setColunas({"Nome"});
    grade->setRowCount(4);
    QPointer<QObject> linhas[4];
    for (int i = 0; i < 4; ++i) {
        auto obj = objeto(QString("ID%1").arg(i));
        linhas[i] = obj.get();
        grade->setObjetoLinha(i, std::move(obj));
    }
    QCOMPARE(idDaLinha(*grade, 2), QString("ID2"));
    // The untyped objetoLinha returns the same pointer that was handed in.
    QCOMPARE(grade->objetoLinha(3), linhas[3].data());

    grade->setObjetoLinha(0, objeto("novo"));
    QVERIFY(linhas[0].isNull());
    QCOMPARE(idDaLinha(*grade, 0), QString("novo"));

    // Removing row 1 moves the object with id ID2 up to row 1.
    grade->removerLinha(1);
    QVERIFY(linhas[1].isNull());
    QCOMPARE(idDaLinha(*grade, 1), QString("ID2"));

    // The rows are now "novo", ID2 and ID3; shrinking to 2 drops the row holding ID3 and keeps
    // ID2.
    grade->setRowCount(2);
    QVERIFY(linhas[3].isNull());
    QVERIFY(!linhas[2].isNull());

    // Only the ID2 object is tracked, and limpar must destroy it exactly once.
    QSignalSpy destruido(linhas[2].data(), &QObject::destroyed);
    grade->limpar();
    QCOMPARE(destruido.count(), 1);
    QCOMPARE(grade->rowCount(), 0);
    QCOMPARE(grade->objetoLinha(0), nullptr);

    grade->setRowCount(1);
    // The object is released and then wrapped again so the test keeps a QPointer on the same
    // object the grid owns; grade.reset() must then delete it.
    QPointer<QObject> ultimo = objeto("fim").release();
    grade->setObjetoLinha(0, std::unique_ptr<QObject>(ultimo.data()));
    grade.reset();
    QVERIFY(ultimo.isNull());
}

// A QTimer as the row object: the untyped getter returns it, and the typed getter returns it only
// for the matching type, so the typed getter checks the object's real type.
void TstGradeHtml::objetoDeOutroTipoNaoEhDevolvido()
{
    TGradeHtml grade;
    grade.setColunas({"Nome"});
    grade.setRowCount(1);
    grade.setObjetoLinha(0, std::make_unique<QTimer>());
    QVERIFY(grade.objetoLinha(0) != nullptr);
    QCOMPARE(grade.objetoLinha<ObjetoLinha>(0), nullptr);
    QVERIFY(grade.objetoLinha<QTimer>(0) != nullptr);
}

// There is no current row at first (-1). Each selecionarLinha emits linhaAtualMudou with the new
// row, selecting another row deselects the previous one, and -1 clears the current row.
void TstGradeHtml::selecaoELinhaAtual()
{
    TGradeHtml grade;
    grade.setColunas({"A", "B"});
    grade.setRowCount(5);
    QSignalSpy mudou(&grade, &TGradeHtml::linhaAtualMudou);
    QCOMPARE(grade.linhaAtual(), -1);
    grade.selecionarLinha(3);
    QCOMPARE(grade.linhaAtual(), 3);
    QCOMPARE(mudou.count(), 1);
    QCOMPARE(mudou.last().at(0).toInt(), 3);
    QVERIFY(grade.selectionModel()->isRowSelected(3, {}));
    grade.selecionarLinha(1);
    QCOMPARE(mudou.last().at(0).toInt(), 1);
    QVERIFY(!grade.selectionModel()->isRowSelected(3, {}));
    grade.selecionarLinha(-1);
    QCOMPARE(grade.linhaAtual(), -1);
    QCOMPARE(mudou.last().at(0).toInt(), -1);
}

// The click lands in column 1, yet the whole of row 2 must end up selected.
void TstGradeHtml::cliqueSelecionaLinhaInteira()
{
    GradeNaTela tela(4);
    QSignalSpy mudou(&tela.grade, &TGradeHtml::linhaAtualMudou);
    QTest::mouseClick(tela.grade.viewport(), Qt::LeftButton, {}, tela.centroLinha(2, 1));
    QCOMPARE(tela.grade.linhaAtual(), 2);
    QCOMPARE(mudou.last().at(0).toInt(), 2);
    QVERIFY(tela.grade.selectionModel()->isRowSelected(2, {}));
}

// Delete is reported through teclaPressionada with the key code and leaves the current row at 1.
// The single click before mouseDClick follows the real press sequence, and it must still give
// exactly one linhaDuploClique.
void TstGradeHtml::teclaDeleteEDuploClique()
{
    GradeNaTela tela(4);
    QSignalSpy tecla(&tela.grade, &TGradeHtml::teclaPressionada);
    QSignalSpy duplo(&tela.grade, &TGradeHtml::linhaDuploClique);
    tela.grade.selecionarLinha(1);
    QTest::keyClick(&tela.grade, Qt::Key_Delete);
    QCOMPARE(tecla.count(), 1);
    QCOMPARE(tecla.last().at(0).toInt(), int(Qt::Key_Delete));
    QCOMPARE(tela.grade.linhaAtual(), 1);

    QTest::mouseClick(tela.grade.viewport(), Qt::LeftButton, {}, tela.centroLinha(3));
    QTest::mouseDClick(tela.grade.viewport(), Qt::LeftButton, {}, tela.centroLinha(3));
    QCOMPARE(duplo.count(), 1);
    QCOMPARE(duplo.last().at(0).toInt(), 3);
}

// A right click emits cliqueDireitoLinha with the row and also makes that row current.
void TstGradeHtml::cliqueDireitoNaLinha()
{
    GradeNaTela tela(4);
    QSignalSpy direito(&tela.grade, &TGradeHtml::cliqueDireitoLinha);
    QTest::mouseClick(tela.grade.viewport(), Qt::RightButton, {}, tela.centroLinha(2));
    QCOMPARE(direito.count(), 1);
    QCOMPARE(direito.last().at(0).toInt(), 2);
    QCOMPARE(tela.grade.linhaAtual(), 2);
}

// Contatos com suas linhas de lista (sem objeto) agrupados pela coluna Data:
// cada lista acompanha o seu contato, e desagrupar volta a ordem original.
void TstGradeHtml::agrupaPeloCabecalhoEDesagrupa()
{
    // Rows without an id are list rows merged over both columns, and each belongs to the contact
    // above it. Grouping by Data adds one header row per date, so 5 rows become 7: "01/01/1990"
    // with Bia, then "02/02/2000" with Ana, her list, Caio and his list.
    GradeNaTela tela;
    TGradeHtml& grade = tela.grade;
    struct Linha {
        const char* nome;
        const char* data;
        const char* id;
    };
    // Bia has no list row, so her contact row sits directly under its group header.
    const Linha linhas[] = {{"Ana", "02/02/2000", "A"}, {"<UL><LI>1111</UL>", "", nullptr},
                            {"Bia", "01/01/1990", "B"}, {"Caio", "02/02/2000", "C"},
                            {"<UL><LI>3333</UL>", "", nullptr}};
    grade.setRowCount(5);
    for (int i = 0; i < 5; ++i) {
        grade.setCelula(i, 0, linhas[i].nome);
        grade.setCelula(i, 1, linhas[i].data);
        if (linhas[i].id)
            grade.setObjetoLinha(i, objeto(linhas[i].id));
        else
            grade.mesclar(i, 0, 2);
    }
    grade.selecionarLinha(3);
    QSignalSpy agrupou(&grade, &TGradeHtml::agrupamentoMudou);

    // This x lies 10 pixels inside the Data header section, so the right click hits column 1.
    const int xData = grade.horizontalHeader()->sectionViewportPosition(1) + 10;
    QTest::mouseClick(grade.horizontalHeader()->viewport(), Qt::RightButton, {}, QPoint(xData, 10));
    QCOMPARE(grade.colunaGrupo(), 1);
    QCOMPARE(agrupou.last().at(0).toInt(), 1);
    QVERIFY(grade.isColumnHidden(1));

    const QStringList esperado = {"01/01/1990", "Bia", "02/02/2000", "Ana", "1111", "Caio", "3333"};
    QCOMPARE(grade.rowCount(), esperado.size());
    for (int i = 0; i < grade.rowCount(); ++i)
        QCOMPARE(grade.textoPlano(i, 0), esperado[i]);
    // Group header rows carry no object and span both columns, while the contact rows keep their
    // objects; Caio moves from row 3 to row 5.
    QVERIFY(grade.ehLinhaGrupo(0) && grade.ehLinhaGrupo(2));
    QVERIFY(!grade.ehLinhaGrupo(1));
    QCOMPARE(grade.objetoLinha(0), nullptr);
    QCOMPARE(grade.extensao(0, 0), 2);
    QCOMPARE(idDaLinha(grade, 5), QString("C"));
    QCOMPARE(grade.linhaAtual(), 5); // Caio continua selecionado
    QCOMPARE(grade.extensao(4, 0), 2);

    // O cabeçalho da coluna agrupada some; clicar em "Nome" reagrupa por ela.
    QTest::mouseClick(grade.horizontalHeader()->viewport(), Qt::RightButton, {}, QPoint(10, 10));
    // With column 1 hidden, x = 10 falls on Nome; regrouping unhides Data and hides Nome.
    QCOMPARE(grade.colunaGrupo(), 0);
    QVERIFY(!grade.isColumnHidden(1));
    QVERIFY(grade.isColumnHidden(0));

    // Ungrouping must restore the original 5 rows, their HTML, objects and merges, and the
    // selection on row 3.
    grade.desagrupar();
    QCOMPARE(grade.colunaGrupo(), -1);
    QCOMPARE(agrupou.last().at(0).toInt(), -1);
    QVERIFY(!grade.isColumnHidden(0));
    QCOMPARE(grade.rowCount(), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(grade.celula(i, 0), QString(linhas[i].nome));
        // For list rows the id is nullptr; QString(nullptr) is empty and matches the empty result
        // of idDaLinha.
        QCOMPARE(idDaLinha(grade, i), QString(linhas[i].id));
        QCOMPARE(grade.columnSpan(i, 0), linhas[i].id ? 1 : 2);
    }
    QCOMPARE(grade.linhaAtual(), 3);
}

// limpar while grouped must delete the row objects, reset colunaGrupo to -1 and unhide the grouped
// column. Rows created afterwards must not be group headers.
void TstGradeHtml::limparDesfazAgrupamento()
{
    TGradeHtml grade;
    grade.setColunas({"A", "B"});
    grade.setRowCount(3);
    QPointer<QObject> obj = objeto("x").release();
    grade.setObjetoLinha(1, std::unique_ptr<QObject>(obj.data()));
    grade.agrupar(1);
    QVERIFY(grade.isColumnHidden(1));
    grade.limpar();
    QVERIFY(obj.isNull());
    QCOMPARE(grade.colunaGrupo(), -1);
    QVERIFY(!grade.isColumnHidden(1));
    grade.setRowCount(2);
    QCOMPARE(grade.rowCount(), 2);
    QVERIFY(!grade.ehLinhaGrupo(0));
}

// The shape defaults to Nenhuma; setForma affects only the given cell and keeps its colour.
void TstGradeHtml::formaInformadaVolta()
{
    TGradeHtml grade;
    grade.setColunas({"A", "B"});
    grade.setRowCount(2);
    QCOMPARE(grade.forma(0, 0), TGradeHtml::Forma::Nenhuma);
    grade.setForma(1, 0, TGradeHtml::Forma::Estrela, Qt::red);
    QCOMPARE(grade.forma(1, 0), TGradeHtml::Forma::Estrela);
    QCOMPARE(grade.corForma(1, 0), QColor(Qt::red));
    QCOMPARE(grade.forma(1, 1), TGradeHtml::Forma::Nenhuma);
}

// Corner expectations: the rectangle fills both left corners, a downward triangle has its wide
// side on top, an upward one on the bottom, and the star reaches neither.
void TstGradeHtml::formaPintadaAntesDoTexto_data()
{
    QTest::addColumn<TGradeHtml::Forma>("forma");
    QTest::addColumn<bool>("cantoSuperior");
    QTest::addColumn<bool>("cantoInferior");
    QTest::newRow("retângulo") << TGradeHtml::Forma::Retangulo << true << true;
    QTest::newRow("triângulo para baixo") << TGradeHtml::Forma::TrianguloAbaixo << true << false;
    QTest::newRow("triângulo para cima") << TGradeHtml::Forma::TrianguloAcima << false << true;
    QTest::newRow("estrela") << TGradeHtml::Forma::Estrela << false << false;
}

// O marcador (caixa de 10 pixels a 4 do canto, centrada na vertical) tem a cor
// pedida no centro; os cantos da caixa mostram qual das formas foi pintada.
void TstGradeHtml::formaPintadaAntesDoTexto()
{
    // With row 1 at 40 pixels, the marker box starts at top = cell top + (40 - 10) / 2 = cell top
    // + 15 and left = cell left + 4. The probes at +1,+1 and +1,+8 test its top and bottom
    // corners.
    QFETCH(TGradeHtml::Forma, forma);
    QFETCH(bool, cantoSuperior);
    QFETCH(bool, cantoInferior);
    GradeNaTela tela(2);
    const QColor verde(0, 160, 0);
    tela.grade.setAlturaLinha(1, 40);
    tela.grade.setCelula(1, 0, "<b>Contato</b>");
    tela.grade.setForma(1, 0, forma, verde);
    const QRect celula = tela.grade.visualRect(tela.grade.model()->index(1, 0));
    const QImage imagem = tela.imagem();
    const int topo = celula.top() + (celula.height() - 10) / 2;
    const int esquerda = celula.left() + 4;
    QCOMPARE(imagem.pixelColor(esquerda + 5, topo + 5), verde);
    QCOMPARE(imagem.pixelColor(esquerda + 1, topo + 1) == verde, cantoSuperior);
    QCOMPARE(imagem.pixelColor(esquerda + 1, topo + 8) == verde, cantoInferior);
    // Two pixels below the cell top in the marker column must not be green, so the shape stays
    // inside its 10-pixel box.
    QVERIFY(imagem.pixelColor(esquerda + 5, celula.top() + 2) != verde);

    // O texto (preto) começa depois do marcador: nenhum pixel cinza escuro antes dele.
    bool textoNoMarcador = false;
    // The scan covers the first 60 pixels of the cell. Dark, low-saturation pixels count as text;
    // the fully saturated green marker is excluded by the saturation test. A hit left of esquerda
    // + 12 would mean the text overlaps the marker.
    bool textoDepois = false;
    for (int y = celula.top(); y < celula.bottom(); ++y) {
        for (int x = celula.left(); x < celula.left() + 60; ++x) {
            const QColor cor = imagem.pixelColor(x, y);
            const bool cinzaEscuro = cor.lightness() < 100 && cor.hslSaturation() < 20;
            if (cinzaEscuro)
                (x < esquerda + 12 ? textoNoMarcador : textoDepois) = true;
        }
    }
    QVERIFY(!textoNoMarcador);
    QVERIFY(textoDepois);
}

// As cores vêm da paleta do tema: fundo das linhas, seleção e texto; nos temas escuros
// as linhas são escuras e o texto claro.
void TstGradeHtml::linhaSelecionadaAzulSobMouseDestacada_data()
{
    // Each row gives a theme name, the expected background of plain rows, the selection colour,
    // and whether the theme is dark.
    QTest::addColumn<QString>("tema");
    QTest::addColumn<QColor>("fundo");
    QTest::addColumn<QColor>("selecao");
    QTest::addColumn<bool>("escuro");
    QTest::newRow("Sapphire Kamri") << "Sapphire Kamri" << QColor("#ffffff") << QColor("#2f5f9e") << false;
    QTest::newRow("Charcoal Dark Slate") << "Charcoal Dark Slate" << QColor("#24282d") << QColor("#5a8fd0") << true;
    QTest::newRow("Golden Graphite") << "Golden Graphite" << QColor("#2c2c2c") << QColor("#c9a227") << true;
}

// Column 1 is empty in every row, so its cell centres show pure background. Row 1 is selected and
// row 2 is hovered, and the hover colour must differ from both the plain and the selected
// background.
void TstGradeHtml::linhaSelecionadaAzulSobMouseDestacada()
{
    QFETCH(QString, tema);
    QFETCH(QColor, fundo);
    QFETCH(QColor, selecao);
    QFETCH(bool, escuro);
    // aplicar must succeed, or the expected colours would belong to another theme.
    QVERIFY(TEstilos::aplicar(tema));
    GradeNaTela tela(3);
    tela.grade.setCelula(1, 0, "<font size=\"12\">Texto</font>");
    tela.grade.setCelula(0, 0, "<font size=\"12\">Comum</font>");
    tela.grade.selecionarLinha(1);
    tela.moverMouse(tela.centroLinha(2, 1));
    QCOMPARE(tela.grade.linhaSobMouse(), 2);
    const QImage imagem = tela.imagem();
    const QRect selecionada = tela.grade.visualRect(tela.grade.model()->index(1, 1));
    const QRect sobMouse = tela.grade.visualRect(tela.grade.model()->index(2, 1));
    const QRect comum = tela.grade.visualRect(tela.grade.model()->index(0, 1));
    QCOMPARE(imagem.pixelColor(selecionada.center()), selecao);
    const QColor fundoSobMouse = imagem.pixelColor(sobMouse.center());
    QCOMPARE(imagem.pixelColor(comum.center()), fundo);
    QVERIFY(fundoSobMouse != fundo && fundoSobMouse != selecao);
    // Linha de grade na borda de baixo da célula: visível sobre o fundo, mas discreta.
    const QColor linhaGrade = imagem.pixelColor(comum.center().x(), comum.bottom());
    QVERIFY(linhaGrade != fundo);
    // The grid line on the cell's bottom pixel row must differ from the background, but by less
    // than 90 in lightness.
    QVERIFY(qAbs(linhaGrade.lightness() - fundo.lightness()) < 90);

    // Texto da linha selecionada na cor de texto da seleção do tema, e o da linha comum
    // contrastando com o fundo: claro nos temas escuros, escuro nos claros.
    const auto temPixel = [&imagem](const QRect& area, const std::function<bool(const QColor&)>& teste) {
        for (int y = area.top(); y < area.bottom(); ++y)
            for (int x = area.left() + 2; x < area.left() + 50; ++x)
                if (teste(imagem.pixelColor(x, y)))
                    return true;
        return false;
    };
    const QColor textoSelecao = tela.grade.palette().color(QPalette::HighlightedText);
    // A selected-text pixel must be within 40 of the HighlightedText lightness and more than 60
    // away from the selection background, so a background pixel cannot pass.
    QVERIFY(temPixel(tela.grade.visualRect(tela.grade.model()->index(1, 0)), [&](const QColor& c) {
        return qAbs(c.lightness() - textoSelecao.lightness()) < 40 && qAbs(c.lightness() - selecao.lightness()) > 60;
    }));
    QVERIFY(temPixel(tela.grade.visualRect(tela.grade.model()->index(0, 0)),
                     [&](const QColor& c) { return escuro ? c.lightness() > 170 : c.lightness() < 80; }));

    // Hover moves with the mouse to row 0, and a Leave event sent to the grid clears it to -1.
    tela.moverMouse(tela.centroLinha(0, 1));
    QCOMPARE(tela.grade.linhaSobMouse(), 0);
    QEvent saida(QEvent::Leave);
    QApplication::sendEvent(&tela.grade, &saida);
    QCOMPARE(tela.grade.linhaSobMouse(), -1);
    // The theme applies application-wide, so it is reset before the next data row or test.
    TEstilos::aplicar("Sistema");
}

// The header is 22 pixels high and its data is bold and centred; cabecalho returns the title given
// to setColunas, and the vertical header is hidden.
void TstGradeHtml::cabecalhoFixoNegrito()
{
    GradeNaTela tela(1);
    QCOMPARE(tela.grade.horizontalHeader()->height(), 22);
    QCOMPARE(tela.grade.cabecalho(1), QString("Data"));
    QVERIFY(tela.grade.model()->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    QCOMPARE(tela.grade.model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
             Qt::Alignment(Qt::AlignCenter));
    QVERIFY(tela.grade.verticalHeader()->isHidden());
}

// The Lote destructor runs during stack unwinding, so the batch must end even when filling throws.
// Inside, an extra iniciar/finalizar pair nests; after its finalizar the grid is still updating
// because the Lote's level remains.
void TstGradeHtml::loteTerminaMesmoComExcecao()
{
    TGradeHtml grade;
    grade.setColunas({"A"});
    grade.setColumnWidth(0, 100);
    try {
        TGradeHtml::Lote lote(grade);
        grade.iniciarAtualizacao(); // níveis se acumulam
        grade.setRowCount(2);
        grade.setCelula(1, 0, "a<br>b<br>c");
        grade.ajustarAlturaLinha(1);
        grade.finalizarAtualizacao();
        QVERIFY(grade.emAtualizacao());
        throw std::runtime_error("falha no preenchimento");
    } catch (const std::runtime_error&) {
    }
    // Once the batch ends, updates are enabled again, and the changes made inside the batch are
    // kept: both rows and the fitted height of row 1.
    QVERIFY(!grade.emAtualizacao());
    QVERIFY(grade.updatesEnabled());
    QCOMPARE(grade.rowCount(), 2);
    QVERIFY(grade.rowHeight(1) > grade.rowHeight(0));
}

// Every third row (i % 3 == 0) is a contact with an object, a rectangle marker and a fixed height
// of default + 5. The others are merged list rows fitted to their content. adicionarLinha returns
// the new row's index.
void TstGradeHtml::duasMilLinhasEmLote()
{
    GradeNaTela tela;
    TGradeHtml& grade = tela.grade;
    {
        TGradeHtml::Lote lote(grade);
        grade.limpar();
        for (int i = 0; i < 2000; ++i) {
            const int linha = grade.adicionarLinha();
            if (i % 3 == 0) {
                grade.setObjetoLinha(linha, objeto(QString::number(i)));
                grade.setForma(linha, 0, TGradeHtml::Forma::Retangulo, Qt::blue);
                grade.setCelula(linha, 0, QString("<font size=\"12\">Contato %1</font><font size=\"8\"> (G)</font>").arg(i));
                grade.setCelula(linha, 1, "01/01/2000");
                grade.setAlturaLinha(linha, grade.alturaPadrao() + 5);
            } else {
                grade.setCelula(linha, 0, QString("<UL><LI>1199%1(Celular-Vivo)<LI>1133%1(Fixo)</UL>").arg(i));
                grade.mesclar(linha, 0, 2);
                grade.ajustarAlturaLinha(linha);
            }
        }
    }
    QCOMPARE(grade.rowCount(), 2000);
    // 1999 % 3 == 1, so row 1999 is a merged list row; 1998 % 3 == 0, so row 1998 is a contact
    // with span 1 and id "1998".
    QCOMPARE(grade.columnSpan(1999, 0), 2);
    QCOMPARE(grade.columnSpan(1998, 0), 1);
    // 27 is the default height of 22 checked in alturasFixaEPadrao, plus 5.
    QCOMPARE(grade.rowHeight(1998), 27);
    QVERIFY(grade.rowHeight(1999) > grade.alturaPadrao());
    QCOMPARE(grade.textoPlano(1999, 0), QString("11991999(Celular-Vivo)\n11331999(Fixo)"));
    QCOMPARE(idDaLinha(grade, 1998), QString("1998"));
    // Scrolling to the end and grabbing forces the last rows to be painted after the batch.
    grade.scrollToBottom();
    QVERIFY(!tela.imagem().isNull());
}

// QTEST_MAIN creates a QApplication, which the widget tests need.
QTEST_MAIN(TstGradeHtml)
#include "tst_grade_html.moc"
