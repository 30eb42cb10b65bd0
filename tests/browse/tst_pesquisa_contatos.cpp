// Pesquisa de contatos pelo índice: sem maiúsculas e acentos, documentos e telefones
// pelos dígitos, contato achado inteiro, limite em contatos, histórico pelo texto que
// o usuário vê, e o índice certo quando outra estação grava ou exclui.
#include "CenarioContatos.h"
#include "browse/TPesquisaContatos.h"
#include "db/TIndicePesquisa.h"
#include "util/TTextoPesquisa.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <memory>

namespace {

// Contatos na ordem da listagem e quantas linhas de telefone distintas cada um trouxe.
struct Resultado {
    // One entry per run of rows with the same ID_PESSOA, in the order the query returns them. A
    // contact is listed once only if all its joined rows arrive next to each other.
    QStringList nomes;
    // Keyed by the displayed name. The set drops repeated numbers, so `size()` counts distinct
    // phones even when other joins repeat each phone row.
    QHash<QString, QSet<QString>> telefones;
};

// Walks the whole query once and then closes it. A name is appended only when ID_PESSOA differs
// from the previous row's. Rows with an empty NUMERO (a contact with no phone, from the left join)
// add no phone entry.
Resultado abrir(TConsulta& q)
{
    Resultado r;
    q.abrir();
    // Starts empty, so the first row always adds its name unless its ID is itself empty.
    QString anterior;
    for (; !q.eof(); q.proximo()) {
        const QString id = q.campoTexto("ID_PESSOA");
        if (id != anterior)
            r.nomes << q.campoTexto("NOME");
        anterior = id;
        if (!q.campoTexto("NUMERO").isEmpty())
            r.telefones[q.campoTexto("NOME")].insert(q.campoTexto("NUMERO"));
    }
    // Closing lets `pesquisar` prepare the same shared query again for the next search in the same
    // test.
    q.fechar();
    return r;
}

} // namespace

// Each test function, and each data row, runs against a fresh TBaseTeste built in `init` and
// dropped in `cleanup`. The searches therefore see only what that test inserted.
class TstPesquisaContatos : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;

    // Uses the data module's shared qryConsulta, prepared as user `CenarioContatos::kUsuario`.
    // Private contacts of other users must stay out of the result.
    Resultado pesquisar(const QString& texto)
    {
        TConsulta& q = base->dataModule().qryConsulta;
        TPesquisaContatos::prepararTexto(q, CenarioContatos::kUsuario, texto);
        return abrir(q);
    }

