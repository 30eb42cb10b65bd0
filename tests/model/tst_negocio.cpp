/*
 * Tests TNegocio and its product or service interests (TTipoServicoProdutoNegocio), saved and
 * reread in a fresh TBaseTeste database for each test. Helpers build money values from text,
 * insert deals and products, and make unsaved product objects that carry only an id. The tests
 * check construction, the round trip of every field, per-column cutting and trimming, exact
 * fixed-point values, updates that replace the row, loading an unknown id, cascaded deletes, list
 * order and filtering, interest links and copying by Assign.
 */
#include "db/EBancoDados.h"
#include "model/TNegocio.h"
#include "model/TTipoServicoProdutoNegocio.h"
#include "model/TTipoServicoProdutoPessoa.h"
#include "TBaseTeste.h"

#include <QRegularExpression>
#include <QtTest>
#include <functional>
#include <memory>

// Negócio e seus interesses gravados e relidos na base de verdade.
class TstNegocio : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;

    // Stops the run with qFatal when TDinheiro::deTexto rejects the text, so a bad test value
    // fails loudly instead of being stored as zero.
    static TDinheiro dinheiro(const QString& texto)
    {
        TDinheiro d;
        if (!TDinheiro::deTexto(texto, d))
            qFatal("valor de teste inválido");
        return d;
    }
    QString gravarNegocio(const QString& pessoa, const QString& titulo, const QDate& inicio,
                          const QString& valor = "0", const QString& visibilidade = "0",
                          const QString& usuario = "U1")
    {
        TNegocio n;
        n.setIdPessoa(pessoa);
        n.setTitulo(titulo);
        n.setDataIniciar(inicio);
        n.setValorNegocio(dinheiro(valor));
        n.setVisibilidade(visibilidade);
        n.setIdUsuario(usuario);
        n.SQL_Insert();
        return n.Identificador();
    }
    QString gravarProduto(const QString& nome)
    {
        TTipoServicoProduto p("", nome);
        p.SQL_Insert();
        return p.Identificador();
    }
    // The product has only its id set and is never saved; links only need the product id.
    static std::unique_ptr<TTipoServicoProduto> produto(const QString& id)
    {
        auto p = std::make_unique<TTipoServicoProduto>();
        p->setIdentificador(id);
        return p;
    }

