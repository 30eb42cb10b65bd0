#include "ArquivosGrandes.h"
#include "DonosDeTeste.h"
#include "TBaseTeste.h"
#include "db/TAndamento.h"
#include "db/TConteudoArquivo.h"
#include "db/TTransacao.h"
#include "model/TArquivosLigados.h"
#include "model/THistoricoPessoa.h"
#include "util/EGravacaoArquivo.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace ArquivosGrandes;

namespace {
QSqlDatabase conexao(TBaseTeste& base)
{
    return QSqlDatabase::database(base.dataModule().nomeConexao(), false);
}
}

// Conteúdo de anexos em pedaços entre o disco e a base de verdade (embarcada e servidor):
// idêntico na volta, sem o arquivo inteiro na memória, nada solto quando cancelado ou
// quando a gravação do dono não termina.
class TstConteudoArquivo : public QObject {
    Q_OBJECT

    std::unique_ptr<TBaseTeste> base;
    std::unique_ptr<QTemporaryDir> disco;

    // Anexo completo: conteúdo adiantado e a gravação do dono, que o completa e liga ao contato P1.
    QString anexarAoContato(const QString& caminho)
    {
        TAndamento andamento;
        const QString id = TTipoBase::novoIdentificador();
        if (!TArquivo::adiantarConteudo(conexao(*base), id, caminho, andamento))
            return QString();
        TArquivoPessoa ligacao("P1");
        ligacao.Arquivo()->setNome(caminho);
        ligacao.Arquivo()->setTitulo("Grande");
        ligacao.Arquivo()->adiantou(id);
        TTransacao transacao;
        ligacao.Arquivo()->SQL_Insert();
        ligacao.SQL_Insert();
        transacao.confirmar();
        ligacao.Arquivo()->confirmarAdiantamento();
        return ligacao.Arquivo()->Identificador();
    }

private slots:
    void init()
    {
        disco = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        base.reset();
        disco.reset();
    }

    // 100 MB aleatórios vão e voltam idênticos, e o pico de memória do processo não
    // chega perto do tamanho do arquivo nem na gravação nem na exportação.
    void cemMegabytesIdaEVolta_data()
    {
        QTest::addColumn<bool>("noServidor");
        // O servidor primeiro: depois do motor embarcado carregado no processo, o cliente
        // não abre mais uma base pelo servidor.
        QTest::newRow("servidor") << true;
        QTest::newRow("embarcada") << false;
    }
    void cemMegabytesIdaEVolta()
    {
        QFETCH(bool, noServidor);
        base = std::make_unique<TBaseTeste>(noServidor);
        criarDonosDeTeste(*base);
        const QString original = disco->filePath("grande.bin");
        QVERIFY(gerar(original, 100 * kMB, 7));
        QVERIFY(zerarPico());
        const qint64 antes = pico();

        QElapsedTimer relogio;
        relogio.start();
        const QString id = anexarAoContato(original);
        const qint64 gravacao = relogio.restart();
        QVERIFY(!id.isEmpty());
        QCOMPARE(base->contar("ARQUIVOS_PENDENTES"), 0);
        QCOMPARE(base->contar("ARQUIVOS WHERE OCTET_LENGTH(ARQUIVO) = 104857600 AND TITULO = 'Grande'"), 1);

        const QString destino = disco->filePath("exportado.bin");
        TAndamento andamento;
        QVERIFY(TArquivo::exportarConteudo(conexao(*base), id, destino, andamento));
        const qint64 exportacao = relogio.elapsed();
        QCOMPARE(andamento.feito.load(), 100 * kMB);
        QCOMPARE(andamento.total.load(), 100 * kMB);
        QVERIFY(iguais(original, destino));
        const qint64 crescimento = pico() - antes;
        qInfo("100 MB: gravação %lld ms, exportação %lld ms, pico de memória +%lld MB", gravacao, exportacao,
              crescimento / kMB);
        QVERIFY2(crescimento < 60 * kMB + kQuarentenaSanitizador,
                 qPrintable(QString::number(crescimento / kMB) + " MB"));
    }

    // Nenhuma lista lê o conteúdo: abrir as listas de um contato, de um negócio e de um
    // histórico com um anexo de 60 MB não mexe no pico de memória; ler o conteúdo
    // (SQL_PegaArquivo) mexe, o que mostra que a medida pega quem carrega.
    void listasNaoCarregamConteudo()
    {
        base = std::make_unique<TBaseTeste>();
        criarDonosDeTeste(*base);
        const QString original = disco->filePath("grande.bin");
        QVERIFY(gerar(original, 60 * kMB, 11));
        const QString id = anexarAoContato(original);
        base->executar("INSERT INTO ARQUIVOS_NEGOCIOS(ID_ARQUIVO, ID_NEGOCIO) VALUES('" + id + "', 'N1')");
        base->executar("INSERT INTO HISTORICOS(ID_HISTORICO, ID_PESSOA, DATA) VALUES('H1', 'P1', '2026-12-01')");
        base->executar("INSERT INTO ARQUIVOS_HISTORICOS(ID_ARQUIVO, ID_HISTORICO) VALUES('" + id + "', 'H1')");

        QVERIFY(zerarPico());
        const qint64 antes = pico();
        TListaArquivosPessoa doContato("P1");
        QCOMPARE(doContato.strings().count(), 1);
        TListaArquivosNegocio doNegocio("N1");
        QCOMPARE(doNegocio.strings().count(), 1);
        TListaHistoricosPessoa historicos("P1");
        QCOMPARE(historicos.strings().count(), 1);
        THistoricoPessoa entrada;
        entrada.setIdentificador("H1");
        entrada.SQL_PegaDados();
        QCOMPARE(entrada.quantidadeArquivos(), 1);
        QCOMPARE(entrada.arquivo(0)->Arquivo().size(), 0);
        QVERIFY2(pico() - antes < 20 * kMB, qPrintable(QString::number((pico() - antes) / kMB) + " MB"));

        doContato.get(0)->Arquivo()->SQL_PegaArquivo();
        QCOMPARE(doContato.get(0)->Arquivo()->Arquivo().size(), 60 * kMB);
        QVERIFY(pico() - antes >= 60 * kMB);
    }

