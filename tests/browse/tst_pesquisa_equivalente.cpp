// Os comandos dos navegadores de contatos, negócios e tarefas, reescritos para usar
// índices, listam os mesmos registros na mesma ordem que os comandos de origem, numa base
// gerada pequena (onde o limite de 2000 linhas não corta nada), para uma tabela de
// pesquisas. Onde o comando de origem falha (acentos, maiúsculas, máscara, RTF) o novo
// acha ao menos o que ele achava.
#include "TBaseTeste.h"
#include "browse/TPesquisaContatos.h"
#include "browse/TPesquisaNegocios.h"
#include "browse/TPesquisaTarefas.h"
#include "util/TConversorRtf.h"
#include "util/TDinheiro.h"
#include "util/TRelogio.h"
#include "util/TRtfEscritor.h"
#include "util/TTextoPesquisa.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// The contacts browser's original select. It is limited to 2000 rows and left joins phones,
// operators, social media, status, documents and groups, so one contact spans many rows. Callers
// append the WHERE and ORDER BY tail.
const QString kCabecaOrigem = QStringLiteral(
    "Select  first 2000  g.nome as nome_grupo, p.id_pessoa, p.nome, p.data_nascimento_fundacao as data, t.numero, "
    "hpmt.nome as nome_tm, t.whatsapp, tt.nome as tipo_nome, hpm.observacao as obs_url, hpm.url, hpm.observacao, "
    "s.cor, o.nome as operadora_nome from pessoas p left join telefones t on p.id_Pessoa = t.id_Pessoa left join "
    "tipos_telefone tt on t.id_tipo_Telefone = tt.id_Tipo_Telefone left join operadoras o on t.id_Operadora = "
    "o.id_Operadora left join hp_midias_sociais hpm on p.id_Pessoa = hpm.id_Pessoa left join hp_tipos_midia_social "
    "hpmt on hpmt.id_tipo_midia_social = hpm.id_tipo_midia_social left join status s on p.id_Status = s.id_Status "
    "left join documentos doc on p.id_pessoa = doc.id_pessoa left join grupos g on p.id_grupo = g.id_grupo");
// The visibility rule. The owner sees their own contacts; everyone else sees only contacts whose
// visibility is not the private value, bound below as "1".
const QString kVisivel = QStringLiteral("(p.id_Usuario = :idUsuario or p.Visibilidade <> :VisibilidadePrivada)");

// Os comandos de origem dos navegadores de negócios e de tarefas.
const QString kNegociosOrigem = QStringLiteral(
    "Select  first 2000  distinct n.titulo, n.id_negocio, n.id_pessoa, n.id_usuario, n.valor_negocio, "
    "n.data_iniciar, n.data_terminar, n.etapas, n.Visibilidade, n.resultado, n.nota, "
    "(select case when c.id_usuario = :idUsuario or c.visibilidade <> :VisibilidadePrivada then c.nome "
    "else '(contato privado)' end from pessoas c where c.id_pessoa = n.id_pessoa) as nome_pessoa from negocios n");
// The contact joins, attached to deals for the text search and filters that read `p.` columns. The
// leading space lets it be concatenated directly.
const QString kNegociosJuncoes = QStringLiteral(
    " left join pessoas p on p.id_pessoa = n.id_pessoa left join telefones t on p.id_Pessoa = t.id_Pessoa "
    "left join tipos_telefone tt on t.id_tipo_Telefone = tt.id_Tipo_Telefone left join operadoras o on "
    "t.id_Operadora = o.id_Operadora left join hp_midias_sociais hpm on p.id_Pessoa = hpm.id_Pessoa left "
    "join hp_tipos_midia_social hpmt on hpmt.id_tipo_midia_social = hpm.id_tipo_midia_social left join "
    "status s on p.id_Status = s.id_Status left join documentos doc on p.id_pessoa = doc.id_pessoa left "
    "join grupos g on p.id_grupo = g.id_grupo");
// For deals, visibility follows the deal's own owner and flag, not the contact's.
const QString kNegocioVisivel = QStringLiteral("(n.id_Usuario = :idUsuario or n.Visibilidade <> :VisibilidadePrivada)");
// Also appended in the text search, so the new deal queries must keep this order.
const QString kNegociosOrdem = QStringLiteral(" order by data_iniciar, data_terminar, valor_negocio, p.nome");
// Ends inside an open WHERE with a trailing space, so every tail appended by `origemTarefas`
// starts with "and" or "order by". The contact name is masked as "(contato privado)" when hidden.
const QString kTarefasOrigem = QStringLiteral(
    "select  first 2000  n.id_negocio, t.id_tarefa, t.data_hora_efetiva, t.texto, n.titulo, n.valor_negocio, "
    "case when p.id_Usuario = :idUsuario or p.Visibilidade <> :VisibilidadePrivada then p.nome else "
    "'(contato privado)' end as nome, t.status from tarefas t left join negocios n on t.id_negocio = n.id_negocio "
    "left join pessoas p on p.id_pessoa = n.id_pessoa where (t.id_Usuario = :idUsuario or n.Visibilidade <> "
    ":VisibilidadePrivada) ");

