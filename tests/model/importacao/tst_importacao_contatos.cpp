/*
 * Runs TImportacaoContatos against a real embedded database opened through TBaseTeste. It feeds
 * the import either contacts read from sample files (TArquivoContatos, then
 * TDestinoColuna::automatico and TConversaoImportacao) or contacts built by hand. Each test
 * function opens its own TBaseTeste, imports, and checks both the TResumoImportacao counters and
 * messages and what the tables hold, read back with plain SQL on DataModuleGeral's connection. The
 * helpers in the anonymous namespace seed people, phones, documents and e-mails with the
 * IdsBaseEntregue ids. This lets the duplicate rules, the visibility of other accounts' private
 * contacts, the creation of missing records and cancellation each be checked.
 */
#include "TBaseTeste.h"
#include "IdsBaseEntregue.h"
#include "model/importacao/TConversaoImportacao.h"
#include "model/importacao/TDestinoColuna.h"
#include "model/importacao/TImportacaoContatos.h"
#include "util/importacao/TArquivoContatos.h"

#include <QSqlQuery>
#include <QtTest>

using namespace IdsBaseEntregue;

namespace {
// The tables contagens counts. cancelarDeixaABaseComoEstava compares them before and after, so a
// table the import writes but that is absent here escapes that check.
const QStringList kTabelas{"PESSOAS", "TELEFONES", "HP_MIDIAS_SOCIAIS", "DOCUMENTOS", "ENDERECOS",
                           "ENDERECOS_PESSOAS", "GRUPOS", "STATUS", "TIPO_PESSOAS"};

QString arquivo(const QString& nome)
{
    // TRAMELO_SOURCE_DIR is joined to the literal at compile time, so the sample files are read
    // from the source tree.
    return QStringLiteral(TRAMELO_SOURCE_DIR "/tests/util/importacao/arquivos/") + nome;
}

// Os contatos do arquivo pelos destinos automáticos, como o assistente os propõe.
QList<TContatoImportado> contatosDoArquivo(const QString& nome)
{
    TTabelaImportada tabela;
    QString erro;
    // A file that fails to read is only logged, so the failure shows up later as wrong counts in
    // the test.
    if (!TArquivoContatos::ler(arquivo(nome), tabela, erro))
        qWarning() << erro;
    // Type names handed to TDestinoColuna::automatico as the phone and document targets a column
    // may be mapped to.
    const QStringList telefones{"CELULAR", "COMERCIAL", "FAX", "FIXO", "RESIDENCIAL"};
    const QStringList documentos{"CNH", "CNPJ", "CPF", "Inscrição Estadual", "Inscrição Municipal", "PIS",
                                 "RENAVAM", "RG"};
    const auto destinos = TDestinoColuna::automatico(tabela.colunas, telefones, documentos);
    QList<TContatoImportado> contatos;
    // Every row is converted with the same destinations, so the list keeps the file's row order.
    for (const auto& linha : tabela.linhas)
        contatos << TConversaoImportacao::converter(linha, destinos);
    return contatos;
}

// By default duplicates are ignored and only existing records are used. Visibility "2" and the
// default group, type and status are what webmailComVinteContatos expects on every created person.
TOpcoesImportacao opcoes(TAcaoDuplicado duplicados = TAcaoDuplicado::Ignorar, bool criarCadastros = false)
{
    TOpcoesImportacao o;
    o.idUsuario = kContaDona;
    o.visibilidade = "2";
    o.idGrupo = kGrupoClientes;
    o.idTipoPessoa = kTipoFisica;
    o.idStatus = kStatusAtivo;
    o.criarCadastros = criarCadastros;
    o.duplicados = duplicados;
    return o;
}

TResumoImportacao importar(const QList<TContatoImportado>& contatos, const TOpcoesImportacao& o)
{
    TImportacaoContatos importacao(o);
    // The progress callback always returns true, so these imports never cancel. Only
    // cancelarDeixaABaseComoEstava passes one that stops.
    return importacao.importar(contatos, [](int, int) { return true; });
}

QString umValor(const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(DataModuleGeral->nomeConexao()));
    // A failed query and an empty result both yield "<nada>", so a missing row fails the
    // comparison with a readable value.
    if (!q.exec(sql) || !q.next())
        return "<nada>";
    return q.value(0).toString();
}

