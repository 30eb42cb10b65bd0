#include "app/TAplicacao.h"

#include <QAbstractButton>
#include <QFileDialog>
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
};

int main(int argc, char* argv[])
{
    TAplicacao app(argc, argv);
    TstAplicacao t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_aplicacao.moc"
