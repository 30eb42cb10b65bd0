/*
 * Qt Test suite that drives the attachment and history tabs of a contact or a deal through their
 * widgets, as a user would. The data-driven tests run once for a contact owner and once for a deal
 * owner, using the rows that gemeos builds. Each row builds its tab through a CriarAba factory, so
 * one test body covers both widget classes. Dialogs are scripted with aoAbrir before the click
 * that opens them, and TDialogos records every message and supplies answers. Persistence is
 * checked by counting rows in the test base after persisteInfos, and by opening a fresh tab on the
 * same owner.
 */
#include "../pessoa/CenarioPessoa.h"
#include "CenarioNegocios.h"
#include "forms/anexo/TframesArquivos.h"
#include "forms/historico/TframesHistoricos.h"
#include "model/TArquivo.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

using namespace CenarioPessoa;

namespace {

using CriarAba = std::function<std::unique_ptr<TframeDetalhes>(const QString& dono, const TUsuario&)>;

// Wraps the construction of a concrete tab type T in a CriarAba, so the type can travel in a QTest
// data column and be built fresh for each row. T must be constructible from (owner id, user), and
// its unique_ptr must convert to one of TframeDetalhes.
template <class T>
CriarAba criar()
{
    return [](const QString& dono, const TUsuario& usuario) { return std::make_unique<T>(dono, usuario); };
}

// O dono das abas: o contato kContato, ou um negócio dele.
QString novoDono(TBaseTeste& base, bool negocio)
{
    // The contact is always created first, owned by kDono, because a deal needs an existing
    // contact. The contact row returns the contact id. The deal row returns the id that
    // CenarioNegocios gives to a new deal titled "Venda".
    novoContato(base, kContato, "Contato", "0", kDono);
    if (!negocio)
        return kContato;
    CenarioNegocios::Negocio n;
    n.titulo = "Venda";
    return CenarioNegocios(base).negocio(kContato, n);
}

// Builds a deterministic pattern. Since 7 is odd, the first 256 bytes take every value from 0 to
// 255, zero included, so a lost null byte or a text conversion on the way through the database
// would show. Example: i = 300 gives (2100 + 1) & 0xFF = 53.
QByteArray conteudoBinario(int tamanho)
{
    // Left uninitialized because the loop overwrites every byte.
    QByteArray bytes(tamanho, Qt::Uninitialized);
    for (int i = 0; i < tamanho; ++i)
        bytes[i] = char((i * 7 + i / 256) & 0xFF);
    return bytes;
}

// Any failure to open the file, or a short write, aborts the whole run through qFatal. Later
// comparisons therefore never run against a file that was only partly written. Returns the full
// path inside the temporary folder.
QString escrever(const QTemporaryDir& pasta, const QString& nome, const QByteArray& conteudo)
{
    const QString caminho = pasta.filePath(nome);
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size())
        qFatal("não gravou %s", qPrintable(caminho));
    return caminho;
}

// Returns an empty array when the file can't be opened, so a missing export fails the comparison
// instead of crashing.
QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// No "Cadastro de Arquivo" que abrir: escolhe o arquivo pelo "...", põe o título e confirma.
void anexarNoDialogo(const QString& caminho, const QString& titulo)
{
    // The lambda copies path and title because it runs later, when the dialog named
    // frCadastroArquivo opens. The queued text is the answer to the file prompt that the "..."
    // button (Button1) raises, so it must be queued before that click.
    aoAbrir("frCadastroArquivo", [caminho, titulo](QDialog* dialogo) {
        TDialogos::proximoTexto(caminho);
        campo<QPushButton>(dialogo, "Button1")->click();
        campo<QLineEdit>(dialogo, "edtTitulo")->setText(titulo);
        campo<QPushButton>(dialogo, "btnSalvar")->click();
    });
}

