/*
 * Tests how the program locates and opens its Firebird database. They cover the firebird.conf
 * rewrite by TFB::setFBEnbarcado, the conexao.ini defaults and the database path as seen from the
 * server. They also check connection parameters in server and embedded modes, and the real
 * executable's message when the database is missing. Cases that write conexao.ini do it at the
 * root of the app data folder, and cleanup deletes the file after each case so no setting leaks
 * into the next. modoServidor needs a Firebird server whose port and folder come from environment
 * variables.
 */
#include "db/TDataModuleGeral.h"
#include "db/TFB.h"
#include "model/TTiposBase.h"
#include "util/TUtils.h"
#include "ProgramaDeTeste.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// QVERIFY inside a void helper returns only from the helper: the failure is recorded, but the
// caller keeps running.
void escrever(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

// An empty array when the file can't be opened makes the following comparison fail instead of
// aborting the test.
QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escreverConexao(const QString& conteudo)
{
    escrever(TUtils::AppDataPathRaiz() + "conexao.ini", conteudo.toUtf8());
}
}

class TstConexao : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { isolarPastasDoUsuario(); }
    // Runs after every data row, so the "sem arquivo" row of conexaoIniPadroes really has no file.
    void cleanup() { QFile::remove(TUtils::AppDataPathRaiz() + "conexao.ini"); }

    void reescritaDoFirebirdConf_data()
    {
        QTest::addColumn<QByteArray>("antes");
        QTest::addColumn<QByteArray>("depois");  // %P = pasta do programa
        // Only the first commented RootDirectory line is activated; a later one stays commented.
        QTest::newRow("comentada vira ativa, só a primeira")
            << QByteArray("# motor\n#RootDirectory = C:\\Old\nX = 1\n#RootDirectory = C:\\Outra\n")
            << QByteArray("# motor\nRootDirectory = %P\nX = 1\n#RootDirectory = C:\\Outra\n");
        QTest::newRow("com espaço após #")
            << QByteArray("# RootDirectory = /velho\r\nY = 2\r\n")
            << QByteArray("RootDirectory = %P\r\nY = 2\r\n");
        QTest::newRow("ativa")
            << QByteArray("RootDirectory = /velho\n")
            << QByteArray("RootDirectory = %P\n");
        QTest::newRow("sem a linha fica igual")
            << QByteArray("Providers = Remote, Engine12\nDefaultDbCachePages = 2048\n")
            << QByteArray("Providers = Remote, Engine12\nDefaultDbCachePages = 2048\n");
        // A Providers line with only Engine12 gains "Remote, " in front; the earlier row shows one
        // that already lists Remote stays as it was.
        QTest::newRow("só o motor embarcado ganha o cliente remoto")
            << QByteArray("#RootDirectory = /velho\nProviders = Engine12\nServerMode = SuperClassic\n")
            << QByteArray("RootDirectory = %P\nProviders = Remote, Engine12\nServerMode = SuperClassic\n");
        // Without a space before "=", the line isn't recognised and is left unchanged.
        QTest::newRow("sem espaço antes do = não conta")
            << QByteArray("RootDirectory=/x\n")
            << QByteArray("RootDirectory=/x\n");
    }
    void reescritaDoFirebirdConf()
    {
        QFETCH(QByteArray, antes);
        QFETCH(QByteArray, depois);
        QTemporaryDir dir;
        const QString pasta = dir.path() + '/';
        escrever(pasta + "firebird.conf", antes);
        TFB::setFBEnbarcado(pasta);
        // The folder has a trailing slash, so for "/tmp/x/" the expected line is "RootDirectory =
        // /tmp/x/".
        QCOMPARE(ler(pasta + "firebird.conf"), depois.replace("%P", pasta.toUtf8()));
    }

    void semFirebirdConfNadaAcontece()
    {
        QTemporaryDir dir;
        TFB::setFBEnbarcado(dir.path() + '/');
        // Without the file, the call must not create one.
        QVERIFY(!QFile::exists(dir.path() + "/firebird.conf"));
    }

    void conexaoIniPadroes_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("maquina");
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QString>("unidade");
        QTest::newRow("sem arquivo") << QString() << "127.0.0.1" << "3050" << "C";
        // UNIDADE keeps only its first letter: "Dados" gives "D"; an empty value falls back to
        // "C".
        QTest::newRow("completo") << "[SERVIDOR]\nNOME_MAQUINA=srv01\nPORTA=3051\nUNIDADE=Dados\n" << "srv01" << "3051" << "D";
        QTest::newRow("unidade vazia") << "[SERVIDOR]\nUNIDADE=\n" << "127.0.0.1" << "3050" << "C";
    }
    void conexaoIniPadroes()
    {
        QFETCH(QString, ini);
        // A null string means no file is written, which is different from writing an empty file.
        if (!ini.isNull())
            escreverConexao(ini);
        QTEST(TDataModuleGeral::retornaNomeServidor(), "maquina");
        QTEST(TDataModuleGeral::retornaPortaServidor(), "porta");
        QTEST(QString(TDataModuleGeral::retornaDriveServidor()), "unidade");
    }

    void caminhoNoServidor_data()
    {
        QTest::addColumn<QString>("pasta");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("banco");
        QTest::addColumn<QString>("esperado");
        // The unit letter replaces the drive of the program folder, so "Z:\Vendas\" with D gives
        // "D:\Vendas\DataBase\DB.FDB". A Linux path just gets "DataBase/DB.FDB" appended, and a
        // non-empty banco is returned as given.
        QTest::newRow("unidade mapeada") << "Z:\\Vendas\\" << "D" << "" << "D:\\Vendas\\DataBase\\DB.FDB";
        QTest::newRow("linux mesmo caminho") << "/opt/tramelo/" << "C" << "" << "/opt/tramelo/DataBase/DB.FDB";
        QTest::newRow("apelido no servidor") << "/opt/tramelo/" << "C" << "tramelo" << "tramelo";
    }
    void caminhoNoServidor()
    {
        QFETCH(QString, pasta);
        QFETCH(QString, unidade);
        QFETCH(QString, banco);
        // at(0) needs a non-empty unidade column in every row.
        QTEST(TDataModuleGeral::caminhoNoServidor(pasta, unidade.at(0), banco), "esperado");
    }

    // Um servidor Firebird de verdade, em 127.0.0.1, iniciado pelo scripts/test.sh.
    void modoServidor()
    {
        const QString porta = qEnvironmentVariable("TRAMELO_TESTE_FB_PORTA");
        const QString pastaBases = qEnvironmentVariable("TRAMELO_TESTE_FB_PASTA");
        QVERIFY2(!porta.isEmpty(), "servidor Firebird de teste não iniciado: rode pelo scripts/test.sh");
        // The process id in the name keeps parallel runs on separate copies.
        const QString base = pastaBases + "/conexao_" + QString::number(QCoreApplication::applicationPid()) + ".fdb";
        QVERIFY(QFile::copy(TBaseTeste::baseEntregue(), base));
        // Read and write for others too, since the server process, not this test, opens the copy.
        QFile(base).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther
                                   | QFileDevice::WriteOther);
        escreverConexao("[SERVIDOR]\r\nNOME_MAQUINA=127.0.0.1\r\nPORTA=" + porta + "\r\nBANCO=" + base + "\r\n");

        // An empty folder has no embedded engine, so the data module must choose server mode.
        QTemporaryDir programa;  // sem motor embarcado: modo servidor
        {
            // The inner scope destroys the data module before the copy is removed below.
            TDataModuleGeral dm(programa.path() + '/');
            QVERIFY(!dm.embarcado());
            QString erro;
            QVERIFY2(dm.DataModuleCreate(&erro), qPrintable(erro));
            // Only the first six parameters are fixed; Server joins host and port with a slash.
            QCOMPARE(dm.parametros().mid(0, 6),
                     QStringList({"Database=" + base, "User_Name=SYSDBA", "Password=masterkey", "DriverID=FB",
                                  "Protocol=TCPIP", "Server=127.0.0.1/" + porta}));
            // A name with accents is inserted and read back through the server, so both the write
            // and the read go over TCP.
            TGrupo g("", "Revendas de São José");
            g.SQL_Insert();
            TListaGrupo lista;
            QVERIFY(lista.strings().textos().contains("Revendas de São José"));
        }
        QFile::remove(base);
    }

    void modoEmbarcadoParametros()
    {
        escreverConexao("[SERVIDOR]\nNOME_MAQUINA=nao.existe\n");  // ignorado no modo embarcado
        TBaseTeste base;
        // Embedded mode has five leading parameters: Protocol=local and no Server entry.
        QCOMPARE(base.dataModule().parametros().mid(0, 5),
                 QStringList({"Database=" + base.arquivoBase(), "User_Name=SYSDBA", "Password=masterkey",
                              "DriverID=FB", "Protocol=local"}));
    }

    // O programa de verdade, numa pasta sem base: a mensagem do arquivo (embarcado, não
    // "servidor"), o motivo em português e sai com 0.
    void falhaDeConexaoEncerraComZero()
    {
        QTemporaryDir programa;
        // The engine is in place but DataBase/DB.FDB is not.
        TBaseTeste::montarMotor(programa.path());
        QProcess p;
        p.setProcessEnvironment(ambienteDoPrograma("teste-falha-"));
        p.start(copiarPrograma(programa.path()), {});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        const QString saida = QString::fromLocal8Bit(p.readAllStandardError());
        // On stderr the parameters are separated by "\n", and the password is shown masked.
        QVERIFY2(saida.contains("[mensagem] Erro ao abrir o arquivo da base de dados!\nDatabase=" + programa.path()
                                + "/DataBase/DB.FDB\nUser_Name=SYSDBA\nPassword=****\nDriverID=FB\nProtocol=local"
                                  "\nCharacterSet=UTF8\nMotivo: o arquivo da base de dados não existe.\n(Firebird: "),
                 qPrintable(saida));
        // A senha não aparece, nem a palavra "servidor".
        QVERIFY2(!saida.contains("masterkey"), qPrintable(saida));
        QVERIFY2(!saida.contains("servidor", Qt::CaseInsensitive), qPrintable(saida));
        // A failed open must not leave a database file behind.
        QVERIFY(!QFile::exists(programa.path() + "/DataBase/DB.FDB"));
    }
};

QTEST_MAIN(TstConexao)
#include "tst_conexao.moc"