// Os registros de uma listagem de negócios ou de tarefas, na ordem, com o nome mostrado.
QStringList linhas(TConsulta& q, const char* id, const char* nome)
{
    // Produces one "id name" string per row, keeping duplicates. Comparing these lists checks row
    // order and multiplicity, not only membership.
    QStringList l;
    for (q.abrir(); !q.eof(); q.proximo())
        l << q.campoTexto(id) + ' ' + q.campoTexto(nome);
    q.fechar();
    return l;
}

// Used where the new search may find more than the original and only containment is checked.
QSet<QString> conjunto(const QStringList& l) { return QSet<QString>(l.cbegin(), l.cend()); }

// O valor como o campo de valor o mostra, sem "R$" ("1.234,56").
QString valorBrasileiro(const QString& textoBanco)
{
    // For example, "1234.5600" parses to 1234.56 and prints as "1.234,56". The pt_BR locale adds
    // the thousands separator and a decimal comma.
    const double v = textoBanco.toDouble();
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
}

// `nomes` has one entry per contact in order; `ids` holds the same contacts as a set. `linhas`
// counts every joined row, to check the 2000-row limit.
struct Lista {
    QStringList nomes;  // na ordem, um por contato
    QSet<QString> ids;
    int linhas = 0;
};

// Unlike a simple change-of-ID check, this also skips an ID already seen. A contact whose rows are
// not adjacent keeps only its first position. `linhas` grows in the loop step, once per row.
Lista ler(TConsulta& q)
{
    Lista l;
    q.abrir();
    QString anterior;
    for (; !q.eof(); q.proximo(), ++l.linhas) {
        const QString id = q.campoTexto("ID_PESSOA");
        if (id != anterior && !l.ids.contains(id)) {
            l.nomes << q.campoTexto("NOME");
            l.ids.insert(id);
        }
        anterior = id;
    }
    q.fechar();
    return l;
}

// Splits each text on non-word Unicode characters and counts the words that match `forma`. It
// returns the most frequent word, breaking ties by the smaller word, so the choice does not depend
// on hash order. With "Ana Silva", "Rui Silva", "Ana Souza" and `^[A-Z][a-z]{3,}$`, Silva (2)
// beats Souza (1). With no match it returns an empty string.
QString palavraMaisComum(const QStringList& textos, const QRegularExpression& forma)
{
    QHash<QString, int> contagem;
    for (const QString& t : textos)
        for (const QString& palavra : t.split(QRegularExpression("[^\\w]+", QRegularExpression::UseUnicodePropertiesOption),
                                                 Qt::SkipEmptyParts))
            if (forma.match(palavra).hasMatch())
                ++contagem[palavra];
    // Starts empty; `contagem.value("")` is 0, so the first counted word always replaces it.
    QString melhor;
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it)
        if (it.value() > contagem.value(melhor) || (it.value() == contagem.value(melhor) && it.key() < melhor))
            melhor = it.key();
    return melhor;
}

} // namespace

// One generated database serves the whole test case. Each check runs the browser's original SQL
// and the new prepared query on the same qryConsulta and compares the results.
class TstPesquisaEquivalente : public QObject {
    Q_OBJECT
    QTemporaryDir pasta;
    // Created once in `initTestCase` on the database inside `pasta`, and destroyed in
    // `cleanupTestCase`.
    std::unique_ptr<TDataModuleGeral> dm;
    // The most common contact owner, so private contacts of that user and of others are both
    // present in the data.
    QString idUsuario;

    // Uses FDQuery4, leaving qryConsulta to the searches. The SQL must alias the wanted column as
    // V.
    QStringList coluna(const QString& sql)
    {
        TConsulta& q = dm->FDQuery4;
        q.novoSql(sql);
        q.abrir();
        QStringList valores;
        for (; !q.eof(); q.proximo())
            valores << q.campoTexto("V");
        q.fechar();
        return valores;
    }

    // Binds the user and the private visibility value, then the caller's own parameters. The
    // lambda around QVERIFY2 is there because QVERIFY2 returns void on failure. Calling it in a
    // lambda lets this function still return the list. At 2000 rows the original may have been
    // truncated, making the comparison meaningless.
    Lista origem(const QString& cauda, const std::function<void(TConsulta&)>& parametros)
    {
        TConsulta& q = dm->qryConsulta;
        q.novoSql(kCabecaOrigem + cauda);
        q.setTextoInteiro("idUsuario", idUsuario);
        q.setTextoInteiro("VisibilidadePrivada", "1");
        parametros(q);
        Lista l = ler(q);
        [&] { QVERIFY2(l.linhas < 2000, "a base do teste passou do limite de linhas do comando de origem"); }();
        return l;
    }

    // `preparar` sets both the SQL and its parameters on qryConsulta.
    Lista nova(const std::function<void(TConsulta&)>& preparar)
    {
        preparar(dm->qryConsulta);
        return ler(dm->qryConsulta);
    }