// Roda a ação do submenu do arquivo (posição no menu) e espera a ação enfileirada.
void acionarNoMenu(QMenu* menu, int arquivo, const QString& acao)
{
    // The top-level menu holds one submenu per attachment, and arquivo picks it by position. A
    // failed QVERIFY or QFAIL here only leaves this helper: the caller keeps running, but the test
    // is marked as failed.
    QMenu* sub = menu->actions().at(arquivo)->menu();
    for (QAction* a : sub->actions())
        if (a->text() == acao) {
            QVERIFY(a->isEnabled());
            a->trigger();
            // Runs the work the trigger left queued, so the caller's checks see its effects.
            QCoreApplication::processEvents();
            return;
        }
    QFAIL("ação ausente no menu");
}

// Collects only the top-level captions, one per attachment in these tests.
QStringList legendas(const QMenu* menu)
{
    QStringList textos;
    for (const QAction* a : menu->actions())
        textos << a->text();
    return textos;
}

}

// Registers the std::function type so QTest can use it as a column type; it must come before
// gemeos adds those columns.
Q_DECLARE_METATYPE(CriarAba)

namespace {
// As mesmas telas para o contato e para o negócio.
void gemeos()
{
    // Columns: whether the owner is a deal, the factories for the two tabs, the link table that
    // must receive the attachment, and the object name of the history editor dialog that aoAbrir
    // waits for.
    QTest::addColumn<bool>("negocio");
    QTest::addColumn<CriarAba>("criarArquivos");
    QTest::addColumn<CriarAba>("criarHistoricos");
    QTest::addColumn<QString>("ligacaoArquivo");
    QTest::addColumn<QString>("editorHistorico");
    QTest::newRow("contato") << false << criar<TframeArquivosPessoa>() << criar<TframeHistoricosPessoa>()
                             << "ARQUIVOS_PESSOAS" << "frCadastroHistoricoPessoa";
    QTest::newRow("negócio") << true << criar<TframeArquivosNegocio>() << criar<TframeHistoricosNegocio>()
                             << "ARQUIVOS_NEGOCIOS" << "frCadastroHistoricoNegocio";
}
}

