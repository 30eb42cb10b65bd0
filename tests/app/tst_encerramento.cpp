// O programa de verdade recebe SIGTERM ou SIGINT (fim da sessão, desligamento, Ctrl+C):
// fecha em ordem, grava datafim, fecha a base e sai com 0.
#include "ProgramaDeTeste.h"
#include "util/TFormatos.h"
#include "util/TUtils.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

namespace {
const int kEspera = 30000;

// Pasta de programa com o motor, uma cópia da base com a conta "ana" e o executável.
void montarPrograma(const QString& pasta)
{
    TBaseTeste::montarMotor(pasta);
    const QString base = pasta + "/DataBase/DB.FDB";
    QVERIFY(QFile::copy(TBaseTeste::baseEntregue(), base));
    QFile(base).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        TDataModuleGeral dataModule(pasta + '/');
        QVERIFY(dataModule.DataModuleCreate());
        incluirContaAna();
    }
    copiarPrograma(pasta);
}
}

class TstEncerramento : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { isolarPastasDoUsuario(); }

    void sinalFechaEmOrdem_data()
    {
        QTest::addColumn<int>("sinal");
        QTest::addColumn<bool>("entrar");  // false: o sinal chega com a tela de login aberta
        QTest::newRow("SIGTERM com a janela aberta") << int(SIGTERM) << true;
        QTest::newRow("SIGINT com a janela aberta") << int(SIGINT) << true;
        QTest::newRow("SIGTERM na tela de login") << int(SIGTERM) << false;
    }
    void sinalFechaEmOrdem()
    {
        QFETCH(int, sinal);
        QFETCH(bool, entrar);
        QTemporaryDir programa;
        montarPrograma(programa.path());
        if (QTest::currentTestFailed())
            return;
        const QString configuracao = TUtils::AppDataFile("frmOrlimbaPrincipal");
        QFile::remove(configuracao);

        QProcessEnvironment env = ambienteDoPrograma("teste-sinal-");
        if (entrar)
            env.insert("TRAMELO_ENTRAR", "ana:s3nha");
        QProcess p;
        p.setProcessEnvironment(env);
        const QDateTime inicio = QDateTime::currentDateTime().addSecs(-1);
        p.start(programa.path() + "/tramelo", {});
        QVERIFY(p.waitForStarted());
        QByteArray saida;
        const QByteArray pronto = entrar ? "janela principal aberta" : "Tramelo: ";
        if (entrar)
            QTRY_VERIFY_WITH_TIMEOUT((saida += p.readAllStandardError()).contains(pronto), kEspera);
        else
            QTest::qWait(3000);  // a tela de login abre e espera
        QCOMPARE(p.state(), QProcess::Running);

        QElapsedTimer relogio;
        relogio.start();
        ::kill(pid_t(p.processId()), sinal);
        QVERIFY(p.waitForFinished(kEspera));
        qInfo("saiu %lld ms depois do sinal", relogio.elapsed());
        saida += p.readAllStandardError();
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY2(p.exitCode() == 0, saida.constData());
        QVERIFY2(saida.contains("sinal " + QByteArray::number(sinal) + ", encerrando"), saida.constData());

        const QDateTime datafim = TFormatos::lerDataHora(TUtils::GetIniValue(configuracao, "datafim", "datafim"));
        QVERIFY2(datafim.isValid() && datafim >= inicio && datafim <= QDateTime::currentDateTime(),
                 qPrintable(datafim.toString(Qt::ISODate)));

        // A base ficou fechada e íntegra: abre de novo e a conta está lá.
        TDataModuleGeral dataModule(programa.path() + '/');
        QVERIFY(dataModule.DataModuleCreate());
        QCOMPARE(TUsuario::SQL_TotalUsuarios(), 1);
    }
};

QTEST_GUILESS_MAIN(TstEncerramento)
#include "tst_encerramento.moc"
