/*
 * Tests for base address rows in ENDERECOS. They cover insert, reload, update and delete through
 * TEndereco, loading a missing key, Assign, and the TListaEndereco listings, either complete or
 * filtered by CEP prefix or by a substring of the logradouro. Each test gets a new TBaseTeste in
 * init, and cleanup destroys it. The gravar helper saves an address with state SP and a default
 * neighbourhood and city. The list tests check both the text lines and that each line carries the
 * object getEndereco returns at the same index.
 */
#include "model/TEndereco.h"
#include "model/TTiposBase.h"
#include "TBaseTeste.h"

#include <QRegularExpression>
#include <QtTest>
#include <memory>

class TstEndereco : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;

    static void gravar(const QString& cep, const QString& logradouro, const QString& bairro = "Centro",
                       const QString& cidade = "São Paulo")
    {
        TEndereco e("", logradouro);
        e.setCEP(cep);
        e.setBairro(bairro);
        e.setCidade(cidade);
        e.setEstado("SP");
        e.SQL_Insert();
    }

private slots:
    void init() { base = std::make_unique<TBaseTeste>(); }
    void cleanup() { base.reset(); }

    void gravaReleAlteraEExclui()
    {
        // The first argument is ignored, and the identifier stays empty until the insert. The long
        // street name is cut on save, leaving "Rua " followed by 96 "ç", with the rest dropped.
        TEndereco e("IGNORADO", QString("Rua ") + QString("ç").repeated(96) + "  fim do nome que passa");
        QVERIFY(e.Identificador().isEmpty());
        // On save, the state is cut to two letters and the other text fields are trimmed, as the
        // reload below shows.
        e.setEstado("SPX");
        e.setCidade("  São Paulo  ");
        e.setBairro("Bela Vista ");
        e.setCEP(" 01310-100 ");
        e.SQL_Insert();
        QVERIFY(QRegularExpression("^[0-9A-F]{32}$").match(e.Identificador()).hasMatch());

        TEndereco lido;
        lido.setIdentificador(e.Identificador());
        lido.SQL_PegaDados();
        QCOMPARE(lido.Logradouro(), QString("Rua ") + QString("ç").repeated(96));
        QCOMPARE(lido.Estado(), QString("SP"));
        QCOMPARE(lido.Cidade(), QString("São Paulo"));
        QCOMPARE(lido.Bairro(), QString("Bela Vista"));
        QCOMPARE(lido.CEP(), QString("01310-100"));

        lido.setLogradouro("Avenida Paulista");
        lido.setCEP("01311-000");
        lido.SQL_Update();
        TEndereco relido;
        relido.setIdentificador(e.Identificador());
        relido.SQL_PegaDados();
        QCOMPARE(relido.Logradouro(), QString("Avenida Paulista"));
        QCOMPARE(relido.CEP(), QString("01311-000"));
        // The update changes the row in place, so there is still only one row.
        QCOMPARE(base->contar("ENDERECOS"), 1);

        relido.SQL_Delete();
        QCOMPARE(base->contar("ENDERECOS"), 0);
    }

    void cargaDeChaveInexistenteNaoMuda()
    {
        TEndereco e("", "Rua Guardada");
        e.setIdentificador("NAOEXISTE");
        // Loading a key that has no row leaves every field as it was, including the identifier.
        e.SQL_PegaDados();
        QCOMPARE(e.Logradouro(), QString("Rua Guardada"));
        QCOMPARE(e.Identificador(), QString("NAOEXISTE"));
    }

    void assignCopiaTudoESoDaMesmaClasse()
    {
        TEndereco origem("", "Rua A");
        origem.setIdentificador("ID1");
        origem.setCEP("01000-000");
        origem.setBairro("Sé");
        origem.setCidade("São Paulo");
        origem.setEstado("SP");
        TEndereco copia;
        copia.Assign(origem);
        QCOMPARE(copia.Identificador(), QString("ID1"));
        QCOMPARE(copia.Logradouro(), QString("Rua A"));
        QCOMPARE(copia.CEP(), QString("01000-000"));
        QCOMPARE(copia.Bairro(), QString("Sé"));
        QCOMPARE(copia.Cidade(), QString("São Paulo"));
        QCOMPARE(copia.Estado(), QString("SP"));
        TGrupo outro;
        // Assign from an object of another class throws EConversao.
        QVERIFY_THROWS_EXCEPTION(EConversao, copia.Assign(outro));
    }

    void listaCompletaEmOrdemDeCep()
    {
        TListaEndereco lista;
        // An empty table gives no lines and no items.
        QCOMPARE(lista.strings().count(), 0);
        QCOMPARE(lista.count(), 0);
        gravar("04538-132", "Avenida Brigadeiro Faria Lima", "Itaim Bibi");
        // The padded street name is listed trimmed, and the lines are ordered by CEP, not by
        // insert order.
        gravar("01310-100", "  Avenida Paulista ", "Bela Vista", "São Paulo");
        const TStringList& s = lista.strings();
        QCOMPARE(s.textos(), QStringList({"01310-100=Avenida Paulista - Bela Vista - São Paulo",
                                          "04538-132=Avenida Brigadeiro Faria Lima - Itaim Bibi - São Paulo"}));
        for (int i = 0; i < s.count(); ++i)
            QCOMPARE(s.objeto(i), static_cast<TTipoBase*>(lista.getEndereco(i)));
        QCOMPARE(lista.getEndereco(1)->Bairro(), QString("Itaim Bibi"));
    }

    void buscas_data()
    {
        QTest::addColumn<bool>("porCep");
        QTest::addColumn<QString>("procurado");
        QTest::addColumn<QStringList>("esperado");
        // 013 matches only as a prefix. 10130-000 contains it but is left out.
        QTest::newRow("CEP começando por 013") << true << "013"
                                               << QStringList{"01301-000=Rua da Consolação", "01310-100=Avenida Paulista",
                                                              "01399-999=Rua Augusta"};
        QTest::newRow("CEP completo") << true << "01310-100" << QStringList{"01310-100=Avenida Paulista"};
        // A prefix that matches no CEP gives an empty list.
        QTest::newRow("CEP sem endereço") << true << "9" << QStringList{};
        // The logradouro search ignores letter case, matches anywhere in the name, and orders the
        // results by CEP.
        QTest::newRow("logradouro sem distinguir maiúsculas") << false << "paulista"
                                                              << QStringList{"01310-100=Avenida Paulista",
                                                                             "02013-000=Alameda PAULISTA"};
        QTest::newRow("logradouro no meio") << false << "consola" << QStringList{"01301-000=Rua da Consolação"};
    }
    void buscas()
    {
        QFETCH(bool, porCep);
        QFETCH(QString, procurado);
        QFETCH(QStringList, esperado);
        gravar("01399-999", "Rua Augusta");
        gravar("01310-100", "Avenida Paulista");
        gravar("02013-000", "Alameda PAULISTA");
        gravar("01301-000", "Rua da Consolação");
        gravar("10130-000", "Rua Fora da Faixa");

        TListaEndereco lista;
        // Both filters are set to the same text, and the listing chosen by porCep decides which
        // one applies.
        lista.cepALocalizar = procurado;
        lista.logradouroALocalizar = procurado;
        const TStringList& s = porCep ? lista.stringsByCEP() : lista.stringsByLogradouro();
        QCOMPARE(s.textos(), esperado);
        // The list holds exactly the matching items and nothing more.
        QCOMPARE(lista.count(), esperado.size());
        for (int i = 0; i < s.count(); ++i)
            QCOMPARE(s.objeto(i), static_cast<TTipoBase*>(lista.getEndereco(i)));
    }
};

QTEST_GUILESS_MAIN(TstEndereco)
#include "tst_endereco.moc"
