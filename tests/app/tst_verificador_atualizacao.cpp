/*
 * Runs the update check against a local HTTP server that serves a chosen body and status for the
 * INF path. TRAMELO_ATUALIZACAO_URL, set before any test, points the checker at that server. Each
 * row asserts the exact message returned, that the INF path was requested, and that the request
 * was written to tmp/webupdate.log under the program folder. Failures and version ordering are
 * tested separately.
 */
#include "app/TVerificadorAtualizacao.h"
#include "ServidorHttpTeste.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// "Verificar atualização" contra um servidor HTTP de verdade em 127.0.0.1.
class TstVerificadorAtualizacao : public QObject {
    Q_OBJECT
    ServidorHttpTeste servidor;

private slots:
    void initTestCase()
    {
        QVERIFY(servidor.iniciar());
        // The trailing "/" keeps the server address as a base that the checker's request path is
        // appended to.
        qputenv("TRAMELO_ATUALIZACAO_URL", servidor.endereco().toUtf8() + "/");
    }

    void resultado_data()
    {
        QTest::addColumn<QByteArray>("inf");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("versão nova") << QByteArray("[update]\r\nversion=1.2.0\r\n") << 200
                                     << "Há uma nova versão do Tramelo disponível: 1.2.0 (você usa a 1.0.0).";
        // The INF here has no [update] version key, so the version must come from newversion under
        // [file1].
        QTest::newRow("mesma versão") << QByteArray("[files]\r\ncount=1\r\n[file1]\r\nnewversion=1.0.0\r\n") << 200
                                      << "Você já usa a versão mais recente do Tramelo (1.0.0).";
        QTest::newRow("sem versão") << QByteArray("não é um INF") << 200
                                    << "O servidor de atualização respondeu sem informar a versão disponível.";
    }
    void resultado()
    {
        QFETCH(QByteArray, inf);
        QFETCH(int, status);
        servidor.responder("/update/Tramelo.INF", inf, status, "text/plain");
        // A new empty folder per row, so the log checked below can only come from this call.
        QTemporaryDir programa;
        const QString pasta = programa.path() + '/';
        // QTEST compares the returned text with the "mensagem" column of the current row.
        QTEST(TVerificadorAtualizacao::verificar(pasta, "1.0.0"), "mensagem");
        QCOMPARE(servidor.pedidos().last(), QString("/update/Tramelo.INF"));
        QFile log(pasta + "tmp/webupdate.log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("/update/Tramelo.INF"));
    }

    void falhasViramMensagemClara()
    {
        QTemporaryDir programa;
        servidor.responder("/update/Tramelo.INF", "erro", 404, "text/plain");
        QVERIFY(TVerificadorAtualizacao::verificar(programa.path() + '/', "1.0.0")
                    .startsWith("Não foi possível verificar se há atualização do Tramelo.\r"));
        // Covers the second kind of failure: nothing listens on this port, so the connection
        // itself fails, unlike the 404 answer above.
        qputenv("TRAMELO_ATUALIZACAO_URL", "http://127.0.0.1:" + QByteArray::number(ServidorHttpTeste::portaFechada()));
        QVERIFY(TVerificadorAtualizacao::verificar(programa.path() + '/', "1.0.0")
                    .startsWith("Não foi possível verificar se há atualização do Tramelo.\r"));
        // Points the URL back at the test server so functions that run later still reach it.
        qputenv("TRAMELO_ATUALIZACAO_URL", servidor.endereco().toUtf8());
    }

    void comparacaoDeVersoes()
    {
        // Components are compared as numbers, so 10 > 9. Missing components count as equal, as the
        // next line shows with "1.0" and "1.0.0".
        QVERIFY(TVerificadorAtualizacao::compararVersoes("1.10", "1.9") > 0);
        QVERIFY(TVerificadorAtualizacao::compararVersoes("1.0", "1.0.0") == 0);
        QVERIFY(TVerificadorAtualizacao::compararVersoes("0.9.9", "1.0") < 0);
    }
};

QTEST_GUILESS_MAIN(TstVerificadorAtualizacao)
#include "tst_verificador_atualizacao.moc"
