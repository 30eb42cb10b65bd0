/*
 * Saves large attachments through the contact and deal editors and measures how long the event
 * loop stalls while content is written and exported. TBatidas runs a 10 ms QTimer during a
 * blocking call and keeps the longest gap between ticks. The tests script the file dialogs with
 * aoAbrir and TDialogos::proximoTexto, click save, and then count rows in ARQUIVOS, the link
 * tables and ARQUIVOS_PENDENTES. The exported file is compared byte for byte with iguais.
 * initTestCase routes exceptions from TAplicacao into gErros, and init clears gErros for every
 * test. A separate case calls TTrabalhoDemorado directly to check its "Aguarde" dialog, its
 * cancellation and how it passes exceptions on.
 */
#include "ArquivosGrandes.h"
#include "CenarioNegocios.h"
#include "pessoa/CenarioPessoa.h"
#include "app/TAplicacao.h"
#include "db/EBancoDados.h"
#include "db/TAndamento.h"
#include "forms/TTrabalhoDemorado.h"
#include "forms/anexo/TframesArquivos.h"
#include "forms/negocio/TfrCadastroNegocio.h"
#include "forms/pessoa/TfrCadastroPessoa.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>

using namespace CenarioPessoa;
using namespace ArquivosGrandes;

namespace {

// Holds the what() text of each exception that reaches the application handler.
QStringList gErros;

// Batidas de um temporizador da interface enquanto algo roda: o maior intervalo entre
// duas é o tempo mais longo em que a janela deixou de responder.
class TBatidas {
public:
    TBatidas()
    {
        // The clock starts before the timer, and fUltima is 0, so the first gap is measured from
        // construction.
        fRelogio.start();
        fTemporizador.setInterval(10);
        // Ticks only happen while events are being processed, so a blocked GUI thread shows up as
        // one long gap.
        QObject::connect(&fTemporizador, &QTimer::timeout, [this] { bater(); });
        fTemporizador.start();
    }
    // A final bater counts the stretch after the last tick. Example: ticks at 10 and 20 ms and a
    // return at 400 ms give 380.
    qint64 parar()
    {
        bater();
        fTemporizador.stop();
        return fMaiorIntervalo;
    }
    int quantas() const { return fQuantas; }
    qint64 decorrido() const { return fRelogio.elapsed(); }

private:
    void bater()
    {
        const qint64 agora = fRelogio.elapsed();
        // Only the largest gap is kept; individual gaps are not stored.
        fMaiorIntervalo = qMax(fMaiorIntervalo, agora - fUltima);
        fUltima = agora;
        ++fQuantas;
    }
    QTimer fTemporizador;
    QElapsedTimer fRelogio;
    qint64 fUltima = 0;
    qint64 fMaiorIntervalo = 0;
    int fQuantas = 0;
};

void anexarNoDialogo(const QString& caminho, const QString& titulo)
{
    // Registers a handler for the next frCadastroArquivo dialog. It queues caminho before clicking
    // Button1, so the file prompt that button opens returns that path. It must be registered
    // before the click that opens the dialog.
    aoAbrir("frCadastroArquivo", [caminho, titulo](QDialog* dialogo) {
        TDialogos::proximoTexto(caminho);
        campo<QPushButton>(dialogo, "Button1")->click();
        campo<QLineEdit>(dialogo, "edtTitulo")->setText(titulo);
        campo<QPushButton>(dialogo, "btnSalvar")->click();
    });
}

// O editor do contato kContato ou de um negócio dele, aberto na tela.
std::unique_ptr<QDialog> abrirEditor(TBaseTeste& base, bool negocio, const TUsuario& usuario, QString& dono)
{
    // The contact is always created. For a deal, dono becomes the id returned for the new deal;
    // otherwise it stays the contact id.
    novoContato(base, kContato, "Contato", "0", kDono);
    dono = kContato;
    std::unique_ptr<QDialog> editor;
    if (negocio) {
        CenarioNegocios::Negocio n;
        n.titulo = "Venda";
        dono = CenarioNegocios(base).negocio(kContato, n);
        editor = std::make_unique<TfrCadastroNegocio>(dono, kContato, usuario);
    } else {
        editor = std::make_unique<TfrCadastroPessoa>(kContato, usuario);
    }
    editor->show();
    return editor;
}

void clicarPeloLacoDeEventos(QAbstractButton* botao)
{
    // The click is queued and then delivered by processEvents rather than called directly. The
    // failure test expects the save error to land in gErros through this path.
    QMetaObject::invokeMethod(botao, &QAbstractButton::click, Qt::QueuedConnection);
    QCoreApplication::processEvents();
}

}