    // The original text search. It also joins histories, which multiplies rows per contact; `ler`
    // collapses them. NUMERO is wrapped in % for LIKE and cut to 15 characters; DOCUMENTO is cut
    // to 15 and URL to 254.
    Lista origemTexto(const QString& texto)
    {
        return origem(" left join historicos h on h.id_pessoa = p.id_pessoa WHERE ((h.texto containing :NOME) or "
                      "(p.nome containing :NOME) or (t.numero like :NUMERO) or (p.observacao containing :NOME) or "
                      "(doc.valor containing :DOCUMENTO) or (hpm.url containing :URL) ) and " + kVisivel
                          + " order by p.nome ",
                      [&](TConsulta& q) {
                          q.setTextoInteiro("NOME", texto);
                          q.setTextoInteiro("NUMERO", '%' + texto.left(15) + '%');
                          q.setTextoInteiro("DOCUMENTO", texto.left(15));
                          q.setTextoInteiro("URL", texto.left(254));
                      });
    }

    Lista novaTexto(const QString& texto)
    {
        return nova([&](TConsulta& q) { TPesquisaContatos::prepararTexto(q, idUsuario, texto); });
    }

    // Same guard as `origem`, counted on rows, since deal lists keep every row.
    QStringList origemNegocios(const QString& sql, const std::function<void(TConsulta&)>& parametros)
    {
        TConsulta& q = dm->qryConsulta;
        q.novoSql(sql);
        q.setTextoInteiro("idUsuario", idUsuario);
        q.setTextoInteiro("VisibilidadePrivada", "1");
        parametros(q);
        const QStringList l = linhas(q, "ID_NEGOCIO", "NOME_PESSOA");
        [&] { QVERIFY2(l.size() < 2000, "a base do teste passou do limite do comando de origem"); }();
        return l;
    }
    QStringList novaNegocios(const std::function<void(TConsulta&)>& preparar)
    {
        preparar(dm->qryConsulta);
        return linhas(dm->qryConsulta, "ID_NEGOCIO", "NOME_PESSOA");
    }
    // A cauda da pesquisa por texto de origem, com o valor já na forma do banco.
    QStringList origemTextoNegocios(const QString& texto, const QString& valorBanco)
    {
        // Contact fields count only when the contact is visible, while the deal's observation,
        // value, title and history count regardless. VALOR_BANCO is a separate argument so a
        // caller can search with the Brazilian text while matching the value in its database form.
        return origemNegocios(
            kNegociosOrigem + kNegociosJuncoes
                + " left join historicos_negocios hn on hn.id_negocio = n.id_negocio WHERE "
                  "(((p.id_Usuario = :idUsuario or p.Visibilidade <> :VisibilidadePrivada) and ((hpm.url containing "
                  ":URL) or (t.numero like :NUMERO) or (doc.valor containing :DOCUMENTO) or (p.nome containing :NOME) "
                  "or (p.observacao containing :NOME))) or (n.observacao containing :Valor) or "
                  "(cast(n.valor_negocio as varchar(24)) containing :VALOR_BANCO) or (n.titulo containing :NOME) or "
                  "(hn.texto containing :NOME)) and " + kNegocioVisivel + kNegociosOrdem,
            [&](TConsulta& q) {
                q.setTextoInteiro("URL", texto.left(254));
                q.setTextoInteiro("NUMERO", '%' + texto.left(15) + '%');
                q.setTextoInteiro("DOCUMENTO", texto.left(15));
                // The observation condition gets the text cut to 17 characters.
                q.setTextoInteiro("Valor", texto.left(17));
                q.setTextoInteiro("VALOR_BANCO", valorBanco);
                q.setTextoInteiro("NOME", texto);
            });
    }
    QStringList novaTextoNegocios(const QString& texto)
    {
        return novaNegocios([&](TConsulta& q) { TPesquisaNegocios::prepararTexto(q, idUsuario, texto); });
    }

    QStringList origemTarefas(const QString& cauda, const std::function<void(TConsulta&)>& parametros)
    {
        TConsulta& q = dm->qryConsulta;
        q.novoSql(kTarefasOrigem + cauda);
        q.setTextoInteiro("idUsuario", idUsuario);
        q.setTextoInteiro("VisibilidadePrivada", "1");
        parametros(q);
        const QStringList l = linhas(q, "ID_TAREFA", "NOME");
        [&] { QVERIFY2(l.size() < 2000, "a base do teste passou do limite do comando de origem"); }();
        return l;
    }
    QStringList novaTarefas(const std::function<void(TConsulta&)>& preparar)
    {
        preparar(dm->qryConsulta);
        return linhas(dm->qryConsulta, "ID_TAREFA", "NOME");
    }
    // TEXTO_RTF is the search text as `TRtfEscritor::texto` writes it, read as Latin-1. The
    // original can then match tasks through their stored RTF as well as through the plain text.
    QStringList origemTextoTarefas(const QString& texto)
    {
        return origemTarefas(
            "and ((t.texto containing :NOME) or (t.texto containing :TEXTO_RTF) or (n.observacao containing :NOME) "
            "or (cast(n.valor_negocio as varchar(24)) containing :Valor) or (n.titulo containing :NOME) or "
            "((p.id_Usuario = :idUsuario or p.Visibilidade <> :VisibilidadePrivada) and ((p.nome containing :NOME) "
            "or (p.observacao containing :NOME)))) order by t.data_hora_efetiva",
            [&](TConsulta& q) {
                q.setTextoInteiro("Valor", texto.left(17));
                q.setTextoInteiro("NOME", texto);
                q.setTextoInteiro("TEXTO_RTF", QString::fromLatin1(TRtfEscritor::texto(texto)));
            });
    }
    QStringList novaTextoTarefas(const QString& texto)
    {
        return novaTarefas([&](TConsulta& q) { TPesquisaTarefas::prepararTexto(q, idUsuario, texto); });
    }

