/*
 * Tests merging two contacts with TFusaoContatos::fundir against a test database that TBaseTeste
 * builds fresh for each test. init seeds a kept contact ("FICA"), a removed contact ("SAI") and an
 * unrelated one. The first two have some detail rows that repeat each other and some that belong
 * to only one of them, across phones, e-mails, addresses, documents, interests, histories, files
 * and deals. contar takes a snapshot of row counts for every table in kDonos, filtered to the two
 * contacts. Each test compares snapshots taken before and after a merge to show which rows moved,
 * collapsed into one or stayed. The cases are a successful merge, four refusals that must leave
 * everything as it was, and a database failure that must roll back.
 */
#include "db/EBancoDados.h"
#include "model/TFusaoContatos.h"
#include "IdsBaseEntregue.h"
#include "TBaseTeste.h"

#include <QtTest>
#include <map>
#include <memory>

using namespace IdsBaseEntregue;

namespace {

using Contagem = std::map<QString, int>;

// Tudo o que pertence aos contatos FICA e SAI, direta ou indiretamente.
const std::pair<const char*, const char*> kDonos[] = {
    {"TELEFONES", "ID_PESSOA IN ('FICA', 'SAI')"},
    {"HP_MIDIAS_SOCIAIS", "ID_PESSOA IN ('FICA', 'SAI')"},
    {"ENDERECOS_PESSOAS", "ID_PESSOA IN ('FICA', 'SAI')"},
    {"DOCUMENTOS", "ID_PESSOA IN ('FICA', 'SAI')"},
    {"INTERESSES_SERVICOS_PESSOAS", "ID_PESSOA IN ('FICA', 'SAI')"},
    {"HISTORICOS", "ID_PESSOA IN ('FICA', 'SAI')"},
    {"ARQUIVOS_PESSOAS", "ID_PESSOA IN ('FICA', 'SAI')"},
    {"ARQUIVOS_HISTORICOS", "ID_HISTORICO IN (SELECT ID_HISTORICO FROM HISTORICOS WHERE ID_PESSOA IN ('FICA', 'SAI'))"},
    {"NEGOCIOS", "ID_PESSOA IN ('FICA', 'SAI')"},
    {"TAREFAS", "ID_NEGOCIO IN (SELECT ID_NEGOCIO FROM NEGOCIOS WHERE ID_PESSOA IN ('FICA', 'SAI'))"},
    {"HISTORICOS_NEGOCIOS", "ID_NEGOCIO IN (SELECT ID_NEGOCIO FROM NEGOCIOS WHERE ID_PESSOA IN ('FICA', 'SAI'))"},
    {"ARQUIVOS_NEGOCIOS", "ID_NEGOCIO IN (SELECT ID_NEGOCIO FROM NEGOCIOS WHERE ID_PESSOA IN ('FICA', 'SAI'))"},
    {"INTERESSES_SERVICOS_NEGOCIOS",
     "ID_NEGOCIO IN (SELECT ID_NEGOCIO FROM NEGOCIOS WHERE ID_PESSOA IN ('FICA', 'SAI'))"},
    {"ARQUIVOS", "1 = 1"},
};
}

// Juntar dois contatos numa transação: nenhuma linha que pertence a eles se perde, só as
// repetidas ficam uma vez; o que sai é excluído.
class TstFusaoContatos : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;

    // Builds one count per kDonos entry by appending its filter to the table name. ARQUIVOS uses
    // "1 = 1", so every file row is counted, and an unchanged count shows the merge never deletes
    // files.
    Contagem contar()
    {
        Contagem c;
        for (const auto& [tabela, filtro] : kDonos)
            c[tabela] = base->contar(QString(tabela) + " WHERE " + filtro);
        return c;
    }
    int contarDe(const QString& tabela, const QString& pessoa)
    {
        // The WHERE clause is built by concatenation, so pessoa must not contain a quote; only
        // fixed test ids are passed here.
        return base->contar(tabela + " WHERE ID_PESSOA = '" + pessoa + "'");
    }
    QString valor(const QString& sql)
    {
        // Reuses the data module's FDQuery4, so the SQL must alias its single result column as V.
        // A query with no row returns "(nenhum)", and a missing row then fails the comparison with
        // a readable value instead of an empty string.
        TConsulta& q = base->dataModule().FDQuery4;
        q.novoSql(sql);
        q.abrir();
        const QString v = q.eof() ? QString("(nenhum)") : q.campoTexto("V");
        q.fechar();
        return v;
    }
    void x(const QString& sql) { base->executar(sql); }

