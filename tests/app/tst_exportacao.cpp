/*
 * Exercises the export actions of the main window end to end against a freshly seeded database.
 * Each test gets a new database, export folder and logged-in window from init. The test drives a
 * menu QAction through exportar, which clears the TDialogos records and queues the path that
 * answers the save dialog. It then reads the written file back, as text through conteudo or as a
 * spreadsheet through lerPlanilhaXls, and checks the content alongside the recorded dialogs. init
 * also pins the user's documents folder and forgets any remembered export folder, so the first
 * save dialog of every test is expected to open in documentos.
 */
#include "app/TfrmOrlimbaPrincipal.h"
#include "browse/TframeTelaInicial.h"
#include "browse/TframeTelaInicialNegocioTarefas.h"
#include "browse/TframeTelaInicialNegocios.h"
#include "model/TUsuario.h"
#include "util/EGravacaoArquivo.h"
#include "util/TDialogos.h"
#include "util/TPastaExportacao.h"
#include "util/TUtils.h"
#include "CenarioTarefas.h"
#include "LeitorXls.h"
#include "ProgramaDeTeste.h"
#include "TBaseTeste.h"
#include "TModal.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Reads a whole file for comparison. A missing or unreadable file yields a marker text instead of
// an empty array, so an absent file can never pass for an empty export.
QByteArray conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(arquivo ausente)");
}

// Conta "ana" com todas as permissões, e o login dela respondido.
void entrarComoAna()
{
    // The account must exist before the window runs FormCreate, because the login dialog lists the
    // accounts in the edtLogin combo.
    incluirContaAna();
    // The answer is registered now and runs when the login dialog opens. A QVERIFY inside the
    // lambda only leaves the lambda, so a null dialog skips the answer without stopping the test
    // at this point.
    aoAbrirModal([](QWidget* login) {
        QVERIFY(login);
        auto* contas = login->findChild<QComboBox*>("edtLogin");
        // If no entry starts with "ana", findText returns -1 and setCurrentIndex(-1) leaves the
        // combo with no selection.
        contas->setCurrentIndex(contas->findText("ana", Qt::MatchStartsWith));
        login->findChild<QLineEdit*>("edtSenha")->setText("s3nha");
        login->findChild<QPushButton*>("btnEfeutaLogin")->click();
    });
}

} // namespace

// As exportações do menu "Cadastro": telefones e e-mails de todos os contatos em
// texto separado por TAB, e a grade de contatos exibida em planilha.
class TstExportacao : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;
    // Declared after base, so it is destroyed first; cleanup also resets it before base, so the
    // window never outlives the database it was opened on.
    std::unique_ptr<TfrmOrlimbaPrincipal> janela;
    // Receives every export file of one test; being a fresh QTemporaryDir per init, it starts
    // empty, which cancelarNaoGravaNemPergunta relies on.
    std::unique_ptr<QTemporaryDir> pasta;
    std::unique_ptr<QTemporaryDir> pastaDocumentos;
    // Identifier of the contact that owns all visible channels; the deal and task tests attach
    // their records to it.
    QString bruno;
    // The folder each test expects the first save dialog to open in, as written to user-dirs.dirs
    // in init.
    QString documentos;

    // An empty arquivo plays the role of a cancelled dialog (see dialogosDeSalvar). Because the
    // records are cleared first, registros() afterwards holds only the dialogs of this one export.
    void exportar(const char* item, const QString& arquivo)
    {
        TDialogos::limparRegistros();
        TDialogos::proximoTexto(arquivo);
        janela->findChild<QAction*>(item)->trigger();
    }

    // A grade exportada pelo item do menu, lida de volta do arquivo nome.xls.
    PlanilhaLida planilhaExportada(const char* item, const QString& nome)
    {
        // The base name goes to the dialog without an extension, and the file is read back as nome
        // + ".xls", so the export is expected to append the extension itself.
        exportar(item, pasta->filePath(nome));
        return lerPlanilhaXls(pasta->filePath(nome + ".xls"));
    }

