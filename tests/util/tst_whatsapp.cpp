/*
 * Data-driven tests of TWhatsApp. endereco turns a typed phone into a wa.me chat address or an
 * error message, and saudacao fills a greeting template that endereco percent-encodes into that
 * address.
 */
#include "util/TWhatsApp.h"

#include <QtTest>

// O endereço da conversa para cada forma em que um telefone é digitado.
class TstWhatsApp : public QObject {
    Q_OBJECT

private slots:
    void endereco_data()
    {
        QTest::addColumn<QString>("telefone");
        QTest::addColumn<QString>("url");  // vazio: recusado
        // Every spelling of the same mobile must produce this one address: with or without +55,
        // with a leading long-distance 0, brackets or blanks.
        const QString celular = "https://wa.me/5511987654321";
        QTest::newRow("parenteses colados") << "(11)98765-4321" << celular;
        QTest::newRow("com o pais") << "+55 11 98765-4321" << celular;
        QTest::newRow("zero de longa distancia") << "011 98765 4321" << celular;
        QTest::newRow("so digitos com o pais") << "5511987654321" << celular;
        QTest::newRow("DDD e numero separados por branco") << "11 98765-4321" << celular;
        QTest::newRow("fixo") << "(19) 3456-7890" << "https://wa.me/551934567890";
        QTest::newRow("fixo com o pais") << "+55 (21) 2345-6789" << "https://wa.me/552123456789";
        // Rejected inputs: no area code, another country, an eight-digit number starting with 8 or
        // 1, an area code containing 0, or too many digits.
        QTest::newRow("sem DDD") << "98765-4321" << "";
        QTest::newRow("outro pais") << "+1 212 555 0100" << "";
        QTest::newRow("celular sem o 9") << "(11) 8765-4321" << "";
        QTest::newRow("fixo comecando por 1") << "(11) 1234-5678" << "";
        QTest::newRow("DDD com zero") << "(10) 98765-4321" << "";
        QTest::newRow("digitos demais") << "(11) 98765-43210" << "";
        QTest::newRow("vazio") << "" << "";
    }
    void endereco()
    {
        QFETCH(QString, telefone);
        QFETCH(QString, url);
        const TWhatsApp::Endereco e = TWhatsApp::endereco(telefone);
        QCOMPARE(e.url, url);
        // A rejected number gives an empty url and an error quoting the trimmed input. An accepted
        // one leaves erro empty.
        if (url.isEmpty())
            QCOMPARE(e.erro, QString("O número \"%1\" não é um celular nem um telefone fixo do Brasil com DDD; a "
                                     "conversa do WhatsApp não foi aberta.")
                                 .arg(telefone.trimmed()));
        else
            QVERIFY(e.erro.isEmpty());
    }

    void saudacaoVaiCodificadaNoEndereco()
    {
        const QString texto = TWhatsApp::saudacao(TWhatsApp::kSaudacaoPadrao, "  João & Cia ");
        QCOMPARE(texto, QString("Olá, João & Cia!"));
        // The greeting is UTF-8 percent-encoded: ã becomes %C3%A3, and the comma, space, & and !
        // are escaped too.
        QCOMPARE(TWhatsApp::endereco("(11)98765-4321", texto).url,
                 QString("https://wa.me/5511987654321?text=Ol%C3%A1%2C%20Jo%C3%A3o%20%26%20Cia%21"));
        // Uma saudação em branco não leva o parâmetro.
        QCOMPARE(TWhatsApp::endereco("(11)98765-4321", "  ").url, QString("https://wa.me/5511987654321"));
        // Every {nome} in the template is replaced, not just the first. The name is trimmed before
        // insertion, as the first call shows.
        QCOMPARE(TWhatsApp::saudacao("Bom dia {nome}, tudo bem, {nome}?", "Ana"),
                 QString("Bom dia Ana, tudo bem, Ana?"));
    }
};

QTEST_GUILESS_MAIN(TstWhatsApp)
#include "tst_whatsapp.moc"
