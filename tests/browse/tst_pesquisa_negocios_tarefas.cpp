// Pesquisa por texto dos navegadores de negócios e de tarefas pelo índice: sem
// maiúsculas e acentos, históricos e textos de tarefa pelo texto que o usuário vê (não
// pelo RTF guardado), e o índice certo quando outra estação grava ou exclui.
#include "CenarioTarefas.h"
#include "browse/TPesquisaNegocios.h"
#include "browse/TPesquisaTarefas.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <memory>

namespace {

using Preparar = void (*)(TConsulta&, const QString&, const QString&);

// Os identificadores da coluna, na ordem da listagem.
QStringList listar(TConsulta& q, Preparar preparar, const QString& texto, const char* coluna)
{
    preparar(q, CenarioContatos::kUsuario, texto);
    QStringList ids;
    for (q.abrir(); !q.eof(); q.proximo())
        ids << q.campoTexto(coluna);
    q.fechar();
    return ids;
}

} // namespace

class TstPesquisaNegociosTarefas : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;
    QString conceicao, locacao, venda, reuniao, ligar;

    QStringList negocios(const QString& texto)
    {
        return listar(base->dataModule().qryConsulta, &TPesquisaNegocios::prepararTexto, texto, "ID_NEGOCIO");
    }
    QStringList tarefas(const QString& texto)
    {
        return listar(base->dataModule().qryConsulta, &TPesquisaTarefas::prepararTexto, texto, "ID_TAREFA");
    }

    // Um comando numa conexão à parte, como de outra estação.
    void naOutraEstacao(const QStringList& comandos)
    {
        {
            QSqlDatabase outra = QSqlDatabase::addDatabase("QIBASE", "outraEstacao");
            outra.setDatabaseName(base->arquivoBase());
            outra.setUserName("SYSDBA");
            outra.setPassword(TDataModuleGeral::kSenhaAdministrador);
            outra.setConnectOptions("ISC_DPB_LC_CTYPE=UTF8");
            QVERIFY(outra.open());
            QSqlQuery q(outra);
            for (const QString& comando : comandos)
                QVERIFY2(q.exec(comando), qPrintable(comando));
            outra.close();
        }
        QSqlDatabase::removeDatabase("outraEstacao");
    }