    // Checks both the order of names and the set of IDs.
    static void iguais(const Lista& antes, const Lista& depois)
    {
        QCOMPARE(depois.nomes, antes.nomes);
        QCOMPARE(depois.ids, antes.ids);
    }

private slots:
    // Sets up the engine in the temporary folder and fills the database with the external
    // `gerar_base` tool. The wait is capped at 300000 ms, and a nonzero exit shows the tool's
    // stderr. The module path needs the trailing slash.
    void initTestCase()
    {
        isolarPastasDoUsuario();
        TBaseTeste::montarMotor(pasta.path());
        QProcess gerador;
        gerador.start(TBaseTeste::pastaBuild() + "tools/gerar_base", {pasta.path() + "/DataBase/DB.FDB", "150"});
        QVERIFY(gerador.waitForFinished(300000));
        QVERIFY2(gerador.exitCode() == 0, gerador.readAllStandardError().constData());
        dm = std::make_unique<TDataModuleGeral>(pasta.path() + '/');
        QString erro;
        QVERIFY2(dm->DataModuleCreate(&erro), qPrintable(erro));
        // O dono mais comum: os privados dele aparecem, os dos outros não.
        idUsuario = palavraMaisComum(coluna("SELECT ID_USUARIO AS V FROM PESSOAS"), QRegularExpression("."));
        QVERIFY(!idUsuario.isEmpty());
    }
    void cleanupTestCase() { dm.reset(); }

    void textoIgual_data()
    {
        QTest::addColumn<QString>("texto");
        // Each row is taken from the generated data so the original command finds something; only
        // "nada" is meant to find nothing.
        const QStringList nomes = coluna("SELECT NOME AS V FROM PESSOAS");
        QTest::newRow("sobrenome comum")
            << palavraMaisComum(nomes, QRegularExpression("^[A-Z][a-z]{3,}$"));
        const QString telefone = coluna("SELECT FIRST 1 NUMERO AS V FROM TELEFONES ORDER BY ID_TELEFONE").value(0);
        // Five characters from the fourth on, e.g. "11987654321" gives "87654".
        QTest::newRow("trecho do telefone") << telefone.mid(3, 5);
        QTest::newRow("documento sem máscara")
            << coluna("SELECT FIRST 1 d.VALOR AS V FROM DOCUMENTOS d JOIN TIPO_DOCUMENTOS t ON "
                      "t.ID_TIPO_DOCUMENTO = d.ID_TIPO_DOCUMENTO WHERE t.NOME = 'CPF' ORDER BY d.ID_DOCUMENTO")
                   .value(0);
        const QString email = coluna("SELECT FIRST 1 URL AS V FROM HP_MIDIAS_SOCIAIS WHERE URL CONTAINING '@' "
                                     "ORDER BY ID_HP_MIDIAS_SOCIAIS").value(0);
        QTest::newRow("trecho do e-mail") << email.section('@', 1);
        QStringList historicos;
        // Histories are turned into plain text, so the chosen word is one a user would read, not
        // RTF markup.
        for (const QString& rtf : coluna("SELECT FIRST 20 TEXTO AS V FROM HISTORICOS ORDER BY ID_HISTORICO"))
            historicos << TConversorRtf::textoPlano(rtf.toUtf8());
        QTest::newRow("palavra de um histórico") << palavraMaisComum(historicos, QRegularExpression("^[a-z]{7,}$"));
        QTest::newRow("nada") << "xyzzy";
    }
    void textoIgual()
    {
        QFETCH(QString, texto);
        QVERIFY(!texto.isEmpty());
        const Lista antes = origemTexto(texto);
        // Without this, an empty result from both commands would pass unnoticed.
        if (QByteArray(QTest::currentDataTag()) != "nada")
            QVERIFY2(!antes.nomes.isEmpty(), qPrintable(texto));
        iguais(antes, novaTexto(texto));
    }

