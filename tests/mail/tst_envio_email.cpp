/*
 * Sends real messages through TSendMailTolmek to local SMTP servers and checks what arrives: body
 * bytes and encoding, headers, subject encoding, sender fallback, STARTTLS use, failure messages,
 * concurrent sends and the wait at program exit. Each send is a heap object that these tests never
 * delete. They hold it in a QPointer and wait for it to turn null once the object has removed
 * itself. Delivered mail is read back from ServidorSmtpTeste, and failures are read from
 * TDialogos::registros().
 */
#include "ServidorSmtpTeste.h"
#include "TBaseTeste.h"
#include "mail/TMensagemEmail.h"
#include "mail/TSendMailTolmek.h"
#include "mail/TServidorSMPT.h"
#include "util/TDialogos.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <memory>

namespace {
// Twenty seconds, the limit for every wait on delivery, failure or teardown.
const int kEspera = 20000;

TServidorSMPT configuracao(int porta, const QString& login, const QString& senha = "s3nha", bool ssl = false)
{
    TServidorSMPT servidor;
    servidor.setServidor("127.0.0.1");
    servidor.setPorta(porta);
    servidor.setLogin(login);
    servidor.setSenha(senha);
    servidor.setSSL(ssl);
    return servidor;
}

// The object has no parent and the tests never call anything on it: constructing it is what they
// expect to start the send, and the QPointer turns null once it is gone.
QPointer<TSendMailTolmek> enviar(const TServidorSMPT& servidor, const QStringList& para, const QStringList& linhas,
                                 const QString& assunto)
{
    return new TSendMailTolmek(servidor, para, linhas, assunto);
}

QStringList textos(const QJsonValue& lista)
{
    QStringList saida;
    for (const QJsonValue& v : lista.toArray())
        saida << v.toString();
    return saida;
}

// Splits on LF only, so each header line keeps its trailing CR; that is why the expected lines end
// in \r.
QList<QByteArray> linhasDoCabecalho(const QByteArray& cabecalhos)
{
    return cabecalhos.split('\n');
}

// True only if every byte is below 0x80.
bool soAscii7Bits(const QByteArray& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}
}

// Oferece STARTTLS, aceita o pedido e responde com texto puro no lugar do aperto de mão
// TLS: a conexão segura falha do lado do cliente.
class ServidorTlsQuebrado : public QTcpServer {
public:
    ServidorTlsQuebrado()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* conexao = nextPendingConnection();
            conexao->write("220 teste ESMTP\r\n");
            // The flag belongs to one connection and is shared with the readyRead handler, which
            // keeps it alive after this lambda returns.
            auto emTls = std::make_shared<bool>(false);
            connect(conexao, &QTcpSocket::readyRead, conexao, [conexao, emTls] {
                if (*emTls) { // o ClientHello do cliente
                    conexao->readAll();
                    conexao->write("isto não é TLS\r\n");
                    conexao->disconnectFromHost();
                    return;
                }
                while (conexao->canReadLine()) {
                    const QByteArray comando = conexao->readLine().trimmed().toUpper();
                    if (comando.startsWith("EHLO")) {
                        conexao->write("250-teste\r\n250-AUTH PLAIN LOGIN\r\n250 STARTTLS\r\n");
                    } else if (comando == "STARTTLS") {
                        conexao->write("220 pode começar\r\n");
                        *emTls = true;
                        return;
                    } else {
                        conexao->write("500 não\r\n");
                    }
                }
            });
        });
    }
};

class TstEnvioEmail : public QObject {
    Q_OBJECT
private slots:
    // TRAMELO_SUPORTE_EMAIL is the sender used when the login is not a complete address, as the
    // remetente rows show.
    void initTestCase()
    {
        isolarPastasDoUsuario();
        qputenv("TRAMELO_SUPORTE_EMAIL", "suporte@teste.local");
    }
    void init() { TDialogos::roteirizar(true, qEnvironmentVariableIsSet("ECOAR")); }

