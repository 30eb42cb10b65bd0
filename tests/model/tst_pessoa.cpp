/*
 * Tests TPessoa and TListaPessoa against a real test database that init creates and cleanup
 * destroys, so each slot starts with only the rows that TBaseTeste supplies. The private helpers
 * insert people, phones and social-media rows through the model classes' SQL_Insert. Tests then
 * read the data back with SQL_PegaDados or count rows with base->contar, which takes a table name
 * optionally followed by a WHERE clause. The cases cover id generation, trimming and truncation,
 * update, deletion of detail rows, ordering by name, and the tab-separated contact exports
 * filtered by owner and visibility.
 */
#include "model/TDocumentoPessoa.h"
#include "model/TPessoa.h"
#include "model/TTipoServicoProdutoPessoa.h"
#include "TBaseTeste.h"

#include <QRegularExpression>
#include <QtTest>
#include <memory>

// Ids dos cadastros base da base entregue.
namespace {
// These ids must match rows already in the supplied base, because the tests check the names loaded
// from them.
const QString kClientes = "58B33E8C836A55EFBA8722876E122209";
const QString kAtivo = "9EC268F6259452C3A154B2CBA247769D";
const QString kPessoaFisica = "1CC833D2979E5D739AABA7A54FA8C29E";
const QString kCelular = "D1D3949DB9E25422BD886B0D7D72FD21";
const QString kFixo = "CBB7E1F2393B51999919D2485711A98A";
const QString kVivo = "424463914C0650CCB4E52EE729929834";
const QString kClaro = "BF708EC407885F05B0B0CD9C79268926";
const QString kEmail = "27A0B572009655A7ABFC208FA1301AE3";
}

// The database handle is held in a unique_ptr so that cleanup can drop it before the next slot
// starts.
class TstPessoa : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;

    // By default the person is public ("0") and owned by "U1". The function returns the generated
    // identifier that the detail rows refer to.
    QString gravarPessoa(const QString& nome, const QString& visibilidade = "0", const QString& usuario = "U1")
    {
        TPessoa p;
        p.setNome(nome);
        p.setVisibilidade(visibilidade);
        p.setIdUsuario(usuario);
        p.SQL_Insert();
        return p.Identificador();
    }
    void gravarTelefone(const QString& pessoa, const QString& numero, const QString& tipo, const QString& operadora,
                        const QString& whatsapp)
    {
        // Only the identifiers of the type and operator are set here. The phone takes ownership of
        // both objects, and their names are read from the database when the lists are built.
        auto t = std::make_unique<TTipoTelefone>();
        t->setIdentificador(tipo);
        auto o = std::make_unique<TTipoOperadora>();
        o->setIdentificador(operadora);
        TTelefone tel(pessoa, std::move(o), std::move(t));
        tel.setNumero(numero);
        tel.setWhatsApp(whatsapp);
        tel.SQL_Insert();
    }
    void gravarMidia(const QString& pessoa, const QString& tipo, const QString& url)
    {
        // The media row gets the address of this local type object, so both must live only until
        // the function returns.
        TTipoHPMidiaSocial t;
        t.setIdentificador(tipo);
        THPMidiasSociais m(pessoa, &t);
        m.setURL(url);
        m.SQL_Insert();
    }