    // Onde o comando de origem não acha, o novo acha o mesmo e mais.
    void textoCorrigido()
    {
        const QStringList nomes = coluna("SELECT NOME AS V FROM PESSOAS");
        // The most common name word containing a non-ASCII character. `semAcento` must differ from
        // the lowercase form, proving accents were really removed.
        const QString acentuado = palavraMaisComum(nomes, QRegularExpression("[^\\x00-\\x7f]"));
        const QString semAcento = TTextoPesquisa::normalizar(acentuado);
        QVERIFY(semAcento != acentuado.toLower());
        const Lista antes = origemTexto(acentuado);
        QVERIFY(!antes.ids.isEmpty());
        const Lista depois = novaTexto(semAcento);
        // `QSet::contains(QSet)` checks that every contact the original found is also found.
        QVERIFY(depois.ids.contains(antes.ids));
        QCOMPARE(novaTexto(acentuado).ids, depois.ids);

        const QString cpf = coluna("SELECT FIRST 1 d.VALOR AS V FROM DOCUMENTOS d JOIN TIPO_DOCUMENTOS t ON "
                                   "t.ID_TIPO_DOCUMENTO = d.ID_TIPO_DOCUMENTO WHERE t.NOME = 'CPF' ORDER BY "
                                   "d.ID_DOCUMENTO").value(0);
        // For example, "52998224725" becomes "529.982.247-25". The original finds nothing with the
        // mask, while the new search with the mask must equal the original without it.
        const QString comMascara = cpf.left(3) + '.' + cpf.mid(3, 3) + '.' + cpf.mid(6, 3) + '-' + cpf.mid(9);
        QVERIFY(origemTexto(comMascara).ids.isEmpty());
        iguais(origemTexto(cpf), novaTexto(comMascara));
    }

    // Covers the other contact browser modes: all contacts, birthdays today and this month,
    // histories dated in two ranges, a group, a product and a status. The original compares
    // upper-cased names; the new functions receive the name as shown.
    void demaisFormas()
    {
        const QDate hoje = TRelogio::hoje();
        const QDate inicio(hoje.year(), hoje.month(), 1);
        // The last day of the current month: adding a month to the first and stepping back one
        // day. For a leap-year February this gives the 29th.
        const QDate fim = inicio.addMonths(1).addDays(-1);
        const QString cauda = " order by p.nome ";
        iguais(origem(" where " + kVisivel + cauda, [](TConsulta&) {}),
               nova([&](TConsulta& q) { TPesquisaContatos::prepararTodos(q, idUsuario); }));
        // Month × 100 + day, e.g. the 15th of March gives 315. BETWEEN on this number selects a
        // span within one year. `TPesquisaContatos::mesDia` supplies the bounds in the same form.
        const QString mesDia = "((EXTRACT(MONTH FROM p.data_nascimento_fundacao)*100)+EXTRACT(DAY FROM "
                               "p.data_nascimento_fundacao))";
        for (const auto& [de, ate] : {std::pair{hoje, hoje}, std::pair{inicio, fim}})
            iguais(origem(" WHERE " + kVisivel + " and (" + mesDia + " between :MES_1 and :MES_2)" + cauda,
                          [&](TConsulta& q) {
                              q.setValor("MES_1", TPesquisaContatos::mesDia(de));
                              q.setValor("MES_2", TPesquisaContatos::mesDia(ate));
                          }),
                   nova([&](TConsulta& q) { TPesquisaContatos::prepararAniversarios(q, idUsuario, de, ate); }));
        for (const auto& [de, ate] : {std::pair{inicio.addMonths(-6), fim}, std::pair{QDate(1990, 1, 1), QDate(1990, 12, 31)}})
            iguais(origem(" left join historicos h on p.id_pessoa = h.id_Pessoa WHERE" + kVisivel
                              + " and h.data between :data_01 and :data_02" + cauda,
                          [&](TConsulta& q) {
                              q.setData("data_01", de);
                              q.setData("data_02", ate);
                          }),
                   nova([&](TConsulta& q) { TPesquisaContatos::prepararDatasHistorico(q, idUsuario, de, ate); }));
        iguais(origem(" WHERE (UPPER(g.nome) = :nome ) and " + kVisivel + cauda,
                      [](TConsulta& q) { q.setTextoInteiro("nome", "PARCEIROS"); }),
               nova([&](TConsulta& q) { TPesquisaContatos::prepararGrupo(q, idUsuario, "Parceiros"); }));
        // The alphabetically first product name. The original matches its upper-case form.
        const QString produto = coluna("SELECT FIRST 1 NOME AS V FROM INTERESSES_SERVICOS ORDER BY NOME").value(0);
        iguais(origem(" left join INTERESSES_SERVICOS_PESSOAS isp on isp.id_pessoa = p.id_pessoa left join "
                      "INTERESSES_SERVICOS iss on isp.id_interesse_servico = iss.id_interesse_servico WHERE "
                      "(UPPER(iss.nome) = :PRODUTO ) and " + kVisivel + cauda,
                      [&](TConsulta& q) { q.setTextoInteiro("PRODUTO", produto.toUpper()); }),
               nova([&](TConsulta& q) { TPesquisaContatos::prepararProduto(q, idUsuario, produto); }));
        iguais(origem(" WHERE Upper(s.nome) = :NOME and " + kVisivel + cauda,
                      [](TConsulta& q) { q.setTextoInteiro("NOME", "INATIVO"); }),
               nova([&](TConsulta& q) { TPesquisaContatos::prepararStatus(q, idUsuario, "Inativo"); }));
    }