    void mensagemDeDuasLinhasComoOServidorRecebe()
    {
        ServidorSmtpTeste smtp;
        QVERIFY2(smtp.iniciar({}), qPrintable(smtp.erro()));
        const QString login = "joao@empresa.com.br";
        // Allows one second of slack on each side of the send for the Date header check.
        const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
        QPointer<TSendMailTolmek> envio =
            enviar(configuracao(smtp.porta(), login), {"primeiro@x.com", "segundo@y.com"},
                   {QString("Olá<br>"), QString("Preço: 10 € ✓<br>")}, "Lembrete: visita ao cliente");
        QTRY_COMPARE_WITH_TIMEOUT(smtp.recebidas().size(), 1, kEspera);
        QTRY_VERIFY_WITH_TIMEOUT(envio.isNull(), kEspera);  // a thread se destruiu sozinha
        const QDateTime depois = QDateTime::currentDateTime().addSecs(1);
        const ServidorSmtpTeste::Recebida recebida = smtp.recebidas().first();

        // Abertura, cada linha seguida de CR LF, fechamento; o que não cabe no
        // ISO-8859-1 vira referência de caractere HTML.
        const QByteArray esperado = QByteArray("<html><body><p align=Left><font color=black >")
            + "Ol" "\xe1" "<br>\r\n"
            + "Pre" "\xe7" "o: 10 &#8364; &#10003;<br>\r\n"
            + "</font></p><br><hr></body></html>\r\n";
        // á and ç go out as single ISO-8859-1 bytes, while € (code 8364) and ✓ (code 10003) become
        // decimal references.
        QCOMPARE(recebida.corpo(), esperado);
        // Equal counts mean every LF in the message, headers and body alike, is preceded by CR.
        QCOMPARE(recebida.bruto.count("\n"), recebida.bruto.count("\r\n"));

        const QList<QByteArray> cabecalhos = linhasDoCabecalho(recebida.cabecalhos());
        // The To header is folded: the second recipient continues on a line that starts with a
        // space.
        for (const QByteArray linha : {QByteArray("From: \"joao@empresa.com.br\" <joao@empresa.com.br>\r"),
                                       QByteArray("Reply-To: joao@empresa.com.br\r"),
                                       QByteArray("To: primeiro@x.com,\r"), QByteArray(" segundo@y.com\r"),
                                       QByteArray("Subject: Lembrete: visita ao cliente\r"),
                                       QByteArray("X-Priority: 1 (Highest)\r"),
                                       QByteArray("MIME-Version: 1.0\r"),
                                       QByteArray("Content-Type: text/html; charset=ISO-8859-1\r"),
                                       QByteArray("Content-Transfer-Encoding: 8bit\r")})
            QVERIFY2(cabecalhos.contains(linha), linha.constData());

        // Conferido pelo pacote email do Python, um decodificador independente.
        const QJsonObject envelope = recebida.envelope;
        QCOMPARE(envelope["mail_from"].toString(), login);
        QCOMPARE(textos(envelope["rcpt_tos"]), QStringList({"primeiro@x.com", "segundo@y.com"}));
        // The body as decoded by Python, read as Latin-1, must equal the exact bytes expected
        // above.
        QCOMPARE(envelope["corpo"].toString(), QString::fromLatin1(esperado));
        const QDateTime data = QDateTime::fromString(envelope["data"].toString(), Qt::ISODate);
        // The lower bound is floored to whole seconds because the Date header has none:
        // 10:00:05.730 becomes 10:00:05.000.
        QVERIFY2(data >= antes.addMSecs(-antes.time().msec()) && data <= depois, qPrintable(envelope["data"].toString()));
    }

    void corpoComoOServidorRecebe_data()
    {
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QByteArray>("meio");
        // An empty list leaves only the opening and closing; a lone LF, a lone CR and CR LF each
        // become one CR LF.
        QTest::addRow("sem linhas") << QStringList() << QByteArray();
        QTest::addRow("quebras dentro de uma linha viram CR LF")
            << QStringList({"a\nb\rc", "d\r\ne"}) << QByteArray("a\r\nb\r\nc\r\nd\r\ne\r\n");
        // A leading dot arrives unchanged, so any dot doubling on the wire is undone before the
        // server stores the message.
        QTest::addRow("linha que começa com ponto") << QStringList({".", ".x"}) << QByteArray(".\r\n.x\r\n");
        // A character outside the basic plane becomes one reference to its code point, 0x1D11E =
        // 119070, and not two surrogate halves.
        QTest::addRow("fora do plano básico") << QStringList({"𝄞"}) << QByteArray("&#119070;\r\n");
    }
    void corpoComoOServidorRecebe()
    {
        QFETCH(QStringList, linhas);
        QFETCH(QByteArray, meio);
        ServidorSmtpTeste smtp;
        QVERIFY2(smtp.iniciar({}), qPrintable(smtp.erro()));
        enviar(configuracao(smtp.porta(), "a@b.com"), {"c@d.com"}, linhas, "corpo");
        QTRY_COMPARE_WITH_TIMEOUT(smtp.recebidas().size(), 1, kEspera);
        QCOMPARE(smtp.recebidas().first().corpo(),
                 "<html><body><p align=Left><font color=black >" + meio + "</font></p><br><hr></body></html>\r\n");
    }

