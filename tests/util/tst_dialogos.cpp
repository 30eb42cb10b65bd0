/*
 * Tests TDialogos input and message boxes on real dialogs. Each test hands aoAbrirModal a callback
 * that receives the modal widget once it opens; the callback reads its state, types into it or
 * closes it, and the blocking TDialogos call then returns. The checks cover the echo mode for text
 * and passwords, a cancel that keeps the old value, which window owns a message box with no
 * parent, a minimum width, plain-text display of user text, and adding the default extension both
 * with and without scripted mode.
 */
#include "TModal.h"
#include "util/TDialogos.h"

#include <QDialog>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QInputDialog>
#include <QMessageBox>
#include <QLineEdit>
#include <QTest>

// As caixas de entrada de verdade (fora do modo roteirizado): o texto digitado
// volta, e a senha não aparece na tela.
class TstDialogos : public QObject {
    Q_OBJECT
private slots:
    void entradaDevolveODigitado_data();
    void entradaDevolveODigitado();
    void cancelarMantemOValor();
    void mensagemSemDonoFicaSobreATelaModal();
    void caixaCurtaTemLarguraParaOTitulo();
    void textoDoUsuarioComoTextoSimples_data();
    void textoDoUsuarioComoTextoSimples();
    void salvarAcrescentaExtensaoPadrao_data();
    void salvarAcrescentaExtensaoPadrao();
};

using Entrada = bool (*)(const QString&, const QString&, QString&, QWidget*);
// Registering the function-pointer type lets it be used as a QTest data column.
Q_DECLARE_METATYPE(Entrada)

void TstDialogos::entradaDevolveODigitado_data()
{
    QTest::addColumn<Entrada>("entrada");
    QTest::addColumn<int>("eco");
    // Both functions share one signature, so the rows differ only in the echo mode expected.
    QTest::newRow("texto") << Entrada(&TDialogos::entrada) << int(QLineEdit::Normal);
    QTest::newRow("senha") << Entrada(&TDialogos::entradaSenha) << int(QLineEdit::Password);
}

void TstDialogos::entradaDevolveODigitado()
{
    QFETCH(Entrada, entrada);
    QFETCH(int, eco);
    // -1 is not a valid echo mode, so the comparison fails if the callback never runs.
    int ecoVisto = -1;
    aoAbrirModal([&](QWidget* modal) {
        auto* caixa = qobject_cast<QInputDialog*>(modal);
        QVERIFY(caixa);
        auto* edicao = caixa->findChild<QLineEdit*>();
        ecoVisto = edicao->echoMode();
        QTest::keyClicks(edicao, "segredo 1");
        caixa->accept();
    });
    QString valor;
    QVERIFY(entrada("Informe sua senha atual", "Senha", valor, nullptr));
    QCOMPARE(ecoVisto, eco);
    QCOMPARE(valor, QString("segredo 1"));
}

void TstDialogos::cancelarMantemOValor()
{
    aoAbrirModal([](QWidget* modal) {
        auto* caixa = qobject_cast<QInputDialog*>(modal);
        QVERIFY(caixa);
        QTest::keyClicks(caixa->findChild<QLineEdit*>(), "outra");
        // Rejecting after typing "outra" must return false and leave valor at "inicial".
        caixa->reject();
    });
    QString valor = "inicial";
    QVERIFY(!TDialogos::entradaSenha("Informe sua senha atual", "Senha", valor, nullptr));
    QCOMPARE(valor, QString("inicial"));
}

