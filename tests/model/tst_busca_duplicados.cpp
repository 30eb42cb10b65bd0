/*
 * Tests duplicate-contact detection against a real database, limited to what account kContaDona
 * may see. init stores five contacts with documents, e-mails and phones written in different
 * formats and with different visibilities. Each test reduces the results to "name: reason, reason"
 * lines and compares them with the expected list. parecidos requires TBuscaDuplicados and
 * TIndiceDuplicados, the latter reading the contacts once, to give the same answer. The index also
 * accepts contacts registered after that read, and it builds groups of linked contacts.
 */
#include "model/TBuscaDuplicados.h"
#include "model/TIndiceDuplicados.h"
#include "IdsBaseEntregue.h"
#include "TBaseTeste.h"

#include <QtTest>
#include <memory>

using namespace IdsBaseEntregue;

namespace {

using Lista = QList<QPair<QString, QString>>;
}

// Os parecidos com um contato e os grupos de duplicados, achados na base de verdade e
// só entre os contatos que a conta pode ver.
class TstBuscaDuplicados : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;

    // The helpers substitute values into the SQL text as they are, so no value may contain a
    // single quote.
    void contato(const QString& id, const QString& nome, const QString& visibilidade, const QString& dono)
    {
        base->executar(QString("INSERT INTO PESSOAS(ID_PESSOA, NOME, VISIBILIDADE, ID_USUARIO) VALUES('%1', '%2', "
                               "'%3', '%4')")
                           .arg(id, nome, visibilidade, dono));
    }
    void telefone(const QString& id, const QString& pessoa, const QString& dd, const QString& numero)
    {
        // WhatsApp is always 'N'. An empty DD means the area code sits inside the number itself.
        base->executar(QString("INSERT INTO TELEFONES(ID_TELEFONE, ID_PESSOA, DD, NUMERO, WHATSAPP) VALUES('%1', "
                               "'%2', '%3', '%4', 'N')")
                           .arg(id, pessoa, dd, numero));
    }
    void midia(const QString& id, const QString& pessoa, const QString& tipo, const QString& url)
    {
        base->executar(QString("INSERT INTO HP_MIDIAS_SOCIAIS(ID_HP_MIDIAS_SOCIAIS, ID_PESSOA, ID_TIPO_MIDIA_SOCIAL, "
                               "URL) VALUES('%1', '%2', '%3', '%4')")
                           .arg(id, pessoa, tipo, url));
    }
    void documento(const QString& id, const QString& pessoa, const QString& tipo, const QString& valor)
    {
        base->executar(QString("INSERT INTO DOCUMENTOS(ID_DOCUMENTO, ID_PESSOA, ID_TIPO_DOCUMENTO, VALOR) VALUES("
                               "'%1', '%2', '%3', '%4')")
                           .arg(id, pessoa, tipo, valor));
    }

    // "nome: motivo, motivo" de cada parecido, na ordem achada.
    static QStringList textos(const QList<TContatoParecido>& parecidos)
    {
        // Reasons are joined in the order returned, so the expected strings also pin down the
        // reason order.
        QStringList t;
        for (const auto& p : parecidos)
            t << p.nome + ": " + p.motivos.join(", ");
        return t;
    }