    // As entradas da tabela de contatos e mais as próprias de negócios e tarefas.
    void negociosETarefasTextoIgual_data()
    {
        // Adds the contact rows first, then rows specific to deals and tasks, all under the same
        // "texto" column.
        textoIgual_data();
        QStringList titulos;
        for (const QString& t : coluna("SELECT TITULO AS V FROM NEGOCIOS"))
            titulos << t;
        QTest::newRow("palavra de título") << palavraMaisComum(titulos, QRegularExpression("^[a-z]{4,}$"));
        QTest::newRow("ano do título") << palavraMaisComum(titulos, QRegularExpression("^20[0-9]{2}$"));
        QStringList historicos;
        for (const QString& rtf : coluna("SELECT FIRST 20 TEXTO AS V FROM HISTORICOS_NEGOCIOS ORDER BY ID_HISTORICO"))
            historicos << TConversorRtf::textoPlano(rtf.toUtf8());
        QTest::newRow("palavra de um histórico do negócio")
            << palavraMaisComum(historicos, QRegularExpression("^[a-z]{7,}$"));
        QStringList tarefas;
        for (const QString& rtf : coluna("SELECT FIRST 40 TEXTO AS V FROM TAREFAS ORDER BY ID_TAREFA"))
            tarefas << TConversorRtf::textoPlano(rtf.toUtf8());
        QTest::newRow("palavra de uma tarefa") << palavraMaisComum(tarefas, QRegularExpression("^[a-z]{6,}$"));
        // The first four characters of a value as the database prints it.
        QTest::newRow("trecho do valor")
            << coluna("SELECT FIRST 1 CAST(VALOR_NEGOCIO AS VARCHAR(24)) AS V FROM NEGOCIOS ORDER BY ID_NEGOCIO")
                   .value(0)
                   .left(4);
    }
    void negociosETarefasTextoIgual()
    {
        QFETCH(QString, texto);
        QVERIFY(!texto.isEmpty());
        // Here the same text serves both the observation and the printed-value conditions.
        const QStringList negocios = origemTextoNegocios(texto, texto);
        const QStringList tarefas = origemTextoTarefas(texto);
        if (QByteArray(QTest::currentDataTag()) != "nada")
            QVERIFY2(!negocios.isEmpty() || !tarefas.isEmpty(), qPrintable(texto));
        // Full list comparison: same deals and tasks, same order, same repeats.
        QCOMPARE(novaTextoNegocios(texto), negocios);
        QCOMPARE(novaTextoTarefas(texto), tarefas);
    }

    // O valor escrito à brasileira acha o negócio como o comando de origem o achava pelo
    // valor na forma do banco.
    void negociosValorBrasileiro()
    {
        // Only values of at least 1000, so the Brazilian form includes a thousands separator.
        const QString banco =
            coluna("SELECT FIRST 1 CAST(VALOR_NEGOCIO AS VARCHAR(24)) AS V FROM NEGOCIOS WHERE VALOR_NEGOCIO >= 1000 "
                   "ORDER BY ID_NEGOCIO").value(0);
        QVERIFY(!banco.isEmpty());
        const QString brasileiro = valorBrasileiro(banco);
        // Trailing zeros are chopped, so a printed "1234.5600" becomes "1234.56", the digits the
        // original matched against the cast value.
        QString semZeros = banco;
        while (semZeros.endsWith('0'))
            semZeros.chop(1);
        // The original gets the Brazilian text for the text fields and the trimmed database form
        // for the value. The new search gets only the Brazilian text and must list the same deals
        // in the same order.
        const QStringList antes = origemTextoNegocios(brasileiro, semZeros);
        QVERIFY(!antes.isEmpty());
        QCOMPARE(novaTextoNegocios(brasileiro), antes);
    }