QStringList valores(const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(DataModuleGeral->nomeConexao()));
    QStringList saida;
    // A failed query gives the single item "<erro>", which differs from an empty list, so a broken
    // query is not taken for zero rows.
    if (!q.exec(sql))
        return {"<erro>"};
    while (q.next())
        saida << q.value(0).toString();
    return saida;
}

QStringList contagens(TBaseTeste& base)
{
    QStringList saida;
    for (const QString& tabela : kTabelas)
        saida << tabela + "=" + QString::number(base.contar(tabela));
    return saida;
}

void pessoa(TBaseTeste& base, const QString& id, const QString& nome, const QString& visibilidade,
            const QString& dono)
{
    // Group, type and status are always the defaults from opcoes, so a seeded person differs from
    // an imported one only in id, name, visibility and owner.
    base.executar(QString("INSERT INTO PESSOAS(ID_PESSOA, NOME, VISIBILIDADE, ID_USUARIO, ID_GRUPO, TIPO_PESSOA, "
                          "ID_STATUS) VALUES('%1', '%2', '%3', '%4', '%5', '%6', '%7')")
                      .arg(id, nome, visibilidade, dono, kGrupoClientes, kTipoFisica, kStatusAtivo));
}

void telefone(TBaseTeste& base, const QString& idPessoa, const QString& dd, const QString& numero)
{
    // The phone id is "T" plus the person id, and the type is always the celular id. dd may be
    // empty, with the area code left inside the number.
    base.executar(QString("INSERT INTO TELEFONES(ID_TELEFONE, ID_PESSOA, ID_TIPO_TELEFONE, DD, NUMERO, WHATSAPP) "
                          "VALUES('T%1', '%1', '%2', '%3', '%4', 'N')")
                      .arg(idPessoa, kTelefoneCelular, dd, numero));
}

// Contato existente com CPF, e-mail e celular, para as regras de duplicado.
void contatoExistente(TBaseTeste& base, const QString& id, const QString& visibilidade, const QString& dono)
{
    pessoa(base, id, "Existente", visibilidade, dono);
    // The CPF is stored as bare digits. The same digits appear masked in the expected duplicate
    // message.
    base.executar(QString("INSERT INTO DOCUMENTOS(ID_DOCUMENTO, ID_PESSOA, ID_TIPO_DOCUMENTO, VALOR) "
                          "VALUES('D%1', '%1', '%2', '52998224725')")
                      .arg(id, kDocumentoCpf));
    // Stored in mixed case, so the e-mail rule has to match without regard to case.
    base.executar(QString("INSERT INTO HP_MIDIAS_SOCIAIS(ID_HP_MIDIAS_SOCIAIS, ID_PESSOA, ID_TIPO_MIDIA_SOCIAL, URL) "
                          "VALUES('M%1', '%1', '%2', 'Ja.Existe@Exemplo.com.br')")
                      .arg(id, kMidiaEmail));
    // Empty DDD with 11 inside the number. The duplicados test writes the same number with the 55
    // country prefix in front.
    telefone(base, id, "", "11987654321");
}

TContatoImportado lido(const QString& nome)
{
    TContatoImportado c;
    c.linha = 2;
    c.nome = nome;
    return c;
}

// Uma linha de planilha (nome; celular; e-mail; CPF) pelo mesmo caminho do arquivo.
TContatoImportado linhaDaPlanilha(int numero, const QString& nome, const QString& celular, const QString& email,
                                  const QString& cpf)
{
    using C = TCampoImportacao;
    // Destinations in the order of the values below: name, celular phone, e-mail, then CPF or
    // CNPJ. Only the phone destination carries a type name.
    const QList<TDestinoColuna> destinos{{C::Nome, {}}, {C::Telefone, "CELULAR"}, {C::Email, {}}, {C::CpfCnpj, {}}};
    // The row number becomes the contact's line, quoted in the detail messages.
    return TConversaoImportacao::converter({numero, {nome, celular, email, cpf}}, destinos);
}
}

