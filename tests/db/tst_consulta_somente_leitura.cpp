/*
 * Checks TConsultaSomenteLeitura, a reader opened by connection name, against the test base.
 * initTestCase creates T_TIPOS with one row that fills every column type and a sparse second row.
 * The tests then compare what the reader returns with the ordinary TConsulta (FDQuery1) reading
 * the same row. Other tests bind one parameter of each kind and walk rows with eof/proximo. They
 * also check through RDB$GET_CONTEXT that the transaction is read-only READ COMMITTED and refuses
 * an UPDATE, that readers built in turn share one transaction until encerrarTransacao ends it, and
 * that the reader stays usable after a failed statement.
 */
#include "TBaseTeste.h"
#include "db/EBancoDados.h"
#include "db/TConsultaSomenteLeitura.h"
#include "util/TDinheiro.h"

#include <QtTest>
#include <memory>

namespace {
// Mixes accented Latin, a currency sign, CJK characters and a character given as raw UTF-8 bytes,
// so characters of several encoded widths pass through; it still fits V's VARCHAR(40).
const QString kTexto = QString::fromUtf8("ação € 東京 \xF0\x9F\x98\x80");
// The 250 ms part lets the timestamp comparisons show that milliseconds survive both the write and
// each read path.
const QDateTime kMomento(QDate(2027, 3, 1), QTime(10, 15, 30, 250));

// Texto maior que um pedaço da leitura do blob, com acentos atravessando as divisas.
QString textoLongo() { return QString("ação, ").repeated(20000); }
// Yields 70000 bytes cycling through 0..255, so every byte value, zero included, occurs many times
// and the blob is larger than 65536 bytes.
QByteArray bytesDeTodosOsValores()
{
    QByteArray b;
    for (int i = 0; i < 70000; ++i)
        b.append(char(i % 256));
    return b;
}
}

// A leitura pela API do Firebird numa transação só de leitura: os valores chegam como
// pela consulta comum do programa, e a transação é mesmo só de leitura (não grava nada).
class TstConsultaSomenteLeitura : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;

    // Each call builds a new reader on the test base's connection name;
    // transacaoMantidaEntreLeituras expects readers built this way to share one transaction.
    TConsultaSomenteLeitura leitura() { return TConsultaSomenteLeitura(base->dataModule().nomeConexao()); }

    // Counts the read-only transactions of the current attachment in MON$TRANSACTIONS. It reads
    // through FDQuery1 rather than a reader, so the count can drop to 0 after encerrarTransacao.
    int transacoesSoDeLeituraAbertas()
    {
        TConsulta& q = base->dataModule().FDQuery1;
        q.novoSql("SELECT COUNT(*) AS QUANTAS FROM MON$TRANSACTIONS "
                  "WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION AND MON$READ_ONLY = 1");
        q.abrir();
        const int quantas = int(q.campoInteiro("QUANTAS"));
        q.fechar();
        return quantas;
    }