// Uma mensagem vinda de fora de qualquer tela (o erro de um envio) com o login
// aberto: a caixa pertence ao login e fica por cima dele.
void TstDialogos::mensagemSemDonoFicaSobreATelaModal()
{
    // The login dialog stays on top. The message is raised from inside its exec, the way an error
    // from elsewhere would arrive while it is open.
    QDialog login(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
    QWidget* donoDaCaixa = nullptr;
    aoAbrirModal([&](QWidget* aberta) {
        QCOMPARE(aberta, &login);
        // The second callback is registered inside the first, so it catches the message box that
        // opens while login is modal. Rejecting login there ends its exec.
        aoAbrirModal([&](QWidget* caixa) {
            QVERIFY(qobject_cast<QMessageBox*>(caixa));
            donoDaCaixa = caixa->parentWidget();
            qobject_cast<QMessageBox*>(caixa)->accept();
            login.reject();
        });
        TDialogos::mensagem("Falha no envio");
    });
    login.exec();
    QCOMPARE(donoDaCaixa, &login);
}

void TstDialogos::caixaCurtaTemLarguraParaOTitulo()
{
    int largura = 0;
    QString titulo;
    aoAbrirModal([&](QWidget* modal) {
        auto* caixa = qobject_cast<QMessageBox*>(modal);
        QVERIFY(caixa);
        largura = caixa->width();
        titulo = caixa->windowTitle();
        caixa->accept();
    });
    // The title is expected to equal the application display name set here.
    QApplication::setApplicationDisplayName("Tramelo");
    TDialogos::mensagem("CPF inválido!");
    QCOMPARE(titulo, QString("Tramelo"));
    // Even a short text must give a box at least 260 pixels wide; QVERIFY2 reports the width
    // actually seen.
    QVERIFY2(largura >= 260, qPrintable(QString::number(largura)));
}

// Um nome com marcação nunca vira HTML numa caixa: aparece como foi digitado.
void TstDialogos::textoDoUsuarioComoTextoSimples_data()
{
    QTest::addColumn<bool>("pergunta");
    QTest::newRow("mensagem") << false;
    QTest::newRow("pergunta") << true;
}

void TstDialogos::textoDoUsuarioComoTextoSimples()
{
    QFETCH(bool, pergunta);
    // The markup and the '&' must be shown literally, so the box must use Qt::PlainText.
    const QString texto = "Deseja excluir o contato \"<b>Souza & Cia</b> <a href='x'>x</a>\" agora?";
    Qt::TextFormat formato = Qt::AutoText;
    QString mostrado;
    aoAbrirModal([&](QWidget* modal) {
        auto* caixa = qobject_cast<QMessageBox*>(modal);
        QVERIFY(caixa);
        formato = caixa->textFormat();
        mostrado = caixa->text();
        caixa->accept();
    });
    if (pergunta)
        TDialogos::pergunta("Aviso", texto, QMessageBox::Yes | QMessageBox::No);
    else
        TDialogos::mensagem(texto);
    QCOMPARE(formato, Qt::PlainText);
    QCOMPARE(mostrado, texto);
}

void TstDialogos::salvarAcrescentaExtensaoPadrao_data()
{
    QTest::addColumn<bool>("roteirizado");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("esperado");
    // Scripted and dialog modes get the same two rows: with no extension, "txt" is added, and an
    // existing extension is kept.
    for (const bool roteirizado : {true, false}) {
        const char* modo = roteirizado ? "roteirizado" : "diálogo";
        QTest::addRow("%s sem extensão", modo) << roteirizado << "contatos" << "contatos.txt";
        QTest::addRow("%s com extensão", modo) << roteirizado << "contatos.csv" << "contatos.csv";
    }
}

void TstDialogos::salvarAcrescentaExtensaoPadrao()
{
    QFETCH(bool, roteirizado);
    QFETCH(QString, digitado);
    QFETCH(QString, esperado);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(digitado);
    // In scripted mode the path is supplied through proximoTexto and no dialog callback is
    // registered. Otherwise a real QFileDialog is filled in and accepted.
    TDialogos::roteirizar(roteirizado);
    if (roteirizado)
        TDialogos::proximoTexto(caminho);
    else
        aoAbrirModal([&](QWidget* modal) {
            auto* dialogo = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialogo);
            dialogo->selectFile(caminho);
            // accept is called through the meta-object system.
            QMetaObject::invokeMethod(dialogo, "accept");
        });
    const QString escolhido = TDialogos::salvarArquivo("Salvar", pasta.path(), "Texto (*.txt)", "txt", nullptr);
    // Scripted mode is turned off again, so later tests get real dialogs.
    TDialogos::roteirizar(false);
    QCOMPARE(escolhido, pasta.filePath(esperado));
}

QTEST_MAIN(TstDialogos)
#include "tst_dialogos.moc"
