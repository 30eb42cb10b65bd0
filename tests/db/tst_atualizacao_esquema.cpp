/*
 * Checks the schema update against real Firebird bases built in temporary folders.
 * TAtualizacaoEsquema::comandos splits a step's script into statements, and passosDoPrograma lists
 * the numbered steps that bring a base from the first version to versaoDoPrograma. Tests open an
 * old base either through TDataModuleGeral, which runs the update while opening, or through
 * abrirSemAtualizar, a plain connection on which the test calls atualizar itself with extra steps
 * made by passo. Failure shows up as an EEsquema whose message is checked, or as a false
 * DataModuleCreate with erroDeEsquema set.
 */
#include "BasesIsql.h"
#include "TBaseTeste.h"
#include "db/TAtualizacaoEsquema.h"

#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <future>
#include <thread>

namespace {


// Gives the first column of the first row as an int, or -1 when the query fails or returns no row,
// which no count checked here can equal.
int lerInteiro(const QString& conexao, const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(conexao));
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// Conexão direta, sem passar pela atualização do programa.
QSqlDatabase abrirSemAtualizar(const QString& arquivo, const QString& nome)
{
    // Each call registers its own connection name, so the two threads and the final check each
    // hold a separate connection.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nome);
    db.setDatabaseName(arquivo);
    db.setUserName(QStringLiteral("SYSDBA"));
    db.setPassword(kSenha);
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    // The result of open is not checked here; callers test isOpen and read lastError.
    db.open();
    return db;
}

// Uma pasta de programa com o motor e a base da primeira versão, ainda fechada.
struct PastaComBaseAntiga {
    // Removed with its contents when the struct is destroyed.
    QTemporaryDir pasta;
    PastaComBaseAntiga()
    {
        // The engine goes into the folder first, then the old base is created inside it; nothing
        // opens it yet.
        TBaseTeste::montarMotor(pasta.path());
        criarBaseDaPrimeiraVersao(arquivo());
    }
    // Folder path with the trailing slash, the form TDataModuleGeral receives in these tests; the
    // base sits at DataBase/DB.FDB below it.
    QString programa() const { return pasta.path() + '/'; }
    QString arquivo() const { return programa() + "DataBase/DB.FDB"; }
};

TAtualizacaoEsquema::Passo passo(int versao, const QString& sql)
{
    // The name is the version padded to four decimal digits with zeros, so version 7 gives
    // "0007-teste.sql".
    return {versao, QStringLiteral("%1-teste.sql").arg(versao, 4, 10, QChar('0')), sql};
}

} // namespace