private slots:
    void init()
    {
        base = std::make_unique<TBaseTeste>();
        CenarioContatos contatos(*base);
        conceicao = contatos.contato("Beatriz Conceição");
        const QString joao = contatos.contato("João Müller");
        CenarioNegocios cenario(*base);
        using N = CenarioNegocios::Negocio;
        locacao = cenario.negocio(conceicao, N{"Locação de sala", "250"});
        venda = cenario.negocio(joao, N{"Venda de software", "1234.56", {2025, 3, 11}});
        // O histórico como o editor de texto rico grava: "ação" escrito com escapes.
        cenario.historico(venda, QString::fromLatin1(CenarioTarefas::rtfNegrito("Negociação concluída")));
        reuniao = CenarioTarefas::tarefa(locacao, {{2025, 3, 12}, {9, 0}}, "Reunião com o SÍNDICO", "0");
        ligar = CenarioTarefas::tarefa(venda, {{2025, 3, 13}, {9, 0}}, "Ligar amanhã", "0");
    }
    void cleanup() { base.reset(); }

    // Os registros esperados pelo nome que o cenário lhes dá (os identificadores só
    // existem depois do init de cada linha).
    void semMaiusculasNemAcentos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("negocios");
        QTest::addColumn<QStringList>("tarefas");
        QTest::newRow("nome do contato sem acento") << "conceicao" << QStringList{"locacao"}
                                                    << QStringList{"reuniao"};
        QTest::newRow("nome do contato em maiúsculas") << "JOÃO" << QStringList{"venda"} << QStringList{"ligar"};
        QTest::newRow("título sem acento") << "locacao de" << QStringList{"locacao"} << QStringList{"reuniao"};
        QTest::newRow("histórico em RTF, com acento") << "negociação" << QStringList{"venda"} << QStringList{};
        QTest::newRow("histórico em RTF, sem acento") << "NEGOCIACAO CONCLUIDA" << QStringList{"venda"}
                                                      << QStringList{};
        QTest::newRow("texto da tarefa em RTF") << "reuniao com o sindico" << QStringList{}
                                                << QStringList{"reuniao"};
        QTest::newRow("meio de palavra") << "manh" << QStringList{} << QStringList{"ligar"};
        QTest::newRow("valor à brasileira") << "1.234,56" << QStringList{"venda"} << QStringList{};
        QTest::newRow("valor como o banco escreve") << "1234.56" << QStringList{"venda"} << QStringList{"ligar"};
        QTest::newRow("número curto acha no meio") << "23" << QStringList{"venda"} << QStringList{"ligar"};
        QTest::newRow("nada") << "xyzzy" << QStringList{} << QStringList{};
    }
    void semMaiusculasNemAcentos()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, negocios);
        QFETCH(QStringList, tarefas);
        const QHash<QString, QString> ids{
            {"locacao", locacao}, {"venda", venda}, {"reuniao", reuniao}, {"ligar", ligar}};
        for (QString& nome : negocios)
            nome = ids.value(nome);
        for (QString& nome : tarefas)
            nome = ids.value(nome);
        QCOMPARE(this->negocios(texto), negocios);
        QCOMPARE(this->tarefas(texto), tarefas);
    }

    // Outra estação muda um título e o texto de uma tarefa, exclui um histórico, uma
    // tarefa e um negócio: a pesquisa seguinte acha o novo, não o antigo, e o índice dos
    // excluídos sai com eles.
    void outraEstacaoGravaEExclui()
    {
        QCOMPARE(negocios("sala"), QStringList{locacao});
        naOutraEstacao({"UPDATE NEGOCIOS SET TITULO = 'Aluguel de galpão' WHERE ID_NEGOCIO = '" + locacao + "'",
                        "UPDATE TAREFAS SET TEXTO = 'Visitar o galpão' WHERE ID_TAREFA = '" + reuniao + "'",
                        "DELETE FROM HISTORICOS_NEGOCIOS WHERE ID_NEGOCIO = '" + venda + "'"});
        QCOMPARE(negocios("sala"), QStringList{});
        QCOMPARE(negocios("galpao"), QStringList{locacao});
        QCOMPARE(tarefas("galpao"), QStringList{reuniao});
        QCOMPARE(tarefas("sindico"), QStringList{});
        QCOMPARE(negocios("negociacao"), QStringList{});

        naOutraEstacao({"DELETE FROM TAREFAS WHERE ID_TAREFA = '" + reuniao + "'",
                        "DELETE FROM NEGOCIOS WHERE ID_NEGOCIO = '" + venda + "'"});
        QCOMPARE(tarefas("galpao"), QStringList{});
        QCOMPARE(negocios("software"), QStringList{});
        QCOMPARE(tarefas("amanha"), QStringList{});
        for (const QString& tabela : {"PESQUISA_NEGOCIOS", "PALAVRAS_NEGOCIOS"})
            QCOMPARE(base->contar(QString(tabela) + " WHERE ID_NEGOCIO = '" + venda + "'"), 0);
        for (const QString& tabela : {"PESQUISA_TAREFAS", "PALAVRAS_TAREFAS"})
            QCOMPARE(base->contar(QString(tabela) + " WHERE ID_TAREFA IN ('" + reuniao + "', '" + ligar + "')"), 0);
        QCOMPARE(base->contar("PESQUISA_NEGOCIOS_PENDENTES"), 0);
        QCOMPARE(base->contar("PESQUISA_TAREFAS_PENDENTES"), 0);
    }

    // Só o texto marca a tarefa para o índice: o aviso gravado a cada disparo não.
    void avisoNaoRefazATarefa()
    {
        tarefas("ligar");
        base->executar("UPDATE TAREFAS SET AVISADO = '1' WHERE ID_TAREFA = '" + ligar + "'");
        QCOMPARE(base->contar("PESQUISA_TAREFAS_PENDENTES"), 0);
        base->executar("UPDATE NEGOCIOS SET ETAPAS = '2' WHERE ID_NEGOCIO = '" + venda + "'");
        QCOMPARE(base->contar("PESQUISA_NEGOCIOS_PENDENTES"), 0);
    }
};

QTEST_MAIN(TstPesquisaNegociosTarefas)
#include "tst_pesquisa_negocios_tarefas.moc"
