/*
 * Qt Test suite for the deal editor TfrCadastroNegocio and for the money parsing and display in
 * TEditDinheiro. Deals and interests are seeded with raw SQL and read back as pipe-joined strings,
 * so each assertion compares the exact stored columns. TDinheiro keeps a value as an integer count
 * of ten-thousandths (its raw value), checked both ways by the data-driven tests. Editor tests
 * cover defaults, the order of validations, how stored codes are shown, the interest list, the
 * date limits and the modal entry point editar.
 */
#include "../pessoa/CenarioPessoa.h"
#include "util/TEditDinheiro.h"
#include "forms/negocio/TfrCadastroNegocio.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

using namespace CenarioPessoa;

namespace {
// Fixed deal id shared by novoNegocio and the direct inserts; kConsultoria is used as given, as
// the id of an interest row.
const QString kNegocio = "D0000000000000000000000000000004";
const QString kConsultoria = "9496E99701D655168C818AED59C16DA1";
// Order of the four combos; the expected lists in codigosGravados and fecharSemSalvar follow it.
const char* const kListas[] = {"cmbbxEtapas", "cmbbxResultado", "cmbbxVisibilidade", "cmbbxNota"};

QListWidget* interesses(QWidget& editor) { return campo<QListWidget>(&editor, "ListBox1"); }

// Negócio gravado direto na base, do contato kContato.
void novoNegocio(TBaseTeste& base, const QString& etapas, const QString& resultado, const QString& visibilidade,
                 const QString& nota, const QString& idPessoa = kContato)
{
    // The deal belongs to kOutro, with a fixed title, dates, a value of 99999.9999 and an
    // observation. The code columns are passed as text, so a test can store codes outside the
    // tables. Values are spliced in with arg, so parameters must not contain single quotes.
    base.executar(QString("INSERT INTO NEGOCIOS(ID_NEGOCIO, ID_PESSOA, ID_USUARIO, TITULO, DATA_INICIAR, "
                          "DATA_TERMINAR, VALOR_NEGOCIO, ETAPAS, OBSERVACAO, RESULTADO, VISIBILIDADE, NOTA) "
                          "VALUES('%1', '%2', '%3', 'Manutenção anual', '2025-02-03', '2025-04-30', 99999.9999, "
                          "'%4', 'Reunião às 9h', '%5', '%6', '%7')")
                      .arg(kNegocio, idPessoa, kOutro, etapas, resultado, visibilidade, nota));
}

QStringList negociosGravados(TBaseTeste& base)
{
    // One string per deal, columns joined by "|" in this exact order, sorted by title; expected
    // strings must match that layout.
    return linhas(base, "SELECT ID_PESSOA || '|' || ID_USUARIO || '|' || TITULO || '|' || DATA_INICIAR || '|' || "
                        "DATA_TERMINAR || '|' || VALOR_NEGOCIO || '|' || ETAPAS || '|' || RESULTADO || '|' || "
                        "VISIBILIDADE || '|' || NOTA || '|' || OBSERVACAO AS LINHA FROM NEGOCIOS ORDER BY TITULO");
}

QStringList interessesGravados(TBaseTeste& base)
{
    // One "deal id|interest name" string per link, sorted by name.
    return linhas(base, "SELECT I.ID_NEGOCIO || '|' || S.NOME AS LINHA FROM INTERESSES_SERVICOS_NEGOCIOS I JOIN "
                        "INTERESSES_SERVICOS S ON S.ID_INTERESSE_SERVICO = I.ID_INTERESSE_SERVICO ORDER BY S.NOME");
}

void escolherProduto(QWidget& editor, const QString& nome)
{
    // The product picker is a nested frame; the choice is made inside it.
    escolherProdutoNaAba(*campo<QWidget>(&editor, "frameServicoProdutoPessoa"), nome);
}

void preencherListas(QWidget* editor)
{
    // These choices are stored as codes: stage 2, result 2, visibility 1 and grade "05", as the
    // expected row in novoNegocioGravaEVoltaIgual shows.
    escolher(editor, "cmbbxEtapas", "Envio proposta");
    escolher(editor, "cmbbxResultado", "Negócio Fechado");
    escolher(editor, "cmbbxVisibilidade", "Privada");
    escolher(editor, "cmbbxNota", "5");
}
}

