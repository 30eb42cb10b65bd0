/*
 * Tests TDinheiro::deTexto, which accepts either a dot or a comma as the decimal separator. The
 * database text keeps four decimal places, and the display text uses R$, thousand dots, a decimal
 * comma and two places, rounded. Input that fails to parse returns false, and its other columns
 * are never read.
 */
#include "util/TDinheiro.h"

#include <QtTest>

class TstDinheiro : public QObject {
    Q_OBJECT
private slots:
    void texto_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<QString>("banco");
        QTest::addColumn<QString>("exibicao");
        QTest::newRow("milhar") << "1234.56" << true << "1234.5600" << "R$ 1.234,56";
        QTest::newRow("vírgula") << "1234,5" << true << "1234.5000" << "R$ 1.234,50";
        // 0,1235 keeps all four places for the database but shows as 0,12, and 0,005 rounds up to
        // 0,01 for display.
        QTest::newRow("quatro casas") << "0,1235" << true << "0.1235" << "R$ 0,12";
        QTest::newRow("arredonda exibição") << "0,005" << true << "0.0050" << "R$ 0,01";
        QTest::newRow("milhões") << "98765432109.99" << true << "98765432109.9900" << "R$ 98.765.432.109,99";
        QTest::newRow("negativo") << "-10" << true << "-10.0000" << "R$ -10,00";
        QTest::newRow("letras") << "12a" << false << "" << "";
        QTest::newRow("vazio") << "" << false << "" << "";
    }
    void texto()
    {
        QFETCH(QString, entrada);
        QFETCH(bool, valido);
        TDinheiro d;
        QCOMPARE(TDinheiro::deTexto(entrada, d), valido);
        if (!valido)
            return;
        QFETCH(QString, banco);
        QFETCH(QString, exibicao);
        QCOMPARE(d.textoBanco(), banco);
        QCOMPARE(d.textoExibicao(), exibicao);
    }
};

QTEST_GUILESS_MAIN(TstDinheiro)
#include "tst_dinheiro.moc"
