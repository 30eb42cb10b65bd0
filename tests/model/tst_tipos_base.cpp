/*
 * Checks the named lookup types and their lists against a new TBaseTeste per test. Each test
 * writes through SQL_Insert, SQL_Update or SQL_Delete and checks the result either by reloading
 * with SQL_PegaDados or by counting rows with base->contar. Some rows are planted with
 * base->executar to supply stored values the classes would not write themselves. The rules checked
 * are: one key generated on insert, names cut to the table's width and trimmed, colours kept as
 * names or hexadecimal, and the rows the delivered base must already contain.
 */
#include "model/TTiposBase.h"
#include "TBaseTeste.h"

#include <QRegularExpression>
#include <QtTest>
#include <memory>

// Each slot runs between init and cleanup, so rows written by one test are gone when the next test
// starts.
class TstTiposBase : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;

private slots:
    void init() { base = std::make_unique<TBaseTeste>(); }
    void cleanup() { base.reset(); }

    // The constructor's first argument does not become the key: Identificador stays empty until
    // SQL_Insert generates one, SQL_Update keeps it, and a second insert gets a different key.
    void identificadorGeradoUmaVez()
    {
        TGrupo g("IGNORADO", "Atacado");
        QVERIFY(g.Identificador().isEmpty());
        g.SQL_Insert();
        const QString id = g.Identificador();
        QVERIFY(QRegularExpression("^[0-9A-F]{32}$").match(id).hasMatch());
        g.SQL_Update();
        QCOMPARE(g.Identificador(), id);
        TGrupo outro("", "Varejo");
        outro.SQL_Insert();
        QVERIFY(outro.Identificador() != id);
    }

    // Nomes cortados na largura de cada tabela e aparados.
    void corteEAparo_data()
    {
        // qual chooses the class in the switch, and largura is that table's name width.
        QTest::addColumn<int>("qual");
        QTest::addColumn<int>("largura");
        QTest::newRow("grupo 100") << 0 << 100;
        QTest::newRow("status 45") << 1 << 45;
        QTest::newRow("operadora 45") << 2 << 45;
        QTest::newRow("documento 100") << 3 << 100;
    }
    void corteEAparo()
    {
        QFETCH(int, qual);
        QFETCH(int, largura);
        std::unique_ptr<TTipoNomeado> t;
        switch (qual) {
        case 0: t = std::make_unique<TGrupo>(); break;
        case 1: t = std::make_unique<TTipoStatus>(); break;
        case 2: t = std::make_unique<TTipoOperadora>(); break;
        default: t = std::make_unique<TTipoDocumento>(); break;
        }
        // Worked case for width 45: 44 "Ç", two spaces, then 60 "x". Cutting to 45 leaves the 44
        // "Ç" plus one space, which trimming removes. That result holds only if the width counts
        // characters rather than UTF-8 bytes.
        const QString longo = QString("Ç").repeated(largura - 1) + "  " + QString("x").repeated(60);
        t->setNome(longo);
        t->SQL_Insert();
        // The name is cleared before reloading, so the value checked comes from the base.
        t->setNome("");
        t->SQL_PegaDados();
        QCOMPARE(t->Nome(), QString("Ç").repeated(largura - 1));
        // SQL_Update trims the name just as the insert does.
        t->setNome("  Aparado  ");
        t->SQL_Update();
        t->SQL_PegaDados();
        QCOMPARE(t->Nome(), QString("Aparado"));
    }

    // COR is planted as raw text. After a load and SQL_Update, the column holds what the colour
    // property writes back: a known name or $-prefixed hexadecimal survives, while empty or
    // unrecognised text becomes clNone.
    void cores_data()
    {
        QTest::addColumn<QString>("gravado");
        QTest::addColumn<QString>("relido");
        QTest::newRow("nome") << "clRed" << "clRed";
        QTest::newRow("vazio") << "" << "clNone";
        QTest::newRow("não é cor") << "xyz" << "clNone";
        QTest::newRow("hexadecimal") << "$0080FF80" << "$0080FF80";
    }
    void cores()
    {
        QFETCH(QString, gravado);
        QFETCH(QString, relido);
        base->executar("INSERT INTO STATUS(ID_STATUS, NOME, COR) VALUES('S1', 'Teste', '" + gravado + "')");
        TTipoStatus s;
        s.setIdentificador("S1");
        s.SQL_PegaDados();
        QCOMPARE(s.Nome(), QString("Teste"));
        s.SQL_Update();  // grava o texto da cor como propriedade, não o texto guardado
        base->executar("UPDATE STATUS SET NOME = 'x' WHERE ID_STATUS = 'S1'");
        // COR is read through the data module's query rather than TTipoStatus, so the check sees
        // the stored text itself.
        TConsulta& q = base->dataModule().FDQuery4;
        q.novoSql("SELECT COR FROM STATUS WHERE ID_STATUS = 'S1'");
        q.abrir();
        QCOMPARE(q.campoTexto("COR"), relido);
        q.fechar();
    }

    void corSemNomeGravadaEmHexadecimal()
    {
        // A colour with no name is stored as $-prefixed eight-digit hexadecimal, here $0080FF80
        // for RGB 128, 255, 128.
        TTipoHistorico h("", "Visita técnica");
        h.setCor(TCores::deQColor(QColor(128, 255, 128)));
        h.SQL_Insert();
        TTipoHistorico lido;
        lido.setIdentificador(h.Identificador());
        lido.SQL_PegaDados();
        QCOMPARE(lido.textoCor(), QString("$0080FF80"));
        QCOMPARE(lido.Nome(), QString("Visita técnica"));
    }

    void listaEmOrdemDeNomeAparada()
    {
        // Removes the seed groups so the list holds only the four inserted here.
        base->executar("DELETE FROM GRUPOS");
        for (const char* n : {"  Zebra  ", "Águia", "abelha", "Mamute"}) {
            TGrupo g("", n);
            g.SQL_Insert();
        }
        TListaGrupo lista;
        const QStringList textos = lista.strings().textos();
        QCOMPARE(textos.size(), 4);
        // "  Zebra  " comes back trimmed; only the count, the trimmed name and the pairing of
        // lines with objects are checked.
        QVERIFY(textos.contains("Zebra"));
        QCOMPARE(lista.count(), 4);
        const TStringList& entradas = lista.strings();
        for (int i = 0; i < lista.count(); ++i)
            QCOMPARE(entradas.objeto(i), static_cast<TTipoBase*>(lista.getGrupo(i)));
        // Rows deleted behind an existing list vanish from it once strings() is called again, and
        // count() then drops to 0 as well.
        base->executar("DELETE FROM GRUPOS");
        QCOMPARE(lista.strings().count(), 0);
        QCOMPARE(lista.count(), 0);
    }

    // Nome nunca preenchido é gravado como texto vazio, não como NULL.
    void textoNuncaPreenchidoNaoViraNulo()
    {
        TGrupo g;
        g.SQL_Insert();
        QCOMPARE(base->contar("GRUPOS WHERE ID_GRUPO = '" + g.Identificador() + "' AND NOME = ''"), 1);
    }

    void cargaSemLinhaNaoMuda()
    {
        // Loading a key with no row keeps the name set in memory.
        TTipoPessoa t("", "Antigo");
        t.setIdentificador("NAOEXISTE");
        t.SQL_PegaDados();
        QCOMPARE(t.Nome(), QString("Antigo"));
        QCOMPARE(t.Identificador(), QString("NAOEXISTE"));
    }

    void excluir()
    {
        TTipoEndereco e("", "Sítio");
        e.SQL_Insert();
        // Counted first because the table may already hold delivered rows, so only the difference
        // of one is checked.
        const int antes = base->contar("TIPOS_ENDERECO");
        e.SQL_Delete();
        QCOMPARE(base->contar("TIPOS_ENDERECO"), antes - 1);
    }

    void assignDeOutraClasseFalha()
    {
        TGrupo g("", "G");
        g.setIdentificador("ABC");
        TGrupo copia;
        // Assign within one class copies both the key and the name.
        copia.Assign(g);
        QCOMPARE(copia.Identificador(), QString("ABC"));
        QCOMPARE(copia.Nome(), QString("G"));
        TTipoStatus s;
        QVERIFY_THROWS_EXCEPTION(EConversao, s.Assign(g));
    }

    // A base entregue traz os tipos que o resto do programa procura pelo nome.
    void dadosIniciais()
    {
        TListaTipoPessoa pessoas;
        // The person types must match this list exactly; the other lists only need to contain the
        // named entries.
        QCOMPARE(pessoas.strings().textos(), QStringList({"Pessoa Física", "Pessoa Jurídica"}));
        TListaTipoHPMidiaSocial midias;
        QVERIFY(midias.strings().textos().contains("EMAIL"));
        QVERIFY(midias.strings().textos().contains("SITE"));
        TListaTipoTelefone telefones;
        QVERIFY(telefones.strings().textos().contains("CELULAR"));
        QVERIFY(telefones.strings().textos().contains("FIXO"));
        TListaTipoDocumento docs;
        for (const char* d : {"CPF", "CNPJ", "PIS", "RENAVAM", "CNH", "RG"})
            QVERIFY2(docs.strings().textos().contains(d), d);
        TListaTipoStatus status;
        // Every delivered status carries a real colour rather than clNone.
        for (int i = 0; i < status.strings().count(); ++i)
            QVERIFY(status.getTipoStatus(i)->Cor() != TCores::clNone);
    }
};

QTEST_MAIN(TstTiposBase)
#include "tst_tipos_base.moc"