class TstAtualizacaoEsquema : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { isolarPastasDoUsuario(); }

    // The splitter must drop "--" comment lines and blank lines, keep line breaks inside a
    // statement, strip the closing semicolon and keep a last statement that has none.
    void comandos_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("comentários e linhas vazias") << "-- nada\n\nCREATE TABLE A (X INTEGER);\n-- fim\n"
                                                     << QStringList{"CREATE TABLE A (X INTEGER)"};
        QTest::newRow("comando em várias linhas") << "CREATE TABLE A (\n  X INTEGER);\nCREATE INDEX I ON A(X);"
                                                  << QStringList{"CREATE TABLE A (\n  X INTEGER)",
                                                                 "CREATE INDEX I ON A(X)"};
        QTest::newRow("último sem ponto e vírgula") << "DROP INDEX I" << QStringList{"DROP INDEX I"};
    }
    void comandos()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, esperados);
        QCOMPARE(TAtualizacaoEsquema::comandos(sql), esperados);
    }

    void passosDoProgramaSaoSeguidos()
    {
        // Steps must start at version 2 and rise by one with no gap or repeat; with steps 2, 3 and
        // 4 the loop ends with esperada at 5, so the program version must be 4. Each step must
        // also split into at least one statement.
        int esperada = 2;
        for (const auto& p : TAtualizacaoEsquema::passosDoPrograma()) {
            QCOMPARE(p.versao, esperada++);
            QVERIFY2(!TAtualizacaoEsquema::comandos(p.sql).isEmpty(), qPrintable(p.nome));
        }
        QCOMPARE(TAtualizacaoEsquema::versaoDoPrograma(), esperada - 1);
    }

    // A base da primeira versão, aberta pelo programa, fica igual a uma criada agora
    // e guarda as suas linhas.
    void basePrimeiraVersaoChegaAAtual()
    {
        PastaComBaseAntiga antiga;
        {
            // The module is destroyed at the end of the block, before the old base's metadata is
            // read below.
            TDataModuleGeral dm(antiga.programa());
            QString erro;
            QVERIFY2(dm.DataModuleCreate(&erro), qPrintable(erro));
            // Opening alone ran every step: the stored version equals the program's and the old
            // rows are still there.
            QCOMPARE(lerInteiro(dm.nomeConexao(), "SELECT VERSAO FROM VERSAO_ESQUEMA"),
                     TAtualizacaoEsquema::versaoDoPrograma());
            QCOMPARE(lerInteiro(dm.nomeConexao(), "SELECT COUNT(*) FROM PESSOAS WHERE NOME = 'João da Conceição'"), 1);
            QCOMPARE(lerInteiro(dm.nomeConexao(), "SELECT COUNT(*) FROM TELEFONES WHERE ID_PESSOA = 'P1'"), 1);
        }
        QTemporaryDir outra;
        const QString nova = outra.path() + "/nova.fdb";
        // The delivered base is copied so it stays untouched; owner read and write are set because
        // a copy keeps the source's permissions.
        QVERIFY(QFile::copy(TBaseTeste::baseEntregue(), nova));
        QFile(nova).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const QString esperado = metadados(nova);
        // Guards against empty metadata, which would let the comparison below pass for two
        // unreadable files.
        QVERIFY(esperado.contains(QStringLiteral("CREATE TABLE PESSOAS")));
        QCOMPARE(metadados(antiga.arquivo()), esperado);
    }

    // Um passo que falha no meio não deixa nada: nem a tabela do primeiro comando,
    // nem a versão nova.
    void passoQueFalhaNaoMudaNada()
    {
        PastaComBaseAntiga antiga;
        TDataModuleGeral dm(antiga.programa());
        QString erro;
        QVERIFY2(dm.DataModuleCreate(&erro), qPrintable(erro));
        const int atual = TAtualizacaoEsquema::versaoDoPrograma();
        QList<TAtualizacaoEsquema::Passo> passos = TAtualizacaoEsquema::passosDoPrograma();
        // One step past the last: the first two statements are valid and the third uses a type
        // that does not exist, so the step fails after it has already changed something.
        passos << passo(atual + 1, "CREATE TABLE NOVA (X INTEGER);\nCREATE INDEX IX_NOVA ON PESSOAS(NOME);\n"
                                   "ALTER TABLE PESSOAS ADD Y TIPO_QUE_NAO_EXISTE;");
        try {
            TAtualizacaoEsquema(QSqlDatabase::database(dm.nomeConexao()), passos).atualizar();
            // Reached only if atualizar did not throw.
            QFAIL("o passo com erro passou");
        } catch (const EEsquema& falha) {
            QVERIFY2(falha.mensagem().contains(QStringLiteral("Nada foi alterado")), qPrintable(falha.mensagem()));
            QVERIFY2(falha.mensagem().contains(QStringLiteral("TIPO_QUE_NAO_EXISTE")), qPrintable(falha.mensagem()));
        }
        // Same version, no table and no index from the failed step, so the whole step was undone;
        // the one person row remains.
        QCOMPARE(lerInteiro(dm.nomeConexao(), "SELECT VERSAO FROM VERSAO_ESQUEMA"), atual);
        QCOMPARE(lerInteiro(dm.nomeConexao(), "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'NOVA'"), 0);
        QCOMPARE(lerInteiro(dm.nomeConexao(), "SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IX_NOVA'"), 0);
        QCOMPARE(lerInteiro(dm.nomeConexao(), "SELECT COUNT(*) FROM PESSOAS"), 1);
    }

    void baseMaisNovaERecusada()
    {
        PastaComBaseAntiga antiga;
        const int maisNova = TAtualizacaoEsquema::versaoDoPrograma() + 1;
        {
            TDataModuleGeral dm(antiga.programa());
            QVERIFY(dm.DataModuleCreate());
            QSqlQuery q(QSqlDatabase::database(dm.nomeConexao()));
            // The first module brings the base up to date, then the version is pushed past the
            // program's; the block closes it.
            QVERIFY(q.exec(QStringLiteral("UPDATE VERSAO_ESQUEMA SET VERSAO = %1").arg(maisNova)));
        }
        TDataModuleGeral dm(antiga.programa());
        QString erro;
        QVERIFY(!dm.DataModuleCreate(&erro));
        QVERIFY(dm.erroDeEsquema());
        QVERIFY2(erro.contains(QStringLiteral("mais nova que a deste programa")), qPrintable(erro));
        // A second attempt on the same folder is refused too.
        TDataModuleGeral deNovo(antiga.programa());
        QVERIFY(!deNovo.DataModuleCreate());
    }

    void arquivoQueNaoEBaseDoTramelo()
    {
        QTemporaryDir pasta;
        TBaseTeste::montarMotor(pasta.path());
        // A valid Firebird base that holds none of the program's tables.
        criarBase(pasta.path() + "/DataBase/DB.FDB", "CREATE TABLE CLIENTES (X INTEGER);\nCOMMIT;\n");
        TDataModuleGeral dm(pasta.path() + '/');
        QString erro;
        QVERIFY(!dm.DataModuleCreate(&erro));
        QVERIFY(dm.erroDeEsquema());
        // The message names the full path of the file.
        QVERIFY2(erro.startsWith("A base de dados " + pasta.path() + "/DataBase/DB.FDB não é uma base do Tramelo"),
                 qPrintable(erro));
    }

    // Duas estações abrindo a mesma base antiga ao mesmo tempo: as duas seguem, e
    // cada passo acontece uma vez.
    void duasEstacoesAoMesmoTempo()
    {
        PastaComBaseAntiga antiga;
        // O motor embarcado desta pasta, sem abrir pelo programa (que já atualizaria).
        qputenv("FIREBIRD", QFile::encodeName(antiga.programa()));
        // Two extra steps past the program's last: one creates NOVA with an index, the next adds
        // column Y to it.
        const int alvo = TAtualizacaoEsquema::versaoDoPrograma() + 2;
        QList<TAtualizacaoEsquema::Passo> passos = TAtualizacaoEsquema::passosDoPrograma();
        passos << passo(alvo - 1, "CREATE TABLE NOVA (X INTEGER);\nCREATE INDEX IX_NOVA ON NOVA(X);")
               << passo(alvo, "ALTER TABLE NOVA ADD Y VARCHAR(10);");
        // A starting gate: each thread opens its own connection and then waits on the shared
        // future, so both updates begin together.
        std::promise<void> largada;
        std::shared_future<void> sinal = largada.get_future().share();
        // Each thread creates, uses and removes its own connection; the inner block ends the
        // QSqlDatabase handle before removeDatabase, which expects no copy of it left alive.
        auto estacao = [&](const QString& nome) {
            QString falha;
            {
                QSqlDatabase db = abrirSemAtualizar(antiga.arquivo(), nome);
                if (!db.isOpen())
                    falha = db.lastError().text();
                sinal.wait();
                try {
                    if (falha.isEmpty())
                        TAtualizacaoEsquema(db, passos).atualizar();
                } catch (const EEsquema& e) {
                    falha = e.mensagem();
                }
                db.close();
            }
            QSqlDatabase::removeDatabase(nome);
            return falha;
        };
        auto a = std::async(std::launch::async, estacao, QStringLiteral("estacaoA"));
        auto b = std::async(std::launch::async, estacao, QStringLiteral("estacaoB"));
        // Opens the gate once both threads are started; each get waits for its thread and returns
        // its error text.
        largada.set_value();
        const QString falhaA = a.get();
        const QString falhaB = b.get();
        QVERIFY2(falhaA.isEmpty(), qPrintable(falhaA));
        QVERIFY2(falhaB.isEmpty(), qPrintable(falhaB));

        {
            QSqlDatabase db = abrirSemAtualizar(antiga.arquivo(), QStringLiteral("conferencia"));
            QVERIFY(db.isOpen());
            // The base ends at the target version with a single row in VERSAO_ESQUEMA, and NOVA
            // has exactly two fields, X and Y, so each added step ran once.
            QCOMPARE(lerInteiro(db.connectionName(), "SELECT VERSAO FROM VERSAO_ESQUEMA"), alvo);
            QCOMPARE(lerInteiro(db.connectionName(), "SELECT COUNT(*) FROM VERSAO_ESQUEMA"), 1);
            QCOMPARE(lerInteiro(db.connectionName(),
                                "SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'NOVA'"),
                     2);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("conferencia"));
    }
};

QTEST_GUILESS_MAIN(TstAtualizacaoEsquema)
#include "tst_atualizacao_esquema.moc"
