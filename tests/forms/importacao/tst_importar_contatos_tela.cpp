/*
 * Qt Test suite that drives the contact-import wizard TfrImportarContatos through its widgets:
 * choosing the file, mapping the columns, setting the defaults and reading the summary. Helpers
 * find widgets by object name, and the page is the current index of pgcPaginas; these tests reach
 * indices 0 to 3 in order. Tests either build the wizard directly or open it through executar,
 * with a handler queued by aoAbrir. They judge the outcome by the TDialogos messages and by row
 * counts in the test base.
 */
#include "../pessoa/CenarioPessoa.h"
#include "forms/importacao/TfrImportarContatos.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>

using namespace CenarioPessoa;

namespace {
QString arquivo(const QString& nome)
{
    // TRAMELO_SOURCE_DIR is joined to the literal at compile time, so fixtures are read from the
    // source tree, not the build folder.
    return QStringLiteral(TRAMELO_SOURCE_DIR "/tests/util/importacao/arquivos/") + nome;
}

QComboBox* coluna(QWidget* tela, int i)
{
    // One combo per source column, named cmbbxColuna followed by its index.
    return campo<QComboBox>(tela, qPrintable(QStringLiteral("cmbbxColuna%1").arg(i)));
}

int pagina(QWidget* tela)
{
    return campo<QStackedWidget>(tela, "pgcPaginas")->currentIndex();
}

// Do arquivo até a página das opções, com as colunas como o assistente propôs.
void ateAsOpcoes(QWidget* tela, const QString& nome)
{
    // Two clicks on Avancar, each checked. A failed QCOMPARE leaves only this helper, and the
    // caller goes on.
    campo<QLineEdit>(tela, "edtArquivo")->setText(arquivo(nome));
    campo<QPushButton>(tela, "btnAvancar")->click();
    QCOMPARE(pagina(tela), 1);
    campo<QPushButton>(tela, "btnAvancar")->click();
    QCOMPARE(pagina(tela), 2);
}

// Fills the four default combos that the import refuses to run without.
void escolherPadroes(QWidget* tela)
{
    escolher(tela, "cmbbxGrupos", "Prospects");
    escolher(tela, "cmbbxTipoPessoa", "Pessoa Física");
    escolher(tela, "cmbbxStatusPessoa", "Potencial");
    escolher(tela, "cmbbxVisibilidade", "Privada");
}

QString resumo(QWidget* tela)
{
    return campo<QPlainTextEdit>(tela, "memResumo")->toPlainText();
}
}

// O assistente pela tela: a entrada que confere a permissão, as colunas propostas, as
// conferências antes de importar, o resumo e o "Cancelar".
class TstImportarContatosTela : public QObject {
    Q_OBJECT

private slots:
    void init() { comecarTesteDeTela(); }

