// "tramelo --copia-de-seguranca ARQUIVO.fbk" de verdade, sem sessão gráfica: código 0 só
// com o arquivo completo; senão uma linha em stderr, e nada gravado por cima de nada.
#include "BasesIsql.h"
#include "ProgramaDeTeste.h"
#include "TBaseTeste.h"

#include <QProcess>
#include <QtTest>

// Runs the built program as a child process with no graphical session and checks its backup
// command line from outside: exit code, standard error and the files left in a temporary folder.
// initTestCase must run first, because it builds the Firebird setup, copies the shipped database
// into that folder and copies the program, whose path rodar then launches. The success case reads
// the backup back through gbak and isql. The failure cases check that each error is one line in
// stderr and that no file is overwritten or left half-written.
class TstLinhaComandoCopia : public QObject {
    Q_OBJECT
    QTemporaryDir fPasta;
    QString fPrograma;

    // Result of one child run: the exit code, or -1 if it did not finish in time and -2 if it did
    // not exit normally, plus everything it wrote to stderr.
    struct TSaida {
        int codigo;
        QByteArray erro;
    };
    TSaida rodar(const QStringList& argumentos)
    {
        QProcess p;
        // DISPLAY and QT_QPA_PLATFORM are removed so the run proves the command needs no display,
        // and FIREBIRD is removed so the program cannot inherit a setup from the host.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.remove("FIREBIRD");
        p.setProcessEnvironment(env);
        p.start(fPrograma, argumentos);
        // Waits at most 120000 ms, which is two minutes, and then reports "não terminou" with code
        // -1.
        if (!p.waitForFinished(120000))
            return {-1, "não terminou"};
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2, p.readAllStandardError()};
    }

private slots:
    void initTestCase()
    {
        isolarPastasDoUsuario();
        TBaseTeste::montarMotor(fPasta.path());
        QVERIFY(QFile::copy(TBaseTeste::baseEntregue(), fPasta.path() + "/DataBase/DB.FDB"));
        // Gives the owner read and write access to the copied database so the program can open it
        // whatever permissions the shipped file had.
        QFile(fPasta.path() + "/DataBase/DB.FDB").setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        fPrograma = copiarPrograma(fPasta.path());
    }

    void copiaCompletaSaiComZeroERestaura()
    {
        const QString arquivo = fPasta.path() + "/agendada.fbk";
        const TSaida s = rodar({"--copia-de-seguranca", arquivo});
        QVERIFY2(s.codigo == 0, s.erro.constData());
        QCOMPARE(s.erro, QByteArray());
        // O gbak aceita a cópia inteira.
        QProcess gbak;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Unlike the program under test, gbak is pointed at the test folder through FIREBIRD so it
        // uses the engine set up by initTestCase.
        env.insert("FIREBIRD", fPasta.path());
        gbak.setProcessEnvironment(env);
        // The -c option restores the backup into a new database, which only succeeds if the backup
        // file is complete.
        gbak.start("gbak", {"-c", "-user", "SYSDBA", arquivo, fPasta.path() + "/conferida.FDB"});
        QVERIFY(gbak.waitForFinished(120000));
        QVERIFY2(gbak.exitCode() == 0, gbak.readAllStandardError().constData());
        // A count containing "1" shows the restored PERFIS table has data, not just a valid file
        // header.
        QVERIFY(isql({"-ch", "UTF8", "-user", "SYSDBA", "-password", kSenha, fPasta.path() + "/conferida.FDB"},
                     "SELECT COUNT(*) FROM PERFIS;\n")
                    .contains("1"));
    }

    void falhasDizemOMotivoNumaLinha_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("motivo");
        // "%P" is a placeholder for the temporary folder and is replaced in the test body; file
        // errors expect code 1, while a missing argument is a usage error and expects code 2.
        QTest::newRow("arquivo existente") << QStringList{"--copia-de-seguranca", "%P/existente.fbk"} << 1
                                           << "já existe";
        QTest::newRow("pasta que não existe") << QStringList{"--copia-de-seguranca", "%P/nao/existe/x.fbk"} << 1
                                              << "não existe";
        QTest::newRow("sem arquivo") << QStringList{"--copia-de-seguranca"} << 2
                                     << "uso: tramelo --copia-de-seguranca ARQUIVO.fbk";
    }
    void falhasDizemOMotivoNumaLinha()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(int, codigo);
        QFETCH(QString, motivo);
        {
            // Recreated with known content before every row, so the "arquivo existente" row always
            // finds the file, and every row can check it was not touched.
            QFile f(fPasta.path() + "/existente.fbk");
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("de antes");
        }
        argumentos.replaceInStrings("%P", fPasta.path());
        const TSaida s = rodar(argumentos);
        QCOMPARE(s.codigo, codigo);
        const QString erro = QString::fromUtf8(s.erro);
        QVERIFY2(erro.startsWith("tramelo: ") && erro.contains(motivo), qPrintable(erro));
        // Exactly one newline, and it is the last character, so the reason fits on a single line.
        QCOMPARE(erro.count('\n'), 1);
        QVERIFY(erro.endsWith('\n'));
        QCOMPARE(lerArquivo(fPasta.path() + "/existente.fbk"), QByteArray("de antes"));
        // QDir::Hidden is included so that a leftover temporary ".parcial" file is found even when
        // its name starts with a dot.
        QCOMPARE(QDir(fPasta.path()).entryList({"*.parcial"}, QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(TstLinhaComandoCopia)
#include "tst_linha_comando_copia.moc"