    // Onde o comando de origem não acha (acentos, maiúsculas, RTF), o novo acha o mesmo e mais.
    void negociosETarefasTextoCorrigido()
    {
        const QString acentuado =
            palavraMaisComum(coluna("SELECT NOME AS V FROM PESSOAS"), QRegularExpression("[^\\x00-\\x7f]"));
        const QString semAcento = TTextoPesquisa::normalizar(acentuado);
        QVERIFY(semAcento != acentuado.toLower());
        const QSet<QString> negocios = conjunto(origemTextoNegocios(acentuado, acentuado));
        const QSet<QString> tarefas = conjunto(origemTextoTarefas(acentuado));
        QVERIFY(!negocios.isEmpty() && !tarefas.isEmpty());
        QVERIFY(conjunto(novaTextoNegocios(semAcento)).contains(negocios));
        QVERIFY(conjunto(novaTextoTarefas(semAcento)).contains(tarefas));
        // The upper-case accented word and the unaccented word must give identical lists, so case
        // and accents are both ignored.
        QCOMPARE(novaTextoNegocios(acentuado.toUpper()), novaTextoNegocios(semAcento));
        QCOMPARE(novaTextoTarefas(acentuado.toUpper()), novaTextoTarefas(semAcento));

        // Uma palavra acentuada de um histórico de negócio: no RTF guardado ela está escrita
        // com escapes, e o comando de origem não a acha ali.
        const QRegularExpression acentuada("^\\w*[^\\x00-\\x7f]\\w*$",
                                           QRegularExpression::UseUnicodePropertiesOption);
        QString rtf, palavra;
        // Stops at the first history, in ID order, whose plain text has such a word. `rtf` keeps
        // that history's stored text.
        for (const QString& texto : coluna("SELECT TEXTO AS V FROM HISTORICOS_NEGOCIOS ORDER BY ID_HISTORICO")) {
            rtf = texto;
            palavra = palavraMaisComum({TConversorRtf::textoPlano(rtf.toUtf8())}, acentuada);
            if (!palavra.isEmpty())
                break;
        }
        QVERIFY(!palavra.isEmpty());
        // The word must not appear literally in the stored RTF; this is the case the check depends
        // on.
        QVERIFY(!rtf.contains(palavra));
        // Finds the deal by exact match on the stored text, doubling single quotes for the SQL
        // literal.
        const QString negocio =
            coluna("SELECT ID_NEGOCIO AS V FROM HISTORICOS_NEGOCIOS WHERE TEXTO = '" + QString(rtf).replace("'", "''")
                   + "' ORDER BY ID_HISTORICO").value(0);
        const QStringList achados = novaTextoNegocios(palavra);
        // Lines from `linhas` begin with the deal ID, so `startsWith` locates that deal in the
        // result.
        QVERIFY(std::any_of(achados.cbegin(), achados.cend(), [&](const QString& l) { return l.startsWith(negocio); }));
        QVERIFY(conjunto(achados).contains(conjunto(origemTextoNegocios(palavra, palavra))));
    }

    // Checks the other deal browser modes against their original commands. Dates used are the end
    // of this month, a year before its start, and two months ahead.
    void negociosDemaisFormas()
    {
        const QDate hoje = TRelogio::hoje();
        const QDate inicio(hoje.year(), hoje.month(), 1);
        const QDate fim = inicio.addMonths(1).addDays(-1);
        const QString cabeca = kNegociosOrigem + kNegociosJuncoes;
        // "All deals" uses no contact joins and no name in its order. More than 100 rows ensures
        // the comparison is not trivially small.
        const QStringList todos = origemNegocios(
            kNegociosOrigem + " where " + kNegocioVisivel + " order by data_iniciar, data_terminar, valor_negocio",
            [](TConsulta&) {});
        QVERIFY(todos.size() > 100);
        QCOMPARE(novaNegocios([&](TConsulta& q) { TPesquisaNegocios::prepararTodos(q, idUsuario); }), todos);
        for (const QDate& dia : {fim, inicio.addYears(-1), hoje.addMonths(2)}) {
            QCOMPARE(novaNegocios([&](TConsulta& q) { TPesquisaNegocios::prepararTerminarAte(q, idUsuario, dia); }),
                     origemNegocios(cabeca + " WHERE (n.data_terminar <= :data_terminar ) and " + kNegocioVisivel
                                        + kNegociosOrdem,
                                    [&](TConsulta& q) { q.setData("data_terminar", dia); }));
            QCOMPARE(
                novaNegocios([&](TConsulta& q) { TPesquisaNegocios::prepararIniciarAPartirDe(q, idUsuario, dia); }),
                origemNegocios(cabeca + " WHERE (n.data_iniciar >= :data_iniciar) and " + kNegocioVisivel
                                   + kNegociosOrdem,
                               [&](TConsulta& q) { q.setData("data_iniciar", dia); }));
        }
        for (const auto& [de, ate] : {std::pair{inicio, fim}, std::pair{inicio.addYears(-2), fim}})
            QCOMPARE(novaNegocios([&](TConsulta& q) { TPesquisaNegocios::prepararEntreDatas(q, idUsuario, de, ate); }),
                     origemNegocios(cabeca + " WHERE (n.data_iniciar >= :data_iniciar and n.data_terminar <= "
                                             ":data_terminar ) and " + kNegocioVisivel + kNegociosOrdem,
                                    [&](TConsulta& q) {
                                        q.setData("data_iniciar", de);
                                        q.setData("data_terminar", ate);
                                    }));
        using D = TDinheiro;
        // Two value ranges built from `deCentesimosDeMilesimo`, the second starting at a default
        // TDinheiro. The original orders these by value descending.
        for (const auto& [de, ate] : {std::pair{D::deCentesimosDeMilesimo(1000LL * 10000), D::deCentesimosDeMilesimo(5000LL * 10000)},
                                      std::pair{D(), D::deCentesimosDeMilesimo(2000000LL * 10000)}})
            QCOMPARE(novaNegocios([&](TConsulta& q) { TPesquisaNegocios::prepararEntreValores(q, idUsuario, de, ate); }),
                     origemNegocios(cabeca + " WHERE (n.valor_negocio between :valor1 and :valor2 ) and "
                                        + kNegocioVisivel + " order by n.valor_negocio desc, data_iniciar, "
                                                            "data_terminar, p.nome",
                                    [&](TConsulta& q) {
                                        q.setDinheiro("valor1", de);
                                        q.setDinheiro("valor2", ate);
                                    }));
        for (const auto& [etapa, resultado] : {std::pair{2, 0}, std::pair{5, 1}, std::pair{4, 3}, std::pair{5, 3}}) {
            // Each filter is added only when its value differs from the "all" constant, matching
            // how the original built its tail.
            QString cauda = " WHERE " + kNegocioVisivel + ' ';
            if (etapa != TPesquisaNegocios::kTodasEtapas)
                cauda += " AND n.etapas = :etapas";
            if (resultado != TPesquisaNegocios::kTodosResultados)
                cauda += " AND n.resultado = :resultado";
            QCOMPARE(novaNegocios([&](TConsulta& q) {
                         TPesquisaNegocios::prepararEtapaResultado(q, idUsuario, etapa, resultado);
                     }),
                     origemNegocios(cabeca + cauda + kNegociosOrdem, [&](TConsulta& q) {
                         q.setTextoInteiro("etapas", QString::number(etapa));
                         q.setTextoInteiro("resultado", QString::number(resultado));
                     }));
        }
    }