private slots:
    void init() { base = std::make_unique<TBaseTeste>(); }
    void cleanup() { base.reset(); }

    void construtores()
    {
        TNegocio novo;
        // Each default-constructed deal gets a new 32-character uppercase hex id. Constructing
        // with an id keeps that id and writes nothing, so NEGOCIOS stays empty.
        QVERIFY(QRegularExpression("^[0-9A-F]{32}$").match(novo.Identificador()).hasMatch());
        QVERIFY(TNegocio().Identificador() != novo.Identificador());
        QVERIFY(novo.Titulo().isEmpty() && !novo.DataIniciar().isValid());
        QCOMPARE(novo.ValorNegocio(), TDinheiro());

        TNegocio existente("ABC");
        QCOMPARE(existente.Identificador(), QString("ABC"));
        QCOMPARE(base->contar("NEGOCIOS"), 0);
    }

    void gravaERelerTodosOsCampos()
    {
        TNegocio n;
        n.setIdPessoa("P1");
        n.setIdUsuario("U1");
        // Title and observation come back trimmed. The value keeps all four decimals, so 1234.5678
        // reads back as raw 12345678 (value × 10000). Nota "07" keeps its leading zero.
        n.setTitulo("  Instalação de ar-condicionado ");
        n.setObservacao(" Orçamento pedido por e-mail; visita às 14h.");
        n.setDataIniciar(QDate(2024, 2, 29));
        n.setDataTerminar(QDate(2024, 12, 31));
        n.setValorNegocio(dinheiro("1234.5678"));
        n.setEtapas("3");
        n.setResultado("2");
        n.setVisibilidade("1");
        n.setNota("07");
        n.SQL_Insert();
        // Checks the stored column against an exact decimal literal and an ISO date.
        QCOMPARE(base->contar("NEGOCIOS WHERE VALOR_NEGOCIO = 1234.5678 AND DATA_INICIAR = '2024-02-29'"), 1);

        TNegocio lido(n.Identificador());
        lido.SQL_PegaDados();
        QCOMPARE(lido.IdPessoa(), QString("P1"));
        QCOMPARE(lido.IdUsuario(), QString("U1"));
        QCOMPARE(lido.Titulo(), QString("Instalação de ar-condicionado"));
        QCOMPARE(lido.Observacao(), QString("Orçamento pedido por e-mail; visita às 14h."));
        QCOMPARE(lido.DataIniciar(), QDate(2024, 2, 29));
        QCOMPARE(lido.DataTerminar(), QDate(2024, 12, 31));
        QCOMPARE(lido.ValorNegocio().valorBruto(), qint64(12345678));
        QCOMPARE(lido.Etapas(), QString("3"));
        QCOMPARE(lido.Resultado(), QString("2"));
        QCOMPARE(lido.Visibilidade(), QString("1"));
        QCOMPARE(lido.Nota(), QString("07"));

        TNegocio copia("OUTRO");
        // Assign overwrites the id "OUTRO" with the source's id and copies every field, including
        // the owner.
        copia.Assign(lido);
        QCOMPARE(copia.Identificador(), n.Identificador());
        QCOMPARE(copia.Titulo(), lido.Titulo());
        QCOMPARE(copia.Observacao(), lido.Observacao());
        QCOMPARE(copia.DataTerminar(), lido.DataTerminar());
        QCOMPARE(copia.ValorNegocio(), lido.ValorNegocio());
        QCOMPARE(copia.Nota(), QString("07"));
        QCOMPARE(copia.IdPessoa(), QString("P1"));
        QVERIFY_THROWS_EXCEPTION(EConversao, copia.Assign(TTipoServicoProdutoNegocio()));
    }

    // Cada texto vai cortado na largura da coluna e depois aparado.
    void corteEAparo_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("gravado");
        // The rows imply the widths: TITULO 100, OBSERVACAO 500, ETAPAS 2, RESULTADO 2,
        // VISIBILIDADE 1, NOTA 2, counted in characters, so 150 "á" become 100. For example, 97
        // "t" + "    fim" cut to 100 leaves 97 "t" and three spaces, which trimming then removes.
        QTest::newRow("título de 150") << "TITULO" << QString("á").repeated(150) << QString("á").repeated(100);
        QTest::newRow("título com brancos no corte") << "TITULO" << QString("t").repeated(97) + "    fim"
                                                     << QString("t").repeated(97);
        QTest::newRow("observação de 600") << "OBSERVACAO" << QString("ç").repeated(600) << QString("ç").repeated(500);
        QTest::newRow("observação com brancos na frente") << "OBSERVACAO" << "   ligar depois" << "ligar depois";
        QTest::newRow("etapa de 3") << "ETAPAS" << "123" << "12";
        QTest::newRow("resultado com branco no corte") << "RESULTADO" << "2 3" << "2";
        QTest::newRow("visibilidade de 2") << "VISIBILIDADE" << "12" << "1";
        QTest::newRow("nota de 3") << "NOTA" << "100" << "10";
    }
    void corteEAparo()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, gravado);
        TNegocio n;
        // Maps each column name to its setter so that the data column chooses which field to set.
        const QMap<QString, std::function<void(const QString&)>> setters{
            {"TITULO", [&](const QString& v) { n.setTitulo(v); }},
            {"OBSERVACAO", [&](const QString& v) { n.setObservacao(v); }},
            {"ETAPAS", [&](const QString& v) { n.setEtapas(v); }},
            {"RESULTADO", [&](const QString& v) { n.setResultado(v); }},
            {"VISIBILIDADE", [&](const QString& v) { n.setVisibilidade(v); }},
            {"NOTA", [&](const QString& v) { n.setNota(v); }},
        };
        setters[campo](valor);
        n.SQL_Insert();
        TNegocio lido(n.Identificador());
        lido.SQL_PegaDados();
        const QMap<QString, QString> lidos{{"TITULO", lido.Titulo()},     {"OBSERVACAO", lido.Observacao()},
                                           {"ETAPAS", lido.Etapas()},     {"RESULTADO", lido.Resultado()},
                                           {"VISIBILIDADE", lido.Visibilidade()}, {"NOTA", lido.Nota()}};
        QCOMPARE(lidos[campo], gravado);
    }

    // O valor vai e volta exato, sem passar por ponto flutuante.
    void valorExato_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<qint64>("bruto");
        // The raw value is the amount × 10000. "0,1" with a comma gives 1000, and -987654.3210
        // gives -9876543210.
        QTest::newRow("quatro casas") << "1234.5678" << qint64(12345678);
        QTest::newRow("um décimo de milésimo") << "0.0001" << qint64(1);
        QTest::newRow("0,1 com vírgula") << "0,1" << qint64(1000);
        QTest::newRow("negativo") << "-987654.3210" << qint64(-9876543210);
        QTest::newRow("maior que cabe na coluna") << "99999999999999.9999" << qint64(999999999999999999);
        QTest::newRow("grande com centavos") << "12345678901234.5678" << qint64(123456789012345678);
        QTest::newRow("zero") << "0" << qint64(0);
        QTest::newRow("um milhão") << "1000000" << qint64(10000000000);
    }
    void valorExato()
    {
        QFETCH(QString, valor);
        QFETCH(qint64, bruto);
        TNegocio n;
        n.setValorNegocio(dinheiro(valor));
        n.SQL_Insert();
        // The WHERE value is rebuilt from the raw number through textoBanco, so it matches the
        // stored decimal exactly.
        QCOMPARE(base->contar("NEGOCIOS WHERE VALOR_NEGOCIO = " + TDinheiro::deCentesimosDeMilesimo(bruto).textoBanco()), 1);
        TNegocio lido(n.Identificador());
        lido.SQL_PegaDados();
        QCOMPARE(lido.ValorNegocio().valorBruto(), bruto);
    }

    void gravarDeNovoSubstituiALinha()
    {
        TNegocio n;
        n.setTitulo("Primeiro");
        n.setIdUsuario("U1");
        n.setDataIniciar(QDate(2024, 1, 1));
        n.SQL_Insert();
        n.setTitulo("Segundo");
        n.setIdUsuario("U2");
        // An invalid QDate must be stored as NULL, and the update must replace the single row.
        n.setDataIniciar(QDate());
        n.SQL_Update();
        QCOMPARE(base->contar("NEGOCIOS"), 1);
        QCOMPARE(base->contar("NEGOCIOS WHERE TITULO = 'Segundo' AND ID_USUARIO = 'U2' AND DATA_INICIAR IS NULL"), 1);
        // Texto nunca preenchido vai vazio, não nulo: as pesquisas comparam com "=" e "<>".
        QCOMPARE(base->contar("NEGOCIOS WHERE ID_PESSOA = '' AND ETAPAS = '' AND NOTA = '' AND OBSERVACAO = ''"), 1);
    }

    void cargaDeIdentificadorInexistenteNaoMuda()
    {
        gravarNegocio("P1", "Existente", QDate(2024, 1, 1));
        TNegocio n("NAOEXISTE");
        n.setTitulo("Em memória");
        n.setValorNegocio(dinheiro("10"));
        // An id that is not in the base leaves every field in memory as it was; 10 stays raw
        // 100000.
        n.SQL_PegaDados();
        QCOMPARE(n.Identificador(), QString("NAOEXISTE"));
        QCOMPARE(n.Titulo(), QString("Em memória"));
        QCOMPARE(n.ValorNegocio().valorBruto(), qint64(100000));
        QVERIFY(!n.DataIniciar().isValid());
    }

    // Só a linha do negócio é apagada pelo programa; os detalhes vão pelas chaves em cascata.
    void excluirLevaOsDetalhesDoNegocio()
    {
        const QString alvo = gravarNegocio("P1", "Alvo", QDate(2024, 1, 1));
        const QString outro = gravarNegocio("P1", "Outro", QDate(2024, 1, 2));
        // Each of the two deals gets one row in each of four child tables. Their ids add a letter
        // to the first 8 characters of the deal id, so the keys differ between the deals.
        for (const QString& id : {alvo, outro}) {
            TTipoServicoProdutoNegocio(id, produto("PROD").get()).SQL_Insert();
            base->executar("INSERT INTO TAREFAS(ID_TAREFA, ID_NEGOCIO) VALUES('T" + id.left(8) + "', '" + id + "')");
            base->executar("INSERT INTO HISTORICOS_NEGOCIOS(ID_HISTORICO, ID_NEGOCIO) VALUES('H" + id.left(8) + "', '" + id + "')");
            base->executar("INSERT INTO ARQUIVOS(ID_ARQUIVO, NOME) VALUES('A" + id.left(8) + "', 'x.pdf')");
            base->executar("INSERT INTO ARQUIVOS_NEGOCIOS(ID_ARQUIVO, ID_NEGOCIO) VALUES('A" + id.left(8) + "', '" + id + "')");
        }

        // Only the target's children disappear, and the other deal keeps one row in each table.
        TNegocio(alvo).SQL_Delete();
        QCOMPARE(base->contar("NEGOCIOS"), 1);
        for (const char* tabela : {"INTERESSES_SERVICOS_NEGOCIOS", "TAREFAS", "HISTORICOS_NEGOCIOS", "ARQUIVOS_NEGOCIOS"}) {
            QCOMPARE(base->contar(QString(tabela) + " WHERE ID_NEGOCIO = '" + alvo + "'"), 0);
            QCOMPARE(base->contar(QString(tabela) + " WHERE ID_NEGOCIO = '" + outro + "'"), 1);
        }
        // Excluir de novo não acha nada e não reclama.
        TNegocio(alvo).SQL_Delete();
        QCOMPARE(base->contar("NEGOCIOS"), 1);
    }

    // Por data de início, depois título, depois valor; só os do contato, todos, qualquer
    // que seja a visibilidade ou o dono.
    void listaDoContatoEmOrdem()
    {
        TListaNegocios lista;
        lista.idPessoa = "P1";
        // The list is empty at first. Because strings() reloads, the same list object later sees
        // the new rows.
        QCOMPARE(lista.strings().count(), 0);

        // Worked order: Ágil (2023-12-31) comes first. The three on 2024-03-05 are then sorted by
        // title, Bravo, Bravo, Zebra, and the two Bravos by value, 20.5 (raw 205000) before 500
        // (raw 5000000). The P2 deal is left out.
        gravarNegocio("P1", "Zebra", QDate(2024, 3, 5), "10", "0", "U1");
        gravarNegocio("P1", "Bravo", QDate(2024, 3, 5), "500", "1", "U2");
        gravarNegocio("P1", "Bravo", QDate(2024, 3, 5), "20.5", "2", "U3");
        gravarNegocio("P1", " Ágil ", QDate(2023, 12, 31), "0", "1", "U2");
        gravarNegocio("P2", "De outro contato", QDate(2020, 1, 1));

        const TStringList& linhas = lista.strings();
        QCOMPARE(linhas.textos(), QStringList({"31/12/2023 Ágil", "05/03/2024 Bravo", "05/03/2024 Bravo",
                                               "05/03/2024 Zebra"}));
        QCOMPARE(lista.count(), 4);
        QCOMPARE(lista.getNegocio(1)->ValorNegocio().valorBruto(), qint64(205000));
        QCOMPARE(lista.getNegocio(2)->ValorNegocio().valorBruto(), qint64(5000000));
        QCOMPARE(lista.getNegocio(2)->Visibilidade(), QString("1"));
        QCOMPARE(lista.getNegocio(1)->IdUsuario(), QString("U3"));
        for (int i = 0; i < lista.count(); ++i) {
            QCOMPARE(linhas.objeto(i), static_cast<TTipoBase*>(lista.getNegocio(i)));
            QCOMPARE(lista.getNegocio(i)->IdPessoa(), QString("P1"));
        }
    }

    void interesses()
    {
        const QString treinamento = gravarProduto("Treinamento");
        const QString consultoria = gravarProduto("Consultoria");
        const QString auditoria = gravarProduto("Auditoria");
        TNegocio negocio;

        // Antes de o negócio existir, a base recusa a ligação e a lista não acha nada.
        TTipoServicoProdutoNegocio t(negocio.Identificador(), produto(treinamento).get());
        QVERIFY(t.Identificador().isEmpty());
        QVERIFY_THROWS_EXCEPTION(EBancoDados, t.SQL_Insert());
        QCOMPARE(base->contar("INTERESSES_SERVICOS_NEGOCIOS"), 0);
        TListaTipoServicoProdutoNegocio lista(negocio.Identificador());
        QCOMPARE(lista.strings().count(), 0);

        negocio.SQL_Insert();
        // Once the deal exists the insert assigns a 32-character hex id. Inserting again keeps the
        // same id and the single row.
        t.SQL_Insert();
        QVERIFY(QRegularExpression("^[0-9A-F]{32}$").match(t.Identificador()).hasMatch());
        const QString idItem = t.Identificador();
        t.SQL_Insert();
        QCOMPARE(t.Identificador(), idItem);
        QCOMPARE(base->contar("INTERESSES_SERVICOS_NEGOCIOS"), 1);
        // SQL_Update on a new link still yields a row, since the list later shows Consultoria.
        TTipoServicoProdutoNegocio(negocio.Identificador(), produto(consultoria).get()).SQL_Update();
        TTipoServicoProdutoNegocio(negocio.Identificador(), produto(auditoria).get()).SQL_Insert();
        const QString outroNegocio = gravarNegocio("P1", "Outro", QDate(2024, 1, 1));
        TTipoServicoProdutoNegocio(outroNegocio, produto(treinamento).get()).SQL_Insert();

        // The list is sorted by product name and excludes the other deal's link, so index 2 is
        // Treinamento.
        QCOMPARE(lista.strings().textos(), QStringList({"Auditoria", "Consultoria", "Treinamento"}));
        TTipoServicoProdutoNegocio* lido = lista.geTTipoServicoProdutoNegocio(2);
        QCOMPARE(lido->IdNegocio(), negocio.Identificador());
        QCOMPARE(lido->TipoProduto()->Identificador(), treinamento);
        QCOMPARE(lista.stringsLista().textos(), QStringList({"Auditoria", "Consultoria", "Treinamento"}));

        // Deleting item 1 (Consultoria) removes only that row, and the other deal's link remains.
        lista.geTTipoServicoProdutoNegocio(1)->SQL_Delete();
        QCOMPARE(lista.strings().textos(), QStringList({"Auditoria", "Treinamento"}));
        QCOMPARE(base->contar("INTERESSES_SERVICOS_NEGOCIOS WHERE ID_NEGOCIO = '" + outroNegocio + "'"), 1);
    }

    // Contato e negócio com a mesma chave: cada interesse fica na tabela do seu dono.
    void gemeosNaoSeMisturam()
    {
        const QString produtoId = gravarProduto("Suporte mensal");
        // A contact and a deal share the id "MESMA". Each interest goes to its own owner's table,
        // and deleting the deal's link leaves the contact's.
        base->executar("INSERT INTO PESSOAS(ID_PESSOA, NOME) VALUES('MESMA', 'Ana')");
        TNegocio negocio("MESMA");
        negocio.SQL_Insert();
        TTipoServicoProdutoPessoa(QStringLiteral("MESMA"), produto(produtoId).get()).SQL_Insert();
        QCOMPARE(base->contar("INTERESSES_SERVICOS_PESSOAS"), 1);
        QCOMPARE(base->contar("INTERESSES_SERVICOS_NEGOCIOS"), 0);
        QCOMPARE(TListaTipoServicoProdutoNegocio("MESMA").strings().count(), 0);

        TTipoServicoProdutoNegocio doNegocio("MESMA", produto(produtoId).get());
        doNegocio.SQL_Insert();
        QCOMPARE(TListaTipoServicoProdutoNegocio("MESMA").strings().textos(), QStringList{"Suporte mensal"});
        doNegocio.SQL_Delete();
        QCOMPARE(base->contar("INTERESSES_SERVICOS_NEGOCIOS"), 0);
        QCOMPARE(TListaTipoServicoProdutoPessoa("MESMA").strings().textos(), QStringList{"Suporte mensal"});
    }

    // A cópia tem o próprio produto, com os valores da origem; gêmeos não se copiam.
    void assignDoInteresse()
    {
        TTipoServicoProduto p("", "Manutenção");
        p.setIdentificador("PROD");
        TTipoServicoProdutoNegocio origem("N1", &p);
        origem.setIdentificador("ITEM");
        // The constructor stores its own product object rather than the pointer it was given, and
        // Assign gives the copy yet another one, so renaming origem's product leaves the copy as
        // it was.
        QVERIFY(origem.TipoProduto() != &p);
        TTipoServicoProdutoNegocio copia;
        copia.Assign(origem);
        origem.TipoProduto()->setNome("Mudou");
        QCOMPARE(copia.Identificador(), QString("ITEM"));
        QCOMPARE(copia.IdNegocio(), QString("N1"));
        QCOMPARE(copia.TipoProduto()->Identificador(), QString("PROD"));
        QCOMPARE(copia.TipoProduto()->Nome(), QString("Manutenção"));
        QVERIFY(copia.TipoProduto() != origem.TipoProduto());

        TTipoServicoProdutoPessoa daPessoa("P1", &p);
        // Assign between deal and contact interests throws in both directions, and so does Assign
        // from a plain product.
        QVERIFY_THROWS_EXCEPTION(EConversao, copia.Assign(daPessoa));
        QVERIFY_THROWS_EXCEPTION(EConversao, daPessoa.Assign(copia));
        QVERIFY_THROWS_EXCEPTION(EConversao, copia.Assign(p));
    }
};

QTEST_GUILESS_MAIN(TstNegocio)
#include "tst_negocio.moc"
