/*
 * Tests for CEP lookup through TConsultaCep against a local ServidorHttpTeste, started via
 * TEndereco::getEndereco. init starts the server, points TRAMELO_CEP_URL and TRAMELO_CEP_CHAVE at
 * it and resets the timeout, and cleanup deletes the server. Each test starts from an address that
 * is already filled in, so it can check which fields a reply overwrites and which it leaves alone.
 * Failures are raised as EConsultaCep with a message. Fields filled before the failure keep their
 * new values, while the CEP keeps its old one.
 */
#include "model/TConsultaCep.h"
#include "model/TEndereco.h"
#include "ServidorHttpTeste.h"

#include <QElapsedTimer>
#include <QtTest>

// Consulta de CEP contra um servidor HTTP de verdade em 127.0.0.1.
class TstEnderecoCep : public QObject {
    Q_OBJECT
    static constexpr const char* kCaminho = "/devware/cep/service/";
    // Created in init with the test as its parent, and deleted in cleanup.
    ServidorHttpTeste* servidor = nullptr;

    // Endereço já preenchido, para ver o que a consulta muda e o que deixa.
    static TEndereco enderecoAntigo()
    {
        TEndereco e("", "Rua Antiga");
        e.setBairro("Bairro Antigo");
        e.setCidade("Cidade Antiga");
        e.setEstado("XX");
        e.setCEP("00000-000");
        return e;
    }

private slots:
    void init()
    {
        servidor = new ServidorHttpTeste(this);
        QVERIFY(servidor->iniciar());
        // The base URL gets a trailing slash, and requests are expected at kCaminho on this
        // server, as respostaNormal checks.
        qputenv("TRAMELO_CEP_URL", (servidor->endereco() + "/").toUtf8());
        qputenv("TRAMELO_CEP_CHAVE", "TESTE12345");
        // The timeout is reset here because servidorQueNuncaResponde lowers it, and the lowered
        // value could otherwise carry into later tests.
        TConsultaCep::setTempoLimiteMs(TConsultaCep::kTempoLimitePadraoMs);
    }
    void cleanup()
    {
        delete servidor;
        servidor = nullptr;
    }

    void padroesSemVariaveis()
    {
        qunsetenv("TRAMELO_CEP_URL");
        qunsetenv("TRAMELO_CEP_CHAVE");
        // With both variables unset, the defaults must be an http URL, a ten-character uppercase
        // alphanumeric key and a timeout of 10000 ms.
        QVERIFY(TConsultaCep::urlBase().startsWith("http"));
        QVERIFY(QRegularExpression("^[A-Z0-9]{10}$").match(TConsultaCep::chave()).hasMatch());
        QCOMPARE(TConsultaCep::tempoLimiteMs(), 10000);
    }

    void respostaNormal()
    {
        // The city bytes use the encoding the XML declares, and the check expects them decoded to
        // São Paulo.
        servidor->responder(kCaminho,
                            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                            "<webservicecep>\n"
                            "  <quantidade>1</quantidade>\n"
                            "  <logradouro>Avenida Paulista - de 612 a 1510 - lado par</logradouro>\n"
                            "  <logradouro_curto>Avenida Paulista</logradouro_curto>\n"
                            "  <bairro>Bela Vista</bairro>\n"
                            "  <cidade>S\xe3o Paulo</cidade>\n"
                            "  <uf>SP</uf>\n"
                            "  <cep>01310100</cep>\n"
                            "</webservicecep>\n");
        TEndereco e = enderecoAntigo();
        e.getEndereco("01310-100");
        // The short street name is used, not the long logradouro with its number range.
        QCOMPARE(e.Logradouro(), QString("Avenida Paulista"));
        QCOMPARE(e.Bairro(), QString("Bela Vista"));
        QCOMPARE(e.Cidade(), QString("São Paulo"));
        QCOMPARE(e.Estado(), QString("SP"));
        QCOMPARE(e.CEP(), QString("01310-100"));
        // The lookup does not give the address an identifier.
        QVERIFY(e.Identificador().isEmpty());
        // Exactly one request is made, with the CEP still masked and the key and xml format in the
        // query.
        QCOMPARE(servidor->pedidos(),
                 QStringList{"/devware/cep/service/?cep=01310-100&chave=TESTE12345&formato=xml"});
    }

    // Vale o texto do último nó filho; elemento vazio não muda o campo.
    void textoDoUltimoFilho()
    {
        servidor->responder(kCaminho,
                            "<cep><logradouro_curto>Rua <b>das Flores</b></logradouro_curto>"
                            "<bairro><![CDATA[Jardim & Cia]]></bairro><cidade/><uf>MG</uf>"
                            "<uf>RJ</uf></cep>");
        TEndereco e = enderecoAntigo();
        e.getEndereco("30000-000");
        // Only the text of the last child node counts, so "Rua " is dropped and "das Flores" is
        // kept.
        QCOMPARE(e.Logradouro(), QString("das Flores"));
        // CDATA text is taken as is, including the ampersand.
        QCOMPARE(e.Bairro(), QString("Jardim & Cia"));
        // The empty cidade element leaves the old city in place.
        QCOMPARE(e.Cidade(), QString("Cidade Antiga"));
        // Of the two uf elements, the first one is used.
        QCOMPARE(e.Estado(), QString("MG"));
        // With no cep element in the reply, the CEP passed to the lookup is stored.
        QCOMPARE(e.CEP(), QString("30000-000"));
    }

