// Levar a base embarcada para o servidor Firebird de teste (o do scripts/test.sh) e
// copiar e restaurar a base de um servidor: a estação termina abrindo a base do
// servidor com as mesmas linhas, e a base em uso nunca é substituída.
#include "BaseGerada.h"
#include "ConferenciaTabelas.h"
#include "TBaseTeste.h"
#include "db/copia/TArquivoCopia.h"
#include "db/copia/TMudancaParaServidor.h"
#include "db/copia/TRestauracao.h"
#include "util/TUtils.h"

#include <QCryptographicHash>
#include <QtTest>
#include <memory>

namespace {
// Progress callback passed to levar, gravar and restaurarConferida; it ignores the count it
// receives and returns true on every call.
bool semparar(qint64) { return true; }

// Returns the SHA-1 of the whole file, so the embedded database can be shown to be byte-for-byte
// unchanged after the move; a file that cannot be opened gives an empty QByteArray.
QByteArray resumoDoArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha1);
    // addData on the QFile reads the device to its end in chunks, so a large database file is
    // hashed without being loaded whole into memory.
    h.addData(&f);
    return h.result();
}
}

class TstCopiaServidor : public QObject {
    Q_OBJECT
    QTemporaryDir fPrograma;
    // Holds the backup files made on this machine, apart from the server folder, so
    // cleanupTestCase never has to remove them.
    QTemporaryDir fSaidas;
    QString fPorta;
    QString fPastaServidor;
    // Every path handed out by noServidor, in creation order: last() is the most recent database,
    // and cleanupTestCase removes each of them.
    QStringList fCriadasNoServidor;

    // Builds a file path in the server folder with the process id appended and records it for
    // cleanup. For example, "levada" with pid 4321 gives <pasta>/levada_4321.fdb.
    QString noServidor(const QString& nome)
    {
        const QString caminho = fPastaServidor + '/' + nome + '_' + QString::number(QCoreApplication::applicationPid())
            + ".fdb";
        fCriadasNoServidor << caminho;
        return caminho;
    }
    TMudancaParaServidor::TDestino destino(const QString& banco) const
    {
        return {"127.0.0.1", fPorta, banco, "masterkey"};
    }

private slots:
    // User folders are isolated before anything else runs; without both environment variables the
    // whole class fails at once instead of each test timing out against a missing server.
    void initTestCase()
    {
        isolarPastasDoUsuario();
        fPorta = qEnvironmentVariable("TRAMELO_TESTE_FB_PORTA");
        fPastaServidor = qEnvironmentVariable("TRAMELO_TESTE_FB_PASTA");
        QVERIFY2(!fPorta.isEmpty() && !fPastaServidor.isEmpty(),
                 "servidor Firebird de teste não iniciado: rode pelo scripts/test.sh");
        QVERIFY(gerarBase(fPrograma.path(), 120));
    }
    void cleanupTestCase()
    {
        for (const QString& base : fCriadasNoServidor)
            QFile::remove(base);
    }