class TstCadastroNegocio : public QObject {
    Q_OBJECT

private slots:
    void init() { comecarTesteDeTela(); }

    // Negócio novo de um contato: tudo o que foi digitado volta igual ao reabrir, o valor
    // exato em décimos de milésimo e os acentos inteiros; o interesse vai depois do negócio.
    void novoNegocioGravaEVoltaIgual()
    {
        TBaseTeste base;
        // The contact belongs to kOutro while kDono edits; the saved deal records kDono as its
        // user.
        novoContato(base, kContato, "João Ação", "0", kOutro);
        auto usuario = conta(kDono);
        TfrCadastroNegocio editor(QString(), kContato, *usuario);
        editor.show();
        QCOMPARE(campo<QLabel>(&editor, "lblPessoa")->text(), QString("João Ação"));
        // O nome do contato é texto do usuário: nunca interpretado como marcação.
        QCOMPARE(campo<QLabel>(&editor, "lblPessoa")->textFormat(), Qt::PlainText);
        QCOMPARE(editor.windowTitle(), QString("Cadastro de Negócios"));
        // Save stays disabled until the title gets text.
        QVERIFY(!salvar(editor)->isEnabled());
        QCOMPARE(editor.focusWidget(), campo<QWidget>(&editor, "edtTitulo"));
        QCOMPARE(campo<QDateEdit>(&editor, "edtDataIniciar")->date(), QDate::currentDate());
        // The end date defaults to seven days after today.
        QCOMPARE(campo<QDateEdit>(&editor, "edtDataTerminar")->date(), QDate::currentDate().addDays(7));
        for (const char* nome : kListas)
            QVERIFY2(caixa(editor, nome)->currentIndex() == -1, nome);

        // Acentos entram como texto colado: o teclado simulado só digita ASCII.
        campo<QLineEdit>(&editor, "edtTitulo")->insert("Instalação elétrica");
        QVERIFY(salvar(editor)->isEnabled());
        campo<QDateEdit>(&editor, "edtDataIniciar")->setDate(QDate(2026, 3, 1));
        campo<QDateEdit>(&editor, "edtDataTerminar")->setDate(QDate(2026, 3, 20));
        auto* valor = campo<QLineEdit>(&editor, "edtValorNegocio");
        // editingFinished is emitted by hand because no focus change happens; it rewrites
        // "1234,56" as "R$ 1.234,56".
        QTest::keyClicks(valor, "1234,56");
        emit valor->editingFinished();
        QCOMPARE(valor->text(), QString("R$ 1.234,56"));
        campo<QTextEdit>(&editor, "edtObs")->setPlainText("Orçamento até sexta-feira");
        preencherListas(&editor);
        escolherProduto(editor, "Treinamento");
        QCOMPARE(interesses(editor)->count(), 1);
        QTest::mouseClick(salvar(editor), Qt::LeftButton);
        QCOMPARE(TDialogos::textos(), QStringList());
        QCOMPARE(editor.result(), int(QDialog::Accepted));

        // The value is stored at four decimals: raw 12345600 becomes 1234.5600.
        QCOMPARE(negociosGravados(base),
                 QStringList{kContato + "|" + kDono + "|Instalação elétrica|2026-03-01|2026-03-20|1234.5600|2|2|1|05|"
                             "Orçamento até sexta-feira"});
        // value(0) yields an empty string when there are no rows, so the size check fails instead
        // of crashing.
        const QString id = linhas(base, "SELECT ID_NEGOCIO AS LINHA FROM NEGOCIOS").value(0);
        QCOMPARE(id.size(), 32);
        QCOMPARE(interessesGravados(base), QStringList{id + "|Treinamento"});

        TfrCadastroNegocio reaberto(id, kContato, *usuario);
        QCOMPARE(campo<QLineEdit>(&reaberto, "edtTitulo")->text(), QString("Instalação elétrica"));
        QCOMPARE(campo<QLineEdit>(&reaberto, "edtValorNegocio")->text(), QString("R$ 1.234,56"));
        QCOMPARE(campo<QDateEdit>(&reaberto, "edtDataIniciar")->date(), QDate(2026, 3, 1));
        QCOMPARE(campo<QDateEdit>(&reaberto, "edtDataTerminar")->date(), QDate(2026, 3, 20));
        QCOMPARE(campo<QTextEdit>(&reaberto, "edtObs")->toPlainText(), QString("Orçamento até sexta-feira"));
        QCOMPARE(caixa(reaberto, "cmbbxEtapas")->currentText(), QString("Envio proposta"));
        QCOMPARE(caixa(reaberto, "cmbbxResultado")->currentText(), QString("Negócio Fechado"));
        QCOMPARE(caixa(reaberto, "cmbbxVisibilidade")->currentText(), QString("Privada"));
        QCOMPARE(caixa(reaberto, "cmbbxNota")->currentText(), QString("5"));
        QCOMPARE(interesses(reaberto)->item(0)->text(), QString("Treinamento"));
        // A reopened deal with no change keeps Save disabled.
        QVERIFY(!salvar(reaberto)->isEnabled());
    }

