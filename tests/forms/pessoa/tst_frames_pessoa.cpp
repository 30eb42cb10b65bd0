/*
 * Exercises the contact detail tabs (phones, addresses, e-mails, documents, interests, files,
 * history), each against a fresh TBaseTeste database. The tabs are built through CriarFrame
 * factories so one data-driven test can check permissions on all of them. duploClique and listaDe
 * let that test reach each tab's item view and whatever dialog it opens. The remaining tests focus
 * on phones and products: immediate deletion, saving only after an edit, duplicate rejection, and
 * the product picker's buttons and keys.
 */
#include "CenarioPessoa.h"
#include "forms/anexo/TframesArquivos.h"
#include "forms/historico/TframesHistoricos.h"
#include "forms/pessoa/TframeEnderecosPessoa.h"
#include "forms/pessoa/TframeServicoProdutoPessoa.h"
#include "forms/pessoa/TframesPessoa.h"

#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

using namespace CenarioPessoa;

namespace {
// Fixed ids so that ORDER BY ID_TELEFONE always lists kTelefone1 before kTelefone2 in
// telefonesGravados.
const QString kTelefone1 = "F0000000000000000000000000000001";
const QString kTelefone2 = "F0000000000000000000000000000002";

// Returns one "id|number" line per stored phone, ordered by id. For example, the first line is
// kTelefone1 + "|1133334444" after contatoComDoisTelefones.
QStringList telefonesGravados(TBaseTeste& base)
{
    return linhas(base, "SELECT ID_TELEFONE || '|' || NUMERO AS LINHA FROM TELEFONES ORDER BY ID_TELEFONE");
}

// Contato kContato com os telefones kTelefone1, (11)3333-4444, e kTelefone2, (11)98765-4321.
void contatoComDoisTelefones(TBaseTeste& base)
{
    novoContato(base, kContato, "Contato", "0", kDono);
    novoTelefone(base, kTelefone1, kContato, "1133334444");
    novoTelefone(base, kTelefone2, kContato, "11987654321");
}

// A frame holding any QTableWidget uses ValueListEditor1. Otherwise it uses lstbxArquivos when a
// QListWidget has that name, and ListBox1 when none does.
QAbstractItemView* listaDe(QWidget& frame)
{
    if (frame.findChild<QTableWidget*>())
        return campo<QAbstractItemView>(&frame, "ValueListEditor1");
    return campo<QAbstractItemView>(&frame, frame.findChild<QListWidget*>("lstbxArquivos") ? "lstbxArquivos" : "ListBox1");
}

// Duplo clique na lista; devolve o nome do diálogo que abriu (e foi fechado) ou vazio.
QString duploClique(QAbstractItemView& lista, const QPoint& ponto)
{
    // Stays empty when no modal dialog is active as the queued timer fires.
    QString aberto;
    // The zero-delay timer is queued before the clicks. If the double click opens a modal dialog,
    // its nested event loop runs the timer, which records the dialog's name and closes it so
    // exec() returns.
    QTimer::singleShot(0, [&aberto] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            aberto = modal->objectName();
            modal->close();
        }
    });
    // The single click first selects the row, so the double click acts on that item.
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, ponto);
    QTest::mouseDClick(lista.viewport(), Qt::LeftButton, {}, ponto);
    // Runs the timer even when no dialog opened, so it cannot fire later inside another test.
    QCoreApplication::processEvents();
    return aberto;
}

using CriarFrame = std::function<std::unique_ptr<TframeDetalhes>(const TUsuario&)>;

// Builds a factory for one tab type, constructing it for kContato and the given user. Each data
// row can then build the same tab for two different accounts.
template <class T>
CriarFrame criar()
{
    return [](const TUsuario& usuario) { return std::make_unique<T>(kContato, usuario); };
}
}

// Registers CriarFrame with the meta-type system, which QTest::addColumn and QFETCH require for a
// column of this type.
Q_DECLARE_METATYPE(CriarFrame)

