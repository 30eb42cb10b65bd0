/*
 * Tests TServidorSMPT, a login's SMTP settings kept in an INI file under [Servidor]. The tests
 * cover where the file lives and a write-then-read round trip. They also cover the defaults used
 * for a missing file, missing keys or unreadable values. On disk the password appears only encoded
 * by TCriptografia, and a stored password that is not hex makes the constructor throw.
 */
#include "TBaseTeste.h"
#include "mail/TCriptografia.h"
#include "mail/TServidorSMPT.h"
#include "util/TUtils.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Writes raw bytes so a test can feed hand-written INI content; a failed open aborts only this
// helper.
void escrever(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
}
}

class TstServidorSmpt : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { isolarPastasDoUsuario(); }

    void arquivoDoLoginFicaNaRaizDeDados()
    {
        const QString arquivo = TServidorSMPT::arquivoDoLogin("maria");
        QCOMPARE(arquivo, TUtils::AppDataPathRaiz() + "Servidor_maria.ini");
        // The data root lies under XDG_DATA_HOME/Tramelo/Tramelo/.
        QVERIFY(arquivo.startsWith(qEnvironmentVariable("XDG_DATA_HOME") + "/Tramelo/Tramelo/"));
    }

    void gravaELe_data()
    {
        QTest::addColumn<QString>("servidor");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<int>("porta");
        QTest::addColumn<bool>("ssl");
        QTest::addColumn<QByteArray>("sslGravado");
        // Non-ASCII characters plus '=', ';' and ',' check that the password survives INI
        // escaping.
        QTest::addRow("gmail com ssl") << "smtp.gmail.com" << "ana@empresa.com.br" << "s3nh@ ção=;,x" << 587 << true
                                       << QByteArray("1");
        QTest::addRow("login simples sem ssl") << "mail.local" << "joao" << "abc" << 25 << false << QByteArray("0");
        // Spaces at both ends of the password must be kept.
        QTest::addRow("brancos nas pontas da senha") << "10.0.0.1" << "x@y.z" << "  dois brancos  " << 465 << true
                                                     << QByteArray("1");
        QTest::addRow("senha vazia") << "smtp.x" << "a@b.c" << "" << 2525 << false << QByteArray("0");
    }
    void gravaELe()
    {
        QFETCH(QString, servidor);
        QFETCH(QString, login);
        QFETCH(QString, senha);
        QFETCH(int, porta);
        QFETCH(bool, ssl);
        QFETCH(QByteArray, sslGravado);
        const QString arquivo = TServidorSMPT::arquivoDoLogin("gravaELe");
        // Removing the file left by an earlier row makes the read reflect only this row's write.
        QFile::remove(arquivo);

        TServidorSMPT original;
        original.setServidor(servidor);
        original.setLogin(login);
        original.setSenha(senha);
        original.setPorta(porta);
        original.setSSL(ssl);
        original.gravar(arquivo);

        const TServidorSMPT lido(arquivo);
        QCOMPARE(lido.Servidor(), servidor);
        QCOMPARE(lido.Login(), login);
        QCOMPARE(lido.Senha(), senha);
        QCOMPARE(lido.Porta(), porta);
        QCOMPARE(lido.SSL(), ssl);

        // No arquivo a senha só aparece embaralhada.
        const QString senhaGravada = TUtils::GetIniValue(arquivo, "Servidor", "Senha");
        // Each character encodes to two characters plus a fixed 2: "abc" becomes 8 characters, and
        // an empty password stays empty.
        QCOMPARE(senhaGravada.size(), senha.isEmpty() ? 0 : 2 + 2 * senha.size());
        QCOMPARE(TCriptografia::Decode(senhaGravada), senha);
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray conteudo = f.readAll();
        // Checked only when the trimmed password has text, since a blank one would trivially be
        // found.
        if (!senha.trimmed().isEmpty())
            QVERIFY2(!conteudo.contains(senha.trimmed().toUtf8()), conteudo.constData());
        QVERIFY(conteudo.contains("[Servidor]"));
        // The keys are SMPT, PORTA and SSL, with SSL stored as 1 or 0.
        QVERIFY(conteudo.contains("SSL=" + sslGravado));
        QVERIFY(conteudo.contains("PORTA=" + QByteArray::number(porta)));
        QVERIFY(conteudo.contains("SMPT=" + servidor.toUtf8()));
    }

    void leArquivoEscritoAMao_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("servidor");
        QTest::addColumn<int>("porta");
        QTest::addColumn<bool>("ssl");
        // A missing file gives an empty server, port 25 and no SSL.
        QTest::addRow("sem arquivo") << QByteArray() << "" << 25 << false;
        QTest::addRow("só o servidor") << QByteArray("[Servidor]\r\nSMPT=smtp.x.com\r\n") << "smtp.x.com" << 25 << false;
        QTest::addRow("porta e ssl") << QByteArray("[Servidor]\nSMPT=a\nSSL=1\nPORTA=587\n") << "a" << 587 << true;
        // An unparseable port falls back to 25.
        QTest::addRow("porta ilegível vale 25") << QByteArray("[Servidor]\nPORTA=abc\nSSL=0\n") << "" << 25 << false;
        // Any nonzero number turns SSL on; a non-number leaves it off.
        QTest::addRow("ssl diferente de zero") << QByteArray("[Servidor]\nSSL=2\n") << "" << 25 << true;
        QTest::addRow("ssl ilegível é não") << QByteArray("[Servidor]\nSSL=sim\n") << "" << 25 << false;
    }
    void leArquivoEscritoAMao()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, servidor);
        QFETCH(int, porta);
        QFETCH(bool, ssl);
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath("Servidor_x.ini");
        if (!conteudo.isEmpty())
            escrever(arquivo, conteudo);
        const TServidorSMPT lido(arquivo);
        QCOMPARE(lido.Servidor(), servidor);
        // None of the hand-written files have login or password keys, so both read as empty.
        QCOMPARE(lido.Login(), QString());
        QCOMPARE(lido.Senha(), QString());
        QCOMPARE(lido.Porta(), porta);
        QCOMPARE(lido.SSL(), ssl);
    }

    void nomeVazioDaCamposVazios()
    {
        // An empty file name still yields the same defaults.
        const TServidorSMPT vazio(QString{});
        QCOMPARE(vazio.Servidor(), QString());
        QCOMPARE(vazio.Porta(), 25);
        QCOMPARE(vazio.SSL(), false);
    }

    void senhaGravadaNaoHexadecimalVaiAoChamador()
    {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath("Servidor_x.ini");
        escrever(arquivo, "[Servidor]\nSMPT=a\nSenha=minhasenha\n");
        // The non-hex password is not swallowed: the constructor lets std::invalid_argument reach
        // the caller.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TServidorSMPT{arquivo});
    }
};

QTEST_GUILESS_MAIN(TstServidorSmpt)
#include "tst_servidor_smpt.moc"
