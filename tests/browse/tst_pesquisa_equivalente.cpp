// Os comandos do navegador de contatos, reescritos para usar índices, listam os mesmos
// contatos na mesma ordem que os comandos de origem, numa base gerada pequena (onde o
// limite de 2000 linhas da junção não corta nada), para uma tabela de pesquisas. Onde o
// comando de origem falha (acentos, máscara, RTF) o novo acha ao menos o que ele achava.
#include "TBaseTeste.h"
#include "browse/TPesquisaContatos.h"
#include "util/TConversorRtf.h"
#include "util/TRelogio.h"
#include "util/TTextoPesquisa.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

const QString kCabecaOrigem = QStringLiteral(
    "Select  first 2000  g.nome as nome_grupo, p.id_pessoa, p.nome, p.data_nascimento_fundacao as data, t.numero, "
    "hpmt.nome as nome_tm, t.whatsapp, tt.nome as tipo_nome, hpm.observacao as obs_url, hpm.url, hpm.observacao, "
    "s.cor, o.nome as operadora_nome from pessoas p left join telefones t on p.id_Pessoa = t.id_Pessoa left join "
    "tipos_telefone tt on t.id_tipo_Telefone = tt.id_Tipo_Telefone left join operadoras o on t.id_Operadora = "
    "o.id_Operadora left join hp_midias_sociais hpm on p.id_Pessoa = hpm.id_Pessoa left join hp_tipos_midia_social "
    "hpmt on hpmt.id_tipo_midia_social = hpm.id_tipo_midia_social left join status s on p.id_Status = s.id_Status "
    "left join documentos doc on p.id_pessoa = doc.id_pessoa left join grupos g on p.id_grupo = g.id_grupo");
const QString kVisivel = QStringLiteral("(p.id_Usuario = :idUsuario or p.Visibilidade <> :VisibilidadePrivada)");

struct Lista {
    QStringList nomes;  // na ordem, um por contato
    QSet<QString> ids;
    int linhas = 0;
};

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

QString palavraMaisComum(const QStringList& textos, const QRegularExpression& forma)
{
    QHash<QString, int> contagem;
    for (const QString& t : textos)
        for (const QString& palavra : t.split(QRegularExpression("[^\\w]+", QRegularExpression::UseUnicodePropertiesOption),
                                                 Qt::SkipEmptyParts))
            if (forma.match(palavra).hasMatch())
                ++contagem[palavra];
    QString melhor;
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it)
        if (it.value() > contagem.value(melhor) || (it.value() == contagem.value(melhor) && it.key() < melhor))
            melhor = it.key();
    return melhor;
}

} // namespace

class TstPesquisaEquivalente : public QObject {
    Q_OBJECT
    QTemporaryDir pasta;
    std::unique_ptr<TDataModuleGeral> dm;
    QString idUsuario;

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

    Lista nova(const std::function<void(TConsulta&)>& preparar)
    {
        preparar(dm->qryConsulta);
        return ler(dm->qryConsulta);
    }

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

    static void iguais(const Lista& antes, const Lista& depois)
    {
        QCOMPARE(depois.nomes, antes.nomes);
        QCOMPARE(depois.ids, antes.ids);
    }

private slots:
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
        const QStringList nomes = coluna("SELECT NOME AS V FROM PESSOAS");
        QTest::newRow("sobrenome comum")
            << palavraMaisComum(nomes, QRegularExpression("^[A-Z][a-z]{3,}$"));
        const QString telefone = coluna("SELECT FIRST 1 NUMERO AS V FROM TELEFONES ORDER BY ID_TELEFONE").value(0);
        QTest::newRow("trecho do telefone") << telefone.mid(3, 5);
        QTest::newRow("documento sem máscara")
            << coluna("SELECT FIRST 1 d.VALOR AS V FROM DOCUMENTOS d JOIN TIPO_DOCUMENTOS t ON "
                      "t.ID_TIPO_DOCUMENTO = d.ID_TIPO_DOCUMENTO WHERE t.NOME = 'CPF' ORDER BY d.ID_DOCUMENTO")
                   .value(0);
        const QString email = coluna("SELECT FIRST 1 URL AS V FROM HP_MIDIAS_SOCIAIS WHERE URL CONTAINING '@' "
                                     "ORDER BY ID_HP_MIDIAS_SOCIAIS").value(0);
        QTest::newRow("trecho do e-mail") << email.section('@', 1);
        QStringList historicos;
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
        if (QByteArray(QTest::currentDataTag()) != "nada")
            QVERIFY2(!antes.nomes.isEmpty(), qPrintable(texto));
        iguais(antes, novaTexto(texto));
    }

    // Onde o comando de origem não acha, o novo acha o mesmo e mais.
    void textoCorrigido()
    {
        const QStringList nomes = coluna("SELECT NOME AS V FROM PESSOAS");
        const QString acentuado = palavraMaisComum(nomes, QRegularExpression("[^\\x00-\\x7f]"));
        const QString semAcento = TTextoPesquisa::normalizar(acentuado);
        QVERIFY(semAcento != acentuado.toLower());
        const Lista antes = origemTexto(acentuado);
        QVERIFY(!antes.ids.isEmpty());
        const Lista depois = novaTexto(semAcento);
        QVERIFY(depois.ids.contains(antes.ids));
        QCOMPARE(novaTexto(acentuado).ids, depois.ids);

        const QString cpf = coluna("SELECT FIRST 1 d.VALOR AS V FROM DOCUMENTOS d JOIN TIPO_DOCUMENTOS t ON "
                                   "t.ID_TIPO_DOCUMENTO = d.ID_TIPO_DOCUMENTO WHERE t.NOME = 'CPF' ORDER BY "
                                   "d.ID_DOCUMENTO").value(0);
        const QString comMascara = cpf.left(3) + '.' + cpf.mid(3, 3) + '.' + cpf.mid(6, 3) + '-' + cpf.mid(9);
        QVERIFY(origemTexto(comMascara).ids.isEmpty());
        iguais(origemTexto(cpf), novaTexto(comMascara));
    }

    void demaisFormas()
    {
        const QDate hoje = TRelogio::hoje();
        const QDate inicio(hoje.year(), hoje.month(), 1);
        const QDate fim = inicio.addMonths(1).addDays(-1);
        const QString cauda = " order by p.nome ";
        iguais(origem(" where " + kVisivel + cauda, [](TConsulta&) {}),
               nova([&](TConsulta& q) { TPesquisaContatos::prepararTodos(q, idUsuario); }));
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
};

QTEST_GUILESS_MAIN(TstPesquisaEquivalente)
#include "tst_pesquisa_equivalente.moc"
