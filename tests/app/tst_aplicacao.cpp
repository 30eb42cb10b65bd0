#include "app/TAplicacao.h"
#include "util/TFormatos.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QMessageBox>
#include <QtTest>

class TstAplicacao : public QObject {
    Q_OBJECT
private slots:
    // Os botões das caixas de mensagem e os textos dos diálogos do Qt saem em português.
    void dialogosDoQtEmPortugues()
    {
        static_cast<TAplicacao*>(qApp)->traduzirDialogosDoQt();
        QMessageBox caixa(QMessageBox::Question, "Tramelo", "Salvar?", QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(caixa.button(QMessageBox::Yes)->text().remove('&'), QString("Sim"));
        QCOMPARE(caixa.button(QMessageBox::No)->text().remove('&'), QString("Não"));
        QFileDialog dialogo;
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        QCOMPARE(dialogo.labelText(QFileDialog::Reject), QString("Cancelar"));
    }

    // A coluna "Tipo" do diálogo de arquivos: pastas e arquivos sem nenhuma palavra em inglês.
    void tipoDosItensDoDialogoDeArquivos_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("pasta");
        QTest::addColumn<QString>("tipo");
        QTest::newRow("pasta") << "Documentos" << true << "Pasta";
        // O tipo do arquivo vem da base de tipos MIME, no idioma do programa.
        QTest::newRow("planilha") << "contatos.xls" << false << "Planilha do Excel";
    }
    void tipoDosItensDoDialogoDeArquivos()
    {
        QFETCH(QString, nome);
        QFETCH(bool, pasta);
        QFETCH(QString, tipo);
        static_cast<TAplicacao*>(qApp)->traduzirDialogosDoQt();
        TFormatos::aplicar();
        QTemporaryDir raiz;
        const QString caminho = raiz.filePath(nome);
        QVERIFY(pasta ? QDir().mkpath(caminho) : QFile(caminho).open(QIODevice::WriteOnly));
        QCOMPARE(QFileIconProvider().type(QFileInfo(caminho)), tipo);
    }
};

int main(int argc, char* argv[])
{
    TAplicacao app(argc, argv);
    TstAplicacao t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_aplicacao.moc"