    // Cada falha: mensagem clara, e os campos já preenchidos antes dela ficam.
    void falhas_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("logradouro");
        QTest::addColumn<QString>("cidade");

        // A missing uf fails after street, neighbourhood and city are set, so those keep the new
        // values.
        QTest::newRow("sem uf") << 200
                                << QByteArray("<cep><logradouro_curto>Rua Nova</logradouro_curto><bairro>Centro</bairro>"
                                              "<cidade>Campinas</cidade></cep>")
                                << "A resposta do serviço de CEP não informa o campo \"uf\"."
                                << "Rua Nova" << "Campinas";
        // A missing bairro fails after the street is set but before the city is.
        QTest::newRow("sem bairro") << 200
                                    << QByteArray("<cep><logradouro_curto>Rua Nova</logradouro_curto>"
                                                  "<cidade>Campinas</cidade><uf>SP</uf></cep>")
                                    << "A resposta do serviço de CEP não informa o campo \"bairro\"."
                                    << "Rua Nova" << "Cidade Antiga";
        // A body that is not well-formed XML fails before any field changes.
        QTest::newRow("não é XML") << 200 << QByteArray("<html><body>Chave inválida</p></html>")
                                   << "A resposta do serviço de CEP não é um documento XML válido."
                                   << "Rua Antiga" << "Cidade Antiga";
        QTest::newRow("corpo vazio") << 200 << QByteArray()
                                     << "A resposta do serviço de CEP não é um documento XML válido."
                                     << "Rua Antiga" << "Cidade Antiga";
        // An HTTP error fails before the body is used, even though this body contains a uf.
        QTest::newRow("erro HTTP") << 500 << QByteArray("<cep><uf>SP</uf></cep>")
                                   << "O serviço de CEP respondeu com erro (HTTP 500)."
                                   << "Rua Antiga" << "Cidade Antiga";
    }
    void falhas()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, corpo);
        QFETCH(QString, mensagem);
        QFETCH(QString, logradouro);
        QFETCH(QString, cidade);
        servidor->responder(kCaminho, corpo, status);
        TEndereco e = enderecoAntigo();
        try {
            e.getEndereco("13000-000");
            QFAIL("a consulta deveria falhar");
        } catch (const EConsultaCep& erro) {
            QCOMPARE(erro.mensagem(), mensagem);
        }
        QCOMPARE(e.Logradouro(), logradouro);
        QCOMPARE(e.Cidade(), cidade);
        // The CEP changes only on success, so it keeps its old value in every failure row.
        QCOMPARE(e.CEP(), QString("00000-000"));
    }

    void servidorQueNuncaResponde()
    {
        servidor->naoResponder(kCaminho);
        // A one-second limit keeps the test short, and the message states the limit in seconds.
        TConsultaCep::setTempoLimiteMs(1000);
        TEndereco e = enderecoAntigo();
        QElapsedTimer relogio;
        relogio.start();
        try {
            e.getEndereco("01310-100");
            QFAIL("a consulta deveria esgotar o tempo");
        } catch (const EConsultaCep& erro) {
            QCOMPARE(erro.mensagem(), QString("O serviço de CEP não respondeu em 1 segundos.\r"
                                              "Verifique a conexão com a internet e tente novamente."));
        }
        // The elapsed time must be close to the limit, from 900 ms up to 5000 ms, and only one
        // request is made, so the wait ends at the timeout with no retry.
        QVERIFY2(relogio.elapsed() >= 900, qPrintable(QString::number(relogio.elapsed())));
        QVERIFY2(relogio.elapsed() < 5000, qPrintable(QString::number(relogio.elapsed())));
        QCOMPARE(servidor->pedidos().size(), 1);
        QCOMPARE(e.Logradouro(), QString("Rua Antiga"));
    }

    void portaSemServidor()
    {
        // Points the URL at a port with nothing listening, so the connection itself fails. Only
        // the start of the message is checked.
        qputenv("TRAMELO_CEP_URL", QByteArray("http://127.0.0.1:") + QByteArray::number(ServidorHttpTeste::portaFechada()));
        TEndereco e = enderecoAntigo();
        try {
            e.getEndereco("01310-100");
            QFAIL("a consulta deveria falhar");
        } catch (const EConsultaCep& erro) {
            QVERIFY2(erro.mensagem().startsWith("Não foi possível acessar o serviço de CEP.\r"),
                     qPrintable(erro.mensagem()));
        }
        QCOMPARE(e.Logradouro(), QString("Rua Antiga"));
    }
};

// Runs the tests without a GUI application. The moc include provides the meta-object code for this
// file's Q_OBJECT class.
QTEST_GUILESS_MAIN(TstEnderecoCep)
#include "tst_endereco_cep.moc"