private slots:
    void initTestCase()
    {
        base = std::make_unique<TBaseTeste>();
        // The columns cover each conversion the reader must make: varchar, fixed char, small and
        // big integers, scaled numeric, date, timestamp, time, double, text and binary blobs, and
        // a column that stays null.
        base->executar("CREATE TABLE T_TIPOS (ID INTEGER NOT NULL PRIMARY KEY, V VARCHAR(40), C CHAR(3), "
                       "S SMALLINT, B BIGINT, N NUMERIC(18,4), D DATE, T TIMESTAMP, H TIME, "
                       "DP DOUBLE PRECISION, TXT BLOB SUB_TYPE TEXT CHARACTER SET UTF8, BIN BLOB SUB_TYPE BINARY, "
                       "NULO VARCHAR(5))");
        TConsulta& q = base->dataModule().FDQuery1;
        // Row 1 fills every column. C gets 'ab' in a CHAR(3) and comes back space-padded, so it is
        // compared with the ordinary query's value rather than with a literal.
        q.novoSql("INSERT INTO T_TIPOS VALUES (1, :V, 'ab', -7, 9007199254740993, :N, :D, :T, '23:59:58.5', "
                  "0.5, :TXT, :BIN, NULL)");
        q.setTextoInteiro("V", kTexto);
        TDinheiro n;
        // The text form uses all four decimals of NUMERIC(18,4), so the reader's textoBanco must
        // return it exactly.
        QVERIFY(TDinheiro::deTexto("-1234.5678", n));
        q.setDinheiro("N", n);
        q.setData("D", QDate(1858, 11, 17));
        q.setDataHora("T", kMomento);
        q.setTextoInteiro("TXT", textoLongo());
        q.setBlob("BIN", bytesDeTodosOsValores());
        q.executar();
        // Row 2 sets only ID, V, D and T, so its other columns are null. The "data" and "nulo"
        // parameter rows and the two-row count depend on it.
        base->executar("INSERT INTO T_TIPOS (ID, V, D, T) VALUES (2, 'segunda', '2026-12-13', '2026-12-13 08:00')");
    }
    void cleanupTestCase() { base.reset(); }

    // A mesma linha pelos dois caminhos, campo a campo, e cada valor conferido.
    void valoresComoNaConsultaComum()
    {
        // Both queries stay open on the same row at once; comum is closed only at the end so each
        // field can be compared with it.
        TConsulta& comum = base->dataModule().FDQuery1;
        comum.novoSql("SELECT * FROM T_TIPOS WHERE ID = 1");
        comum.abrir();
        TConsultaSomenteLeitura so = leitura();
        so.abrir("SELECT * FROM T_TIPOS WHERE ID = 1");
        QCOMPARE(so.linhas(), 1);

        QCOMPARE(so.campoTexto("V"), kTexto);
        QCOMPARE(so.campoTexto("C"), comum.campoTexto("C"));
        QCOMPARE(so.campoInteiro("S"), qint64(-7));
        QCOMPARE(so.campoInteiro("B"), qint64(9007199254740993LL));
        QCOMPARE(so.campoDinheiro("N").textoBanco(), QString("-1234.5678"));
        QCOMPARE(so.campoData("D"), QDate(1858, 11, 17));
        QCOMPARE(so.campoDataHora("T"), kMomento);
        QCOMPARE(so.campoDataHora("T"), comum.campoDataHora("T"));
        // TIME comes back as ISO text with milliseconds: the literal '23:59:58.5' is read as
        // 23:59:58.500.
        QCOMPARE(so.campoTexto("H"), QTime(23, 59, 58, 500).toString(Qt::ISODateWithMs));
        QCOMPARE(so.campoTexto("DP"), QString("0.5"));
        QCOMPARE(QString::fromUtf8(so.campoBlob("TXT")), textoLongo());
        // The text blob must match the ordinary query's bytes, not only decode to the same string.
        QCOMPARE(so.campoBlob("TXT"), comum.campoBlob("TXT"));
        QCOMPARE(so.campoBlob("BIN"), bytesDeTodosOsValores());
        QVERIFY(so.campoNulo("NULO"));
        QVERIFY(!so.campoNulo("V"));
        // An unknown field name throws EBancoDados instead of yielding an empty value.
        QVERIFY_THROWS_EXCEPTION(EBancoDados, so.campoTexto("NAO_EXISTE"));
        comum.fechar();
    }

    // Each row gives a filter with one ? placeholder, the value bound to it and the single ID
    // expected to match.
    void parametrosDeCadaTipo_data()
    {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<int>("id");
        QTest::newRow("data e hora com milissegundos") << "T = ?" << QVariant(kMomento) << 1;
        QTest::newRow("data") << "D = ?" << QVariant(QDate(2026, 12, 13)) << 2;
        QTest::newRow("texto acentuado") << "V = ?" << QVariant(kTexto) << 1;
        QTest::newRow("inteiro") << "S = ?" << QVariant(-7) << 1;
        QTest::newRow("inteiro grande") << "B = ?" << QVariant(qint64(9007199254740993LL)) << 1;
        // A bare "? IS NULL" gives the placeholder no type, so it is cast to VARCHAR(5). The null
        // test is true for both rows, and ID = 2 narrows the result to one row.
        QTest::newRow("nulo") << "CAST(? AS VARCHAR(5)) IS NULL AND ID = 2" << QVariant() << 2;
    }
    void parametrosDeCadaTipo()
    {
        QFETCH(QString, filtro);
        QFETCH(QVariant, valor);
        QFETCH(int, id);
        TConsultaSomenteLeitura so = leitura();
        // The braces form the parameter list, one value for each ? in order.
        so.abrir("SELECT ID FROM T_TIPOS WHERE " + filtro, {valor});
        QCOMPARE(so.linhas(), 1);
        QCOMPARE(so.campoInteiro("ID"), qint64(id));
    }

    void percorreTodasAsLinhasNaOrdem()
    {
        TConsultaSomenteLeitura so = leitura();
        // DESC must give 2 then 1, which shows rows arrive in the query's order.
        so.abrir("SELECT ID FROM T_TIPOS ORDER BY ID DESC");
        QList<qint64> ids;
        for (; !so.eof(); so.proximo())
            ids << so.campoInteiro("ID");
        QCOMPARE(ids, (QList<qint64>{2, 1}));
        // Once eof() is true, reading a field throws rather than returning the last row's value.
        QVERIFY_THROWS_EXCEPTION(EBancoDados, so.campoInteiro("ID"));
    }

    // O motivo de existir: confirmar a transação não grava o estado dela na base.
    void transacaoSoDeLeituraReadCommitted()
    {
        TConsultaSomenteLeitura so = leitura();
        // RDB$GET_CONTEXT in the SYSTEM namespace returns both settings as strings, 'TRUE' and
        // 'READ COMMITTED'.
        so.abrir("SELECT RDB$GET_CONTEXT('SYSTEM', 'READ_ONLY') AS SO_LEITURA, "
                 "RDB$GET_CONTEXT('SYSTEM', 'ISOLATION_LEVEL') AS ISOLAMENTO FROM RDB$DATABASE");
        QCOMPARE(so.campoTexto("SO_LEITURA"), QString("TRUE"));
        QCOMPARE(so.campoTexto("ISOLAMENTO"), QString("READ COMMITTED"));
        // RETURNING makes the UPDATE produce a row, so it could be opened like a query; it must
        // still throw, and the count afterwards shows row 2 was not changed.
        QVERIFY_THROWS_EXCEPTION(EBancoDados, so.abrir("UPDATE T_TIPOS SET S = 1 WHERE ID = 2 RETURNING ID"));
        QCOMPARE(base->contar("T_TIPOS WHERE S = 1"), 0);
    }

    // A transação fica aberta entre as leituras (começar uma grava na base), vê o que a
    // conexão comum confirma depois dela e é encerrada antes de a conexão fechar.
    void transacaoMantidaEntreLeituras()
    {
        TConsultaSomenteLeitura so = leitura();
        so.abrir("SELECT CURRENT_TRANSACTION AS T FROM RDB$DATABASE");
        // The transaction number is kept to check that a later reader reuses it.
        const qint64 primeira = so.campoInteiro("T");
        base->executar("INSERT INTO T_TIPOS (ID, V) VALUES (3, 'depois')");
        TConsultaSomenteLeitura outra = leitura();
        outra.abrir("SELECT CURRENT_TRANSACTION AS T, (SELECT V FROM T_TIPOS WHERE ID = 3) AS V FROM RDB$DATABASE");
        // Same transaction number, yet row 3, committed after it began, is visible; only READ
        // COMMITTED allows both.
        QCOMPARE(outra.campoInteiro("T"), primeira);
        QCOMPARE(outra.campoTexto("V"), QString("depois"));
        QCOMPARE(transacoesSoDeLeituraAbertas(), 1);

        // Static and keyed by connection name, so it ends the shared transaction for every reader
        // on that connection; so's next open gets a new number.
        TConsultaSomenteLeitura::encerrarTransacao(base->dataModule().nomeConexao());
        QCOMPARE(transacoesSoDeLeituraAbertas(), 0);
        so.abrir("SELECT CURRENT_TRANSACTION AS T FROM RDB$DATABASE");
        QVERIFY(so.campoInteiro("T") != primeira);
        // Removes row 3 so the later count of 2 rows still holds.
        base->executar("DELETE FROM T_TIPOS WHERE ID = 3");
    }

    void errosDoComandoComMensagem()
    {
        TConsultaSomenteLeitura so = leitura();
        try {
            so.abrir("SELECT NADA FROM T_TIPOS");
            QFAIL("comando errado aceito");
        } catch (const EBancoDados& e) {
            // The message must name the unknown column NADA.
            QVERIFY2(e.mensagem().contains("NADA"), qPrintable(e.mensagem()));
        }
        // A ? with an empty parameter list must throw rather than run with no bound value.
        QVERIFY_THROWS_EXCEPTION(EBancoDados, so.abrir("SELECT ID FROM T_TIPOS WHERE ID = ?", {}));
        // A conexão segue boa depois dos erros.
        so.abrir("SELECT COUNT(*) AS QUANTAS FROM T_TIPOS");
        // Two rows: the two from initTestCase, after row 3 was deleted.
        QCOMPARE(so.campoInteiro("QUANTAS"), qint64(2));
    }
};

QTEST_GUILESS_MAIN(TstConsultaSomenteLeitura)
#include "tst_consulta_somente_leitura.moc"
