/*
 * Sends values through a real test base with its data module's FDQuery1 and checks what comes
 * back. Money must keep all four decimal places through a NUMERIC(18,4), and TConsulta::cortar
 * with setTexto must cut text to a column's width in Unicode code points without splitting a
 * surrogate pair. Each test gets a fresh TBaseTeste from init, dropped again in cleanup.
 */
#include "TBaseTeste.h"
#include "util/TDinheiro.h"

#include <QtTest>
#include <memory>

namespace {
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // U+1F600, um par substituto em UTF-16
}

// Valores passando pelo banco de verdade: dinheiro gravado como texto exato e lido de
// volta de uma coluna NUMERIC(18,4); texto cortado na largura de uma coluna VARCHAR.
class TstConsulta : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;

private slots:
    void init() { base = std::make_unique<TBaseTeste>(); }
    void cleanup() { base.reset(); }

    void dinheiroVoltaExato_data()
    {
        QTest::addColumn<QString>("valor");
        // Covers zero, the smallest step of 0.0001, negatives below one and values in the
        // millions.
        for (const char* valor : {"0.0000", "0.0001", "1234.5678", "-1234.5678", "1000000.0000", "25000000.5000",
                                  "123456789.1234", "-0.5000"})
            QTest::newRow(valor) << QString(valor);
    }
    void dinheiroVoltaExato()
    {
        QFETCH(QString, valor);
        TDinheiro esperado;
        QVERIFY(TDinheiro::deTexto(valor, esperado));
        TConsulta& q = base->dataModule().FDQuery1;
        // RDB$DATABASE has a single row, so the cast value comes back once without touching any
        // table of the program.
        q.novoSql("SELECT CAST(:VALOR AS NUMERIC(18,4)) AS VALOR FROM RDB$DATABASE");
        q.setDinheiro("VALOR", esperado);
        q.abrir();
        // Compares the exact text form, never a floating value.
        QCOMPARE(q.campoDinheiro("VALOR").textoBanco(), esperado.textoBanco());
        q.fechar();
    }

    // PESSOAS.OBSERVACAO é VARCHAR(500) em UTF8: o Firebird conta pontos de código.
    void textoCortadoNaLarguraVoltaInteiro_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("800 letras") << QString(800, 'x') << QString(500, 'x');
        QTest::newRow("emoji na última posição") << QString(499, 'a') + kEmoji + "b" << QString(499, 'a') + kEmoji;
        QTest::newRow("emoji logo depois do limite") << QString(500, 'a') + kEmoji << QString(500, 'a');
        // 600 emojis are 1200 UTF-16 units; the cut keeps 500 emojis, not 250.
        QTest::newRow("só emojis") << kEmoji.repeated(600) << kEmoji.repeated(500);
        // a, CR, LF, b, LF and c are six code points, leaving room for 494 d's: 6 + 494 = 500.
        QTest::newRow("quebras de linha contam e ficam")
            << "a\r\nb\nc" + QString(600, 'd') << "a\r\nb\nc" + QString(494, 'd');
        QTest::newRow("quebra de linha no fim é aparada") << QString("linha\r\n") << QString("linha");
        // A lone high surrogate at the end is dropped.
        QTest::newRow("meio emoji no fim") << "ok" + kEmoji.left(1) << QString("ok");
        // "ação" is four code points, so 125 repeats fill the 500.
        QTest::newRow("acentos") << QString("ação").repeated(200) << QString("ação").repeated(125);
    }
    void textoCortadoNaLarguraVoltaInteiro()
    {
        QFETCH(QString, valor);
        QFETCH(QString, esperado);
        // cortar is checked on its own first; then the same value goes through setTexto and the
        // base.
        QCOMPARE(TConsulta::cortar(valor, 500), esperado);
        TConsulta& q = base->dataModule().FDQuery1;
        q.novoSql("INSERT INTO PESSOAS(ID_PESSOA, OBSERVACAO) VALUES('P1', :OBSERVACAO)");
        q.setTexto("OBSERVACAO", valor, 500);
        q.executar();
        q.novoSql("SELECT OBSERVACAO, CHAR_LENGTH(OBSERVACAO) AS CARACTERES FROM PESSOAS WHERE ID_PESSOA = 'P1'");
        q.abrir();
        QCOMPARE(q.campoTexto("OBSERVACAO"), esperado);
        // CHAR_LENGTH counts code points, so the expected length is the UCS-4 size, not
        // QString::size(); for 500 emojis that is 500, not 1000.
        QCOMPARE(q.campoInteiro("CARACTERES"), qint64(esperado.toUcs4().size()));
        q.fechar();
    }
};

QTEST_GUILESS_MAIN(TstConsulta)
#include "tst_consulta.moc"
