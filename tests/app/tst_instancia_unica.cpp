#include "TBaseTeste.h"

#include <QFile>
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
        QVERIFY(QFile::copy(TBaseTeste::baseEntregue(), programa.path() + "/DataBase/DB.FDB"));
        QFile(programa.path() + "/DataBase/DB.FDB").setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(QFile::copy(TBaseTeste::pastaBuild() + "tramelo", programa.path() + "/tramelo"));
        QFile(programa.path() + "/tramelo").setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);

        QTemporaryDir casa;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("TRAMELO_DIALOGOS_ROTEIRIZADOS", "1");
        env.insert("XDG_DATA_HOME", casa.path());
        env.insert("USER", "teste-instancia-" + QString::number(QCoreApplication::applicationPid()));

        QProcess primeiro;
        primeiro.setProcessEnvironment(env);
        primeiro.start(programa.path() + "/tramelo", {});
        QVERIFY(primeiro.waitForStarted());
        // Espera o primeiro abrir o canal (o socket aparece na pasta temporária).
        QTRY_VERIFY_WITH_TIMEOUT(primeiro.state() == QProcess::Running
                                     && !QDir(QDir::tempPath()).entryList({"TfrmOrlimbaPrincipal-" + env.value("USER")},
                                                                          QDir::System).isEmpty(),
                                 20000);

        QProcess segundo;
        segundo.setProcessEnvironment(env);
        segundo.start(programa.path() + "/tramelo", {});
        QVERIFY(segundo.waitForFinished(20000));
        QCOMPARE(segundo.exitCode(), 0);

        QByteArray saida;
        QTRY_VERIFY_WITH_TIMEOUT((saida += primeiro.readAllStandardError()).contains("outra instância pediu a janela principal"),
                                 10000);
        QCOMPARE(primeiro.state(), QProcess::Running);
        primeiro.kill();
        primeiro.waitForFinished(10000);
    }
};

QTEST_GUILESS_MAIN(TstInstanciaUnica)
#include "tst_instancia_unica.moc"