    // Checks the other task browser modes. These cover all tasks, a single deal, two date ranges
    // (one reaching 500 years ahead), a value range, and combinations of stage, result and status.
    void tarefasDemaisFormas()
    {
        const QDate hoje = TRelogio::hoje();
        const QStringList todas = origemTarefas("order by t.data_hora_efetiva", [](TConsulta&) {});
        QVERIFY(todas.size() > 100);
        QCOMPARE(novaTarefas([&](TConsulta& q) { TPesquisaTarefas::prepararTodos(q, idUsuario); }), todas);
        for (const QString& negocio : coluna("SELECT FIRST 3 ID_NEGOCIO AS V FROM TAREFAS ORDER BY ID_TAREFA"))
            QCOMPARE(novaTarefas([&](TConsulta& q) { TPesquisaTarefas::prepararSomenteNegocio(q, idUsuario, negocio); }),
                     origemTarefas("and n.id_negocio = :id_negocio and n.id_negocio = t.id_negocio order by "
                                   "t.data_hora_efetiva",
                                   [&](TConsulta& q) { q.setId("id_negocio", negocio); }));
        for (const auto& [de, ate] : {std::pair{hoje.addDays(-30), hoje}, std::pair{hoje, hoje.addYears(500)}})
            QCOMPARE(novaTarefas([&](TConsulta& q) { TPesquisaTarefas::prepararEntreDatas(q, idUsuario, de, ate); }),
                     origemTarefas("and (t.data_hora_efetiva between :data_iniciar and  :data_terminar) order by "
                                   "t.data_hora_efetiva",
                                   [&](TConsulta& q) {
                                       // The range runs from midnight of the first day to
                                       // 23:59:59.999 of the last, so tasks on the end day are
                                       // included.
                                       q.setDataHora("data_iniciar", QDateTime(de, QTime(0, 0)));
                                       q.setDataHora("data_terminar", QDateTime(ate, QTime(23, 59, 59, 999)));
                                   }));
        const TDinheiro de = TDinheiro::deCentesimosDeMilesimo(1000LL * 10000);
        const TDinheiro ate = TDinheiro::deCentesimosDeMilesimo(5000LL * 10000);
        QCOMPARE(novaTarefas([&](TConsulta& q) { TPesquisaTarefas::prepararEntreValores(q, idUsuario, de, ate); }),
                 origemTarefas("and (n.valor_negocio between :valor1 and :valor2 ) order by t.data_hora_efetiva, "
                               "n.valor_negocio",
                               [&](TConsulta& q) {
                                   q.setDinheiro("valor1", de);
                                   q.setDinheiro("valor2", ate);
                               }));
        using T = TPesquisaTarefas;
        for (const auto& [etapa, resultado, status] :
             {std::tuple{2, 0, 2}, std::tuple{5, 3, 2}, std::tuple{5, 3, 3}, std::tuple{1, 3, 3}}) {
            QString cauda;
            if (etapa != T::kTodasEtapas)
                cauda += " AND n.etapas = :etapas";
            if (resultado != T::kTodosResultados)
                cauda += " AND n.resultado = :resultado";
            if (status != T::kTodosStatus)
                cauda += " AND t.status = :status";
            QCOMPARE(novaTarefas([&](TConsulta& q) { T::prepararVariosCampos(q, idUsuario, etapa, resultado, status); }),
                     origemTarefas(cauda + " order by data_iniciar, data_terminar, valor_negocio, p.nome, "
                                           "t.data_hora_efetiva",
                                   [&](TConsulta& q) {
                                       q.setTextoInteiro("etapas", QString::number(etapa));
                                       q.setTextoInteiro("resultado", QString::number(resultado));
                                       q.setTextoInteiro("status", QString::number(status));
                                   }));
        }
    }
};

// Runs without a GUI application; the test only needs Qt's core event loop.
QTEST_GUILESS_MAIN(TstPesquisaEquivalente)
#include "tst_pesquisa_equivalente.moc"