// Anexos grandes pelas telas: a janela segue pintando enquanto o conteúdo vai e volta,
// "Aguarde" aparece depois de um segundo, e nada fica solto quando a gravação falha.
class TstAnexosGrandes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Converts each handled exception's message from UTF-8 and appends it to gErros.
        TAplicacao::setTratadorExcecao([](const std::exception& erro) { gErros << QString::fromUtf8(erro.what()); });
    }
    void init()
    {
        comecarTesteDeTela();
        gErros.clear();
    }

    // Anexado na aba "Arquivos", gravado pelo "Salvar" do editor e exportado pelo menu
    // da aba: idêntico, byte a byte, e a janela nunca fica parada mais que um instante.
    void salvarEExportarSemCongelar_data()
    {
        QTest::addColumn<bool>("negocio");
        QTest::addColumn<qint64>("tamanho");
        QTest::addColumn<QString>("aba");
        QTest::addColumn<QString>("ligacao");
        // aba names the attachments frame inside the editor, and ligacao names the link table that
        // ties the file to its owner.
        QTest::newRow("contato, 100 MB") << false << 100 * kMB << "frameArquivosPessoa" << "ARQUIVOS_PESSOAS";
        QTest::newRow("negócio, 30 MB") << true << 30 * kMB << "frameArquivosNegocio" << "ARQUIVOS_NEGOCIOS";
    }
    void salvarEExportarSemCongelar()
    {
        QFETCH(bool, negocio);
        QFETCH(qint64, tamanho);
        QFETCH(QString, aba);
        QFETCH(QString, ligacao);
        TBaseTeste base;
        QTemporaryDir pasta;
        const QString original = pasta.filePath("proposta.pdf");
        // Writes a test file of exactly tamanho bytes for the later byte-for-byte comparison.
        QVERIFY(gerar(original, tamanho, 5));
        auto usuario = conta(kDono);
        QString dono;
        auto editor = abrirEditor(base, negocio, *usuario, dono);
        anexarNoDialogo(original, "Proposta");
        // btnNovo opens the frCadastroArquivo dialog, which the handler just registered fills in
        // and saves.
        campo<QPushButton>(campo<QWidget>(editor.get(), qPrintable(aba)), "btnNovo")->click();

        // The timer covers only the save click, which holds the upload of the whole content.
        TBatidas gravacao;
        salvar(*editor)->click();
        const qint64 paradaGravando = gravacao.parar();
        QCOMPARE(editor->result(), int(QDialog::Accepted));
        QCOMPARE(gErros, QStringList());
        // Expects one link row, no leftover pending upload, and exactly one stored blob of tamanho
        // bytes.
        QCOMPARE(base.contar(ligacao + " WHERE ID_ARQUIVO IS NOT NULL"), 1);
        QCOMPARE(base.contar("ARQUIVOS_PENDENTES"), 0);
        QCOMPARE(base.contar(QString("ARQUIVOS WHERE OCTET_LENGTH(ARQUIVO) = %1").arg(tamanho)), 1);

        // A fresh frame rereads the attachments from the base instead of from the editor's memory.
        std::unique_ptr<TframeDetalhes> relida;
        if (negocio)
            relida = std::make_unique<TframeArquivosNegocio>(dono, *usuario);
        else
            relida = std::make_unique<TframeArquivosPessoa>(dono, *usuario);
        relida->show();
        auto* lista = campo<QListWidget>(relida.get(), "lstbxArquivos");
        QCOMPARE(lista->count(), 1);
        // Pressing on item 0 selects it, so the export action acts on that attachment.
        QTest::mousePress(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
        const QString destino = pasta.filePath("exportado.pdf");
        // The destination is queued as the answer to the export's save prompt.
        TDialogos::proximoTexto(destino);
        TBatidas exportacao;
        relida->findChild<QAction*>("ppmnExprtarArquivo")->trigger();
        const qint64 paradaExportando = exportacao.parar();
        QVERIFY(iguais(original, destino));
        // Nenhum arquivo temporário sobrou ao lado.
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files).size(), 2);
        qInfo("gravação %lld ms (%d batidas, maior parada %lld ms); exportação %lld ms (%d batidas, maior parada %lld ms)",
              gravacao.decorrido(), gravacao.quantas(), paradaGravando, exportacao.decorrido(), exportacao.quantas(),
              paradaExportando);
        // Either stall reaching 250 ms fails the test, and the message shows the measured value.
        QVERIFY2(paradaGravando < 250, qPrintable(QString::number(paradaGravando)));
        QVERIFY2(paradaExportando < 250, qPrintable(QString::number(paradaExportando)));
    }

    // A base recusa a ligação do anexo: o erro vai ao tratador, o conteúdo que já tinha
    // subido sai da base, e o mesmo "Salvar" depois grava o anexo inteiro (não só os
    // dados dele, como se o conteúdo já estivesse lá).
    void falhaNaGravacaoDoDonoNaoDeixaConteudo()
    {
        TBaseTeste base;
        QTemporaryDir pasta;
        const QString original = pasta.filePath("contrato.pdf");
        QVERIFY(gerar(original, 2 * kMB, 9));
        auto usuario = conta(kDono);
        QString dono;
        auto editor = abrirEditor(base, false, *usuario, dono);
        // The trigger raises E_FALHA_TESTE on every insert into ARQUIVOS_PESSOAS, so the link
        // fails after the content has been uploaded.
        base.executar("CREATE EXCEPTION E_FALHA_TESTE 'falha provocada pelo teste'");
        base.executar("CREATE TRIGGER T_FALHA_TESTE FOR ARQUIVOS_PESSOAS BEFORE INSERT AS BEGIN "
                      "EXCEPTION E_FALHA_TESTE; END");
        anexarNoDialogo(original, "Contrato");
        campo<QPushButton>(campo<QWidget>(editor.get(), "frameArquivosPessoa"), "btnNovo")->click();

        clicarPeloLacoDeEventos(salvar(*editor));
        // Exactly one error is expected, and its message must carry the trigger's text.
        QCOMPARE(gErros.size(), 1);
        QVERIFY2(gErros.first().contains("falha provocada pelo teste"), qPrintable(gErros.first()));
        // No ARQUIVOS row means the uploaded content was removed when the link failed.
        QCOMPARE(base.contar("ARQUIVOS"), 0);
        QCOMPARE(base.contar("ARQUIVOS_PENDENTES"), 0);
        // The editor stays open after the failure, so the same save can be tried again.
        QVERIFY(editor->isVisible());

        // With the trigger dropped, the second save must succeed without adding anything to
        // gErros.
        base.executar("DROP TRIGGER T_FALHA_TESTE");
        clicarPeloLacoDeEventos(salvar(*editor));
        QCOMPARE(gErros.size(), 1);
        QCOMPARE(editor->result(), int(QDialog::Accepted));
        QCOMPARE(base.contar("ARQUIVOS_PENDENTES"), 0);
        // The model list rereads the contact's attachments, and the export proves the whole
        // content was written again.
        TListaArquivosPessoa lista(kContato);
        QCOMPARE(lista.strings().count(), 1);
        const QString destino = pasta.filePath("exportado.pdf");
        lista.get(0)->Arquivo()->exportar(destino);
        QVERIFY(iguais(original, destino));
    }

    // Arquivo anexado a uma entrada do histórico: também sobe antes da transação e é
    // completado e ligado à entrada por ela.
    void arquivoDeHistorico()
    {
        TBaseTeste base;
        QTemporaryDir pasta;
        const QString original = pasta.filePath("ata.odt");
        QVERIFY(gerar(original, 5 * kMB, 13));
        auto usuario = conta(kDono);
        QString dono;
        auto editor = abrirEditor(base, false, *usuario, dono);
        // The history dialog handler picks a type, registers the file dialog handler, adds the
        // file and saves, all while the dialog is open.
        aoAbrir("frCadastroHistoricoPessoa", [&](QDialog* historico) {
            escolher(historico, "cmbbxListaTipoHistorico", "Visita");
            anexarNoDialogo(original, "Ata");
            campo<QToolButton>(historico, "btnAddArquivo")->click();
            campo<QPushButton>(historico, "btnSalvar")->click();
        });
        // btnNovo in the history frame opens the frCadastroHistoricoPessoa dialog handled above.
        campo<QPushButton>(campo<QWidget>(editor.get(), "frameHistoricosPessoa"), "btnNovo")->click();
        salvar(*editor)->click();
        QCOMPARE(editor->result(), int(QDialog::Accepted));
        QCOMPARE(base.contar("ARQUIVOS_HISTORICOS"), 1);
        QCOMPARE(base.contar("ARQUIVOS_PENDENTES"), 0);
        // The title and the 5 MB length together identify the file attached through the history
        // entry.
        QCOMPARE(base.contar(QString("ARQUIVOS WHERE TITULO = 'Ata' AND OCTET_LENGTH(ARQUIVO) = %1").arg(5 * kMB)), 1);
    }

    // Sem a posição 12, a aba "Histórico" não inclui, não altera e não exclui; gravar o
    // contato com um anexo novo não mexe nos históricos.
    void semPosicao12()
    {
        TBaseTeste base;
        QTemporaryDir pasta;
        const QString original = pasta.filePath("a.pdf");
        QVERIFY(gerar(original, kMB, 17));
        // The account lacks permission position 12, which the history tab checks.
        auto usuario = conta(kDono, semPosicao(12));
        QString dono;
        auto editor = abrirEditor(base, false, *usuario, dono);
        // The history row goes straight into the base, and AtualizaInfo reloads the grid so that
        // it shows the row.
        base.executar("INSERT INTO HISTORICOS(ID_HISTORICO, ID_PESSOA, DATA) VALUES('H1', '" + kContato + "', '2026-12-01')");
        auto* historicos = campo<QWidget>(editor.get(), "frameHistoricosPessoa");
        static_cast<TframeDetalhes*>(historicos)->AtualizaInfo();
        QVERIFY(!campo<QPushButton>(historicos, "btnNovo")->isEnabled());
        QVERIFY(!campo<QPushButton>(historicos, "btnAlterar")->isEnabled());
        auto* grade = campo<QTableWidget>(historicos, "ValueListEditor1");
        QCOMPARE(grade->rowCount(), 1);
        grade->setFocus();
        // Without permission, the Delete key must neither ask anything nor remove the row.
        QTest::keyClick(grade, Qt::Key_Delete);
        QCOMPARE(TDialogos::textos(), QStringList());
        QCOMPARE(grade->rowCount(), 1);

        anexarNoDialogo(original, "A");
        campo<QPushButton>(campo<QWidget>(editor.get(), "frameArquivosPessoa"), "btnNovo")->click();
        salvar(*editor)->click();
        QCOMPARE(editor->result(), int(QDialog::Accepted));
        // Saving the contact keeps its single history, adds no history attachment, and links only
        // the new file to the contact.
        QCOMPARE(base.contar("HISTORICOS"), 1);
        QCOMPARE(base.contar("ARQUIVOS_HISTORICOS"), 0);
        QCOMPARE(base.contar("ARQUIVOS_PESSOAS"), 1);
    }

    // Passado um segundo, "Aguarde" aparece com o andamento; "Cancelar" para o trabalho.
    // Um trabalho curto não mostra nada, e a exceção do trabalho chega a quem chamou.
    void andamentoECancelamento()
    {
        QString legenda;
        bool visivel = false;
        // Fires 300 ms after the progress dialog should have appeared, while executar is still
        // running its loop. It checks the modal dialog and then cancels.
        QTimer::singleShot(TTrabalhoDemorado::kEsperaAntesDoAndamento + 300, [&] {
            auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialogo);
            QCOMPARE(dialogo->objectName(), QString("frAndamento"));
            QCOMPARE(dialogo->windowTitle(), QString("Aguarde"));
            visivel = dialogo->isVisible();
            legenda = campo<QLabel>(dialogo, "lblAndamento")->text();
            campo<QPushButton>(dialogo, "btnCancelar")->click();
        });
        QElapsedTimer relogio;
        relogio.start();
        const bool terminou = TTrabalhoDemorado::executar(
            "Gravando o arquivo a.pdf na base...",
            [](TAndamento& andamento) {
                // Without cancellation the job would take about 10 s (1000 steps of 10 ms). The
                // 5000 ms check below shows the cancel took effect.
                andamento.total = 1000;
                for (; andamento.feito < 1000; ++andamento.feito) {
                    // The job checks the cancel flag before every step and returns false once it
                    // is set.
                    if (andamento.cancelado)
                        return false;
                    QThread::msleep(10);
                }
                return true;
            },
            nullptr);
        QVERIFY(!terminou);
        QVERIFY(visivel);
        QCOMPARE(legenda, QString("Gravando o arquivo a.pdf na base..."));
        QVERIFY(relogio.elapsed() < 5000);
        // No modal dialog may remain after executar returns.
        QVERIFY(!QApplication::activeModalWidget());

        // A job that finishes at once returns its own result, true.
        QVERIFY(TTrabalhoDemorado::executar("curto", [](TAndamento&) { return true; }, nullptr));
        // An exception thrown inside the job must come out of executar with its original type.
        QVERIFY_THROWS_EXCEPTION(EBancoDados, TTrabalhoDemorado::executar(
                                                  "falha", [](TAndamento&) -> bool { throw EBancoDados("x"); },
                                                  nullptr));
    }
};

// TAplicacao: a exceção do banco chega ao tratador geral, como no programa.
int main(int argc, char** argv)
{
    // TAplicacao replaces QTEST_MAIN so that the handler set in initTestCase is the one that
    // receives exceptions.
    TAplicacao app(argc, argv);
    TstAnexosGrandes t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_anexos_grandes.moc"