    void levarParaOServidorAbreAMesmaBaseNoProximoInicio()
    {
        const QString pasta = fPrograma.path() + '/';
        const QString embarcada = pasta + "DataBase/DB.FDB";
        QMap<QString, TResumoTabela> antes;
        TLocalServico localEmbarcado;
        {
            // The inner block destroys this module before the next start opens the same folder, so
            // the embedded file is closed when it is hashed and when it is reopened.
            TDataModuleGeral dm(pasta);
            QString erro;
            QVERIFY2(dm.DataModuleCreate(&erro), qPrintable(erro));
            QVERIFY(dm.embarcado());
            // Row summaries taken from the embedded file before the move are the reference for
            // every later comparison, on the server, in the restored copy and after the refused
            // restore.
            antes = resumirBase(embarcada);
            localEmbarcado = dm.localServico();
            const auto alvo = destino(noServidor("levada"));
            QVERIFY(TMudancaParaServidor::levar(localEmbarcado, dm.caminhoBase(), alvo, semparar));
            TMudancaParaServidor::gravarConexaoIni(alvo);
        }
        const QByteArray arquivoEmbarcado = resumoDoArquivo(embarcada);

        // O próximo início: o motor continua na pasta, mas o conexao.ini pede o servidor.
        TDataModuleGeral proximo(pasta);
        // embarcado() is already false before DataModuleCreate, so the choice of the server comes
        // only from the ini written by gravarConexaoIni.
        QVERIFY(!proximo.embarcado());
        QString erro;
        QVERIFY2(proximo.DataModuleCreate(&erro), qPrintable(erro));
        // At this point the only path created is "levada", so last() is the database that levar
        // filled.
        QCOMPARE(proximo.caminhoBase(), fCriadasNoServidor.last());
        // Asks the server which database this connection actually opened, instead of trusting the
        // stored path alone.
        proximo.qryConsulta.novoSql("SELECT MON$DATABASE_NAME AS NOME FROM MON$DATABASE");
        proximo.qryConsulta.abrir();
        QCOMPARE(proximo.qryConsulta.campoTexto("NOME"), fCriadasNoServidor.last());
        proximo.qryConsulta.fechar();
        QCOMPARE(resumirBase(proximo.caminhoBase(), "127.0.0.1", fPorta.toInt()), antes);
        // A base embarcada ficou como estava.
        QCOMPARE(resumoDoArquivo(embarcada), arquivoEmbarcado);

        // A cópia da base do servidor (a da linha de comando) fica nesta máquina.
        const QString copia = fSaidas.path() + "/do-servidor.fbk";
        QVERIFY(TArquivoCopia::gravar(proximo.localServico(), proximo.caminhoBase(), copia, false, semparar));
        const QString restaurada = noServidor("restaurada");
        // Restores the backup under a new name, so the chain embedded → server → backup → restore
        // is checked against the original rows.
        QVERIFY(TRestauracao::restaurarConferida(proximo.localServico(), copia, restaurada, semparar));
        QCOMPARE(resumirBase(restaurada, "127.0.0.1", fPorta.toInt()), antes);

        // Restaurar sobre a base em uso é recusado antes de começar, e ela segue inteira.
        try {
            // Restoring over the path in use must throw ECopia before doing anything; QFAIL runs
            // only if the call returns normally.
            TRestauracao::restaurarConferida(proximo.localServico(), copia, proximo.caminhoBase(), semparar);
            QFAIL("restaurou sobre a base em uso");
        } catch (const ECopia& falha) {
            QVERIFY2(falha.mensagem().contains("Já existe uma base"), qPrintable(falha.mensagem()));
        }
        QCOMPARE(resumirBase(proximo.caminhoBase(), "127.0.0.1", fPorta.toInt()), antes);
    }

    // Each row spoils one field and expects the exact message. "sem servidor" uses a single space,
    // so blank text counts as missing; "30a0" and "0" get the same port message; "completo"
    // expects an empty string, meaning the destination is accepted.
    void destinoMalPreenchidoDizOQueFalta_data()
    {
        QTest::addColumn<QString>("servidor");
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QString>("banco");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("sem servidor") << " " << "3050" << "b" << "s" << "Informe o nome ou o endereço do servidor.";
        QTest::newRow("porta com letra") << "h" << "30a0" << "b" << "s"
                                         << "Informe a porta do servidor, um número de 1 a 65535 (o padrão do Firebird é 3050).";
        QTest::newRow("porta zero") << "h" << "0" << "b" << "s"
                                    << "Informe a porta do servidor, um número de 1 a 65535 (o padrão do Firebird é 3050).";
        QTest::newRow("sem base") << "h" << "3050" << "" << "s" << "Informe o caminho ou o apelido da nova base no servidor.";
        QTest::newRow("sem senha") << "h" << "3050" << "b" << "" << "Informe a senha do SYSDBA do servidor.";
        QTest::newRow("completo") << "h" << "3050" << "b" << "s" << "";
    }
    void destinoMalPreenchidoDizOQueFalta()
    {
        QFETCH(QString, servidor);
        QFETCH(QString, porta);
        QFETCH(QString, banco);
        QFETCH(QString, senha);
        QFETCH(QString, mensagem);
        QCOMPARE(TMudancaParaServidor::conferirDestino({servidor, porta, banco, senha}), mensagem);
    }
};

QTEST_GUILESS_MAIN(TstCopiaServidor)
#include "tst_copia_servidor.moc"