    void assuntoSemPerda_data()
    {
        QTest::addColumn<QString>("assunto");
        // Each subject must decode in Python to exactly the original text; the longest row, thirty
        // repetitions, forces the header across several lines.
        QTest::addRow("ascii") << "Tramelo - Teste servidor SMTP";
        QTest::addRow("latin-1") << "Tramelo - Informações sobre exception";
        QTest::addRow("fora do latin-1") << "Reunião – pauta ✓ 𝄞 ok";
        QTest::addRow("longo") << QString("Negociação ").repeated(30).trimmed();
    }
    void assuntoSemPerda()
    {
        QFETCH(QString, assunto);
        ServidorSmtpTeste smtp;
        QVERIFY2(smtp.iniciar({}), qPrintable(smtp.erro()));
        enviar(configuracao(smtp.porta(), "a@b.com"), {"c@d.com"}, {"x"}, assunto);
        QTRY_COMPARE_WITH_TIMEOUT(smtp.recebidas().size(), 1, kEspera);
        const ServidorSmtpTeste::Recebida recebida = smtp.recebidas().first();
        QCOMPARE(recebida.envelope["assunto"].toString(), assunto);
        // Header bytes must all be 7-bit, so any non-ASCII subject has to travel encoded.
        QVERIFY(soAscii7Bits(recebida.cabecalhos()));
        // 999 plus the LF removed by the split makes the 1000-byte SMTP line limit, CR included.
        for (const QByteArray& linha : linhasDoCabecalho(recebida.cabecalhos()))
            QVERIFY2(linha.size() <= 999, linha.constData());
        // A successful send records no message.
        QVERIFY(TDialogos::registros().isEmpty());
    }