    // As conferências de "Salvar" na ordem, cada uma com o foco na sua lista; o título
    // pode ficar vazio; um valor que não é dinheiro é recusado sem perder o digitado.
    void conferenciasNaOrdem()
    {
        TBaseTeste base;
        novoContato(base, kContato, "Contato", "0", kDono);
        auto usuario = conta(kDono);
        TfrCadastroNegocio editor(QString(), kContato, *usuario);
        editor.show();
        auto* valor = campo<QLineEdit>(&editor, "edtValorNegocio");
        // The trailing "x" makes the text invalid money.
        QTest::keyClicks(valor, "R$ 12,5x");
        // Sair do campo com um texto que não é valor não o reescreve.
        emit valor->editingFinished();
        conferirNaOrdem(editor, {
            {"cmbbxEtapas", "Contato", "Você precisa definir o andamento do negócio"},
            {"cmbbxResultado", "Aguardando", "Você precisa definir o resultado do negócio"},
            {"cmbbxNota", "10", "Você precisa definir uma nota para o negócio"},
            {"cmbbxVisibilidade", "Somente Leitura", "Você precisa definir a visibilidade do negócio"},
        });
        // Failures inside the helper don't stop this function, so it returns here to avoid piling
        // up failures.
        if (QTest::currentTestFailed())
            return;
        TDialogos::limparRegistros();
        QTest::mouseClick(salvar(editor), Qt::LeftButton);
        // Once the lists pass, the value is checked last: focus moves to the value field, its text
        // is kept, and nothing is stored.
        QCOMPARE(TDialogos::textos(), QStringList{"Valor do negócio inválido: informe um valor como 1.234,56 (ponto "
                                                  "nos milhares e vírgula nos centavos)."});
        QCOMPARE(editor.focusWidget()->objectName(), QString("edtValorNegocio"));
        QCOMPARE(valor->text(), QString("R$ 12,5x"));
        QCOMPARE(base.contar("NEGOCIOS"), 0);

        // Backspace removes the "x", leaving "R$ 12,5", which saves as 12.5000. The empty first
        // field shows the title was stored as an empty string, not NULL, since COALESCE left it
        // alone. The codes stored are 0, 0, 10 and 2.
        QTest::keyClick(valor, Qt::Key_Backspace);
        TDialogos::limparRegistros();
        QTest::mouseClick(salvar(editor), Qt::LeftButton);
        QCOMPARE(TDialogos::textos(), QStringList());
        // A successful save closes the editor.
        QVERIFY(!editor.isVisible());
        QCOMPARE(linhas(base, "SELECT COALESCE(TITULO, '(nulo)') || '|' || VALOR_NEGOCIO || '|' || ETAPAS || '|' || "
                              "RESULTADO || '|' || NOTA || '|' || VISIBILIDADE AS LINHA FROM NEGOCIOS"),
                 QStringList{"|12.5000|0|0|10|2"});
    }