private slots:
    void init()
    {
        base = std::make_unique<TBaseTeste>();
        // P1 público de outra conta, com CPF, e-mail e celular gravado com o DDD junto.
        contato("P1", "João da Silva", "0", kContaOutra);
        documento("D1", "P1", kDocumentoCpf, "52998224725");
        midia("M1", "P1", kMidiaEmail, "Joao@Exemplo.com");
        telefone("T1", "P1", "", "11987654321");
        // P2 privado de outra conta: nunca aparece, nem o nome.
        contato("P2", "Maria Souza", "1", kContaOutra);
        midia("M2", "P2", kMidiaEmail, "maria@souza.com");
        telefone("T2", "P2", "", "21912345678");
        // P3 privado da própria conta, com o DDD à parte e o zero.
        contato("P3", "Carla Dias", "1", kContaDona);
        // DD '021' keeps a leading zero, which a later search for "(21) 91234-5678" must see past.
        telefone("T3", "P3", "021", "912345678");
        // P4 somente leitura de outra conta, mesmo nome de P1 escrito de outro jeito.
        contato("P4", "joao  DA silva", "2", kContaOutra);
        // P5: um site com o texto do e-mail de P1 não é e-mail; PIS com os dígitos do CPF.
        contato("P5", "Pedro Lima", "0", kContaOutra);
        midia("M5", "P5", kMidiaSite, "joao@exemplo.com");
        documento("D5", "P5", kDocumentoPis, "52998224725");
    }
    void cleanup() { base.reset(); }

    void parecidos_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<Lista>("documentos");
        QTest::addColumn<QStringList>("emails");
        QTest::addColumn<Lista>("telefones");
        QTest::addColumn<QStringList>("esperado");

        // The masked CPF is reduced to P1's stored digits and shown formatted. P5's PIS holds the
        // same digits, but it is left out because the document type differs.
        QTest::newRow("CPF com máscara") << "" << "Outro Nome" << Lista{{kDocumentoCpf, "529.982.247-25"}} << QStringList()
                                          << Lista() << QStringList{"João da Silva: mesmo CPF 529.982.247-25"};
        // Case and surrounding blanks are ignored, and the address is reported in lowercase. P5's
        // site holds the same text but is not an e-mail, so only P1 appears.
        QTest::newRow("e-mail sem caixa nem brancos")
            << "" << "Outro Nome" << Lista() << QStringList{" JOAO@exemplo.COM "} << Lista()
            << QStringList{"João da Silva: mesmo e-mail joao@exemplo.com"};
        // Four spellings of P1's number all reduce to 11987654321 and are reported as
        // (11)98765-4321. They differ by country code 55, a leading zero, or the area code in the
        // separate field.
        for (const auto& [dd, numero] : Lista{{"", "(11)98765-4321"}, {"", "+55 11 98765-4321"},
                                              {"", "011 98765 4321"}, {"11", "98765-4321"}})
            QTest::newRow(qPrintable("telefone " + dd + numero))
                << "" << "Outro Nome" << Lista() << QStringList() << Lista{{dd, numero}}
                << QStringList{"João da Silva: mesmo telefone (11)98765-4321"};
        // P3 stores DD 021 and 912345678 apart. The zero is dropped and the parts are joined into
        // 21912345678. P2 has the same number but is private to another account.
        QTest::newRow("telefone com o DDD à parte na base")
            << "" << "Outro Nome" << Lista() << QStringList() << Lista{{"", "(21) 91234-5678"}}
            << QStringList{"Carla Dias: mesmo telefone (21)91234-5678"};
        // Accents, case and runs of blanks are ignored, so P1 and P4 both match. Each result line
        // is one contact.
        QTest::newRow("nome sem acentos, caixa e brancos")
            << "" << "  JOAO   da  SILVA " << Lista() << QStringList() << Lista()
            << QStringList{"João da Silva: mesmo nome", "joao  DA silva: mesmo nome"};
        // With all four reasons on one contact, they come strongest first: CPF, e-mail, phone,
        // name. P4 shares only the name.
        QTest::newRow("vários motivos, o mais forte primeiro")
            << "" << "João da Silva" << Lista{{kDocumentoCpf, "52998224725"}} << QStringList{"joao@exemplo.com"}
            << Lista{{"", "11987654321"}}
            << QStringList{"João da Silva: mesmo CPF 529.982.247-25, mesmo e-mail joao@exemplo.com, mesmo telefone "
                           "(11)98765-4321, mesmo nome",
                           "joao  DA silva: mesmo nome"};
        // P2 matches by name, e-mail and phone but is private to another account. The only hit is
        // P3, through the shared phone.
        QTest::newRow("privado de outra conta não aparece")
            << "" << "Maria Souza" << Lista() << QStringList{"maria@souza.com"} << Lista{{"", "21 91234-5678"}}
            << QStringList{"Carla Dias: mesmo telefone (21)91234-5678"};
        // Passing P1's id leaves P1 out despite the CPF and name match, while P4 still matches by
        // name.
        QTest::newRow("o próprio contato não é parecido")
            << "P1" << "João da Silva" << Lista{{kDocumentoCpf, "52998224725"}} << QStringList() << Lista()
            << QStringList{"joao  DA silva: mesmo nome"};
        QTest::newRow("nada em comum") << "" << "Zélia" << Lista{{kDocumentoCpf, "11144477735"}}
                                       << QStringList{"zelia@x.com"} << Lista{{"", "(11) 3456-7890"}} << QStringList();
        // A seven-digit number is too short to be compared, so nothing matches.
        QTest::newRow("número curto não compara") << "" << "Zélia" << Lista() << QStringList()
                                                  << Lista{{"", "8765432"}} << QStringList();
    }
    void parecidos()
    {
        QFETCH(QString, id);
        QFETCH(QString, nome);
        QFETCH(Lista, documentos);
        QFETCH(QStringList, emails);
        QFETCH(Lista, telefones);
        QFETCH(QStringList, esperado);
        // Both searchers get query FDQuery2 and account kContaDona, and they must agree line for
        // line.
        TBuscaDuplicados busca(base->dataModule().FDQuery2, kContaDona);
        QCOMPARE(textos(busca.parecidos({id, nome, documentos, emails, telefones})), esperado);
        // A base lida de uma vez compara do mesmo jeito que os índices da base.
        const TIndiceDuplicados indice(base->dataModule().FDQuery2, kContaDona);
        QCOMPARE(textos(indice.procurar({id, nome, documentos, emails, telefones})), esperado);
    }

    void contatoRegistradoDepoisDaLeituraEAchado()
    {
        // registrar adds P10, which exists in no table, to the index after it was read. procurar
        // then finds it from a differently written CPF, e-mail, phone and name.
        TIndiceDuplicados indice(base->dataModule().FDQuery2, kContaDona);
        indice.registrar({"P10", "Zélia Nova", {{kDocumentoCpf, "11144477735"}}, {"zelia@x.com"}, {{"31", "99999-8888"}}});
        QCOMPARE(textos(indice.procurar({"", "ZELIA NOVA", {{kDocumentoCpf, "111.444.777-35"}}, {"Zelia@X.com"},
                                         {{"", "(31) 99999-8888"}}})),
                 QStringList{"Zélia Nova: mesmo CPF 111.444.777-35, mesmo e-mail zelia@x.com, mesmo telefone "
                             "(31)99999-8888, mesmo nome"});
        // O mesmo valor num tipo de documento diferente não liga.
        QCOMPARE(textos(indice.procurar({"", "Outro", {{kDocumentoPis, "11144477735"}}, {}, {}})), QStringList());
    }

    void gruposLigamOsContatosPorQualquerMotivo()
    {
        // P6 tem o celular de P1 com o país; P7 repete o próprio telefone e não liga ninguém;
        // P8, público, tem o e-mail do privado P2 (que não pode aparecer).
        contato("P6", "Empresa Silva", "0", kContaDona);
        // 5511987654321 carries country code 55 and links P6 to P1 by phone. P4 joins through its
        // name match with P1, so the three form one group.
        telefone("T6", "P6", "", "5511987654321");
        contato("P7", "Sozinho", "0", kContaDona);
        // P7's two phones are the same number, one with DD 31 apart, but they belong to one
        // contact and so form no group.
        telefone("T7a", "P7", "", "31999998888");
        telefone("T7b", "P7", "31", "999998888");
        contato("P8", "Mário", "0", kContaOutra);
        midia("M8", "P8", kMidiaEmail, "MARIA@souza.com");
        // P9 differs from P3 only by a double space, so the two group by name. P3 is private but
        // belongs to kContaDona, so it may appear.
        contato("P9", "Carla  Dias", "0", kContaOutra);

        // Groups are built with qryConsulta. Each is printed as its contacts' names joined by " /
        // ", followed by the group's reasons.
        const QList<TGrupoDuplicados> grupos = TIndiceDuplicados(base->dataModule().qryConsulta, kContaDona).grupos();
        QStringList vistos;
        for (const auto& g : grupos) {
            QStringList nomes;
            for (const auto& c : g.contatos)
                nomes << c.nome;
            vistos << nomes.join(" / ") + ": " + g.motivos.join(", ");
        }
        QCOMPARE(vistos, QStringList({"Empresa Silva / João da Silva / joao  DA silva: mesmo telefone (11)98765-4321, "
                                      "mesmo nome",
                                      "Carla  Dias / Carla Dias: mesmo nome"}));
        // The first group shares both phone and name, and its strongest reason is the phone.
        QCOMPARE(grupos.first().motivoMaisForte, TMotivoDuplicidade::Telefone);
    }
};

// Generates the test main without a GUI application; the .moc include serves the Q_OBJECT class
// declared in this .cpp.
QTEST_GUILESS_MAIN(TstBuscaDuplicados)
#include "tst_busca_duplicados.moc"