    void remetente_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QString>("envelopeDe");
        // When the login is not a full address, both the envelope sender and the From address
        // become TRAMELO_SUPORTE_EMAIL, while the display name and Reply-To keep the login as
        // typed.
        QTest::addRow("sem arroba") << "tramelo" << QByteArray("From: \"tramelo\" <suporte@teste.local>")
                                    << "suporte@teste.local";
        QTest::addRow("arroba sem domínio") << "tramelo@" << QByteArray("From: \"tramelo@\" <suporte@teste.local>")
                                            << "suporte@teste.local";
        QTest::addRow("e-mail completo") << "ana@loja.com" << QByteArray("From: \"ana@loja.com\" <ana@loja.com>")
                                         << "ana@loja.com";
    }
    void remetente()
    {
        QFETCH(QString, login);
        QFETCH(QByteArray, from);
        QFETCH(QString, envelopeDe);
        ServidorSmtpTeste smtp;
        // The server accepts only this login, so a delivery also proves the client authenticated
        // with it.
        QVERIFY2(smtp.iniciar({false, login, "s3nha", {}}), qPrintable(smtp.erro()));
        enviar(configuracao(smtp.porta(), login), {"c@d.com"}, {"x"}, "remetente");
        QTRY_COMPARE_WITH_TIMEOUT(smtp.recebidas().size(), 1, kEspera);
        const ServidorSmtpTeste::Recebida recebida = smtp.recebidas().first();
        const QList<QByteArray> cabecalhos = linhasDoCabecalho(recebida.cabecalhos());
        QVERIFY2(cabecalhos.contains(from + '\r'), recebida.cabecalhos().constData());
        QVERIFY(cabecalhos.contains("Reply-To: " + login.toUtf8() + '\r'));
        QCOMPARE(recebida.envelope["mail_from"].toString(), envelopeDe);
        QCOMPARE(recebida.envelope["login"].toString(), login);
    }

    void conexaoSegura_data()
    {
        QTest::addColumn<bool>("ofereceStarttls");
        QTest::addColumn<bool>("ssl");
        QTest::addColumn<bool>("chegaCifrada");
        // TLS is used only when the settings ask for it and the server offers STARTTLS; asking
        // without an offer still delivers in plain text.
        QTest::addRow("segura, servidor oferece STARTTLS") << true << true << true;
        QTest::addRow("segura, servidor sem STARTTLS") << false << true << false;
        QTest::addRow("sem segurança nunca pede STARTTLS") << true << false << false;
        QTest::addRow("sem segurança, servidor sem STARTTLS") << false << false << false;
    }
    void conexaoSegura()
    {
        QFETCH(bool, ofereceStarttls);
        QFETCH(bool, ssl);
        QFETCH(bool, chegaCifrada);
        ServidorSmtpTeste smtp;
        QVERIFY2(smtp.iniciar({ofereceStarttls, "u@t.com", "s3nha", {}}), qPrintable(smtp.erro()));
        QPointer<TSendMailTolmek> envio =
            enviar(configuracao(smtp.porta(), "u@t.com", "s3nha", ssl), {"c@d.com"}, {"x"}, "segura");
        QTRY_COMPARE_WITH_TIMEOUT(smtp.recebidas().size(), 1, kEspera);
        QTRY_VERIFY_WITH_TIMEOUT(envio.isNull(), kEspera);
        const QJsonObject envelope = smtp.recebidas().first().envelope;
        QCOMPARE(envelope["tls"].toBool(), chegaCifrada);
        QCOMPARE(envelope["login"].toString(), QString("u@t.com"));
        QVERIFY(TDialogos::registros().isEmpty());
    }

    // A primeira linha diz em português o que falhou; o texto da libcurl e a resposta
    // do servidor seguem embaixo, como vieram.
    void falhaApareceNaCaixaDeMensagem_data()
    {
        QTest::addColumn<QString>("servidor"); // "no ar", "sem servidor", "TLS quebrado" ou um nome
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("para");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<QString>("trecho");
        QTest::addRow("login recusado") << "no ar" << "errada" << "c@d.com"
                                        << "O servidor de e-mail recusou o login: confira o login e a senha." << "535";
        QTest::addRow("destinatário recusado")
            << "no ar" << "s3nha" << "recusado@d.com"
            << "O servidor de e-mail recusou o destinatário: confira o endereço de e-mail." << "550";
        // The port from portaLivre has nobody listening on it.
        QTest::addRow("porta sem servidor") << "sem servidor" << "s3nha" << "c@d.com"
                                            << "O servidor de e-mail recusou a conexão: confira o servidor e a porta."
                                            << "Couldn't connect to server";
        // Names under .invalid never resolve.
        QTest::addRow("servidor não encontrado") << "servidor-inexistente.invalid" << "s3nha" << "c@d.com"
                                                 << "Servidor de e-mail não encontrado: confira o nome do servidor."
                                                 << "servidor-inexistente.invalid";
        QTest::addRow("TLS recusado") << "TLS quebrado" << "s3nha" << "c@d.com"
                                      << "O servidor de e-mail recusou a conexão segura (TLS): tente sem \"Conexão "
                                         "segura\" ou com outra porta."
                                      << "SSL";
    }
    void falhaApareceNaCaixaDeMensagem()
    {
        QFETCH(QString, servidor);
        QFETCH(QString, senha);
        QFETCH(QString, para);
        QFETCH(QString, frase);
        QFETCH(QString, trecho);
        ServidorSmtpTeste smtp;
        ServidorTlsQuebrado tlsQuebrado;
        // Starts from a free port with nothing listening and SSL on; each branch below replaces
        // only what its case needs.
        TServidorSMPT configurado = configuracao(ServidorSmtpTeste::portaLivre(), "u@t.com", senha, true);
        if (servidor == "no ar") {
            QVERIFY2(smtp.iniciar({true, "u@t.com", "s3nha", {"recusado@d.com"}}), qPrintable(smtp.erro()));
            configurado.setPorta(smtp.porta());
        } else if (servidor == "TLS quebrado") {
            QVERIFY(tlsQuebrado.listen(QHostAddress::LocalHost, 0));
            configurado.setPorta(tlsQuebrado.serverPort());
        } else if (servidor != "sem servidor") {
            configurado.setServidor(servidor);
        }
        QPointer<TSendMailTolmek> envio = enviar(configurado, {para}, {"x"}, "falha");
        // Exactly one record per failed send; the QPointer turning null shows the object also
        // removes itself after a failure.
        QTRY_COMPARE_WITH_TIMEOUT(TDialogos::registros().size(), 1, kEspera);
        QTRY_VERIFY_WITH_TIMEOUT(envio.isNull(), kEspera);
        const TDialogos::Registro registro = TDialogos::registros().first();
        QCOMPARE(registro.tipo, QString("mensagem"));
        // The first line is the Portuguese phrase chosen for the kind of failure; the lines after
        // it carry the library or server text.
        QCOMPARE(registro.texto.section('\n', 0, 0), frase);
        QVERIFY2(registro.texto.section('\n', 1).contains(trecho), qPrintable(registro.texto));
        // No failing case delivers anything.
        QVERIFY(smtp.recebidas().isEmpty());
    }

    void semArquivoDeConfiguracaoFalhaNaConexao()
    {
        // Lembrete de quem nunca configurou o servidor: nome vazio, falha no primeiro passo.
        QPointer<TSendMailTolmek> envio = new TSendMailTolmek(TServidorSMPT::arquivoDoLogin("nunca_configurou"),
                                                              {"c@d.com"}, {"x"}, "lembrete");
        QTRY_COMPARE_WITH_TIMEOUT(TDialogos::registros().size(), 1, kEspera);
        QTRY_VERIFY_WITH_TIMEOUT(envio.isNull(), kEspera);
        QCOMPARE(TDialogos::registros().first().tipo, QString("mensagem"));
        const QString texto = TDialogos::registros().first().texto;
        QCOMPARE(texto.section('\n', 0, 0),
                 QString("O servidor de e-mail não está configurado ou o nome dele é inválido."));
        // The text below the phrase is not empty even when no server name is configured.
        QVERIFY(!texto.section('\n', 1).trimmed().isEmpty());
    }

    void primeiroConstrutorLeOArquivoDoUsuario()
    {
        ServidorSmtpTeste smtp;
        QVERIFY2(smtp.iniciar({true, "maria@loja.com", "senha do arquivo", {}}), qPrintable(smtp.erro()));
        const QString arquivo = TServidorSMPT::arquivoDoLogin("maria");
        // The settings are written to the per-login file, and the constructor that takes a path
        // reads them back, password and SSL flag included.
        configuracao(smtp.porta(), "maria@loja.com", "senha do arquivo", true).gravar(arquivo);
        new TSendMailTolmek(arquivo, {"cliente@x.com"}, {"Tarefa<br>"}, "Venda 12/03/25 10:00");
        QTRY_COMPARE_WITH_TIMEOUT(smtp.recebidas().size(), 1, kEspera);
        const QJsonObject envelope = smtp.recebidas().first().envelope;
        QCOMPARE(envelope["login"].toString(), QString("maria@loja.com"));
        QCOMPARE(envelope["tls"].toBool(), true);
        QCOMPARE(envelope["assunto"].toString(), QString("Venda 12/03/25 10:00"));
        QVERIFY(TDialogos::registros().isEmpty());
    }

    void variasMensagensAoMesmoTempoNaoSeAtrapalham()
    {
        ServidorSmtpTeste smtp;
        QVERIFY2(smtp.iniciar({true, "u@t.com", "s3nha", {"recusado@d.com"}}), qPrintable(smtp.erro()));
        const TServidorSMPT servidor = configuracao(smtp.porta(), "u@t.com", "s3nha", true);
        // Three sends run at once against one server; the refused one must neither block nor spoil
        // the other two.
        QList<QPointer<TSendMailTolmek>> envios;
        envios << enviar(servidor, {"um@d.com"}, {"1"}, "primeira");
        envios << enviar(servidor, {"recusado@d.com"}, {"2"}, "recusada");
        envios << enviar(servidor, {"tres@d.com"}, {"3"}, "terceira");
        QTRY_COMPARE_WITH_TIMEOUT(smtp.recebidas().size(), 2, kEspera);
        QTRY_COMPARE_WITH_TIMEOUT(TDialogos::registros().size(), 1, kEspera);
        for (const auto& envio : envios)
            QTRY_VERIFY_WITH_TIMEOUT(envio.isNull(), kEspera);
        QStringList assuntos;
        for (const auto& r : smtp.recebidas())
            assuntos << r.envelope["assunto"].toString();
        // Sorted because concurrent sends arrive in no fixed order.
        assuntos.sort();
        QCOMPARE(assuntos, QStringList({"primeira", "terceira"}));
        QVERIFY(TDialogos::registros().first().texto.contains("550"));
    }

    // O fim do programa espera as mensagens em envio só até o prazo: um servidor que
    // aceita e nunca responde não o prende; um envio que termina libera a espera.
    void fimDoProgramaEsperaOsEnviosAteOPrazo()
    {
        QTcpServer mudo;
        // Accepts connections but never writes, so the client waits for a greeting that never
        // comes.
        QVERIFY(mudo.listen(QHostAddress::LocalHost));
        QPointer<TSendMailTolmek> envio =
            enviar(configuracao(mudo.serverPort(), "u@t.com"), {"c@d.com"}, {"x"}, "sem resposta");
        QTRY_VERIFY_WITH_TIMEOUT(mudo.hasPendingConnections(), kEspera);
        QTcpSocket* conexao = mudo.nextPendingConnection();

        QElapsedTimer relogio;
        relogio.start();
        // With one send stuck, the wait returns false after its 300 ms deadline; 290 allows for
        // timer rounding and 3000 caps the delay.
        QVERIFY(!TSendMailTolmek::aguardarEnvios(300));
        QVERIFY2(relogio.elapsed() >= 290 && relogio.elapsed() < 3000, qPrintable(QString::number(relogio.elapsed())));

        // O servidor desliga: o envio falha, termina, e a espera acaba antes do prazo.
        conexao->abort();
        relogio.restart();
        QVERIFY(TSendMailTolmek::aguardarEnvios(kEspera));
        QVERIFY2(relogio.elapsed() < kEspera, qPrintable(QString::number(relogio.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(envio.isNull(), kEspera);
        // With no send left, even a zero deadline returns true.
        QVERIFY(TSendMailTolmek::aguardarEnvios(0));

        ServidorSmtpTeste smtp;
        QVERIFY2(smtp.iniciar({}), qPrintable(smtp.erro()));
        // A send that completes also ends the wait early with true.
        enviar(configuracao(smtp.porta(), "a@b.com"), {"c@d.com"}, {"y"}, "entregue");
        QVERIFY(TSendMailTolmek::aguardarEnvios(kEspera));
        QTRY_COMPARE_WITH_TIMEOUT(smtp.recebidas().size(), 1, kEspera);
    }

    void linhaAcimaDoLimiteDoSmtpVaiEmQuotedPrintable()
    {
        ServidorSmtpTeste smtp;
        QVERIFY2(smtp.iniciar({}), qPrintable(smtp.erro()));
        // Each repetition is 9 characters, so the line is 2700 characters long, far over the SMTP
        // line limit, which switches the body to quoted-printable.
        const QString longa = QString("ação = ✓ ").repeated(300);
        enviar(configuracao(smtp.porta(), "a@b.com"), {"c@d.com"}, {longa, ".linha com ponto"}, "longa");
        QTRY_COMPARE_WITH_TIMEOUT(smtp.recebidas().size(), 1, kEspera);
        const ServidorSmtpTeste::Recebida recebida = smtp.recebidas().first();
        QVERIFY(linhasDoCabecalho(recebida.cabecalhos()).contains("Content-Transfer-Encoding: quoted-printable\r"));
        for (const QByteArray& linha : recebida.corpo().split('\n'))
            QVERIFY2(linha.size() <= 77, linha.constData());
        // After decoding, accented letters come back as text and only ✓ remains a reference; the
        // line starting with a dot comes back intact.
        QString esperado = QString(TMensagemEmail::kAbertura) + QString(longa).replace("✓", "&#10003;") + "\n"
            + ".linha com ponto\n" + TMensagemEmail::kFechamento + "\n";
        // CR LF is reduced to LF before comparing, to match the newlines used to build the
        // expectation.
        QCOMPARE(recebida.envelope["corpo"].toString().replace("\r\n", "\n"), esperado);
    }
};

QTEST_MAIN(TstEnvioEmail)
#include "tst_envio_email.moc"