class TstHistoricosArquivos : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function, once for each data row.
    void init() { comecarTesteDeTela(); }

    // Anexado pelo "+", o arquivo só vai ao banco no persisteInfos do dono; exportado
    // depois, sai idêntico, byte a byte, mesmo que o original tenha sumido do disco.
    void anexarGravarExportar_data() { gemeos(); }
    // Attach through "+", persist, delete the original from disk, then export from a freshly
    // loaded tab and compare the bytes.
    void anexarGravarExportar()
    {
        QFETCH(bool, negocio);
        QFETCH(CriarAba, criarArquivos);
        QFETCH(QString, ligacaoArquivo);
        TBaseTeste base;
        const QString dono = novoDono(base, negocio);
        QTemporaryDir pasta;
        // 300 * 1024 = 307200 bytes of the pattern.
        const QByteArray conteudo = conteudoBinario(300 * 1024);
        // The space and the "&" in the name are checked twice: in the list text, and in the
        // escaped caption of the export action.
        const QString original = escrever(pasta, "contrato & proposta.pdf", conteudo);
        auto usuario = conta(kDono);

        auto aba = criarArquivos(dono, *usuario);
        QSignalSpy atualizou(aba.get(), &TframeDetalhes::OnAtualizou);
        // Queued before btnNovo is clicked, because the click opens the file dialog.
        anexarNoDialogo(original, "Contrato");
        campo<QPushButton>(aba.get(), "btnNovo")->click();
        auto* lista = campo<QListWidget>(aba.get(), "lstbxArquivos");
        QCOMPARE(lista->count(), 1);
        // The list item shows the title, a space, then the file's base name.
        QCOMPARE(lista->item(0)->text(), QString("Contrato contrato & proposta.pdf"));
        QCOMPARE(atualizou.count(), 1);
        // Attaching only stages the file in the tab; nothing reaches ARQUIVOS until persisteInfos.
        QCOMPARE(base.contar("ARQUIVOS"), 0);

        aba->persisteInfos();
        // The IS NOT NULL filter confirms the link row points at a stored file.
        QCOMPARE(base.contar(ligacaoArquivo + " WHERE ID_ARQUIVO IS NOT NULL"), 1);
        // With the original gone, the export can only come from the database content.
        QVERIFY(QFile::remove(original));

        auto relida = criarArquivos(dono, *usuario);
        // show() gives the list real geometry, so visualItemRect returns a clickable point. The
        // press and the release select the row, which also sets the export action's caption to
        // that file.
        relida->show();
        auto* listaRelida = campo<QListWidget>(relida.get(), "lstbxArquivos");
        QCOMPARE(listaRelida->count(), 1);
        const QRect linha = listaRelida->visualItemRect(listaRelida->item(0));
        QTest::mousePress(listaRelida->viewport(), Qt::LeftButton, {}, linha.center());
        QTest::mouseRelease(listaRelida->viewport(), Qt::LeftButton, {}, linha.center());
        auto* exportar = relida->findChild<QAction*>("ppmnExprtarArquivo");
        QVERIFY(exportar);
        // O "&" do nome vai dobrado na legenda: aparece como "&", não vira atalho.
        QCOMPARE(exportar->text(), QString("Exportar arquivo: contrato && proposta.pdf"));
        const QString destino = pasta.filePath("exportado.pdf");
        TDialogos::proximoTexto(destino);
        exportar->trigger();
        // The last recorded dialog is the save prompt that returned destino, which shows the
        // export went through it.
        QCOMPARE(TDialogos::registros().last().titulo, QString("Eportando Arquivo"));
        QCOMPARE(ler(destino), conteudo);
    }

    // Posição 11 sem a 10: o item de exportar fica liberado, mas não faz nada.
    void exportarPedeAsDuasPosicoes()
    {
        TBaseTeste base;
        novoContato(base, kContato, "Contato", "0", kDono);
        QTemporaryDir pasta;
        auto todas = conta(kDono);
        {
            // The scope destroys the first tab, so the second one is built from the database
            // alone.
            TframeArquivosPessoa aba(kContato, *todas);
            anexarNoDialogo(escrever(pasta, "a.txt", "abc"), "A");
            campo<QPushButton>(&aba, "btnNovo")->click();
            aba.persisteInfos();
        }
        TDialogos::limparRegistros();
        // semPosicao(10) removes permission position 10. The insert button is disabled, yet the
        // export action stays enabled.
        auto semInserir = conta(kDono, semPosicao(10));
        TframeArquivosPessoa aba(kContato, *semInserir);
        auto* exportar = aba.findChild<QAction*>("ppmnExprtarArquivo");
        QVERIFY(exportar->isEnabled());
        QVERIFY(!campo<QPushButton>(&aba, "btnNovo")->isEnabled());
        exportar->trigger();
        // No dialog is recorded, so the trigger never reached the save prompt.
        QCOMPARE(TDialogos::registros().size(), 0);

        auto semExportar = conta(kDono, semPosicao(11));
        TframeArquivosPessoa outra(kContato, *semExportar);
        QVERIFY(!outra.findChild<QAction*>("ppmnExprtarArquivo")->isEnabled());
    }

    // Anexo novo sem arquivo válido é recusado; num anexo gravado, "..." fica travado e
    // trocar o título mantém o conteúdo guardado.
    void dialogoDoArquivo()
    {
        TBaseTeste base;
        QTemporaryDir pasta;
        auto usuario = conta(kDono);
        {
            // A new-file dialog refuses to save without a file: it shows the message and ends
            // Rejected.
            TfrCadastroArquivo novo(*usuario);
            QVERIFY(campo<QPushButton>(&novo, "Button1")->isEnabled());
            campo<QPushButton>(&novo, "btnSalvar")->click();
            QCOMPARE(TDialogos::textos(), QStringList{"Você precisa definir um arquivo válido!"});
            QCOMPARE(novo.result(), int(QDialog::Rejected));
        }
        TArquivo gravado;
        gravado.setNome(escrever(pasta, "b.bin", "conteúdo guardado"));
        gravado.setTitulo("Antes");
        // The file is stored straight from disk and then deleted, so only the database holds its
        // content.
        gravado.SQL_Insert();
        QFile::remove(gravado.Nome());

        // The edit constructor receives the stored record and locks the file chooser.
        TfrCadastroArquivo alterar(gravado, *usuario);
        QVERIFY(!campo<QPushButton>(&alterar, "Button1")->isEnabled());
        QCOMPARE(campo<QLineEdit>(&alterar, "edtTitulo")->text(), QString("Antes"));
        campo<QLineEdit>(&alterar, "edtTitulo")->setText("Depois");
        campo<QPushButton>(&alterar, "btnSalvar")->click();
        QCOMPARE(alterar.result(), int(QDialog::Accepted));
        TArquivo copia;
        copia.Assign(alterar.registro());
        // The checks below expect the row under the original identifier to carry the new title,
        // with its content intact, after this insert of the edited copy.
        copia.SQL_Insert();
        TArquivo relido;
        relido.setIdentificador(gravado.Identificador());
        relido.SQL_PegaDados();
        // The file content is loaded by its own call, separate from SQL_PegaDados.
        relido.SQL_PegaArquivo();
        QCOMPARE(relido.Titulo(), QString("Depois"));
        QCOMPARE(relido.Arquivo(), QByteArray("conteúdo guardado"));
    }

    // Uma entrada com texto formatado, acentos, euro e ideogramas, um link e um arquivo
    // próprio: a aba mostra o texto simples, grava tudo no persisteInfos do dono, e a
    // entrada reaberta traz a formatação, o link e o arquivo.
    void historicoFormatadoComArquivo_data() { gemeos(); }
    void historicoFormatadoComArquivo()
    {
        QFETCH(bool, negocio);
        QFETCH(CriarAba, criarHistoricos);
        QFETCH(QString, editorHistorico);
        TBaseTeste base;
        const QString dono = novoDono(base, negocio);
        QTemporaryDir pasta;
        const QString anexo = escrever(pasta, "ata.txt", "ata da reunião");
        auto usuario = conta(kDono);
        // Mixes accented letters, the euro sign, CJK characters and a URL, to test Unicode storage
        // and link detection.
        const QString texto = "Negocio fechado: ação de 500 € em 東京 veja https://exemplo.com.br/ata";

        auto aba = criarHistoricos(dono, *usuario);
        QSignalSpy atualizou(aba.get(), &TframeDetalhes::OnAtualizou);
        aoAbrir(editorHistorico, [&](QDialog* editor) {
            // The first save, made without a history type, must show the message and leave the
            // editor open.
            campo<QPushButton>(editor, "btnSalvar")->click();
            QCOMPARE(TDialogos::textos(), QStringList{"Você precisa escolher o tipo de histórico"});
            QVERIFY(editor->isVisible());
            escolher(editor, "cmbbxListaTipoHistorico", "Visita");
            campo<QDateEdit>(editor, "edtData")->setDate(QDate(2026, 11, 5));
            auto* texto_ = campo<QTextEdit>(editor, "Editor");
            // Focus on the editor so the bold button acts on its cursor format.
            texto_->setFocus();
            campo<QToolButton>(editor, "btnNegrito")->click();
            QTextCharFormat vermelho;
            vermelho.setForeground(QColor(Qt::red));
            // Bold and red apply to the characters typed next, so only the ASCII prefix typed
            // below gets them.
            texto_->mergeCurrentCharFormat(vermelho);
            QTest::keyClicks(texto_, "Negocio fechado:");
            campo<QToolButton>(editor, "btnNegrito")->click();
            QTextCharFormat preto;
            preto.setForeground(QColor(Qt::black));
            texto_->mergeCurrentCharFormat(preto);
            // Bold is toggled off and black is set; the rest of texto, starting at its space after
            // the prefix, is inserted as plain text.
            texto_->insertPlainText(texto.mid(QString("Negocio fechado:").size()));
            // A typed space ends the text, which is why every later comparison expects texto plus
            // a trailing space; processEvents then flushes the editor's queued work.
            QTest::keyClick(texto_, Qt::Key_Space);
            QCoreApplication::processEvents();
            anexarNoDialogo(anexo, "Ata");
            campo<QToolButton>(editor, "btnAddArquivo")->click();
            auto* menu = editor->findChild<QMenu*>("PopupMenu1");
            // The editor's menu caption is the full path, a space, then the title, unlike the
            // tab's list text.
            QCOMPARE(legendas(menu), QStringList{anexo + " Ata"});
            campo<QPushButton>(editor, "btnSalvar")->click();
        });
        campo<QPushButton>(aba.get(), "btnNovo")->click();
        QCOMPARE(atualizou.count(), 1);
        auto* grade = campo<QTableWidget>(aba.get(), "ValueListEditor1");
        QCOMPARE(grade->rowCount(), 1);
        // The first column starts with the day and ends with the type in parentheses; QVERIFY2
        // prints the actual text if the check fails.
        QVERIFY2(grade->item(0, 0)->text().startsWith("05/"), qPrintable(grade->item(0, 0)->text()));
        QVERIFY(grade->item(0, 0)->text().endsWith("(Visita)"));
        // The grid shows the entry as plain text, with no formatting.
        QCOMPARE(grade->item(0, 1)->text(), texto + ' ');

        aba->persisteInfos();
        // The table names depend on the owner kind; each must hold exactly one history row and one
        // file link.
        QCOMPARE(base.contar(negocio ? "HISTORICOS_NEGOCIOS" : "HISTORICOS"), 1);
        QCOMPARE(base.contar(negocio ? "ARQUIVOS_HISTORICOS_NEGOCIOS" : "ARQUIVOS_HISTORICOS"), 1);

        auto relida = criarHistoricos(dono, *usuario);
        auto* gradeRelida = campo<QTableWidget>(relida.get(), "ValueListEditor1");
        QCOMPARE(gradeRelida->item(0, 1)->text(), texto + ' ');
        // This handler runs when the btnAlterar click opens the editor, so it must be registered
        // first.
        aoAbrir(editorHistorico, [&](QDialog* editor) {
            QCOMPARE(caixa(*editor, "cmbbxListaTipoHistorico")->currentText(), QString("Visita"));
            QCOMPARE(campo<QDateEdit>(editor, "edtData")->date(), QDate(2026, 11, 5));
            QTextDocument* documento = campo<QTextEdit>(editor, "Editor")->document();
            QCOMPARE(documento->toPlainText(), texto + ' ');
            QTextCursor cursor(documento);
            // Offset 3 falls inside the bold red prefix. The document's plain text equals texto
            // plus a space, so offsets taken from texto are valid in the document.
            cursor.setPosition(3);
            QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
            QCOMPARE(cursor.charFormat().foreground().color(), QColor(Qt::red));
            // Three characters past "https" is inside the URL, where the anchor must have survived
            // storage.
            cursor.setPosition(texto.indexOf("https") + 3);
            QCOMPARE(cursor.charFormat().anchorHref(), QString("https://exemplo.com.br/ata"));
            // One character into "500" is in the part typed after bold was switched off.
            cursor.setPosition(texto.indexOf("500") + 1);
            QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Normal));
            QCOMPARE(legendas(editor->findChild<QMenu*>("PopupMenu1")), QStringList{anexo + " Ata"});
        });
        // Opens the editor for the selected entry, which fires the handler queued above.
        campo<QPushButton>(relida.get(), "btnAlterar")->click();
    }

    // "Add" de uma entrada gravada fica liberado, mas sem a posição 14 só avisa.
    void addSemPermissao()
    {
        TBaseTeste base;
        novoContato(base, kContato, "Contato", "0", kDono);
        auto usuario = conta(kDono, semPosicao(14));
        // An entry that has a contact is treated as existing. Its editor enables Add even without
        // position 14, and clicking it only shows the message.
        THistoricoPessoa entrada(kContato);
        TfrCadastroHistoricoPessoa editor(entrada, *usuario);
        auto* add = campo<QToolButton>(&editor, "btnAddArquivo");
        QVERIFY(add->isEnabled());
        add->click();
        QCOMPARE(TDialogos::textos(), QStringList{"Você não tem premissão para realizar essa operação!"});

        // The constructor with an empty id builds a new entry, whose Add button stays disabled.
        TfrCadastroHistoricoPessoa nova(QString(), kContato, *usuario);
        QVERIFY(!campo<QToolButton>(&nova, "btnAddArquivo")->isEnabled());
    }

    // Excluir o arquivo de uma entrada: pelo menu do editor, sem perguntar; pelo botão
    // direito na aba, perguntando. Nos dois casos o arquivo sai do banco na hora.
    void excluirArquivoDaEntrada()
    {
        TBaseTeste base;
        novoContato(base, kContato, "Contato", "0", kDono);
        QTemporaryDir pasta;
        auto usuario = conta(kDono);
        THistoricoPessoa entrada;
        entrada.setIdPessoa(kContato);
        // Each file's content is its own name, and the entry is inserted together with both files.
        for (const char* nome : {"um.txt", "dois.txt"}) {
            TArquivo arquivo;
            arquivo.setNome(escrever(pasta, nome, nome));
            arquivo.setTitulo(nome);
            entrada.incluirArquivo(arquivo);
        }
        entrada.SQL_Insert();
        QCOMPARE(base.contar("ARQUIVOS"), 2);

        TframeHistoricosPessoa aba(kContato, *usuario);
        aba.show();
        auto* grade = campo<QTableWidget>(&aba, "ValueListEditor1");
        // A right press on the first row opens PopupMenu1, with one submenu per file of that
        // entry.
        const QPoint linha = grade->visualItemRect(grade->item(0, 0)).center();
        QTest::mousePress(grade->viewport(), Qt::RightButton, {}, linha);
        auto* menu = aba.findChild<QMenu*>("PopupMenu1");
        QCOMPARE(legendas(menu).size(), 2);
        // Answering No keeps both rows. The message names dois.txt, so the first submenu belongs
        // to that file.
        TDialogos::proximaResposta(QMessageBox::No);
        acionarNoMenu(menu, 0, "Excluir");
        QCOMPARE(TDialogos::textos(), QStringList{"Deseja excluir o arquivo dois.txt agora?"});
        QCOMPARE(base.contar("ARQUIVOS"), 2);
        // Yes deletes at once, without persisteInfos, and the menu drops the submenu.
        TDialogos::proximaResposta(QMessageBox::Yes);
        acionarNoMenu(menu, 0, "Excluir");
        QCOMPARE(base.contar("ARQUIVOS"), 1);
        QCOMPARE(legendas(menu).size(), 1);

        TDialogos::limparRegistros();
        // The editor is built from the entry the tab holds, now with one file. Deleting from its
        // menu asks nothing and empties ARQUIVOS at once.
        TfrCadastroHistoricoPessoa editor(*aba.lista().get(0), *usuario);
        auto* menuEditor = editor.findChild<QMenu*>("PopupMenu1");
        QCOMPARE(legendas(menuEditor).size(), 1);
        acionarNoMenu(menuEditor, 0, "Excluir");
        QCOMPARE(TDialogos::textos(), QStringList());
        QCOMPARE(base.contar("ARQUIVOS"), 0);
        QCOMPARE(legendas(menuEditor).size(), 0);
    }
};

// QTEST_MAIN creates the application and runs every private slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstHistoricosArquivos)
#include "tst_historicos_arquivos.moc"
