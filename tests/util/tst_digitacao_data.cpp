/*
 * Tests TDigitacaoData on a real QDateTimeEdit placed between two line edits in a shown window.
 * Focus enters the date field by a click or by Tab, only digits are typed, and focus then moves to
 * the next field. On leaving, a complete valid date is committed. An invalid or incomplete one is
 * refused: the field keeps its old value and shows that value's text, TDialogos records the
 * mensagemInvalida text, and focus returns to the field. kVazia is the field's minimum date, shown
 * as a blank special value, and stands for no date.
 */
#include "util/TDialogos.h"
#include "util/TDigitacaoData.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

// Campos de data de verdade numa janela: entra-se com clique (em qualquer ponto do
// texto) ou com Tab e digitam-se só algarismos.
class TstDigitacaoData : public QObject {
    Q_OBJECT
private:
    // Defined at the end of the class as 30/12/1899.
    static const QDate kVazia;

    struct Janela {
        QWidget janela;
        // The three widgets are children of janela, which is declared first, so they are built
        // after it and deleted with it.
        QLineEdit* antes = new QLineEdit(&janela);
        QDateTimeEdit* campo = new QDateTimeEdit(&janela);
        QLineEdit* depois = new QLineEdit(&janela);

        Janela(const QString& formato, const QDateTime& inicial, bool aceitaVazio)
        {
            auto* layout = new QVBoxLayout(&janela);
            layout->addWidget(antes);
            layout->addWidget(campo);
            layout->addWidget(depois);
            campo->setDisplayFormat(formato);
            campo->setCalendarPopup(true);
            if (aceitaVazio) {
                // When the value equals the minimum date, QDateTimeEdit shows the special value
                // text, so an empty date appears as a single blank.
                campo->setMinimumDate(kVazia);
                campo->setSpecialValueText(" ");
            }
            campo->setDateTime(inicial);
            // The helper is installed only after the format and the initial value are set.
            TDigitacaoData::instalar(campo);
            janela.show();
            QVERIFY(QTest::qWaitForWindowExposed(&janela));
            // Focus starts on antes, so a Tab moves it into the date field.
            antes->setFocus();
        }

        void entrar(const QString& como)
        {
            QLineEdit* texto = campo->findChild<QLineEdit*>();
            if (como == "tab") {
                QTest::keyClick(antes, Qt::Key_Tab);
            } else {
                // "clique no fim" clicks 30 pixels from the right edge, which lands on the year;
                // any other mode clicks 4 pixels in from the left.
                const int x = como == "clique no fim" ? texto->width() - 30 : 4;
                QTest::mouseClick(texto, Qt::LeftButton, {}, QPoint(x, texto->height() / 2));
            }
            // Focus may land on the QDateTimeEdit itself or on the line edit inside it.
            QCOMPARE(QApplication::focusWidget() == campo || QApplication::focusWidget() == texto, true);
        }
    };

private slots:
    // Scripted mode keeps message boxes from blocking and records their texts. init clears those
    // records before each test.
    void initTestCase() { TDialogos::roteirizar(true); }
    void init() { TDialogos::limparRegistros(); }

    void digitar_data()
    {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QDateTime>("inicial");
        QTest::addColumn<bool>("aceitaVazio");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QDateTime>("esperado");
        QTest::addColumn<bool>("recusado");

        const QString data = "dd/MM/yyyy";
        const QDateTime vazia(kVazia, QTime(0, 0));
        const QDateTime antiga(QDate(2020, 5, 5), QTime(0, 0));
        const QDateTime junho99(QDate(1999, 6, 1), QTime(0, 0));
        QTest::newRow("clique no campo vazio") << data << vazia << true << "clique no início" << "01061999" << junho99 << false;
        QTest::newRow("clique sobre o ano") << data << antiga << false << "clique no fim" << "01061999" << junho99 << false;
        QTest::newRow("tab no campo vazio") << data << vazia << true << "tab" << "01061999" << junho99 << false;
        // 31/02/1999 does not exist, so the value stays at 05/05/2020 and one message is recorded.
        QTest::newRow("31 de fevereiro") << data << antiga << false << "clique no fim" << "31021999" << antiga << true;
        QTest::newRow("mês 13") << data << vazia << true << "tab" << "01131999" << vazia << true;
        QTest::newRow("incompleta") << data << antiga << false << "clique no início" << "0106" << antiga << true;
        // The digits 15 03 26 14 30 fill dd/MM/yy HH:mm, and the two-digit year 26 gives 2026.
        QTest::newRow("data e hora, ano curto") << "dd/MM/yy HH:mm" << antiga << false << "clique no fim" << "1503261430"
                                                << QDateTime(QDate(2026, 3, 15), QTime(14, 30)) << false;
        // Hour 25 is refused in the same way as an invalid date.
        QTest::newRow("hora impossível") << "dd/MM/yy HH:mm" << antiga << false << "tab" << "1503262530" << antiga << true;
    }
    void digitar()
    {
        QFETCH(QString, formato);
        QFETCH(QDateTime, inicial);
        QFETCH(bool, aceitaVazio);
        QFETCH(QString, entrada);
        QFETCH(QString, digitado);
        QFETCH(QDateTime, esperado);
        QFETCH(bool, recusado);

        Janela j(formato, inicial, aceitaVazio);
        j.entrar(entrada);
        QTest::keyClicks(QApplication::focusWidget(), digitado);
        // Moving focus out is what triggers validation.
        j.depois->setFocus(); // sair do campo
        QCOMPARE(j.campo->dateTime(), esperado);
        QCOMPARE(TDialogos::textos(), recusado ? QStringList{TDigitacaoData::mensagemInvalida()} : QStringList{});
        // O texto mostrado é o do valor do campo, nunca o digitado recusado.
        QCOMPARE(j.campo->findChild<QLineEdit*>()->text(),
                 esperado == QDateTime(kVazia, QTime(0, 0)) && aceitaVazio ? QString(" ") : esperado.toString(formato));
        if (recusado)
            QTRY_VERIFY(j.campo->hasFocus()); // volta ao campo para corrigir
    }

    void backspace_corrige_o_ultimo_algarismo()
    {
        Janela j("dd/MM/yyyy", QDateTime(kVazia, QTime(0, 0)), true);
        j.entrar("clique no início");
        QTest::keyClicks(QApplication::focusWidget(), "0107");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        // After "0107" the backspace removes only the last digit, leaving "01/0"; "61999" then
        // completes 01/06/1999.
        QCOMPARE(j.campo->findChild<QLineEdit*>()->text(), QString("01/0"));
        QTest::keyClicks(QApplication::focusWidget(), "61999");
        QCOMPARE(j.campo->date(), QDate(1999, 6, 1));
    }

    void apagar_deixa_sem_data()
    {
        Janela j("dd/MM/yyyy", QDateTime(QDate(1980, 1, 2), QTime(0, 0)), true);
        j.entrar("tab");
        // Delete clears the field to kVazia, and leaving records no message.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        j.depois->setFocus();
        QCOMPARE(j.campo->date(), kVazia);
        QVERIFY(TDialogos::textos().isEmpty());
    }
};

const QDate TstDigitacaoData::kVazia(1899, 12, 30);

QTEST_MAIN(TstDigitacaoData)
#include "tst_digitacao_data.moc"
