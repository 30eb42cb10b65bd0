// O que os dois resumos têm igual: título, tamanho da janela, largura da coluna e
// "Salvar" para planilha .xls, lida de volta pelo xlrd.
#include "CenarioResumos.h"
#include "LeitorXls.h"
#include "browse/resumo/TfrDadosNegocio.h"
#include "browse/resumo/TfrDadosPessoa.h"
#include "util/TDialogos.h"

#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Any value other than "pessoa" opens the deal summary, for the sale and its contact from the same
// scenario.
std::unique_ptr<TfrDadosBase> abrirResumo(const QString& resumo, const ContatoCompleto& cenario)
{
    if (resumo == "pessoa")
        return std::make_unique<TfrDadosPessoa>(cenario.ana);
    return std::make_unique<TfrDadosNegocio>(cenario.venda, cenario.ana);
}

} // namespace

class TstResumoJanela : public QObject {
    Q_OBJECT
private slots:
    // Set once for the whole run: salvar feeds the file name through proximoTexto and reads the
    // dialog back from registros.
    void initTestCase() { TDialogos::roteirizar(true); }
    // Cleared before each row, so registros() holds only the dialogs opened by the current row.
    void init() { TDialogos::limparRegistros(); }

    void tamanhoEColuna_data();
    void tamanhoEColuna();
    void salvar_data();
    void salvar();
};

namespace {
// Shared by both _data functions, so each summary is checked with the same object name, window
// title and save-dialog title in both tests.
void resumos()
{
    QTest::addColumn<QString>("resumo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("tituloSalvar");
    QTest::newRow("pessoa") << "pessoa" << "frDadosPessoa" << "Dados da Pessoa" << "Salvar dados da pessoa";
    QTest::newRow("negócio") << "negocio" << "frDadosNegocio" << "Dados do Negócio" << "Salvar negócio";
}
} // namespace

void TstResumoJanela::tamanhoEColuna_data() { resumos(); }

void TstResumoJanela::tamanhoEColuna()
{
    QFETCH(QString, resumo);
    QFETCH(QString, nome);
    QFETCH(QString, titulo);
    ContatoCompleto cenario;
    auto dados = abrirResumo(resumo, cenario);
    QCOMPARE(dados->objectName(), nome);
    QCOMPARE(dados->windowTitle(), titulo);
    QCOMPARE(dados->Button1->text(), "Salvar");

    dados->show();
    QVERIFY(QTest::qWaitForWindowExposed(dados.get()));
    const QRect tela = dados->screen()->geometry();
    // Truncated to int: on a 1920x1080 screen the window must be 1536x972.
    QCOMPARE(dados->size(), QSize(int(tela.width() * 0.8), int(tela.height() * 0.9)));
    // One pixel of slack allows for rounding when an odd margin is split in half.
    QVERIFY(qAbs(dados->frameGeometry().center().x() - tela.center().x()) <= 1);
    QVERIFY(qAbs(dados->frameGeometry().center().y() - tela.center().y()) <= 1);
    TGradeHtml& grade = *dados->StringGrid1;
    // QTRY_COMPARE waits, since the column is resized only after layout runs; a 1500-pixel
    // viewport gives 1499.85, truncated to 1499.
    QTRY_COMPARE(grade.columnWidth(0), int(grade.viewport()->width() * 0.9999));
    QVERIFY(grade.columnWidth(0) > 500);
    // Botão no alto, à direita, sobre a grade.
    QVERIFY(dados->Button1->geometry().bottom() < grade.geometry().top());
    QVERIFY(dados->Button1->geometry().right() > dados->width() - 30);

    // Shrinking checks that the column follows the window down, not just up.
    dados->resize(400, 300);
    QTRY_COMPARE(grade.columnWidth(0), int(grade.viewport()->width() * 0.9999));
    QVERIFY(grade.columnWidth(0) < 400);
}

void TstResumoJanela::salvar_data() { resumos(); }

void TstResumoJanela::salvar()
{
    QFETCH(QString, resumo);
    QFETCH(QString, tituloSalvar);
    ContatoCompleto cenario;
    auto dados = abrirResumo(resumo, cenario);
    QTemporaryDir pasta;
    // Um arquivo que já existe é substituído sem pergunta.
    QFile antigo(pasta.filePath("resumo.xls"));
    QVERIFY(antigo.open(QIODevice::WriteOnly));
    antigo.write("planilha antiga");
    antigo.close();

    // The name goes without extension: the test expects ".xls" to be added and the old file to be
    // replaced.
    TDialogos::proximoTexto(pasta.filePath("resumo"));
    QTest::mouseClick(dados->Button1, Qt::LeftButton);

    // Exactly one dialog means no overwrite confirmation was asked.
    QCOMPARE(TDialogos::registros().size(), 1);
    QCOMPARE(TDialogos::registros().first().tipo, "salvar");
    QCOMPARE(TDialogos::registros().first().titulo, tituloSalvar);
    const PlanilhaLida planilha = lerPlanilhaXls(pasta.filePath("resumo.xls"));
    QVERIFY2(planilha.erro.isEmpty(), qPrintable(planilha.erro));
    QCOMPARE(planilha.folhas, QStringList{"Tramelo"});
    const TGradeHtml& grade = *dados->StringGrid1;
    QCOMPARE(planilha.linhas(), grade.rowCount());
    for (int linha = 0; linha < grade.rowCount(); ++linha)
        QCOMPARE(planilha.celula(linha, 0), grade.textoPlano(linha, 0));
    QCOMPARE(planilha.celula(0, 0), "Nome: Ana Souza(Clientes - Pessoa Física - Ativo) Data: 15/03/1980");
    // The "&" arrives as plain text, so the grid's HTML entity was decoded before writing.
    QCOMPARE(planilha.celula(1, 0), "Cliente desde 2010 & indicada");
    for (const auto& texto : planilha.celulas) {
        QVERIFY2(!texto.toString().contains('<'), qPrintable(texto.toString()));
        QVERIFY2(!texto.toString().contains("&amp;"), qPrintable(texto.toString()));
    }
    const QStringList textos = textosDoResumo(grade);
    // The trailing space and newline are part of the grid text and are kept in the sheet.
    QVERIFY(textos.contains("10/03/2025 a 14/03/2025 - (Venda de software) R$ 1.234,56 - Contato Aguardando Nota: 7 \n"));
    // One cell per summary text, with no texts split or merged.
    QCOMPARE(planilha.celulas.size(), textos.size());
}

QTEST_MAIN(TstResumoJanela)
#include "tst_resumo_janela.moc"