private slots:
    // Runs before every test function and every data row. The order matters: the database comes
    // first, then scripted dialogs, then the documents folder and the forgotten export folder, and
    // only then the window and its login.
    void init()
    {
        base = std::make_unique<TBaseTeste>();
        pasta = std::make_unique<QTemporaryDir>();
        // From here on, dialogs take their answers from proximoTexto/proximaResposta and are
        // recorded in registros(), which every test reads.
        TDialogos::roteirizar(true);
        // A pasta de documentos do usuário, como o desktop a declara.
        pastaDocumentos = std::make_unique<QTemporaryDir>();
        documentos = pastaDocumentos->filePath("Meus Documentos");
        QVERIFY(QDir().mkpath(documentos));
        // user-dirs.dirs is the freedesktop file from which the documents location is read.
        // Writing XDG_DOCUMENTS_DIR there makes documentos the folder the save dialogs are
        // expected to start in.
        QFile pastasDoUsuario(qEnvironmentVariable("XDG_CONFIG_HOME") + "/user-dirs.dirs");
        // mkpath runs before open because the config folder may not exist yet; && skips the open
        // when the folder cannot be made.
        QVERIFY(QDir().mkpath(QFileInfo(pastasDoUsuario).path()) && pastasDoUsuario.open(QIODevice::WriteOnly));
        pastasDoUsuario.write(QString("XDG_DOCUMENTS_DIR=\"%1\"\n").arg(documentos).toUtf8());
        pastasDoUsuario.close();
        // Dropped before the window exists, so a folder remembered by an earlier test cannot
        // become the dialog's starting folder here.
        TPastaExportacao::esquecer();
        CenarioContatos cenario(*base);
        // Ordem dos nomes diferente da ordem de inclusão; um tipo "Celular" com
        // outra caixa; um contato privado de outra conta.
        bruno = cenario.contato("Bruno Lima");
        // The fifth argument "S" marks a phone as WhatsApp. The whatsapp row therefore expects
        // exactly 11987654321 and 1133334444. The celulares row expects the two CELULAR numbers,
        // 11987654321 and 11912345678, but not the COMERCIAL one.
        cenario.telefone(bruno, "11987654321", "CELULAR", "Vivo", "S");
        cenario.telefone(bruno, "11912345678", "CELULAR", "Claro");
        cenario.telefone(bruno, "1133334444", "COMERCIAL", "Oi", "S");
        cenario.web(bruno, "bruno@lima.com.br");
        cenario.web(bruno, "www.lima.com.br", "SITE");
        base->executar("INSERT INTO TIPOS_TELEFONE(ID_TIPO_TELEFONE, NOME) VALUES('T_CEL_MINUSCULO', 'Celular')");
        // The "1" and kOutroUsuario make Alice the private contact of another account. None of the
        // expected rows contains her number or e-mail.
        const QString alice = cenario.contato("Alice Souza", QDate(1990, 1, 2), "Clientes", "Ativo", "1",
                                              CenarioContatos::kOutroUsuario);
        cenario.telefone(alice, "21999990000", "Celular", "TIM", "S");
        cenario.web(alice, "alice@souza.com.br");
        // A contact with no phones or e-mails must produce no line at all; none of the expected
        // outputs mentions Carla.
        cenario.contato("Carla Sem Canais");

        // Order: the window is built, the login answer is registered, and then FormCreate opens
        // the login. The answer has to be in place before FormCreate shows the modal.
        janela = std::make_unique<TfrmOrlimbaPrincipal>(base->pastaPrograma());
        entrarComoAna();
        QVERIFY(janela->FormCreate());
        janela->show();
    }
    void cleanup()
    {
        // The window goes before the database it reads from.
        janela.reset();
        base.reset();
    }

    // Alice é um contato privado de outra conta: os canais dela não saem na exportação.
    void canaisDeTodosOsContatos_data()
    {
        // Each row names the QAction, the title its save dialog must carry, and the exact file
        // content. The expected content uses TAB between columns and CRLF after every line; the
        // celulares row adds the carrier as a third column.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QByteArray>("esperado");
        QTest::newRow("whatsapp") << "WhatsAoo1" << "Exportando todos os telefones marcados como whatsapp"
                                  << QByteArray("Bruno Lima\t11987654321\r\n"
                                                "Bruno Lima\t1133334444\r\n");
        QTest::newRow("celulares") << "Celulares1" << "Exportando todos os telefones os telefones celulares"
                                   << QByteArray("Bruno Lima\t11987654321\tVivo\r\n"
                                                 "Bruno Lima\t11912345678\tClaro\r\n");
        QTest::newRow("e-mails") << "Emails1" << "Exportando todos os e-mails"
                                 << QByteArray("Bruno Lima\tbruno@lima.com.br\r\n");
    }
    void canaisDeTodosOsContatos()
    {
        QFETCH(QString, item);
        QFETCH(QString, titulo);
        QFETCH(QByteArray, esperado);
        exportar(qPrintable(item), pasta->filePath("lista"));
        // The export is expected to show exactly one dialog: a save dialog with the row's title,
        // opening in the documents folder from init.
        QCOMPARE(TDialogos::registros().size(), 1);
        QCOMPARE(TDialogos::registros().first().tipo, QString("salvar"));
        QCOMPARE(TDialogos::registros().first().titulo, titulo);
        QCOMPARE(TDialogos::registros().first().texto, documentos);
        // Linhas ordenadas pelo nome; os números de um mesmo contato vêm na ordem da base.
        const QByteArray lido = conteudo(pasta->filePath("lista.txt"));
        // The last line must be terminated too, not only separated from the one before it.
        QVERIFY2(lido.endsWith("\r\n"), lido.constData());
        // SkipEmptyParts drops the empty piece after the final CRLF.
        QStringList linhas = QString::fromUtf8(lido).split("\r\n", Qt::SkipEmptyParts);
        QStringList nomes;
        for (const QString& linha : linhas)
            nomes << linha.section('\t', 0, 0);
        // Only the order by name is asserted here. Two lines of the same contact may come in
        // either order as far as this check goes.
        QVERIFY2(std::is_sorted(nomes.begin(), nomes.end()), lido.constData());
        QStringList linhasEsperadas = QString::fromUtf8(esperado).split("\r\n", Qt::SkipEmptyParts);
        // Sorting both lists makes the comparison ignore the order of lines within one name. For
        // example, the two "Bruno Lima" WhatsApp lines match whichever number comes first.
        linhas.sort();
        linhasEsperadas.sort();
        QCOMPARE(linhas, linhasEsperadas);
    }

    // Uma quebra de linha ou tabulação guardada num nome, número ou endereço sai como
    // um branco: cada canal continua numa linha só, com as colunas no lugar.
    void quebrasDeLinhaViramBranco_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("canal");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("LF no nome, whatsapp") << "WhatsAoo1" << "Dora\nPaz" << "11955554444"
                                             << "Dora Paz\t11955554444";
        QTest::newRow("CR LF no nome e LF no número, celular") << "Celulares1" << "Dora\r\nPaz" << "119555\n54444"
                                                               << "Dora Paz\t119555 54444\tVivo";
        QTest::newRow("CR sozinho e TAB, whatsapp") << "WhatsAoo1" << "Dora\rPaz\tFilha" << "11955554444"
                                                   << "Dora Paz Filha\t11955554444";
        QTest::newRow("separador de linha Unicode, e-mail") << "Emails1" << QString("Dora") + QChar(0x2028) + "Paz"
                                                            << "dora@paz.com\n" << "Dora Paz\tdora@paz.com ";
    }
    void quebrasDeLinhaViramBranco()
    {
        QFETCH(QString, item);
        QFETCH(QString, nome);
        QFETCH(QString, canal);
        QFETCH(QString, esperado);
        CenarioContatos cenario(*base);
        // The contact is added after init has already logged in, so the export is expected to read
        // the database at trigger time.
        const QString dora = cenario.contato(nome);
        // An e-mail goes in as a web channel. A phone goes in as a CELULAR WhatsApp number, so it
        // qualifies for both the whatsapp and celulares exports.
        if (item == "Emails1")
            cenario.web(dora, canal);
        else
            cenario.telefone(dora, canal, "CELULAR", "Vivo", "S");
        exportar(qPrintable(item), pasta->filePath("lista"));
        // Split without SkipEmptyParts: the last piece must be empty, which proves the file ends
        // with CRLF and nothing follows it.
        const QStringList linhas = QString::fromUtf8(conteudo(pasta->filePath("lista.txt"))).split("\r\n");
        QCOMPARE(linhas.last(), QString());
        QStringList daDora;
        // Every real line, Bruno's included, must have the same number of tabs as the expected
        // Dora line (one for whatsapp and e-mail, two for celulares) and no stray CR or LF.
        for (const QString& linha : linhas.mid(0, linhas.size() - 1)) {
            QCOMPARE(linha.count('\t'), esperado.count('\t'));
            QVERIFY2(!linha.contains('\n') && !linha.contains('\r'), qPrintable(linha));
            if (linha.startsWith("Dora"))
                daDora << linha;
        }
        // Exactly one Dora line is allowed. A name split across lines would add a second line, or
        // a line with the wrong tab count.
        QCOMPARE(daDora, QStringList{esperado});
    }

    // Cada planilha tem o seu título; todos os diálogos de salvar abrem nos documentos
    // do usuário e, depois de uma exportação, na pasta usada por último.
    void dialogosDeSalvar_data()
    {
        // Three spreadsheet exports plus one text export. All of them are expected to share the
        // starting folder and the remembered last folder.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("contatos") << "Salvarcontatoscomo1" << "Salvar contatos exibidos";
        QTest::newRow("negócios") << "Salvarnegcioscomo1" << "Salvar negócios exibidos";
        QTest::newRow("tarefas") << "Salvartarefasexibidas1" << "Salvar tarefas exibidas";
        QTest::newRow("e-mails") << "Emails1" << "Exportando todos os e-mails";
    }
    void dialogosDeSalvar()
    {
        QFETCH(QString, item);
        QFETCH(QString, titulo);
        // The first call is a cancel. Its record is cleared by the second call, which then shows
        // whether the cancel moved the starting folder: it must still be documentos.
        exportar(qPrintable(item), QString()); // cancelado: não muda a pasta
        exportar(qPrintable(item), QString());
        // Even a cancelled save dialog is recorded, once.
        QCOMPARE(TDialogos::registros().size(), 1);
        QCOMPARE(TDialogos::registros().first().titulo, titulo);
        QCOMPARE(TDialogos::registros().first().texto, documentos);

        const QString outra = pasta->filePath("outra pasta");
        QVERIFY(QDir().mkpath(outra));
        // A successful export through a different action is expected to change the starting folder
        // of this item's dialog too. The remembered folder is shared by all export actions.
        exportar("WhatsAoo1", outra + "/telefones");
        exportar(qPrintable(item), QString());
        QCOMPARE(TDialogos::registros().first().texto, outra);
        // Saving "terceira" in the temporary folder's root moves the remembered folder back there.
        // The next dialog, this time of Celulares1, must open in pasta->path().
        exportar(qPrintable(item), pasta->filePath("terceira"));
        exportar("Celulares1", QString());
        QCOMPARE(TDialogos::registros().first().texto, pasta->path());
    }

    void listaVaziaGravaArquivoVazioSubstituindo()
    {
        // With every web channel deleted, the e-mail export has no lines to write.
        base->executar("DELETE FROM HP_MIDIAS_SOCIAIS");
        // The name already ends in ".txt". The check below would see the old content if the export
        // wrote to "emails.txt.txt" instead, so no second extension is expected.
        const QString arquivo = pasta->filePath("emails.txt");
        QFile antigo(arquivo);
        QVERIFY(antigo.open(QIODevice::WriteOnly));
        antigo.write("conteúdo antigo");
        antigo.close();
        exportar("Emails1", arquivo);
        // An empty list still replaces the old file: it must exist with size 0, neither left
        // untouched nor appended to.
        QVERIFY(QFileInfo::exists(arquivo));
        QCOMPARE(QFileInfo(arquivo).size(), 0);
    }

    void cancelarNaoGravaNemPergunta()
    {
        exportar("WhatsAoo1", QString());
        // The single record is the cancelled save dialog. No further question or message is
        // expected after a cancel.
        QCOMPARE(TDialogos::registros().size(), 1);
        // pasta is fresh per init, so any file in it would have come from this cancelled export.
        QVERIFY(QDir(pasta->path()).isEmpty());
    }

    // Pasta que não existe: o erro sobe para o tratador geral e nada é criado.
    void falhaAoGravarSobeComOMotivo()
    {
        const QString arquivo = pasta->filePath("nao-existe/lista.txt");
        // The answer is queued directly rather than through exportar, because the trigger is
        // wrapped in try/catch.
        TDialogos::proximoTexto(arquivo);
        QString motivo;
        try {
            // The write error is expected to propagate synchronously out of trigger() as
            // EGravacaoArquivo. If nothing is thrown, motivo stays empty and the startsWith check
            // fails.
            janela->findChild<QAction*>("Celulares1")->trigger();
        } catch (const EGravacaoArquivo& erro) {
            motivo = erro.what();
        }
        // The message must name the exact path, followed by ": " and a reason.
        QVERIFY2(motivo.startsWith("Não foi possível gravar o arquivo " + arquivo + ": "), qPrintable(motivo));
        QVERIFY(!QFileInfo::exists(arquivo));
    }

    // Depois de uma pesquisa, a planilha traz só o que a grade mostra, em texto
    // sem marcação, com as linhas de telefones e e-mails embaixo do contato.
    void salvarContatosExibidos()
    {
        // Filters the contacts grid to Bruno, so Alice and Carla must not appear in the sheet.
        janela->FrameTelaInicial->fazConsultaNome("Bruno");
        // The dialog is answered with "contatos" and the file read back as "contatos.xls".
        const PlanilhaLida planilha = planilhaExportada("Salvarcontatoscomo1", "contatos");
        QCOMPARE(TDialogos::registros().first().titulo, QString("Salvar contatos exibidos"));
        QVERIFY2(planilha.erro.isEmpty(), qPrintable(planilha.erro));
        QCOMPARE(planilha.folhas, QStringList{"Tramelo"});
        // Four rows: the header, Bruno's row, one row holding his phones and one holding his web
        // addresses.
        QCOMPARE(planilha.linhas(), 4);
        QCOMPARE(planilha.celula(0, 0), QString("Nome"));
        QCOMPARE(planilha.celula(0, 1), QString("Data"));
        QCOMPARE(planilha.celula(1, 0), QString("Bruno Lima (Clientes)"));
        // The expected text carries both the date value and the dd/mm/yyyy format, as
        // lerPlanilhaXls reports a typed cell. The date is thus checked to be stored as a date,
        // not as text.
        QCOMPARE(planilha.celula(1, 1), QString("data 1980-03-15 00:00 [dd/mm/yyyy]"));
        // All three phones share one cell, separated by '\n'.
        const QStringList telefones = planilha.celula(2, 0).split('\n');
        QCOMPARE(telefones.size(), 3);
        QVERIFY2(telefones.contains("(11)98765-4321(CELULAR-Vivo) whatsapp "), qPrintable(telefones.join('|')));
        QCOMPARE(planilha.celula(3, 0), QString("bruno@lima.com.br(EMAIL)\nwww.lima.com.br(SITE)"));
        // No cell may keep any of the grid's HTML markup.
        for (const auto& texto : planilha.celulas)
            QVERIFY2(!texto.toString().contains('<'), qPrintable(texto.toString()));
    }

    void salvarNegociosExibidos()
    {
        CenarioNegocios::Negocio consultoria;
        // The ampersand checks that the title reaches the sheet literally and not as an escaped
        // entity.
        consultoria.titulo = "Consultoria & Cia";
        // Stored as a number; the expected cell shows the numeric value 1500.5 with a currency
        // format instead of formatted text.
        consultoria.valor = "1500.5";
        CenarioNegocios(*base).negocio(bruno, consultoria);
        QVERIFY(janela->FrameTelaInicialNegocios);
        janela->FrameTelaInicialNegocios->fazConsultaNome();
        const PlanilhaLida planilha = planilhaExportada("Salvarnegcioscomo1", "negocios");
        QVERIFY2(planilha.erro.isEmpty(), qPrintable(planilha.erro));
        // Header plus the one deal.
        QCOMPARE(planilha.linhas(), 2);
        QCOMPARE(planilha.celula(0, 1), QString("Título"));
        QCOMPARE(planilha.celula(1, 1), QString("Consultoria & Cia"));
        QCOMPARE(planilha.celula(1, 2), QString("número 1500.5 [\"R$ \"#,##0.00]"));
    }

    // A grade de tarefas vai inteira: cabeçalhos, a hora marcada com minutos e o
    // texto da tarefa sem a formatação guardada.
    void salvarTarefasExibidas()
    {
        CenarioNegocios::Negocio consultoria;
        consultoria.titulo = "Consultoria & Cia";
        consultoria.valor = "1500.5";
        const QString negocio = CenarioNegocios(*base).negocio(bruno, consultoria);
        // The {0, 20} time checks that minutes survive: the expected cell reads 00:20 with the
        // hh:mm format.
        CenarioTarefas::tarefa(negocio, {{2025, 4, 5}, {0, 20}}, "Reunião às 10h", "2");
        QVERIFY(janela->FrameTelaInicialNegocioTarefas);
        janela->FrameTelaInicialNegocioTarefas->fazConsultaNome();
        const PlanilhaLida planilha = planilhaExportada("Salvartarefasexibidas1", "tarefas");
        QCOMPARE(TDialogos::registros().first().titulo, QString("Salvar tarefas exibidas"));
        QVERIFY2(planilha.erro.isEmpty(), qPrintable(planilha.erro));
        QCOMPARE(planilha.folhas, QStringList{"Tramelo"});
        QCOMPARE(planilha.linhas(), 2);
        // One list of the first five cells per row, so each row is compared in a single QCOMPARE.
        QStringList linhas[2];
        for (int linha = 0; linha < 2; ++linha)
            for (int coluna = 0; coluna < 5; ++coluna)
                linhas[linha] << planilha.celula(linha, coluna);
        QCOMPARE(linhas[0], (QStringList{"Contato", "Título", "Valor", "Data Hora", "Texto"}));
        QCOMPARE(linhas[1], (QStringList{"Bruno Lima", "Consultoria & Cia", "número 1500.5 [\"R$ \"#,##0.00]",
                                         "data 2025-04-05 00:20 [dd/mm/yyyy hh:mm]",
                                         "Reunião às 10h"}));
    }
};

QTEST_MAIN(TstExportacao)
#include "tst_exportacao.moc"