    void semPermissaoNemAbre()
    {
        TBaseTeste base;
        auto usuario = conta(kDono, semPosicao(2));
        bool abriu = false;
        // Só vale durante este teste: um exec() aberto aqui dispararia o relógio.
        QObject duranteOTeste;
        // A zero timeout fires only once an event loop runs, which happens only if executar enters
        // a modal exec. The handler then closes the dialog and records that it opened. Tying the
        // timer to duranteOTeste drops it when the test ends.
        QTimer::singleShot(0, &duranteOTeste, [&abriu] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                abriu = true;
                modal->close();
            }
        });
        // Without position 2, executar returns false and shows the message instead of opening.
        QVERIFY(!TfrImportarContatos::executar(*usuario, nullptr));
        QVERIFY(!abriu);
        QCOMPARE(TDialogos::textos(), QStringList({"Você não tem premissão para inserir/alterar pessoas!"}));
        // A ação que grava também confere: o assistente aberto por outro caminho não grava.
        TfrImportarContatos tela(*usuario);
        ateAsOpcoes(&tela, "planilha_ponto_virgula.csv");
        escolherPadroes(&tela);
        TDialogos::limparRegistros();
        campo<QPushButton>(&tela, "btnImportar")->click();
        QCOMPARE(TDialogos::textos(), QStringList({"Você não tem premissão para inserir/alterar pessoas!"}));
        QCOMPARE(base.contar("PESSOAS"), 0);
    }

    void importaPeloAssistente()
    {
        TBaseTeste base;
        auto usuario = conta(kDono);
        bool conferiu = false;
        // Runs when executar opens the wizard, and leads it through every page.
        aoAbrir("frImportarContatos", [&](QDialog* tela) {
            campo<QLineEdit>(tela, "edtArquivo")->setText(arquivo("planilha_ponto_virgula.csv"));
            campo<QPushButton>(tela, "btnAvancar")->click();
            QCOMPARE(pagina(tela), 1);
            // Colunas propostas pelo cabeçalho; a prévia mostra as primeiras linhas.
            QCOMPARE(coluna(tela, 0)->currentText(), QString("Nome"));
            QCOMPARE(coluna(tela, 5)->currentText(), QString("CPF/CNPJ"));
            QCOMPARE(coluna(tela, 6)->currentText(), QString("Telefone: FIXO"));
            QCOMPARE(coluna(tela, 12)->currentText(), QString("Endereço: estado (UF)"));
            auto* grade = campo<QTableWidget>(tela, "grdColunas");
            // The preview holds four rows; row 1 holds the first contact name checked.
            QCOMPARE(grade->rowCount(), 4);
            QCOMPARE(grade->item(1, 0)->text(), QString("Ana Beatriz Souza"));
            // O usuário muda: o telefone é celular e a coluna do grupo não entra.
            coluna(tela, 6)->setCurrentText("Telefone: CELULAR");
            coluna(tela, 1)->setCurrentText("(não importar)");
            campo<QPushButton>(tela, "btnAvancar")->click();
            // As conferências do editor de contato, na mesma ordem.
            campo<QPushButton>(tela, "btnImportar")->click();
            QCOMPARE(TDialogos::textos(), QStringList({"Você precisa escolher um grupo"}));
            escolherPadroes(tela);
            campo<QRadioButton>(tela, "rbMesclar")->setChecked(true);
            campo<QPushButton>(tela, "btnImportar")->click();
            QCOMPARE(pagina(tela), 3);
            QVERIFY2(resumo(tela).startsWith("Criados: 3\nJuntados a contatos existentes: 0\nIgnorados: 0\n"),
                     qPrintable(resumo(tela)));
            QVERIFY(resumo(tela).contains("Linha 4 (Carlos Eduardo Lima): CPF inválido! (529.982.247-24) não importado"));
            conferiu = true;
            campo<QPushButton>(tela, "btnFechar")->click();
        });
        // After a completed import and Fechar, executar reports true.
        QVERIFY(TfrImportarContatos::executar(*usuario, nullptr));
        QVERIFY(conferiu);
        // A coluna do grupo ficou de fora: todos no grupo escolhido, privados e do usuário.
        QCOMPARE(base.contar(QString("PESSOAS P JOIN GRUPOS G ON G.ID_GRUPO = P.ID_GRUPO WHERE G.NOME = "
                                     "'Prospects' AND P.VISIBILIDADE = '1' AND P.ID_USUARIO = '%1'")
                                 .arg(kDono)),
                 3);
        // Three cellphone rows follow from remapping column 6 to CELULAR.
        QCOMPARE(base.contar(QString("TELEFONES WHERE ID_TIPO_TELEFONE = '%1'").arg(kTelefoneCelular)), 3);
    }

    void arquivosRecusadosComMensagem_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("mensagem");
        // Each case stays on page 0 with exactly one message: an empty path, a file containing
        // null bytes, and a quote left open.
        QTest::newRow("nenhum") << QString() << "Você precisa escolher o arquivo com os contatos";
        QTest::newRow("binário") << "binario.png"
                                 << "O arquivo não é de texto (tem bytes nulos): escolha um arquivo CSV ou vCard.";
        QTest::newRow("aspas abertas")
            << "aspas_abertas.csv"
            << "Aspas abertas na linha 2 não foram fechadas até o fim do arquivo: o arquivo não foi lido.";
    }

    void arquivosRecusadosComMensagem()
    {
        QFETCH(QString, nome);
        QFETCH(QString, mensagem);
        TBaseTeste base;
        auto usuario = conta(kDono);
        TfrImportarContatos tela(*usuario);
        // An empty name stays an empty path, instead of becoming the fixtures folder.
        campo<QLineEdit>(&tela, "edtArquivo")->setText(nome.isEmpty() ? QString() : arquivo(nome));
        campo<QPushButton>(&tela, "btnAvancar")->click();
        QCOMPARE(TDialogos::textos(), QStringList({mensagem}));
        QCOMPARE(pagina(&tela), 0);
    }

    void semColunaDeNomeNaoImporta()
    {
        TBaseTeste base;
        auto usuario = conta(kDono);
        TfrImportarContatos tela(*usuario);
        campo<QLineEdit>(&tela, "edtArquivo")->setText(arquivo("planilha_ponto_virgula.csv"));
        campo<QPushButton>(&tela, "btnAvancar")->click();
        // Moving column 0 away leaves no column mapped to the name, so the import is refused and
        // no contact is written.
        coluna(&tela, 0)->setCurrentText("(não importar)");
        campo<QPushButton>(&tela, "btnAvancar")->click();
        escolherPadroes(&tela);
        campo<QPushButton>(&tela, "btnImportar")->click();
        QCOMPARE(TDialogos::textos(), QStringList({"Nenhuma coluna vai para o nome do contato: escolha \"Nome\" "
                                                   "para pelo menos uma."}));
        QCOMPARE(base.contar("PESSOAS"), 0);
    }

    // "Cancelar" atendido no meio da gravação: nada fica e a lista não precisa ser refeita.
    void cancelarNaoGravaNada()
    {
        TBaseTeste base;
        auto usuario = conta(kDono);
        // Counted first, so the end can show that the cancelled run left the group count
        // unchanged.
        const int grupos = base.contar("GRUPOS");
        aoAbrir("frImportarContatos", [&](QDialog* tela) {
            ateAsOpcoes(tela, "webmail_windows1252.csv");
            escolherPadroes(tela);
            campo<QCheckBox>(tela, "chkCriarCadastros")->setChecked(true);
            // O clique chega pelo laço de eventos que a importação atende enquanto grava.
            QTimer::singleShot(0, campo<QPushButton>(tela, "btnCancelar"), &QPushButton::click);
            campo<QPushButton>(tela, "btnImportar")->click();
            QCOMPARE(resumo(tela), QString("Importação cancelada: nenhum contato foi gravado."));
            QVERIFY(campo<QPushButton>(tela, "btnFechar")->isVisible());
        });
        // A cancelled import makes executar return false.
        QVERIFY(!TfrImportarContatos::executar(*usuario, nullptr));
        QCOMPARE(base.contar("PESSOAS"), 0);
        QCOMPARE(base.contar("TELEFONES"), 0);
        QCOMPARE(base.contar("GRUPOS"), grupos);
    }
};

QTEST_MAIN(TstImportarContatosTela)
#include "tst_importar_contatos_tela.moc"