private slots:
    void init()
    {
        // Every test gets a new base and cleanup resets it, so no rows carry over from one test to
        // the next.
        base = std::make_unique<TBaseTeste>();
        // FICA is at version 3 and owned by kContaOutra, while SAI is at version 1 and owned by
        // kContaDona. The merge calls pass these versions, and a different version in the table
        // counts as a change made elsewhere.
        x("INSERT INTO PESSOAS(ID_PESSOA, NOME, OBSERVACAO, VISIBILIDADE, ID_GRUPO, ID_USUARIO, VERSAO) VALUES('FICA', "
          "'João da Silva', 'cliente antigo', '0', 'G1', '" + kContaOutra + "', 3)");
        x("INSERT INTO PESSOAS(ID_PESSOA, NOME, OBSERVACAO, VISIBILIDADE, ID_GRUPO, ID_USUARIO, VERSAO) VALUES('SAI', "
          "'Joao Silva', 'veio da importação', '0', 'G2', '" + kContaDona + "', 1)");
        x("INSERT INTO PESSOAS(ID_PESSOA, NOME) VALUES('OUTRA', 'Outra')");
        // Telefones: o mesmo celular nos dois (no que sai com WhatsApp e gravado com o país).
        x("INSERT INTO TELEFONES(ID_TELEFONE, ID_PESSOA, DD, NUMERO, WHATSAPP) VALUES('T1', 'FICA', '', "
          "'11987654321', 'N')");
        // T2 has the same number as T1 with a country prefix and WhatsApp 'S'. The merge test
        // expects the two to count as one phone and T1 to take the 'S'; T3 belongs only to SAI and
        // must move.
        x("INSERT INTO TELEFONES(ID_TELEFONE, ID_PESSOA, DD, NUMERO, WHATSAPP) VALUES('T2', 'SAI', '', "
          "'5511987654321', 'S')");
        x("INSERT INTO TELEFONES(ID_TELEFONE, ID_PESSOA, DD, NUMERO, WHATSAPP) VALUES('T3', 'SAI', '', "
          "'1934567890', 'N')");
        // E-mails: o mesmo com outra caixa; um site só do que sai.
        x("INSERT INTO HP_MIDIAS_SOCIAIS(ID_HP_MIDIAS_SOCIAIS, ID_PESSOA, ID_TIPO_MIDIA_SOCIAL, URL) VALUES('M1', "
          "'FICA', '" + kMidiaEmail + "', 'joao@silva.com')");
        // Differs from M1 only by a leading space and letter case, and the merge test expects it
        // to be dropped as a repeat.
        x("INSERT INTO HP_MIDIAS_SOCIAIS(ID_HP_MIDIAS_SOCIAIS, ID_PESSOA, ID_TIPO_MIDIA_SOCIAL, URL) VALUES('M2', "
          "'SAI', '" + kMidiaEmail + "', ' JOAO@Silva.com')");
        x("INSERT INTO HP_MIDIAS_SOCIAIS(ID_HP_MIDIAS_SOCIAIS, ID_PESSOA, ID_TIPO_MIDIA_SOCIAL, URL) VALUES('M3', "
          "'SAI', '969FF2BD6E645ED38D98B469A7620098', 'www.silva.com')");
        // Endereços: o mesmo número da mesma rua nos dois, e outro número.
        x("INSERT INTO ENDERECOS(ID_ENDERECO, LOGRADOURO) VALUES('E1', 'Rua A')");
        x("INSERT INTO ENDERECOS_PESSOAS(ID_ENDERECO_PESSOA, ID_ENDERECO, ID_PESSOA, NUMERO) VALUES('EP1', 'E1', "
          "'FICA', '10')");
        // EP2 repeats EP1 (same address, same number), while EP3 has a different number and must
        // survive.
        x("INSERT INTO ENDERECOS_PESSOAS(ID_ENDERECO_PESSOA, ID_ENDERECO, ID_PESSOA, NUMERO) VALUES('EP2', 'E1', "
          "'SAI', '10')");
        x("INSERT INTO ENDERECOS_PESSOAS(ID_ENDERECO_PESSOA, ID_ENDERECO, ID_PESSOA, NUMERO) VALUES('EP3', 'E1', "
          "'SAI', '12')");
        // Documentos: o mesmo CPF; um RG só do que sai.
        x("INSERT INTO DOCUMENTOS(ID_DOCUMENTO, ID_PESSOA, ID_TIPO_DOCUMENTO, VALOR) VALUES('D1', 'FICA', '" + kDocumentoCpf
          + "', '52998224725')");
        x("INSERT INTO DOCUMENTOS(ID_DOCUMENTO, ID_PESSOA, ID_TIPO_DOCUMENTO, VALOR) VALUES('D2', 'SAI', '" + kDocumentoCpf
          + "', '52998224725')");
        x("INSERT INTO DOCUMENTOS(ID_DOCUMENTO, ID_PESSOA, ID_TIPO_DOCUMENTO, VALOR) VALUES('D3', 'SAI', "
          "'4ADFC3467A9A53E38E8E5B50FDE18705', '123456789')");
        // Interesses: um em comum, um só do que sai.
        x("INSERT INTO INTERESSES_SERVICOS_PESSOAS(ID_INTERESSE_SERVICO, ID_PESSOA) VALUES('I1', 'FICA')");
        // I1 is held by both contacts and collapses to one row; I2 belongs only to SAI.
        x("INSERT INTO INTERESSES_SERVICOS_PESSOAS(ID_INTERESSE_SERVICO, ID_PESSOA) VALUES('I1', 'SAI')");
        x("INSERT INTO INTERESSES_SERVICOS_PESSOAS(ID_INTERESSE_SERVICO, ID_PESSOA) VALUES('I2', 'SAI')");
        // Históricos com arquivo; arquivos ligados aos dois (um em comum).
        x("INSERT INTO HISTORICOS(ID_HISTORICO, ID_PESSOA, TEXTO) VALUES('H1', 'FICA', 'primeiro')");
        x("INSERT INTO HISTORICOS(ID_HISTORICO, ID_PESSOA, TEXTO) VALUES('H2', 'SAI', 'segundo')");
        // A1 is linked to both contacts (one link is a repeat), A2 to SAI and to deal N2, and A3
        // to history H2.
        for (const char* arquivo : {"A1", "A2", "A3"})
            x(QString("INSERT INTO ARQUIVOS(ID_ARQUIVO, NOME) VALUES('%1', '%1.pdf')").arg(arquivo));
        x("INSERT INTO ARQUIVOS_HISTORICOS(ID_ARQUIVO, ID_HISTORICO) VALUES('A3', 'H2')");
        x("INSERT INTO ARQUIVOS_PESSOAS(ID_ARQUIVO, ID_PESSOA) VALUES('A1', 'FICA')");
        x("INSERT INTO ARQUIVOS_PESSOAS(ID_ARQUIVO, ID_PESSOA) VALUES('A1', 'SAI')");
        x("INSERT INTO ARQUIVOS_PESSOAS(ID_ARQUIVO, ID_PESSOA) VALUES('A2', 'SAI')");
        // Negócios com tarefas, históricos, arquivos e interesses.
        x("INSERT INTO NEGOCIOS(ID_NEGOCIO, ID_PESSOA, TITULO) VALUES('N1', 'FICA', 'Venda')");
        x("INSERT INTO NEGOCIOS(ID_NEGOCIO, ID_PESSOA, TITULO) VALUES('N2', 'SAI', 'Locação')");
        // These rows hang on deal N2, not on the person. Once the deal moves to FICA they stay
        // inside the kDonos filters, so their counts must not change.
        x("INSERT INTO TAREFAS(ID_TAREFA, ID_NEGOCIO, TEXTO) VALUES('TA1', 'N2', 'ligar')");
        x("INSERT INTO HISTORICOS_NEGOCIOS(ID_HISTORICO, ID_NEGOCIO, TEXTO) VALUES('HN1', 'N2', 'proposta')");
        x("INSERT INTO ARQUIVOS_NEGOCIOS(ID_ARQUIVO, ID_NEGOCIO) VALUES('A2', 'N2')");
        x("INSERT INTO INTERESSES_SERVICOS_NEGOCIOS(ID_INTERESSE_SERVICO, ID_NEGOCIO) VALUES('I2', 'N2')");
    }
    void cleanup() { base.reset(); }

    void nenhumDetalheSePerde()
    {
        const Contagem antes = contar();
        // Arguments are the kept id and its expected version, the removed id and its version, and
        // the fields to take from the removed contact. An empty returned message means success.
        const QString motivo = TFusaoContatos::fundir({"FICA", 3, "SAI", 1, {"OBSERVACAO", "ID_GRUPO"}}, kContaDona);
        QCOMPARE(motivo, QString());

        // Só as linhas repetidas ficam para trás: um telefone, um e-mail, um endereço, um
        // documento, um interesse e uma ligação de arquivo.
        Contagem esperado = antes;
        // Exactly one row disappears from each of these six tables, one per repeated pair.
        // Histories, deals and deal children keep their counts because they move. For example,
        // TELEFONES goes from 3 to 2: T1 and T3 remain under FICA.
        for (const char* tabela : {"TELEFONES", "HP_MIDIAS_SOCIAIS", "ENDERECOS_PESSOAS", "DOCUMENTOS",
                                   "INTERESSES_SERVICOS_PESSOAS", "ARQUIVOS_PESSOAS"})
            --esperado[tabela];
        QCOMPARE(contar(), esperado);
        for (const char* tabela : {"TELEFONES", "HP_MIDIAS_SOCIAIS", "ENDERECOS_PESSOAS", "DOCUMENTOS",
                                   "INTERESSES_SERVICOS_PESSOAS", "HISTORICOS", "ARQUIVOS_PESSOAS", "NEGOCIOS"})
            QCOMPARE(contarDe(tabela, "SAI"), 0);
        QCOMPARE(base->contar("PESSOAS WHERE ID_PESSOA = 'SAI'"), 0);
        // T1 plus the moved T3; deals and histories are also 1 + 1.
        QCOMPARE(contarDe("TELEFONES", "FICA"), 2);
        QCOMPARE(contarDe("NEGOCIOS", "FICA"), 2);
        QCOMPARE(contarDe("HISTORICOS", "FICA"), 2);
        // A marca de WhatsApp do telefone repetido passou ao que ficou.
        QCOMPARE(valor("SELECT WHATSAPP AS V FROM TELEFONES WHERE ID_TELEFONE = 'T1'"), QString("S"));
        // Campos: nome e visibilidade do que fica; observação e grupo do que saiu; quem
        // juntou é o dono e a versão avança (outra estação com o contato aberto percebe).
        QCOMPARE(valor("SELECT NOME || '|' || OBSERVACAO || '|' || ID_GRUPO || '|' || ID_USUARIO || '|' || VERSAO AS V "
                       "FROM PESSOAS WHERE ID_PESSOA = 'FICA'"),
                 "João da Silva|veio da importação|G2|" + kContaDona + "|4");
        // Os outros contatos não mudam.
        QCOMPARE(base->contar("PESSOAS WHERE ID_PESSOA = 'OUTRA'"), 1);
    }

    // Each row applies one SQL change before the merge and gives the exact refusal message fundir
    // must return.
    void recusaNaoMudaNada_data()
    {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<qint64>("versaoFica");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("somente leitura de outra conta")
            << "UPDATE PESSOAS SET VISIBILIDADE = '2' WHERE ID_PESSOA = 'FICA'" << qint64(3)
            << "O contato \"João da Silva\" é somente leitura de outra conta: só o dono pode juntá-lo.";
        // A private contact of another account gets the same message as a deleted contact.
        QTest::newRow("privado de outra conta")
            << "UPDATE PESSOAS SET VISIBILIDADE = '1' WHERE ID_PESSOA = 'FICA'" << qint64(3)
            << "Um dos contatos não existe mais. Procure os duplicados de novo.";
        // This row deletes OUTRA, and the test then passes OUTRA as the kept id (see the choice of
        // fica below).
        QTest::newRow("excluído noutra estação") << "DELETE FROM PESSOAS WHERE ID_PESSOA = 'OUTRA'" << qint64(3)
                                                 << "Um dos contatos não existe mais. Procure os duplicados de novo.";
        // The table now holds version 4 while the caller still passes 3.
        QTest::newRow("alterado noutra estação") << "UPDATE PESSOAS SET VERSAO = 4 WHERE ID_PESSOA = 'FICA'"
                                                 << qint64(3)
                                                 << "O contato \"João da Silva\" foi alterado noutra estação. Procure "
                                                    "os duplicados de novo para ver como ele está.";
    }
    void recusaNaoMudaNada()
    {
        QFETCH(QString, preparo);
        QFETCH(qint64, versaoFica);
        QFETCH(QString, motivo);
        x(preparo);
        const bool excluida = preparo.startsWith("DELETE");
        const Contagem antes = contar();
        const QString fica = excluida ? "OUTRA" : "FICA";
        QCOMPARE(TFusaoContatos::fundir({fica, versaoFica, "SAI", 1, {"NOME"}}, kContaDona), motivo);
        // Unchanged counts and a surviving SAI row show that a refusal writes nothing.
        QCOMPARE(contar(), antes);
        QCOMPARE(base->contar("PESSOAS WHERE ID_PESSOA = 'SAI'"), 1);
    }

    void falhaNoMeioDesfazTudo()
    {
        // O banco recusa excluir o que sai, o último passo: tudo o que já tinha mudado volta.
        x("CREATE EXCEPTION E_TESTE 'recusado pelo teste'");
        // The trigger fires only when SAI is deleted, the final step, so fundir throws EBancoDados
        // instead of returning a message.
        x("CREATE TRIGGER T_TESTE FOR PESSOAS BEFORE DELETE AS BEGIN IF (OLD.ID_PESSOA = 'SAI') THEN EXCEPTION "
          "E_TESTE; END");
        const Contagem antes = contar();
        QVERIFY_THROWS_EXCEPTION(EBancoDados, TFusaoContatos::fundir({"FICA", 3, "SAI", 1, {"NOME"}}, kContaDona));
        // Every earlier step must be undone: counts, SAI's two phones and its deal, FICA's name
        // and version 3, and T1's WhatsApp flag back at 'N'.
        QCOMPARE(contar(), antes);
        QCOMPARE(contarDe("TELEFONES", "SAI"), 2);
        QCOMPARE(contarDe("NEGOCIOS", "SAI"), 1);
        QCOMPARE(valor("SELECT NOME || '|' || VERSAO AS V FROM PESSOAS WHERE ID_PESSOA = 'FICA'"),
                 QString("João da Silva|3"));
        QCOMPARE(valor("SELECT WHATSAPP AS V FROM TELEFONES WHERE ID_TELEFONE = 'T1'"), QString("N"));
    }
};

QTEST_GUILESS_MAIN(TstFusaoContatos)
#include "tst_fusao_contatos.moc"