    // Cancelado, nada fica: nem linha na base, nem arquivo com o nome escolhido; o que
    // já estava lá continua intacto.
    void cancelarNaoDeixaNada()
    {
        base = std::make_unique<TBaseTeste>();
        criarDonosDeTeste(*base);
        const QString original = disco->filePath("a.bin");
        QVERIFY(gerar(original, 3 * kMB, 1));
        TAndamento cancelado;
        cancelado.cancelado = true;
        QVERIFY(!TArquivo::adiantarConteudo(conexao(*base), "X1", original, cancelado));
        QCOMPARE(base->contar("ARQUIVOS"), 0);
        QCOMPARE(base->contar("ARQUIVOS_PENDENTES"), 0);

        const QString id = anexarAoContato(original);
        const QString novo = disco->filePath("novo.bin");
        QVERIFY(!TArquivo::exportarConteudo(conexao(*base), id, novo, cancelado));
        QVERIFY(!QFile::exists(novo));
        const QString existente = disco->filePath("existente.txt");
        QVERIFY(gerar(existente, 10, 2));
        QVERIFY(!TArquivo::exportarConteudo(conexao(*base), id, existente, cancelado));
        QCOMPARE(QFileInfo(existente).size(), 10);
        QCOMPARE(QDir(disco->path()).entryList(QDir::Files).size(), 2);
    }

    // Falha ao gravar a exportação: diz por quê, e não sobra arquivo pela metade.
    void falhaNaExportacaoDizPorque()
    {
        base = std::make_unique<TBaseTeste>();
        criarDonosDeTeste(*base);
        const QString original = disco->filePath("a.bin");
        QVERIFY(gerar(original, kMB, 3));
        const QString id = anexarAoContato(original);
        const QString destino = disco->filePath("nao/existe/a.bin");
        TAndamento andamento;
        try {
            TArquivo::exportarConteudo(conexao(*base), id, destino, andamento);
            QFAIL("gravou numa pasta que não existe");
        } catch (const EGravacaoArquivo& erro) {
            QVERIFY2(QString::fromStdString(erro.what()).startsWith("Não foi possível gravar o arquivo " + destino + ": "),
                     erro.what());
        }
        QVERIFY(!QFile::exists(destino));
    }

    // Os pendentes que sobram: os da gravação que não terminou saem (descartarPendentes),
    // os completados ficam; no início, só os de mais de um dia (outra estação pode estar
    // gravando os de agora).
    void pendentesQueSobram()
    {
        base = std::make_unique<TBaseTeste>();
        criarDonosDeTeste(*base);
        const QString original = disco->filePath("a.bin");
        QVERIFY(gerar(original, 100 * 1024, 4));
        const QString completo = anexarAoContato(original);
        TAndamento andamento;
        for (const char* id : {"VELHO", "NOVO", "SOLTO"})
            QVERIFY(TArquivo::adiantarConteudo(conexao(*base), id, original, andamento));
        QCOMPARE(base->contar("ARQUIVOS_PENDENTES"), 3);

        TConteudoArquivo::descartarPendentes({completo, "SOLTO"});
        QCOMPARE(base->contar("ARQUIVOS WHERE ID_ARQUIVO IN ('" + completo + "', 'VELHO', 'NOVO')"), 3);
        QCOMPARE(base->contar("ARQUIVOS WHERE ID_ARQUIVO = 'SOLTO'"), 0);

        base->executar("UPDATE ARQUIVOS_PENDENTES SET DESDE = DATEADD(-25 HOUR TO CURRENT_TIMESTAMP) "
                       "WHERE ID_ARQUIVO = 'VELHO'");
        QVERIFY(TConteudoArquivo::apagarAbandonados(conexao(*base)));
        QCOMPARE(base->contar("ARQUIVOS WHERE ID_ARQUIVO = 'VELHO'"), 0);
        QCOMPARE(base->contar("ARQUIVOS WHERE ID_ARQUIVO IN ('" + completo + "', 'NOVO')"), 2);
        QCOMPARE(base->contar("ARQUIVOS_PENDENTES"), 1);
    }
};

QTEST_GUILESS_MAIN(TstConteudoArquivo)
#include "tst_conteudo_arquivo.moc"
