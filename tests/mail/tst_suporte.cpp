/*
 * Checks that TSuporte's support e-mails and SMTP settings come from built-in values unless
 * TRAMELO_SUPORTE_* environment variables are set, in which case each variable overrides its
 * value. init clears all six variables before each test function, so the built-in case never sees
 * a value left by the environment case, and the environment case sets all six itself.
 */
#include "mail/TCriptografia.h"
#include "mail/TSuporte.h"

#include <QtTest>

class TstSuporte : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before each test function, so each one starts with none of the six
    // variables set.
    void init()
    {
        for (const char* nome : {"TRAMELO_SUPORTE_EMAIL", "TRAMELO_SUPORTE_EMAIL2", "TRAMELO_SUPORTE_SMTP",
                                 "TRAMELO_SUPORTE_LOGIN", "TRAMELO_SUPORTE_SENHA", "TRAMELO_SUPORTE_PORTA"})
            qunsetenv(nome);
    }

    void valoresEmbutidos()
    {
        QCOMPARE(TSuporte::email(), QString("suporte@tramelo.com.br"));
        QCOMPARE(TSuporte::email2(), QString("tramelo.suporte@gmail.com"));
        const TServidorSMPT servidor = TSuporte::servidor();
        QCOMPARE(servidor.Servidor(), QString("smtp.gmail.com"));
        QCOMPARE(servidor.Login(), QString("tramelo.suporte@gmail.com"));
        QCOMPARE(servidor.Porta(), 587);
        QCOMPARE(servidor.SSL(), true);
        // 24 dígitos hexadecimais: 11 caracteres de senha.
        QCOMPARE(servidor.Senha().size(), 11);
    }

    void variaveisDeAmbienteMandam_data()
    {
        QTest::addColumn<QByteArray>("porta");
        QTest::addColumn<int>("portaUsada");
        QTest::addRow("porta dada") << QByteArray("2525") << 2525;
        // An unparsable port is not an error: the test expects the port to fall back to 587, the
        // same as the built-in value.
        QTest::addRow("porta ilegível fica 587") << QByteArray("abc") << 587;
    }
    void variaveisDeAmbienteMandam()
    {
        QFETCH(QByteArray, porta);
        QFETCH(int, portaUsada);
        qputenv("TRAMELO_SUPORTE_EMAIL", "a@teste.local");
        qputenv("TRAMELO_SUPORTE_EMAIL2", "b@teste.local");
        qputenv("TRAMELO_SUPORTE_SMTP", "127.0.0.1");
        qputenv("TRAMELO_SUPORTE_LOGIN", "caixa@teste.local");
        // The variable holds the encoded form, and the test expects Senha() to return the plain
        // text, so it must be written through TCriptografia::Encode.
        qputenv("TRAMELO_SUPORTE_SENHA", TCriptografia::Encode("outraSenha1").toLatin1());
        qputenv("TRAMELO_SUPORTE_PORTA", porta);
        QCOMPARE(TSuporte::email(), QString("a@teste.local"));
        QCOMPARE(TSuporte::email2(), QString("b@teste.local"));
        const TServidorSMPT servidor = TSuporte::servidor();
        QCOMPARE(servidor.Servidor(), QString("127.0.0.1"));
        QCOMPARE(servidor.Login(), QString("caixa@teste.local"));
        QCOMPARE(servidor.Senha(), QString("outraSenha1"));
        QCOMPARE(servidor.Porta(), portaUsada);
        // No variable sets SSL, so it stays true in both cases.
        QCOMPARE(servidor.SSL(), true);
    }
};

QTEST_GUILESS_MAIN(TstSuporte)
#include "tst_suporte.moc"