private slots:
    // A new TBaseTeste is created before each test, so rows never leak from one test into the
    // next.
    void init() { base = std::make_unique<TBaseTeste>(); }
    void cleanup() { base.reset(); }

    void construtores()
    {
        TPessoa nova;
        QVERIFY(QRegularExpression("^[0-9A-F]{32}$").match(nova.Identificador()).hasMatch());
        // The child lists take the person's id at construction, so detail rows are linked without
        // any further call.
        QCOMPARE(nova.ListaTelefones().idPessoa, nova.Identificador());
        QCOMPARE(nova.ListaHPMidiasSociais().idPessoa, nova.Identificador());
        QCOMPARE(nova.ListaEnderecoPessoa().idPessoa, nova.Identificador());
        QVERIFY(nova.Nome().isEmpty() && nova.IdUsuario().isEmpty() && nova.Visibilidade().isEmpty());
        QVERIFY(!nova.DataNascimentoFundacao().isValid());
        QVERIFY(TPessoa().Identificador() != nova.Identificador());

        TPessoa existente("ABC");
        QCOMPARE(existente.Identificador(), QString("ABC"));
        QCOMPARE(existente.ListaTelefones().idPessoa, QString("ABC"));
        QCOMPARE(existente.ListaEnderecoPessoa().idPessoa, QString("ABC"));
        // Constructing objects writes nothing, so the table stays empty.
        QCOMPARE(base->contar("PESSOAS"), 0);
    }

    void gravaERecarregaComOsCadastrosBase()
    {
        TPessoa p;
        // The name is saved trimmed, with the leading and trailing spaces removed.
        p.setNome("  José da Silva ");
        p.setObservacao("Cliente desde 2010");
        // 29 February 1980 is a leap-day date, and it round-trips unchanged.
        p.setDataNascimentoFundacao(QDate(1980, 2, 29));
        p.setVisibilidade("2");
        p.setIdUsuario("U1");
        // Only the ids of the lookup records are set here. Their names and colour come back when
        // the person is read.
        p.Grupo()->setIdentificador(kClientes);
        p.TipoStatus()->setIdentificador(kAtivo);
        p.TipoPessoa()->setIdentificador(kPessoaFisica);
        p.SQL_Insert();

        TPessoa lida(p.Identificador());
        lida.SQL_PegaDados();
        QCOMPARE(lida.Nome(), QString("José da Silva"));
        QCOMPARE(lida.Observacao(), QString("Cliente desde 2010"));
        QCOMPARE(lida.DataNascimentoFundacao(), QDate(1980, 2, 29));
        QCOMPARE(lida.Visibilidade(), QString("2"));
        QCOMPARE(lida.IdUsuario(), QString("U1"));
        QCOMPARE(lida.Grupo()->Nome(), QString("Clientes"));
        QCOMPARE(lida.TipoStatus()->Nome(), QString("Ativo"));
        // The status colour survives the round trip and is checked through its text form.
        QCOMPARE(TCores::corParaTexto(lida.TipoStatus()->Cor()), QString("clGreen"));
        QCOMPARE(lida.TipoPessoa()->Nome(), QString("Pessoa Física"));
        QCOMPARE(lida.TipoPessoa()->Identificador(), kPessoaFisica);

        TPessoa copia("OUTRA");
        copia.Assign(lida);
        QCOMPARE(copia.Identificador(), p.Identificador());
        QCOMPARE(copia.Nome(), lida.Nome());
        QCOMPARE(copia.DataNascimentoFundacao(), lida.DataNascimentoFundacao());
        QCOMPARE(copia.TipoStatus()->Nome(), QString("Ativo"));
        QVERIFY(copia.Grupo() != lida.Grupo());
        // Calling Assign with an object of another type throws EConversao.
        QVERIFY_THROWS_EXCEPTION(EConversao, copia.Assign(*lida.Grupo()));
    }

    void salvarDuasVezesDeixaUmaLinhaComOSegundoDono()
    {
        TPessoa p;
        p.setNome("Primeira");
        p.setIdUsuario("U1");
        p.Grupo()->setIdentificador(kClientes);
        p.SQL_Insert();
        p.setNome("Segunda");
        p.setIdUsuario("U2");
        // Clearing the group id is saved as an empty string.
        p.Grupo()->setIdentificador("");
        p.SQL_Update();
        QCOMPARE(base->contar("PESSOAS"), 1);
        // SQL_Update overwrote the same row instead of adding a second one.
        QCOMPARE(base->contar("PESSOAS WHERE NOME = 'Segunda' AND ID_USUARIO = 'U2' AND ID_GRUPO = ''"), 1);
    }

    void corteAparoEValoresVazios()
    {
        TPessoa p;
        // Only the name's tail is cut off, and the trailing spaces left after the cut are trimmed.
        // All 251 "ã" characters survive.
        p.setNome(QString("ã").repeated(251) + "    " + "resto cortado");
        // The observation is cut to 500 characters.
        p.setObservacao(QString("o").repeated(600));
        // The visibility "10" is read back as "1", so only its first character is kept.
        p.setVisibilidade("10");
        p.SQL_Insert();
        TPessoa lida(p.Identificador());
        lida.SQL_PegaDados();
        QCOMPARE(lida.Nome(), QString("ã").repeated(251));
        QCOMPARE(lida.Observacao(), QString("o").repeated(500));
        QCOMPARE(lida.Visibilidade(), QString("1"));
        QVERIFY(!lida.DataNascimentoFundacao().isValid());
        // Cadastro base nunca escolhido: texto vazio, não nulo.
        QCOMPARE(base->contar("PESSOAS WHERE ID_GRUPO = '' AND TIPO_PESSOA = '' AND ID_STATUS = '' "
                              "AND ID_USUARIO = ''"),
                 1);
        // A person with nothing filled in is saved with empty texts and a NULL birth or founding
        // date.
        TPessoa vazia;
        vazia.SQL_Insert();
        QCOMPARE(base->contar("PESSOAS WHERE ID_PESSOA = '" + vazia.Identificador()
                              + "' AND NOME = '' AND OBSERVACAO = '' AND VISIBILIDADE = '' "
                                "AND DATA_NASCIMENTO_FUNDACAO IS NULL"),
                 1);
    }

    void cargaDeIdentificadorInexistenteNaoMuda()
    {
        // Loading an id that does not exist leaves every in-memory value untouched, including
        // values in the nested lookup objects.
        TPessoa p("NAOEXISTE");
        p.setNome("Em memória");
        p.Grupo()->setNome("Grupo em memória");
        p.SQL_PegaDados();
        QCOMPARE(p.Identificador(), QString("NAOEXISTE"));
        QCOMPARE(p.Nome(), QString("Em memória"));
        QCOMPARE(p.Grupo()->Nome(), QString("Grupo em memória"));
    }

    void excluirLevaOsDetalhes()
    {
        const QString ana = gravarPessoa("Ana");
        const QString bruno = gravarPessoa("Bruno");
        gravarTelefone(ana, "11987654321", kCelular, kVivo, "S");
        gravarTelefone(bruno, "11987654322", kCelular, kVivo, "S");
        gravarMidia(ana, kEmail, "ana@x.com.br");
        // The person's id is passed to the constructor and then set again with setIdPessoa.
        TDocumentoPessoa doc(ana);
        doc.setIdPessoa(ana);
        doc.setValor("12345678909");
        doc.SQL_Insert();
        // The address is its own row in ENDERECOS, and TEnderecoPessoa only links the person to
        // it.
        auto rua = std::make_unique<TEndereco>("", "Rua A");
        rua->SQL_Insert();
        TEnderecoPessoa end(ana, nullptr, std::move(rua));
        end.SQL_Insert();
        TTipoServicoProduto produto;
        produto.setIdentificador("PROD");
        TTipoServicoProdutoPessoa interesse(ana, &produto);
        interesse.SQL_Insert();

        // Deleting Ana removes her detail rows from all five tables. Bruno's phone and the shared
        // address row remain.
        TPessoa(ana).SQL_Delete();
        QCOMPARE(base->contar("PESSOAS"), 1);
        for (const char* tabela : {"TELEFONES", "HP_MIDIAS_SOCIAIS", "DOCUMENTOS", "ENDERECOS_PESSOAS",
                                   "INTERESSES_SERVICOS_PESSOAS"})
            QCOMPARE(base->contar(QString(tabela) + " WHERE ID_PESSOA = '" + ana + "'"), 0);
        QCOMPARE(base->contar("TELEFONES WHERE ID_PESSOA = '" + bruno + "'"), 1);
        QCOMPARE(base->contar("ENDERECOS"), 1);
    }

    void listaPorNome()
    {
        // The list is empty before any insert. The three names appear afterwards without the list
        // being rebuilt, so strings() reads the database on each call.
        TListaPessoa lista;
        QCOMPARE(lista.strings().count(), 0);
        const QString carla = gravarPessoa("Carla");
        gravarPessoa("Ana");
        // Bruno is private and belongs to another owner, but he is still listed, so this listing
        // does not filter by visibility.
        gravarPessoa("Bruno", "1", "OUTRO");
        const TStringList& s = lista.strings();
        QCOMPARE(s.textos(), QStringList({"Ana", "Bruno", "Carla"}));
        QCOMPARE(lista.count(), 3);
        // Entries are sorted by name. The object stored at each index is the same one that
        // getPessoa returns.
        QCOMPARE(s.objeto(2), static_cast<TTipoBase*>(lista.getPessoa(2)));
        QCOMPARE(lista.getPessoa(2)->Identificador(), carla);
        QCOMPARE(lista.getPessoa(2)->Nome(), QString("Carla"));
    }

    // Listas de canais: por nome, campos separados por tabulação, só dos contatos visíveis a
    // quem exporta (os privados de outra conta ficam de fora).
    void listasDeCanais()
    {
        // These types are inserted directly with new ids. One is a "Celular" phone type, and the
        // other two are social-media types named "E-MAIL" and "email".
        base->executar("INSERT INTO TIPOS_TELEFONE(ID_TIPO_TELEFONE, NOME) VALUES('TCEL', 'Celular')");
        base->executar("INSERT INTO HP_TIPOS_MIDIA_SOCIAL(ID_TIPO_MIDIA_SOCIAL, NOME) VALUES('THIFEN', 'E-MAIL')");
        base->executar("INSERT INTO HP_TIPOS_MIDIA_SOCIAL(ID_TIPO_MIDIA_SOCIAL, NOME) VALUES('TMINUS', 'email')");
        // Privada de outro usuário: aparece só para ele.
        const QString bia = gravarPessoa("Beatriz", "1", "OUTRO");
        const QString ana = gravarPessoa("Ana");
        const QString caio = gravarPessoa("Caio");
        gravarTelefone(bia, "11987654321", kCelular, kVivo, "S");
        gravarTelefone(bia, "(11) 91234-5678", kCelular, kClaro, "N");
        gravarTelefone(ana, "1134567890", kFixo, kVivo, "S");
        gravarTelefone(ana, "21999998888", "TCEL", kClaro, "N");
        gravarTelefone(caio, "31988887777", kCelular, "OPERADORA_APAGADA", "S");
        gravarMidia(bia, kEmail, "bia@x.com.br");
        gravarMidia(ana, "THIFEN", "ana@hifen.com.br");
        gravarMidia(ana, "TMINUS", "ana@minusculo.com.br");
        gravarMidia(caio, kEmail, "caio@x.com.br");

        TListaPessoa lista;
        // For U1, Ana's number of the "TCEL" type is listed, while her fixed line is not. Caio's
        // phone is left out because its operator id has no row. The fields are name, number and
        // operator name.
        QCOMPARE(lista.stringsAllPessoaCelular("U1").textos(), QStringList{"Ana\t21999998888\tClaro"});
        // The first entry is dropped and the rest are sorted, because the order of Beatriz's two
        // phones is not fixed. "(11) 91234-5678" comes back as digits only.
        QStringList daBia = lista.stringsAllPessoaCelular("OUTRO").textos().mid(1);
        daBia.sort();
        QCOMPARE(daBia, QStringList({"Beatriz\t11912345678\tClaro", "Beatriz\t11987654321\tVivo"}));
        // These export methods do not fill the list itself.
        QCOMPARE(lista.count(), 0);

        // Ana's addresses under the two inserted e-mail types are not exported. Beatriz is private
        // to "OUTRO", so U1 sees only Caio.
        QCOMPARE(lista.stringsAllPessoaEmail("U1").textos(), QStringList({"Caio\tcaio@x.com.br"}));
        QCOMPARE(lista.stringsAllPessoaEmail("OUTRO").textos(),
                 QStringList({"Beatriz\tbia@x.com.br", "Caio\tcaio@x.com.br"}));
        // Export entries carry text only and have no object attached.
        QCOMPARE(lista.stringsAllPessoaEmail("U1").objeto(0), nullptr);

        // Every phone flagged "S" is exported, whatever its type. This includes Ana's fixed line
        // and Caio's phone whose operator row does not exist.
        QCOMPARE(lista.stringsAllPessoaWhatsApp("U1").textos(), QStringList({"Ana\t1134567890", "Caio\t31988887777"}));
        QCOMPARE(lista.stringsAllPessoaWhatsApp("OUTRO").textos(),
                 QStringList({"Ana\t1134567890", "Beatriz\t11987654321", "Caio\t31988887777"}));
    }
};

QTEST_GUILESS_MAIN(TstPessoa)
#include "tst_pessoa.moc"