    void valorDigitado_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aceito");
        QTest::addColumn<qint64>("bruto");
        // The raw value is the amount times 10000; for example 1.234,56 gives 12345600. Rounding
        // to four decimals goes to the even neighbour on an exact half: 1,00005 gives 10000,
        // 1,00015 gives 10002, and 1,000051 gives 10001.
        QTest::newRow("milhares e centavos") << "1.234,56" << true << qint64(12345600);
        QTest::newRow("sem ponto") << "1234,56" << true << qint64(12345600);
        QTest::newRow("com R$") << "R$ 1.234,56" << true << qint64(12345600);
        QTest::newRow("R$ colado e espaços") << "  r$1.234,56 " << true << qint64(12345600);
        QTest::newRow("milhões") << "1.234.567,8" << true << qint64(12345678000);
        QTest::newRow("só milhares") << "1.234" << true << qint64(12340000);
        QTest::newRow("só centavos") << ",5" << true << qint64(5000);
        QTest::newRow("vírgula no fim") << "7," << true << qint64(70000);
        QTest::newRow("negativo") << "-10,00" << true << qint64(-100000);
        QTest::newRow("negativo depois do R$") << "R$ -10,25" << true << qint64(-102500);
        QTest::newRow("quatro casas") << "0,1234" << true << qint64(1234);
        QTest::newRow("metade, fica no par") << "1,00005" << true << qint64(10000);
        QTest::newRow("metade, sobe ao par") << "1,00015" << true << qint64(10002);
        QTest::newRow("mais que metade") << "1,000051" << true << qint64(10001);
        QTest::newRow("vazio vale zero") << "  " << true << qint64(0);
        // The largest accepted value is 999999999999999999 raw; the fifteen-digit 100000000000000
        // is rejected as too large.
        QTest::newRow("maior valor da coluna") << "99.999.999.999.999,9999" << true << qint64(999999999999999999);
        QTest::newRow("letras") << "abc" << false << qint64(0);
        // The dot only separates thousands in groups of three; used as a decimal point it is
        // rejected.
        QTest::newRow("ponto decimal") << "1234.56" << false << qint64(0);
        QTest::newRow("ponto fora do grupo") << "12.5" << false << qint64(0);
        QTest::newRow("grupo de quatro") << "1.2345,00" << false << qint64(0);
        QTest::newRow("duas vírgulas") << "1,2,3" << false << qint64(0);
        QTest::newRow("só o R$") << "R$" << false << qint64(0);
        QTest::newRow("dois sinais") << "-R$ -5" << false << qint64(0);
        QTest::newRow("letra no fim") << "12,5x" << false << qint64(0);
        QTest::newRow("grande demais") << "100000000000000" << false << qint64(0);
    }

    void valorDigitado()
    {
        QFETCH(QString, texto);
        QFETCH(bool, aceito);
        QFETCH(qint64, bruto);
        // Starts at -1, which no accepted row expects, so a parse that reports success without
        // writing the value fails the comparison.
        TDinheiro valor = TDinheiro::deCentesimosDeMilesimo(-1);
        QCOMPARE(TEditDinheiro::lerTexto(texto, valor), aceito);
        if (!aceito)
            return;
        QCOMPARE(valor.valorBruto(), bruto);
        // Mostrar e ler de novo dá o mesmo valor.
        TDinheiro relido;
        // Formatting and parsing again must give back the same raw value.
        QVERIFY(TEditDinheiro::lerTexto(TEditDinheiro::formatar(valor), relido));
        QCOMPARE(relido.valorBruto(), bruto);
    }

    void valorMostrado_data()
    {
        QTest::addColumn<qint64>("bruto");
        QTest::addColumn<QString>("texto");
        // The display shows at least two decimals and up to four, dropping trailing zeros past the
        // second: raw 1230 shows as "0,123", and the minus sign goes after "R$".
        QTest::newRow("zero") << qint64(0) << "R$ 0,00";
        QTest::newRow("milhares") << qint64(12345600) << "R$ 1.234,56";
        QTest::newRow("milhões") << qint64(10000000000) << "R$ 1.000.000,00";
        QTest::newRow("quatro casas") << qint64(999999999) << "R$ 99.999,9999";
        QTest::newRow("três casas") << qint64(1230) << "R$ 0,123";
        QTest::newRow("negativo") << qint64(-50000) << "R$ -5,00";
    }

    void valorMostrado()
    {
        QFETCH(qint64, bruto);
        QFETCH(QString, texto);
        QCOMPARE(TEditDinheiro::formatar(TDinheiro::deCentesimosDeMilesimo(bruto)), texto);
    }

    void codigosGravados_data()
    {
        QTest::addColumn<QString>("etapas");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QString>("visibilidade");
        QTest::addColumn<QString>("nota");
        QTest::addColumn<QStringList>("mostrados");
        // A grade stored as "05" shows as "5"; stage 3 shows as Acompanhamento, result 0 as
        // Aguardando and visibility 2 as Somente Leitura.
        QTest::newRow("todos válidos") << "3" << "0" << "2" << "10"
                                       << QStringList{"Acompanhamento", "Aguardando", "Somente Leitura", "10"};
        QTest::newRow("nota com zero à esquerda") << "4" << "2" << "1" << "05"
                                                  << QStringList{"Finalizado", "Negócio Fechado", "Privada", "5"};
        // Etapa e resultado fora da tabela não escolhem nada; visibilidade e nota que não
        // são número contam como a primeira posição, e fora da lista não escolhem nada.
        QTest::newRow("fora das tabelas") << "7" << "x" << "" << "11"
                                          << QStringList{"", "", "Pública", ""};
    }

    // Negócio existente mostra os seus códigos; "Somente Leitura" de outro usuário abre
    // editável e quem grava passa a constar no negócio.
    void codigosGravados()
    {
        QFETCH(QString, etapas);
        QFETCH(QString, resultado);
        QFETCH(QString, visibilidade);
        QFETCH(QString, nota);
        QFETCH(QStringList, mostrados);
        TBaseTeste base;
        // Both the contact and the deal belong to kOutro, while kDono opens the editor.
        novoContato(base, kContato, "Contato", "0", kOutro);
        novoNegocio(base, etapas, resultado, visibilidade, nota);
        auto usuario = conta(kDono);
        TfrCadastroNegocio editor(kNegocio, kContato, *usuario);
        editor.show();
        QStringList vistos;
        for (const char* nome : kListas)
            vistos << caixa(editor, nome)->currentText();
        QCOMPARE(vistos, mostrados);
        // The stored 99999.9999 is shown with all four decimals.
        QCOMPARE(campo<QLineEdit>(&editor, "edtValorNegocio")->text(), QString("R$ 99.999,9999"));
        QCOMPARE(campo<QLineEdit>(&editor, "edtTitulo")->text(), QString("Manutenção anual"));
        QCOMPARE(campo<QDateEdit>(&editor, "edtDataIniciar")->date(), QDate(2025, 2, 3));
        QCOMPARE(campo<QDateEdit>(&editor, "edtDataTerminar")->date(), QDate(2025, 4, 30));
        QVERIFY(campo<QLineEdit>(&editor, "edtTitulo")->isEnabled());
        QVERIFY(!campo<QLineEdit>(&editor, "edtTitulo")->isReadOnly());

        auto* titulo = campo<QLineEdit>(&editor, "edtTitulo");
        titulo->end(false);
        titulo->insert(" e revisão");
        // Empty combos, as in the out-of-table row, get the first item so validation doesn't
        // refuse the save.
        for (const char* nome : kListas)
            if (caixa(editor, nome)->currentIndex() < 0)
                caixa(editor, nome)->setCurrentIndex(0);
        QTest::mouseClick(salvar(editor), Qt::LeftButton);
        QCOMPARE(TDialogos::textos(), QStringList());
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        const QStringList gravados = negociosGravados(base);
        QCOMPARE(gravados.size(), 1);
        // Only the start is compared, since the code columns differ per row; the user column must
        // now be kDono.
        QVERIFY2(gravados.first().startsWith(kContato + "|" + kDono + "|Manutenção anual e revisão|2025-02-03|"
                                                                       "2025-04-30|99999.9999|"),
                 qPrintable(gravados.first()));
    }

    // Fechar pela janela não pergunta nem grava; a exclusão de um interesse pela tecla
    // Delete já está no banco; o próximo negócio novo começa com as listas e a aba da
    // última vez.
    void fecharSemSalvar()
    {
        TBaseTeste base;
        novoContato(base, kContato, "Contato", "0", kDono);
        // The deal is stored with codes 1, 1, 0 and "03", plus one interest link.
        novoNegocio(base, "1", "1", "0", "03");
        base.executar("INSERT INTO INTERESSES_SERVICOS_NEGOCIOS(ID_INTERESSE_SERVICO, ID_NEGOCIO) VALUES('"
                      + kConsultoria + "', '" + kNegocio + "')");
        const QStringList antes = negociosGravados(base);
        auto usuario = conta(kDono);
        {
            TfrCadastroNegocio editor(kNegocio, kContato, *usuario);
            editor.show();
            QCOMPARE(interesses(editor)->count(), 1);
            QTest::keyClicks(campo<QLineEdit>(&editor, "edtTitulo"), " alterado");
            escolher(&editor, "cmbbxNota", "9");
            escolherProduto(editor, "Treinamento");
            QCOMPARE(interesses(editor)->count(), 2);

            // Confirming with Ok removes the stored interest in row 0 from the list and from the
            // base at once. The unsaved "Treinamento" stays only in the editor.
            interesses(editor)->setCurrentRow(0);
            TDialogos::limparRegistros();
            TDialogos::proximaResposta(QMessageBox::Ok);
            QTest::keyClick(interesses(editor), Qt::Key_Delete);
            QCOMPARE(TDialogos::textos(), QStringList{"Deseja excluir o registro selecionado?"});
            QCOMPARE(interesses(editor)->count(), 1);
            QCOMPARE(interesses(editor)->item(0)->text(), QString("Treinamento"));
            QCOMPARE(interessesGravados(base), QStringList());

            TDialogos::limparRegistros();
            // Closing the window ends Rejected with no prompt; the deal row stays as before, and
            // "Treinamento" was never stored.
            editor.close();
            QCOMPARE(TDialogos::textos(), QStringList());
            QCOMPARE(editor.result(), int(QDialog::Rejected));
        }
        QCOMPARE(negociosGravados(base), antes);
        QCOMPARE(interessesGravados(base), QStringList());

        TfrCadastroNegocio novo(QString(), kContato, *usuario);
        novo.show();
        QStringList vistos;
        for (const char* nome : kListas)
            vistos << caixa(novo, nome)->currentText();
        // The new editor starts from the last choices: the stored codes 1, 1, 0 show as
        // Entendimento, Desistiu and Pública, and the grade is the unsaved 9. It also opens on the
        // interests tab.
        QCOMPARE(vistos, (QStringList{"Entendimento", "Desistiu", "Pública", "9"}));
        QCOMPARE(campo<QTabWidget>(&novo, "PageControl1")->currentWidget()->objectName(), QString("tabInteresses"));
        QCOMPARE(interesses(novo)->count(), 0);
    }

    // Produto repetido (sem distinguir maiúsculas) é recusado; o Delete pede confirmação e
    // Cancelar não exclui; sem a posição 7 não há "+" nem exclusão.
    void interessesDoNegocio()
    {
        TBaseTeste base;
        novoContato(base, kContato, "Contato", "0", kDono);
        novoNegocio(base, "0", "0", "0", "00");
        base.executar("INSERT INTO INTERESSES_SERVICOS_NEGOCIOS(ID_INTERESSE_SERVICO, ID_NEGOCIO) VALUES('"
                      + kConsultoria + "', '" + kNegocio + "')");
        // The name is upper-cased before the editor loads, then restored, so the duplicate test
        // compares "CONSULTORIA" with "Consultoria".
        base.executar("UPDATE INTERESSES_SERVICOS SET NOME = 'CONSULTORIA' WHERE NOME = 'Consultoria'");
        auto usuario = conta(kDono);
        {
            TfrCadastroNegocio editor(kNegocio, kContato, *usuario);
            editor.show();
            base.executar("UPDATE INTERESSES_SERVICOS SET NOME = 'Consultoria' WHERE NOME = 'CONSULTORIA'");
            escolherProduto(editor, "Consultoria");
            QCOMPARE(TDialogos::textos(), QStringList{"Produto/interesse já marcado para esse negócio!"});
            QCOMPARE(interesses(editor)->count(), 1);
            // The refused pick leaves nothing to save.
            QVERIFY(!salvar(editor)->isEnabled());

            interesses(editor)->setCurrentRow(0);
            TDialogos::limparRegistros();
            // Cancel keeps the stored link.
            TDialogos::proximaResposta(QMessageBox::Cancel);
            QTest::keyClick(interesses(editor), Qt::Key_Delete);
            QCOMPARE(TDialogos::textos(), QStringList{"Deseja excluir o registro selecionado?"});
            QCOMPARE(interessesGravados(base), QStringList{kNegocio + "|Consultoria"});

            TDialogos::limparRegistros();
            // A new product enables Save, and saving stores it next to the existing link.
            escolherProduto(editor, "Suporte técnico");
            QVERIFY(salvar(editor)->isEnabled());
            QTest::mouseClick(salvar(editor), Qt::LeftButton);
            QCOMPARE(editor.result(), int(QDialog::Accepted));
            QCOMPARE(interessesGravados(base),
                     (QStringList{kNegocio + "|Consultoria", kNegocio + "|Suporte técnico"}));
        }
        // Without position 7, the add button is disabled and Delete neither asks nor removes
        // anything.
        auto semProdutos = conta(kDono, semPosicao(7));
        TfrCadastroNegocio editor(kNegocio, kContato, *semProdutos);
        editor.show();
        QVERIFY(!campo<QPushButton>(campo<QWidget>(&editor, "frameServicoProdutoPessoa"), "btnNovo")->isEnabled());
        interesses(editor)->setCurrentRow(0);
        TDialogos::limparRegistros();
        QTest::keyClick(interesses(editor), Qt::Key_Delete);
        QCOMPARE(TDialogos::textos(), QStringList());
        QCOMPARE(interessesGravados(base).size(), 2);
    }

    // Uma data limita a outra com um dia de folga: o início vai até a véspera do fim e o
    // fim desce até a véspera do início; o que passa do limite fica no limite.
    void limitesDasDatas()
    {
        TBaseTeste base;
        auto usuario = conta(kDono);
        {
            // With the end on day 10, the start's maximum is day 9, and setting day 10 is clamped
            // to 9.
            TfrCadastroNegocio editor(QString(), kContato, *usuario);
            auto* iniciar = campo<QDateEdit>(&editor, "edtDataIniciar");
            iniciar->setDate(QDate(2026, 3, 1));
            campo<QDateEdit>(&editor, "edtDataTerminar")->setDate(QDate(2026, 3, 10));
            QCOMPARE(iniciar->maximumDate(), QDate(2026, 3, 9));
            iniciar->setDate(QDate(2026, 3, 10));
            QCOMPARE(iniciar->date(), QDate(2026, 3, 9));
        }
        // A second editor, so the first case's limits don't constrain this one.
        TfrCadastroNegocio editor(QString(), kContato, *usuario);
        auto* terminar = campo<QDateEdit>(&editor, "edtDataTerminar");
        campo<QDateEdit>(&editor, "edtDataIniciar")->setDate(QDate(2026, 3, 10));
        QCOMPARE(terminar->minimumDate(), QDate(2026, 3, 9));
        terminar->setDate(QDate(2026, 3, 8));
        QCOMPARE(terminar->date(), QDate(2026, 3, 9));
    }

    // Um negócio gravado no futuro distante abre com as suas datas, sem corte pelos
    // limites das datas de hoje.
    void negocioNoFuturoAbreComSuasDatas()
    {
        TBaseTeste base;
        // Only the id, the contact and the dates are stored; no contact row exists, so the label
        // shows the not-found text.
        base.executar("INSERT INTO NEGOCIOS(ID_NEGOCIO, ID_PESSOA, DATA_INICIAR, DATA_TERMINAR) VALUES('" + kNegocio
                      + "', '" + kContato + "', '2040-06-01', '2040-06-30')");
        auto usuario = conta(kDono);
        TfrCadastroNegocio editor(kNegocio, kContato, *usuario);
        QCOMPARE(campo<QDateEdit>(&editor, "edtDataIniciar")->date(), QDate(2040, 6, 1));
        QCOMPARE(campo<QDateEdit>(&editor, "edtDataTerminar")->date(), QDate(2040, 6, 30));
        QCOMPARE(campo<QLabel>(&editor, "lblPessoa")->text(), QString("Pessoa não localizada!"));
    }

    // "Pessoa não localizada!" só quando o contato não existe; um contato existente de
    // nome em branco mostra o nome dele (vazio).
    void contatoDoNegocio_data()
    {
        QTest::addColumn<QString>("nome"); // nulo: o contato não existe
        QTest::addColumn<QString>("rotulo");
        QTest::newRow("com nome") << "Ana Souza" << "Ana Souza";
        QTest::newRow("nome em branco") << "" << "";
        QTest::newRow("inexistente") << QString() << "Pessoa não localizada!";
    }
    void contatoDoNegocio()
    {
        QFETCH(QString, nome);
        TBaseTeste base;
        // isNull tells a missing contact from one whose name is the empty string, which QTest
        // stores as a non-null QString.
        if (!nome.isNull())
            novoContato(base, kContato, nome, "0", kDono);
        auto usuario = conta(kDono);
        TfrCadastroNegocio editor(QString(), kContato, *usuario);
        // QTEST compares against the "rotulo" column of the current row.
        QTEST(campo<QLabel>(&editor, "lblPessoa")->text(), "rotulo");
    }

    // A porta de entrada abre modal e diz se o negócio foi gravado.
    void editarDizSeGravou()
    {
        TBaseTeste base;
        novoContato(base, kContato, "Contato", "0", kDono);
        auto usuario = conta(kDono);
        // The first handler rejects the dialog, so editar returns false and nothing is stored.
        aoAbrir("frCadastroNegocio", [](QDialog* tela) {
            QTest::keyClicks(campo<QLineEdit>(tela, "edtTitulo"), "Pela porta");
            tela->reject();
        });
        QVERIFY(!TfrCadastroNegocio::editar(*usuario, QString(), kContato));
        QCOMPARE(base.contar("NEGOCIOS"), 0);

        aoAbrir("frCadastroNegocio", [](QDialog* tela) {
            QTest::keyClicks(campo<QLineEdit>(tela, "edtTitulo"), "Pela porta");
            preencherListas(tela);
            // In this editor the save button is named btnSalvarPessoa; pressing it makes editar
            // return true with one matching row.
            campo<QPushButton>(tela, "btnSalvarPessoa")->click();
        });
        QVERIFY(TfrCadastroNegocio::editar(*usuario, QString(), kContato));
        QCOMPARE(base.contar("NEGOCIOS WHERE TITULO = 'Pela porta' AND ID_PESSOA = '" + kContato + "'"), 1);
    }
};

// QTEST_MAIN creates the application and runs every private slot; the .moc include serves the
// Q_OBJECT class declared in this file.
QTEST_MAIN(TstCadastroNegocio)
#include "tst_cadastro_negocio.moc"
