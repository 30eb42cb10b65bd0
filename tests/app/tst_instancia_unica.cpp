/*
 * Checks that the program runs as a single instance per user. The first test installs the built
 * executable and a copy of the shipped database in a temporary folder, then starts two real
 * processes with the same isolated environment. The second must exit with code 0, and the first
 * must log that another instance asked for the main window and keep running. The second test calls
 * TInstanciaUnica in-process. It checks that the channel sits in the user's runtime folder with no
 * access for others, and that neither a name squatted in /tmp nor a listener that never answers
 * counts as an existing instance.
 */
#include "TBaseTeste.h"
#include "app/TInstanciaUnica.h"

#include <QFile>
#include <QLocalServer>
#include <QStandardPaths>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Dois processos de verdade: o segundo acorda o primeiro e termina com 0.
class TstInstanciaUnica : public QObject {
    Q_OBJECT
private slots:
    void segundoInicioTrazOPrimeiro()
    {
        QTemporaryDir programa;
        TBaseTeste::montarMotor(programa.path());
        // The program is expected to find its database at DataBase/DB.FDB next to the executable.
        QVERIFY(QFile::copy(TBaseTeste::baseEntregue(), programa.path() + "/DataBase/DB.FDB"));
        // Owner read and write on the copy, so the program can open the database for writing.
        QFile(programa.path() + "/DataBase/DB.FDB").setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(QFile::copy(TBaseTeste::pastaBuild() + "tramelo", programa.path() + "/tramelo"));
        // Read and execute for the owner only; without ExeOwner the start below would fail.
        QFile(programa.path() + "/tramelo").setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);

        QTemporaryDir casa;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Both processes get this same environment. "offscreen" lets them create windows with no
        // display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("TRAMELO_DIALOGOS_ROTEIRIZADOS", "1");
        // Application data goes to a throwaway folder instead of the real home.
        env.insert("XDG_DATA_HOME", casa.path());
        // The channel name includes USER, so a value unique to this test run keeps it from meeting
        // a real instance or a parallel test.
        env.insert("USER", "teste-instancia-" + QString::number(QCoreApplication::applicationPid()));

        QProcess primeiro;
        primeiro.setProcessEnvironment(env);
        primeiro.start(programa.path() + "/tramelo", {});
        QVERIFY(primeiro.waitForStarted());
        // Espera o primeiro abrir o canal (o socket aparece na pasta de execução do usuário).
        const QString canal = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
            + "/TfrmOrlimbaPrincipal-" + env.value("USER");
        // Polls for up to 20 s. A first process that crashed or exited never satisfies the Running
        // check.
        QTRY_VERIFY_WITH_TIMEOUT(primeiro.state() == QProcess::Running && QFileInfo::exists(canal), 20000);

        QProcess segundo;
        segundo.setProcessEnvironment(env);
        segundo.start(programa.path() + "/tramelo", {});
        // The second process must end on its own within 20 s, with exit code 0.
        QVERIFY(segundo.waitForFinished(20000));
        QCOMPARE(segundo.exitCode(), 0);

        QByteArray saida;
        // readAllStandardError consumes what it returns, so the output is accumulated across polls
        // in case the message arrives in pieces.
        QTRY_VERIFY_WITH_TIMEOUT((saida += primeiro.readAllStandardError()).contains("outra instância pediu a janela principal"),
                                 10000);
        // Asking for the window must not end the first instance.
        QCOMPARE(primeiro.state(), QProcess::Running);
        // Killed explicitly, so the process is gone before the temporary folders are removed.
        primeiro.kill();
        primeiro.waitForFinished(10000);
    }

    // O nome tomado por outra conta no /tmp comum não é mais o canal; um canal que aceita
    // a conexão mas não responde não faz o programa sair calado.
    void canalTomadoOuMudoNaoCala()
    {
        // A fresh USER makes nomeCanal produce a name no other run uses.
        qputenv("USER", "teste-mudo-" + QByteArray::number(QCoreApplication::applicationPid()));
        const QString canal = TInstanciaUnica::nomeCanal();
        QVERIFY2(canal.startsWith(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + '/'),
                 qPrintable(canal));
        // The folder holding the channel must grant neither read nor write to other users.
        QCOMPARE(QFileInfo(QFileInfo(canal).path()).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther),
                 QFileDevice::Permissions());

        QLocalServer invasor;
        // Another listener on the same name in the shared temporary folder must not be mistaken
        // for a running instance.
        QVERIFY(invasor.listen(QDir::tempPath() + "/TfrmOrlimbaPrincipal-" + qEnvironmentVariable("USER")));
        QVERIFY(!TInstanciaUnica::avisarInstanciaExistente());

        QLocalServer mudo;
        // This one listens on the real channel but never answers; avisarInstanciaExistente must
        // still return false rather than report the request as delivered.
        QVERIFY(mudo.listen(canal));
        QVERIFY(!TInstanciaUnica::avisarInstanciaExistente());
    }
};

// The tests here need no widgets, so only a core application is created.
QTEST_GUILESS_MAIN(TstInstanciaUnica)
#include "tst_instancia_unica.moc"