// Registers TAcaoDuplicado as a metatype so data-driven tests can use it with addColumn and
// QFETCH.
Q_DECLARE_METATYPE(TAcaoDuplicado)

// A importação na base de verdade (motor embarcado): o que cada arquivo cria, os
// avisos, os duplicados por regra e o cancelamento.
class TstImportacaoContatos : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { isolarPastasDoUsuario(); }

    void webmailComVinteContatos()
    {
        TBaseTeste base;
        const TResumoImportacao r = importar(contatosDoArquivo("webmail_windows1252.csv"), opcoes());
        // All 20 rows are created and none is skipped, even those whose e-mail or phone is
        // rejected.
        QCOMPARE(r.criados, 20);
        QCOMPARE(r.ignorados, 0);
        QCOMPARE(base.contar("PESSOAS"), 20);
        // Dono: quem importa; visibilidade: a escolhida; cadastros: os padrões.
        QCOMPARE(base.contar(QString("PESSOAS WHERE ID_USUARIO = '%1' AND VISIBILIDADE = '2' AND ID_GRUPO = '%2' "
                                     "AND TIPO_PESSOA = '%3' AND ID_STATUS = '%4'")
                                 .arg(kContaDona, kGrupoClientes, kTipoFisica, kStatusAtivo)),
                 20);
        QCOMPARE(umValor("SELECT NOME FROM PESSOAS WHERE NOME STARTING 'Maria'"), QString("Maria Conceição"));
        QCOMPARE(umValor("SELECT DATA_NASCIMENTO_FUNDACAO FROM PESSOAS WHERE NOME = 'Maria Conceição'"),
                 QString("1980-03-15"));
        QCOMPARE(umValor("SELECT OBSERVACAO FROM PESSOAS WHERE NOME = 'Sérgio Lourenço'"),
                 QString("Orçamento – aguardando"));
        // Telefones só com dígitos, do tipo da coluna ("Mobile Phone" → CELULAR).
        QCOMPARE(valores("SELECT T.NUMERO || ' ' || TT.NOME FROM TELEFONES T JOIN PESSOAS P ON P.ID_PESSOA = "
                         "T.ID_PESSOA JOIN TIPOS_TELEFONE TT ON TT.ID_TIPO_TELEFONE = T.ID_TIPO_TELEFONE "
                         "WHERE P.NOME = 'João Gonçalves' ORDER BY 1"),
                 QStringList({"2134567890 COMERCIAL", "21998765432 CELULAR"}));
        // The 55 country code is kept when the file has it, so the stored number has 13 digits.
        QCOMPARE(umValor("SELECT T.NUMERO FROM TELEFONES T JOIN PESSOAS P ON P.ID_PESSOA = T.ID_PESSOA "
                         "WHERE P.NOME = 'Luíza Câmara'"),
                 QString("5541977776666"));
        // O e-mail inválido e o telefone curto ficam fora, com aviso; o contato entra.
        QCOMPARE(base.contar("HP_MIDIAS_SOCIAIS"), 19);
        QVERIFY(r.detalhes.contains("Linha 5 (José Pereira): e-mail inválido \"jose.pereira@exemplo\" não importado"));
        QVERIFY(r.detalhes.contains(
            "Linha 22 (Vinícius Aragão): telefone \"123\" com menos de 8 dígitos não importado"));
        QCOMPARE(base.contar("TELEFONES"), 20);  // 19 celulares e um comercial
    }

    void planilhaComDocumentosEnderecosECadastros()
    {
        TBaseTeste base;
        const TResumoImportacao r = importar(contatosDoArquivo("planilha_ponto_virgula.csv"), opcoes());
        // Three rows, all created. The unknown group and the bad CPF only produce warnings.
        QCOMPARE(r.criados, 3);
        // Cadastros pelo nome sem maiúsculas nem acentos; "VIP" não existe e não pôde ser criado.
        QCOMPARE(valores("SELECT NOME || ' ' || ID_GRUPO || ' ' || TIPO_PESSOA || ' ' || ID_STATUS FROM PESSOAS "
                         "ORDER BY NOME"),
                 QStringList({"Ana Beatriz Souza " + kGrupoClientes + ' ' + kTipoFisica + ' ' + kStatusAtivo,
                              "Carlos Eduardo Lima " + kGrupoClientes + ' ' + kTipoFisica + ' ' + kStatusAtivo,
                              "Comércio Exemplo Ltda " + kGrupoFornecedores + ' ' + kTipoJuridica + ' '
                                  + kStatusNegociacao}));
        QVERIFY(r.detalhes.contains(
            "Linha 4 (Carlos Eduardo Lima): grupo \"VIP\" não existe; usado o escolhido no assistente"));
        // CPF inválido: avisado com a mensagem do editor, campo fora, contato dentro.
        QVERIFY(r.detalhes.contains("Linha 4 (Carlos Eduardo Lima): CPF inválido! (529.982.247-24) não importado"));
        // Only the valid CPF and the CNPJ are stored, both as bare digits.
        QCOMPARE(valores("SELECT T.NOME || '=' || D.VALOR FROM DOCUMENTOS D JOIN TIPO_DOCUMENTOS T ON "
                         "T.ID_TIPO_DOCUMENTO = D.ID_TIPO_DOCUMENTO ORDER BY 1"),
                 QStringList({"CNPJ=11222333000181", "CPF=52998224725"}));
        QCOMPARE(valores("SELECT E.CEP || ' ' || E.LOGRADOURO || ', ' || EP.NUMERO || ' - ' || E.BAIRRO || ' - ' || "
                         "E.CIDADE || '/' || E.ESTADO FROM ENDERECOS_PESSOAS EP JOIN ENDERECOS E ON E.ID_ENDERECO "
                         "= EP.ID_ENDERECO ORDER BY 1"),
                 QStringList({"01305-000 Rua Augusta, 500 - Consolação - São Paulo/SP",
                              "01310-100 Avenida Paulista, 1000 - Bela Vista - São Paulo/SP"}));
        // A quoted field keeps its inner quotes and the ; separator.
        QCOMPARE(umValor("SELECT OBSERVACAO FROM PESSOAS WHERE NOME = 'Ana Beatriz Souza'"),
                 QString("Observação com \"aspas\" e ; dentro"));
    }

    void cadastroQueFaltaCriadoQuandoPermitido()
    {
        TBaseTeste base;
        // Counted first because the base already holds groups. With criarCadastros on, exactly one
        // more must exist afterwards: VIP.
        const int grupos = base.contar("GRUPOS");
        const TResumoImportacao r =
            importar(contatosDoArquivo("planilha_ponto_virgula.csv"), opcoes(TAcaoDuplicado::Ignorar, true));
        QCOMPARE(base.contar("GRUPOS"), grupos + 1);
        QCOMPARE(umValor("SELECT G.NOME FROM PESSOAS P JOIN GRUPOS G ON G.ID_GRUPO = P.ID_GRUPO "
                         "WHERE P.NOME = 'Carlos Eduardo Lima'"),
                 QString("VIP"));
        QVERIFY(r.detalhes.contains("Linha 4 (Carlos Eduardo Lima): grupo \"VIP\" criado"));
    }

    void vcardsDoCelularEDoWebmail()
    {
        TBaseTeste base;
        QList<TContatoImportado> contatos = contatosDoArquivo("celular_vcard21.vcf");
        // Both files go into a single import, and the 4 people and 7 phones are the total of the
        // two.
        contatos += contatosDoArquivo("webmail_vcard40.vcf");
        const TResumoImportacao r = importar(contatos, opcoes());
        QCOMPARE(r.criados, 4);
        QCOMPARE(valores("SELECT NOME FROM PESSOAS ORDER BY NOME"),
                 QStringList({"Beatriz Nóbrega", "João Gonçalves", "Maria Conceição da Silva Araújo",
                              "Oficina do Rafael"}));
        QCOMPARE(base.contar("TELEFONES"), 7);
        QCOMPARE(umValor("SELECT DATA_NASCIMENTO_FUNDACAO FROM PESSOAS WHERE NOME = 'Beatriz Nóbrega'"),
                 QString("1985-07-04"));
        QCOMPARE(valores("SELECT URL FROM HP_MIDIAS_SOCIAIS ORDER BY URL"),
                 QStringList({"beatriz@nobrega.com.br", "https://nobrega.com.br", "maria.araujo@exemplo.com.br",
                              "rafael@exemplo.org"}));
        // A date the import can't parse is reported and dropped, and the contact is still created
        // among the 4.
        QVERIFY(r.detalhes.contains("Linha 14 (Oficina do Rafael): data \"--0412\" não reconhecida; não importada"));
    }

    void duplicados_data()
    {
        // campo picks which single field of the new contact matches the seeded one. regra is the
        // reason the summary must quote, with CPF and phone shown masked.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("regra");
        QTest::newRow("CPF") << "cpf" << "mesmo CPF 529.982.247-25";
        QTest::newRow("e-mail, sem distinguir maiúsculas") << "email" << "mesmo e-mail ja.existe@exemplo.com.br";
        // The new phone carries the 55 prefix and the seeded one does not, so the match must see
        // past the country code.
        QTest::newRow("telefone, com o 55 do país") << "telefone" << "mesmo telefone (11)98765-4321";
    }

    // Cada regra acha o existente; ignorar, juntar e criar fazem o que dizem.
    void duplicados()
    {
        QFETCH(QString, campo);
        QFETCH(QString, regra);
        TContatoImportado novo = lido("Maria Nova");
        if (campo == "cpf")
            novo.documentos.append(TContatoImportado::Documento{"CPF", "52998224725"});
        else if (campo == "email")
            novo.emails << "ja.existe@exemplo.COM.br";
        else
            novo.telefones.append(TContatoImportado::Telefone{"5511987654321", "CELULAR"});
        // O que o existente ainda não tem e será acrescentado ao juntar.
        novo.telefones.append(TContatoImportado::Telefone{"1133334444", "FIXO"});
        novo.emails << "nova@exemplo.com.br";
        novo.endereco.logradouro = "Rua Nova";
        novo.endereco.cidade = "Campinas";

        // Each block opens its own TBaseTeste and seeds the same public ("0") contact owned by
        // another account, so all three actions start from that same seeded contact.
        const QString existente = "C3";
        {
            TBaseTeste base;
            contatoExistente(base, existente, "0", kContaOutra);
            const TResumoImportacao r = importar({novo}, opcoes(TAcaoDuplicado::Ignorar));
            QCOMPARE(r.ignorados, 1);
            QCOMPARE(r.detalhes, QStringList({"Linha 2 (Maria Nova): ignorado: duplicado (" + regra + ")"}));
            QCOMPARE(base.contar("PESSOAS"), 1);
            // Ignoring adds nothing: the seeded person keeps its single phone.
            QCOMPARE(base.contar("TELEFONES"), 1);
        }
        {
            TBaseTeste base;
            contatoExistente(base, existente, "0", kContaOutra);
            const TResumoImportacao r = importar({novo}, opcoes(TAcaoDuplicado::Mesclar));
            QCOMPARE(r.mesclados, 1);
            QCOMPARE(base.contar("PESSOAS"), 1);
            // Sem repetir o que ele já tinha: um telefone, um e-mail e o CPF a mais no máximo.
            QCOMPARE(valores("SELECT NUMERO FROM TELEFONES ORDER BY NUMERO"),
                     QStringList({"1133334444", "11987654321"}));
            QCOMPARE(valores("SELECT LOWER(URL) FROM HP_MIDIAS_SOCIAIS ORDER BY 1"),
                     QStringList({"ja.existe@exemplo.com.br", "nova@exemplo.com.br"}));
            // Documents stay at 1: in the CPF row the CPF is already stored, and in the other rows
            // the new contact has no document.
            QCOMPARE(base.contar("DOCUMENTOS"), 1);
            // The new address becomes the existing person's link in ENDERECOS_PESSOAS.
            QCOMPARE(base.contar(QString("ENDERECOS_PESSOAS WHERE ID_PESSOA = '%1'").arg(existente)), 1);
            // O existente continua do seu dono.
            QCOMPARE(umValor("SELECT ID_USUARIO FROM PESSOAS"), kContaOutra);
        }
        {
            TBaseTeste base;
            contatoExistente(base, existente, "0", kContaOutra);
            const TResumoImportacao r = importar({novo}, opcoes(TAcaoDuplicado::CriarMesmoAssim));
            QCOMPARE(r.criados, 1);
            // Creating anyway leaves the existing person and adds a second one.
            QCOMPARE(base.contar("PESSOAS"), 2);
        }
    }

    // Um contato privado de outro usuário não é visível: não conta como duplicado. O
    // privado do próprio usuário conta; e duas linhas iguais do arquivo também.
    void duplicadoSoEntreVisiveis()
    {
        TContatoImportado novo = lido("Maria Nova");
        novo.emails << "ja.existe@exemplo.com.br";
        {
            TBaseTeste base;
            // Visibility "1" owned by another account is not visible to the importer, so the same
            // e-mail does not count and the contact is created.
            contatoExistente(base, "C1", "1", kContaOutra);
            QCOMPARE(importar({novo}, opcoes()).criados, 1);
        }
        {
            TBaseTeste base;
            // The same private contact owned by the importer is visible, so the e-mail matches and
            // the row is ignored.
            contatoExistente(base, "C1", "1", kContaDona);
            QCOMPARE(importar({novo}, opcoes()).ignorados, 1);
        }
        {
            TBaseTeste base;
            TContatoImportado outro = novo;
            outro.emails = QStringList{"outra@exemplo.com.br"};
            outro.telefones.append(TContatoImportado::Telefone{"11955554444", "CELULAR"});
            TContatoImportado repetido = lido("Maria Repetida");
            // Nothing is seeded here. The second row matches the first only through the phone,
            // 011955554444 against 11955554444, so a leading 0 must not stop the match.
            repetido.telefones.append(TContatoImportado::Telefone{"011955554444", "CELULAR"});
            const TResumoImportacao r = importar({outro, repetido}, opcoes());
            QCOMPARE(r.criados, 1);
            QCOMPARE(r.ignorados, 1);
        }
    }

    void soONomeIgualCriaEAvisa_data()
    {
        QTest::addColumn<TAcaoDuplicado>("acao");
        QTest::newRow("ignorar") << TAcaoDuplicado::Ignorar;
        QTest::newRow("juntar") << TAcaoDuplicado::Mesclar;
        QTest::newRow("criar mesmo assim") << TAcaoDuplicado::CriarMesmoAssim;
    }

    // Dois "José da Silva" diferentes são comuns: o nome sozinho nunca ignora nem junta,
    // qualquer que seja a escolha; o resumo avisa, com as palavras do editor.
    void soONomeIgualCriaEAvisa()
    {
        QFETCH(TAcaoDuplicado, acao);
        TBaseTeste base;
        pessoa(base, "C1", "José da Silva", "0", kContaOutra);
        telefone(base, "C1", "11", "987654321");
        // Both seeded names differ from the imported one only in case, accents and spacing. C2 has
        // no phone.
        pessoa(base, "C2", "Jose  DA Silva", "2", kContaOutra);
        // The row's phone and e-mail match no seeded data, so only the name rule applies.
        const TResumoImportacao r =
            importar({linhaDaPlanilha(2, "josé da silva", "(21) 91234-5678", "jose@exemplo.com.br", "")},
                     opcoes(acao));
        QCOMPARE(r.criados, 1);
        QCOMPARE(r.mesclados + r.ignorados, 0);
        // The message names one of the two look-alikes and counts the other as "e mais 1".
        QCOMPARE(r.detalhes, QStringList({"Linha 2 (josé da silva): Já existe um contato parecido: Jose  DA Silva "
                                          "(e mais 1) — mesmo nome; criado mesmo assim"}));
        QCOMPARE(base.contar("PESSOAS"), 3);
        // Neither seeded person gains anything: C1 keeps its one phone and C2 stays without one.
        QCOMPARE(base.contar("TELEFONES WHERE ID_PESSOA IN ('C1', 'C2')"), 1);
    }

    void telefoneComDddAParteEZeroAchado_data()
    {
        QTest::addColumn<TAcaoDuplicado>("acao");
        QTest::addColumn<QString>("detalhe");
        QTest::newRow("ignorar") << TAcaoDuplicado::Ignorar
                                 << "ignorado: duplicado (mesmo telefone (21)91234-5678)";
        QTest::newRow("juntar") << TAcaoDuplicado::Mesclar
                                << "juntado a um contato existente (mesmo telefone (21)91234-5678)";
    }

    // Na base o DDD está no campo dele, com o zero da operadora; no arquivo, junto do
    // número e com máscara. Ao juntar, o telefone não entra de novo.
    void telefoneComDddAParteEZeroAchado()
    {
        QFETCH(TAcaoDuplicado, acao);
        QFETCH(QString, detalhe);
        TBaseTeste base;
        pessoa(base, "C1", "Carla Dias", "0", kContaOutra);
        // The base holds DDD "021" apart, with the operator zero, and "912345678". The file's
        // "(21) 91234-5678" must reduce to the same 21912345678.
        telefone(base, "C1", "021", "912345678");
        const TResumoImportacao r =
            importar({linhaDaPlanilha(2, "Carla Maria", "(21) 91234-5678", "carla@exemplo.com.br", "")},
                     opcoes(acao));
        QCOMPARE(r.detalhes, QStringList({"Linha 2 (Carla Maria): " + detalhe}));
        QCOMPARE(r.criados, 0);
        QCOMPARE(base.contar("PESSOAS"), 1);
        // Still one phone in both cases: merging does not add the matched phone again.
        QCOMPARE(base.contar("TELEFONES"), 1);
        // Only merging adds the file's e-mail to the existing person.
        QCOMPARE(base.contar("HP_MIDIAS_SOCIAIS"), acao == TAcaoDuplicado::Mesclar ? 1 : 0);
    }

    // O contato privado de outra conta não existe para quem importa: nem o documento, o
    // e-mail e o telefone iguais o acham, nem o nome dele aparece no resumo.
    void privadoDeOutraContaNuncaAchadoNemNomeado()
    {
        TBaseTeste base;
        contatoExistente(base, "C1", "1", kContaOutra);
        // The hidden contact now matches the row on name, CPF, e-mail and phone (11987654321), so
        // every rule is tested.
        base.executar("UPDATE PESSOAS SET NOME = 'Maria Nova' WHERE ID_PESSOA = 'C1'");
        const TResumoImportacao r = importar(
            {linhaDaPlanilha(2, "Maria Nova", "11 98765-4321", "ja.existe@exemplo.com.br", "529.982.247-25")},
            opcoes(TAcaoDuplicado::Mesclar));
        QCOMPARE(r.criados, 1);
        // No detail at all, since even the name warning would reveal the hidden contact's name.
        QCOMPARE(r.detalhes, QStringList());
        QCOMPARE(base.contar("PESSOAS"), 2);
        QCOMPARE(base.contar("TELEFONES WHERE ID_PESSOA = 'C1'"), 1);
        // The hidden contact receives nothing from the merge: it keeps its single phone and
        // document.
        QCOMPARE(base.contar("DOCUMENTOS WHERE ID_PESSOA = 'C1'"), 1);
    }

    void duasLinhasDoMesmoArquivo_data()
    {
        QTest::addColumn<TAcaoDuplicado>("acao");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<QString>("detalhe");
        QTest::addColumn<int>("pessoas");
        // In the e-mail rows the second e-mail differs from the first at most in case, and the
        // summary quotes it in lower case. In the CPF row only the CPF links the two rows.
        QTest::newRow("e-mail, ignorar") << TAcaoDuplicado::Ignorar << "ANA@Exemplo.com.br" << ""
                                         << "ignorado: duplicado (mesmo e-mail ana@exemplo.com.br)" << 1;
        QTest::newRow("e-mail, juntar") << TAcaoDuplicado::Mesclar << "ana@exemplo.com.br" << ""
                                        << "juntado a um contato existente (mesmo e-mail ana@exemplo.com.br)" << 1;
        QTest::newRow("e-mail, criar mesmo assim")
            << TAcaoDuplicado::CriarMesmoAssim << "Ana@exemplo.com.br" << ""
            << "Já existe um contato parecido: Ana Souza — mesmo e-mail ana@exemplo.com.br; criado mesmo assim" << 2;
        // A base ainda não tem nenhum CPF: o motivo mostra o tipo mesmo assim.
        QTest::newRow("CPF, ignorar") << TAcaoDuplicado::Ignorar << "outra@exemplo.com.br" << "52998224725"
                                      << "ignorado: duplicado (mesmo CPF 529.982.247-25)" << 1;
    }

    // A segunda linha acha a primeira, gravada na mesma importação; juntada, acrescenta
    // só o que a primeira não tinha.
    void duasLinhasDoMesmoArquivo()
    {
        QFETCH(TAcaoDuplicado, acao);
        QFETCH(QString, email);
        QFETCH(QString, cpf);
        QFETCH(QString, detalhe);
        QFETCH(int, pessoas);
        TBaseTeste base;
        // Row 2 creates Ana Souza and row 3 is compared against it inside the same import. Their
        // phones differ, so only the e-mail or the CPF can match.
        const TResumoImportacao r =
            importar({linhaDaPlanilha(2, "Ana Souza", "(11) 3333-4444", "ana@exemplo.com.br", "529.982.247-25"),
                      linhaDaPlanilha(3, "Ana S.", "(11) 95555-6666", email, cpf)},
                     opcoes(acao));
        QCOMPARE(r.detalhes, QStringList({"Linha 3 (Ana S.): " + detalhe}));
        QCOMPARE(base.contar("PESSOAS"), pessoas);
        // Checking criados against the same number shows every person in the table came from this
        // import.
        QCOMPARE(r.criados, pessoas);
        if (acao == TAcaoDuplicado::Mesclar) {
            // After the merge, the second row's phone is added, while its e-mail (the same) and
            // its CPF (empty) add nothing.
            QCOMPARE(valores("SELECT NUMERO FROM TELEFONES ORDER BY NUMERO"),
                     QStringList({"1133334444", "11955556666"}));
            QCOMPARE(base.contar("HP_MIDIAS_SOCIAIS"), 1);
            QCOMPARE(base.contar("DOCUMENTOS"), 1);
        }
    }

    void cancelarDeixaABaseComoEstava()
    {
        TBaseTeste base;
        const QStringList antes = contagens(base);
        // criarCadastros is on, so the missing group VIP is created inside the import and must be
        // undone as well.
        TImportacaoContatos importacao(opcoes(TAcaoDuplicado::Ignorar, true));
        int chamadas = 0;
        const TResumoImportacao r =
            importacao.importar(contatosDoArquivo("planilha_ponto_virgula.csv"), [&chamadas](int feitos, int) {
                ++chamadas;
                // Returning false once feitos reaches 3 cancels with every row already written.
                // The test expects 4 calls for the 3 contacts.
                return feitos < 3;  // cancela no fim, com os três gravados e "VIP" criado
            });
        QVERIFY(r.cancelado);
        // After the cancel, criados reads 0 even though three rows had been written.
        QCOMPARE(r.criados, 0);
        QCOMPARE(chamadas, 4);
        // Every table in kTabelas, GRUPOS included, is back to its earlier count.
        QCOMPARE(contagens(base), antes);
        // A conexão continua usável depois do desfazer.
        QCOMPARE(importar(contatosDoArquivo("planilha_ponto_virgula.csv"), opcoes()).criados, 3);
    }
};

QTEST_GUILESS_MAIN(TstImportacaoContatos)
#include "tst_importacao_contatos.moc"