private slots:
    // Runs before every test function and before every data row, so scenarios never leak between
    // rows.
    void init() { base = std::make_unique<TBaseTeste>(); }
    void cleanup() { base.reset(); }

    // Rows expect lowercase output with accents removed, runs of spaces, tabs and newlines
    // collapsed to one space, edges trimmed, and punctuation kept as typed.
    void normalizacao_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("acentos e maiúsculas") << "Beatriz CONCEIÇÃO" << "beatriz conceicao";
        QTest::newRow("espaços repetidos e quebra de linha") << "  João \n\t da  Silva " << "joao da silva";
        QTest::newRow("ç, ã, é, ü") << "Açaí Pão Café Müller" << "acai pao cafe muller";
        QTest::newRow("pontuação fica") << "529.982.247-25" << "529.982.247-25";
    }
    void normalizacao()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(TTextoPesquisa::normalizar(texto), esperado);
    }

    // `palavras` splits on non-word characters and keeps a repeated word once. The second "joao",
    // from the e-mail, is dropped. Words are cut to 30 characters: 40 'a' give one word of 30.
    // `finaisDeDigitos("12345")` yields suffixes down to three digits. `palavraMaisLonga` picks
    // "98765" (five digits) over "4321" and "11".
    void palavrasEFinais()
    {
        QCOMPARE(TTextoPesquisa::palavras("joao da silva, joao@exemplo.com.br"),
                 (QStringList{"joao", "da", "silva", "exemplo", "com", "br"}));
        QCOMPARE(TTextoPesquisa::palavras(QString(40, 'a')), QStringList{QString(30, 'a')});
        QCOMPARE(TTextoPesquisa::finaisDeDigitos("12345"), (QStringList{"12345", "2345", "345"}));
        QCOMPARE(TTextoPesquisa::palavraMaisLonga("(11) 98765-4321"), QStringLiteral("98765"));
        QVERIFY(TTextoPesquisa::soDigitos("0123"));
        QVERIFY(!TTextoPesquisa::soDigitos("silva23"));
    }

    void pesquisaPorTexto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("esperados");
        // Expected names are listed in the order the browser shows them. An empty list means
        // nothing may be found.
        QTest::newRow("sem acento acha com acento") << "conceicao" << QStringList{"Beatriz Conceição"};
        QTest::newRow("joao acha João") << "joao" << QStringList{"João Pereira"};
        QTest::newRow("maiúsculas e acento") << "JOÃO" << QStringList{"João Pereira"};
        QTest::newRow("começo de palavra") << "conc" << QStringList{"Beatriz Conceição"};
        QTest::newRow("meio de palavra") << "ereir" << QStringList{"João Pereira"};
        QTest::newRow("nome inteiro") << "beatriz conceição" << QStringList{"Beatriz Conceição"};
        QTest::newRow("CPF com máscara") << "529.982.247-25" << QStringList{"Beatriz Conceição"};
        QTest::newRow("CPF sem máscara") << "52998224725" << QStringList{"Beatriz Conceição"};
        QTest::newRow("trecho do CPF") << "982247" << QStringList{"Beatriz Conceição"};
        QTest::newRow("telefone como mostrado") << "(11)98765-4321" << QStringList{"João Pereira"};
        QTest::newRow("trecho do telefone") << "98765" << QStringList{"João Pereira"};
        QTest::newRow("fim do telefone") << "4321" << QStringList{"João Pereira"};
        QTest::newRow("trecho do site") << "exemplo.com" << QStringList{"João Pereira"};
        QTest::newRow("histórico em RTF com acentos") << "ação" << QStringList{"Beatriz Conceição"};
        QTest::newRow("histórico sem acento") << "negociacao" << QStringList{"Beatriz Conceição"};
        QTest::newRow("observação") << "indicado" << QStringList{"João Pereira"};
        // The contact created for `kOutroUsuario` must not be found by `kUsuario`.
        QTest::newRow("privado de outra conta não aparece") << "segredo" << QStringList{};
        // One word matches the name and the other matches a phone of the same contact. The test
        // expects no match, so words are not combined across fields.
        QTest::newRow("dois campos não se juntam") << "pereira 11" << QStringList{};
        QTest::newRow("nada") << "xyzzy" << QStringList{};
        // A text made only of punctuation yields no words. The search must return an empty list
        // rather than fail.
        QTest::newRow("só pontuação não quebra") << "@@" << QStringList{};
    }
    void pesquisaPorTexto()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, esperados);
        // Built per data row; the base is fresh for each row.
        CenarioContatos cenario(*base);
        const QString beatriz = cenario.contato("Beatriz Conceição");
        cenario.documento(beatriz, "52998224725", "CPF");
        // The accented letters are stored as RTF hex escapes. The rows "ação" and "negociacao"
        // only match if the history is indexed as plain text.
        cenario.historico(beatriz, QDate(2025, 3, 1), "{\\rtf1\\ansi Negocia\\'e7\\'e3o em andamento\\par}");
        const QString joao = cenario.contato("João Pereira");
        cenario.telefone(joao, "11987654321");
        // A second phone, with a type and an operator, so the contact has more than one phone row.
        cenario.telefone(joao, "1133334444", "FIXO", "Oi");
        cenario.web(joao, "https://www.exemplo.com.br/joao", "SITE");
        cenario.tipoEObservacao(joao, "Pessoa Física", "Indicado pela Beatriz");
        cenario.contato("Segredo de Outro", QDate(1980, 3, 15), "Clientes", "Ativo", "1",
                        CenarioContatos::kOutroUsuario);
        QCOMPARE(pesquisar(texto).nomes, esperados);
    }

    // Achado por um telefone, o contato vem com todos os telefones.
    void contatoAchadoVemInteiro()
    {
        CenarioContatos cenario(*base);
        const QString joao = cenario.contato("João Pereira");
        cenario.telefone(joao, "11987654321");
        cenario.telefone(joao, "1133334444", "FIXO", "Oi");
        cenario.telefone(joao, "1140041234", "FIXO", "Vivo");
        // The search matches only the first phone. Getting three distinct numbers proves that the
        // contact's other phone rows come along too.
        const Resultado r = pesquisar("98765");
        QCOMPARE(r.nomes, QStringList{"João Pereira"});
        QCOMPARE(r.telefones.value("João Pereira").size(), 3);
    }

    // O limite de 2000 conta contatos: 700 contatos com três telefones (2100 linhas da
    // junção) vêm todos, cada um com os três.
    void limiteContaContatos()
    {
        CenarioContatos cenario(*base);
        base->executar("INSERT INTO PESSOAS (ID_PESSOA, NOME, VISIBILIDADE, ID_USUARIO) WITH RECURSIVE N AS "
                       "(SELECT 0 AS I FROM RDB$DATABASE UNION ALL SELECT I + 1 FROM N WHERE I < 699) "
                       "SELECT 'C' || LPAD(I, 31, '0'), 'Silva ' || LPAD(I, 4, '0'), '0', 'X' FROM N");
        // Each contact gets three phones, with IDs prefixed A, B or C. The number is "119", the
        // middle part, and the last four digits of the ID. For example, "Silva 0042" gets
        // 11911110042, 11922220042 and 11933330042.
        for (const auto& [prefixo, meio] : {std::pair{"A", "1111"}, std::pair{"B", "2222"}, std::pair{"C", "3333"}})
            base->executar(QString("INSERT INTO TELEFONES (ID_TELEFONE, ID_PESSOA, NUMERO) SELECT '%1' || "
                                   "RIGHT(ID_PESSOA, 31), ID_PESSOA, '119%2' || RIGHT(ID_PESSOA, 4) FROM PESSOAS "
                                   "WHERE NOME STARTING WITH 'Silva '")
                               .arg(prefixo, meio));
        // Covers the text search and the empty text. 700 contacts × 3 phones = 2100 rows, above
        // 2000, so a limit applied to rows would cut contacts or phones. The test expects every
        // contact in name order, each with its three phones.
        for (const QString& texto : {QString("silva"), QString()}) {
            const Resultado r = pesquisar(texto);
            QCOMPARE(r.nomes.size(), 700);
            QCOMPARE(r.nomes.first(), QStringLiteral("Silva 0000"));
            QCOMPARE(r.nomes.last(), QStringLiteral("Silva 0699"));
            for (const QString& nome : r.nomes)
                QCOMPARE(r.telefones.value(nome).size(), 3);
        }
    }

    // Outra estação muda o nome e exclui um contato: a pesquisa seguinte acha o nome
    // novo, não o antigo, e o índice do excluído sai com ele.
    void outraEstacaoGravaEExclui()
    {
        CenarioContatos cenario(*base);
        const QString ana = cenario.contato("Ana Souza");
        const QString bruno = cenario.contato("Bruno Lima");
        cenario.telefone(bruno, "21999998888");
        QCOMPARE(pesquisar("souza").nomes, QStringList{"Ana Souza"});
        QCOMPARE(pesquisar("99999").nomes, QStringList{"Bruno Lima"});

        {
            // A second connection to the same database file, under its own name, so changes arrive
            // outside the base's connection. UTF8 is requested so accented names are stored the
            // same way.
            QSqlDatabase outra = QSqlDatabase::addDatabase("QIBASE", "outraEstacao");
            outra.setDatabaseName(base->arquivoBase());
            outra.setUserName("SYSDBA");
            outra.setPassword(TDataModuleGeral::kSenhaAdministrador);
            outra.setConnectOptions("ISC_DPB_LC_CTYPE=UTF8");
            QVERIFY(outra.open());
            QSqlQuery q(outra);
            // Rename and delete run as plain SQL, bypassing the application's save code. The index
            // has to follow changes made directly in the database.
            QVERIFY(q.exec("UPDATE PESSOAS SET NOME = 'Ana Monteiro' WHERE ID_PESSOA = '" + ana + "'"));
            QVERIFY(q.exec("DELETE FROM PESSOAS WHERE ID_PESSOA = '" + bruno + "'"));
            // The connection and query objects go out of scope before `removeDatabase`. Otherwise
            // Qt reports the connection as still in use.
            outra.close();
        }
        QSqlDatabase::removeDatabase("outraEstacao");

        // The old surname no longer matches and the new one does.
        QCOMPARE(pesquisar("souza").nomes, QStringList{});
        QCOMPARE(pesquisar("monteiro").nomes, QStringList{"Ana Monteiro"});
        QCOMPARE(pesquisar("99999").nomes, QStringList{});
        // After the searches, neither index table keeps rows for the deleted contact, and no
        // pending entries remain queued.
        QCOMPARE(base->contar("PALAVRAS_PESSOAS WHERE ID_PESSOA = '" + bruno + "'"), 0);
        QCOMPARE(base->contar("PESQUISA_PESSOAS WHERE ID_PESSOA = '" + bruno + "'"), 0);
        QCOMPARE(base->contar("PESQUISA_PENDENTES"), 0);
    }
};

QTEST_MAIN(TstPesquisaContatos)
#include "tst_pesquisa_contatos.moc"