class TstFramesPessoa : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function, so each one starts from comecarTesteDeTela's setup.
    void init() { comecarTesteDeTela(); }

    void permissao_data()
    {
        // posicao is the permission position that semPosicao removes for that row's tab. dialogo
        // is the object name expected from a double click with the permission, empty for
        // interests.
        QTest::addColumn<CriarFrame>("criarFrame");
        QTest::addColumn<int>("posicao");
        QTest::addColumn<QString>("dialogo");
        QTest::newRow("telefones") << criar<TframeTelefonesPessoa>() << 3 << "frCadastroTelefone";
        QTest::newRow("endereços") << criar<TframeEnderecosPessoa>() << 4 << "frCadastroEnderecoPessoa";
        QTest::newRow("e-mails") << criar<TFrameHPMidiasSociaisPessoa>() << 5 << "frCadastroHPMidiasSociaisPessoa";
        QTest::newRow("documentos") << criar<TframeDocumentosPessoa>() << 6 << "frCadastroDocumentoPessoa";
        QTest::newRow("interesses") << criar<TframeServicoProdutoPessoa>() << 7 << "";
        QTest::newRow("arquivos") << criar<TframeArquivosPessoa>() << 10 << "frCadastroArquivo";
        QTest::newRow("histórico") << criar<TframeHistoricosPessoa>() << 12 << "frCadastroHistoricoPessoa";
    }

    // Sem a permissão da aba: vê os itens, mas "+", "Alterar", duplo clique e Delete não
    // fazem nada. Com ela, o duplo clique abre o diálogo do item (os interesses não têm
    // diálogo) e Delete pergunta antes de excluir.
    void permissao()
    {
        QFETCH(CriarFrame, criarFrame);
        QFETCH(int, posicao);
        QFETCH(QString, dialogo);
        TBaseTeste base;
        // One record per tab, so every list has exactly one row to click and delete.
        novoContato(base, kContato, "Contato", "0", kDono);
        novoTelefone(base, kTelefone1, kContato, "1133334444");
        base.executar("INSERT INTO ENDERECOS(ID_ENDERECO, LOGRADOURO, ESTADO, CIDADE, BAIRRO, CEP) VALUES("
                      "'E1', 'Rua A', 'SP', 'Campinas', 'Centro', '13010-000')");
        base.executar("INSERT INTO ENDERECOS_PESSOAS(ID_ENDERECO_PESSOA, ID_ENDERECO, ID_PESSOA, ID_TIPO_ENDERECO, "
                      "NUMERO, PRINCIPAL) VALUES('EP1', 'E1', '" + kContato + "', '591EA29B83DF512C937694DA1AFA25E5', "
                      "'10', 'S')");
        base.executar("INSERT INTO HP_MIDIAS_SOCIAIS(ID_HP_MIDIAS_SOCIAIS, ID_PESSOA, ID_TIPO_MIDIA_SOCIAL, URL) "
                      "VALUES('H1', '" + kContato + "', '969FF2BD6E645ED38D98B469A7620098', 'www.a.com')");
        base.executar("INSERT INTO DOCUMENTOS(ID_DOCUMENTO, ID_PESSOA, ID_TIPO_DOCUMENTO, VALOR) VALUES('D1', '"
                      + kContato + "', '4ADFC3467A9A53E38E8E5B50FDE18705', '123')");
        base.executar("INSERT INTO INTERESSES_SERVICOS_PESSOAS(ID_INTERESSE_SERVICO, ID_PESSOA) VALUES("
                      "'9496E99701D655168C818AED59C16DA1', '" + kContato + "')");
        base.executar("INSERT INTO ARQUIVOS(ID_ARQUIVO, NOME, TITULO) VALUES('A1', '/tmp/a.pdf', 'A')");
        base.executar("INSERT INTO ARQUIVOS_PESSOAS(ID_ARQUIVO, ID_PESSOA) VALUES('A1', '" + kContato + "')");
        base.executar("INSERT INTO HISTORICOS(ID_HISTORICO, ID_PESSOA, ID_TIPO_HISTORICO, DATA, TEXTO) VALUES('HI1', '"
                      + kContato + "', '88E1CB3016CA5F599709B77A0E6617A7', '2026-01-02', 'visita')");

        // The account lacks only this row's position, so just the tab under test is locked.
        auto semPermissao = conta(kDono, semPosicao(posicao));
        auto negado = criarFrame(*semPermissao);
        negado->show();
        QAbstractItemView* lista = listaDe(*negado);
        QCOMPARE(lista->model()->rowCount(), 1);
        QVERIFY(!campo<QPushButton>(negado.get(), "btnNovo")->isEnabled());
        // Not every tab has an "Alterar" button, so it is checked only when present.
        if (auto* alterar = negado->findChild<QPushButton*>("btnAlterar"))
            QVERIFY(!alterar->isEnabled());
        // The row's rectangle is taken from the denied frame and reused on the second one. Both
        // hold a single row in the same layout, so the same point hits their first row.
        const QRect linha = lista->visualRect(lista->model()->index(0, 0));
        QCOMPARE(duploClique(*lista, linha.center()), QString());
        QTest::keyClick(lista, Qt::Key_Delete);
        // Neither Delete nor double click produced any message without the permission.
        QCOMPARE(TDialogos::textos(), QStringList());

        auto comPermissao = conta(kDono);
        auto liberado = criarFrame(*comPermissao);
        liberado->show();
        QVERIFY(campo<QPushButton>(liberado.get(), "btnNovo")->isEnabled());
        QCOMPARE(duploClique(*listaDe(*liberado), linha.center()), dialogo);
        // Cancel is queued as the answer to the confirmation. The question is asked, but the
        // single row stays in the list.
        TDialogos::proximaResposta(QMessageBox::Cancel);
        QTest::keyClick(listaDe(*liberado), Qt::Key_Delete);
        QCOMPARE(TDialogos::textos(), QStringList{"Deseja excluir o registro selecionado?"});
        QCOMPARE(listaDe(*liberado)->model()->rowCount(), 1);
    }

    // A exclusão vai ao banco na hora (sem "Salvar"); cancelada, nada muda.
    void excluirTelefoneNaHora_data()
    {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QStringList>("restam");
        // OK deletes kTelefone1, leaving only kTelefone2. Cancel leaves both rows in the database.
        QTest::newRow("OK") << int(QMessageBox::Ok) << QStringList{kTelefone2 + "|11987654321"};
        QTest::newRow("Cancelar") << int(QMessageBox::Cancel)
                                  << QStringList{kTelefone1 + "|1133334444", kTelefone2 + "|11987654321"};
    }

    void excluirTelefoneNaHora()
    {
        QFETCH(int, resposta);
        QFETCH(QStringList, restam);
        TBaseTeste base;
        contatoComDoisTelefones(base);
        auto usuario = conta(kDono);
        TframeTelefonesPessoa frame(kContato, *usuario);
        QSignalSpy atualizou(&frame, &TframeDetalhes::OnAtualizou);
        auto* lista = campo<QTableWidget>(&frame, "ValueListEditor1");
        // Selects the row by its formatted text: the stored 1133334444 is shown as (11)3333-4444.
        lista->setCurrentCell(lista->findItems("(11)3333-4444", Qt::MatchExactly).first()->row(), 0);

        TDialogos::proximaResposta(QMessageBox::StandardButton(resposta));
        QTest::keyClick(lista, Qt::Key_Delete);
        // The database already reflects the answer without persisteInfos, which is the point of
        // the test.
        QCOMPARE(telefonesGravados(base), restam);
        QCOMPARE(lista->rowCount(), restam.size());
        QCOMPARE(frame.lista().count(), restam.size());
        // A deletion does not mark the frame as changed and does not emit OnAtualizou, whatever
        // the answer.
        QVERIFY(!frame.mudouAlgo());
        QCOMPARE(atualizou.count(), 0);
    }

    void deleteEmListaVaziaNadaFaz()
    {
        TBaseTeste base;
        auto usuario = conta(kDono);
        TframeTelefonesPessoa frame(kContato, *usuario);
        // With no contact and no phones, Delete on the empty table asks nothing.
        QTest::keyClick(campo<QTableWidget>(&frame, "ValueListEditor1"), Qt::Key_Delete);
        QCOMPARE(TDialogos::textos(), QStringList());
    }

    // Sem inclusão nem alteração, nada é gravado; alterado um telefone, todos são
    // regravados da memória (o outro volta ao que a aba mostra).
    void alterarUmTelefoneRegravaTodos()
    {
        TBaseTeste base;
        contatoComDoisTelefones(base);
        auto usuario = conta(kDono);
        TframeTelefonesPessoa frame(kContato, *usuario);
        QSignalSpy atualizou(&frame, &TframeDetalhes::OnAtualizou);
        // Changes the database behind the frame's back, so the test can tell whether persisteInfos
        // rewrites rows.
        const QString mexido = "UPDATE TELEFONES SET NUMERO = '0' WHERE ID_TELEFONE = '" + kTelefone1 + "'";
        base.executar(mexido);
        // Nothing was added or edited, so persisteInfos writes nothing and the '0' survives.
        frame.persisteInfos();
        QCOMPARE(telefonesGravados(base), (QStringList{kTelefone1 + "|0", kTelefone2 + "|11987654321"}));

        auto* lista = campo<QTableWidget>(&frame, "ValueListEditor1");
        lista->setCurrentCell(lista->findItems("(11)98765-4321", Qt::MatchExactly).first()->row(), 0);
        // The dialog must open with the stored type, carrier and formatted number. The test then
        // types a new number and saves.
        aoAbrir("frCadastroTelefone", [](QDialog* dialogo) {
            QCOMPARE(campo<QComboBox>(dialogo, "cmbbxListaTipoTelefone")->currentText(), QString("CELULAR"));
            QCOMPARE(campo<QComboBox>(dialogo, "cmbbxListaTipoOperadora")->currentText(), QString("Vivo"));
            auto* numero = campo<QLineEdit>(dialogo, "edtNumero");
            QCOMPARE(numero->text(), QString("(11)98765-4321"));
            numero->setText("11912345678");
            campo<QPushButton>(dialogo, "btnSalvar")->click();
        });
        campo<QPushButton>(&frame, "btnAlterar")->click();
        // The edit emits OnAtualizou exactly once and sets mudouAlgo. The database stays untouched
        // until the next persisteInfos.
        QCOMPARE(atualizou.count(), 1);
        QVERIFY(frame.mudouAlgo());
        QCOMPARE(lista->rowCount(), 2);
        QVERIFY(!lista->findItems("(11)91234-5678", Qt::MatchExactly).isEmpty());
        QCOMPARE(telefonesGravados(base), (QStringList{kTelefone1 + "|0", kTelefone2 + "|11987654321"}));

        // Now every phone is written from memory. kTelefone1 returns to the 1133334444 the tab
        // still held, overwriting the '0'.
        frame.persisteInfos();
        QCOMPARE(telefonesGravados(base),
                 (QStringList{kTelefone1 + "|1133334444", kTelefone2 + "|11912345678"}));
    }

    // O seletor de produtos recusa um produto já marcado (sem distinguir maiúsculas) e
    // aceita outro; gravar duas vezes não duplica.
    void produtoRepetido()
    {
        TBaseTeste base;
        novoContato(base, kContato, "Contato", "0", kDono);
        base.executar("INSERT INTO INTERESSES_SERVICOS_PESSOAS(ID_INTERESSE_SERVICO, ID_PESSOA) VALUES("
                      "'9496E99701D655168C818AED59C16DA1', '" + kContato + "')");
        auto usuario = conta(kDono);
        TframeServicoProdutoPessoa frame(kContato, *usuario);
        QSignalSpy atualizou(&frame, &TframeDetalhes::OnAtualizou);
        auto* lista = campo<QListWidget>(&frame, "ListBox1");
        QCOMPARE(lista->count(), 1);
        QCOMPARE(lista->item(0)->text(), QString("Consultoria"));
        // The product is renamed to upper case after the tab loaded "Consultoria". Choosing
        // "CONSULTORIA" therefore only matches when the comparison ignores case.
        base.executar("UPDATE INTERESSES_SERVICOS SET NOME = 'CONSULTORIA' WHERE NOME = 'Consultoria'");

        escolherProdutoNaAba(frame, "CONSULTORIA");
        // The duplicate is refused with a message, and the list, signal count and change flag stay
        // as they were.
        QCOMPARE(TDialogos::textos(), QStringList{"Produto/interesse já marcado para essa pessoa!"});
        QCOMPARE(lista->count(), 1);
        QCOMPARE(atualizou.count(), 0);
        QVERIFY(!frame.mudouAlgo());

        // Clears the recorded messages so the next check sees only what the second choice shows.
        TDialogos::limparRegistros();
        escolherProdutoNaAba(frame, "Treinamento");
        QCOMPARE(TDialogos::textos(), QStringList());
        QCOMPARE(lista->count(), 2);
        QCOMPARE(lista->item(1)->text(), QString("Treinamento"));
        QCOMPARE(atualizou.count(), 1);

        // Saving twice must still leave one link per product. The query joins to the names, giving
        // the two expected rows.
        frame.persisteInfos();
        frame.persisteInfos();
        QCOMPARE(linhas(base, "SELECT S.NOME AS LINHA FROM INTERESSES_SERVICOS_PESSOAS I JOIN INTERESSES_SERVICOS S "
                              "ON S.ID_INTERESSE_SERVICO = I.ID_INTERESSE_SERVICO WHERE I.ID_PESSOA = '"
                              + kContato + "' ORDER BY S.NOME"),
                 (QStringList{"CONSULTORIA", "Treinamento"}));
    }

    // O seletor de produtos diz como escolher; "Ok" só escolhe com uma linha marcada
    // e é o botão padrão (Enter escolhe).
    void seletorDeProdutosComOk()
    {
        TBaseTeste base;
        novoContato(base, kContato, "Contato", "0", kDono);
        auto usuario = conta(kDono);
        TframeServicoProdutoPessoa frame(kContato, *usuario);
        auto* lista = campo<QListWidget>(&frame, "ListBox1");
        QString dica;
        // Starts true so the check below fails if the dialog never opens and the callback never
        // runs.
        bool okSemLinha = true;
        aoAbrir("frCadastroTiposServicosProdutos", [&](QDialog* seletor) {
            dica = campo<QLabel>(seletor, "lblComoEscolher")->text();
            auto* ok = campo<QPushButton>(seletor, "btnOk");
            QVERIFY(ok->isDefault());
            // Read before any row is selected: "Ok" must start disabled.
            okSemLinha = ok->isEnabled();
            auto* produtos = campo<QListWidget>(seletor, "lstbxTipos");
            produtos->setCurrentItem(produtos->findItems("Treinamento", Qt::MatchExactly).value(0));
            QVERIFY(ok->isEnabled());
            // Return on the list triggers "Ok" because it is the default button, so the second
            // product is chosen.
            QTest::keyClick(produtos, Qt::Key_Return);
        });
        campo<QPushButton>(&frame, "btnNovo")->click();
        QCOMPARE(dica, QString("Dê um duplo clique no item desejado, ou selecione-o e clique em \"Ok\"."));
        QVERIFY(!okSemLinha);
        QCOMPARE(lista->count(), 1);
        QCOMPARE(lista->item(0)->text(), QString("Treinamento"));

        // Esc fecha sem escolher.
        aoAbrir("frCadastroTiposServicosProdutos", [](QDialog* seletor) {
            auto* produtos = campo<QListWidget>(seletor, "lstbxTipos");
            // A row is selected before Esc, so the unchanged count shows that Esc discards a
            // selection too.
            produtos->setCurrentItem(produtos->item(0));
            QTest::keyClick(produtos, Qt::Key_Escape);
        });
        campo<QPushButton>(&frame, "btnNovo")->click();
        QCOMPARE(lista->count(), 1);
    }
};

// Generates main(), which runs every private slot with init before each one. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstFramesPessoa)
#include "tst_frames_pessoa.moc"
