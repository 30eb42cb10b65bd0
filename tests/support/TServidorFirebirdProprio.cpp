/*
 * Starts a private Firebird server process for one test. It prepares a temporary root with the
 * shell script and picks a free loopback port. The server runs with its environment pointed at
 * that root, and the constructor waits until the port accepts connections. parar and subir can be
 * called repeatedly to stop and restart the same process on the same port, and the destructor
 * stops it.
 */
#include "TServidorFirebirdProprio.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <grp.h>
#include <csignal>
#include <pwd.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <unistd.h>

namespace {
int portaLivre()
{
    QTcpServer escuta;
    // Port 0 makes the system choose; the listener closes when escuta leaves scope, leaving the
    // port for Firebird.
    if (!escuta.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("sem porta livre em 127.0.0.1");
    return escuta.serverPort();
}

bool aceitaConexao(int porta)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(porta));
    // Each probe waits at most 200 ms and is discarded afterwards.
    return socket.waitForConnected(200);
}
}

// The port is chosen in the initializer, so the root script can write it into the server's
// configuration.
TServidorFirebirdProprio::TServidorFirebirdProprio()
    : fPorta(portaLivre())
{
    if (!fRaiz.isValid())
        throw std::runtime_error("sem pasta temporária para o servidor Firebird");
    QProcess montar;
    // bash receives the script path as $0 and the root and port as $1 and $2, so none of them are
    // spliced into the command text.
    montar.start("bash", {"-c", "source \"$0\" && montar_raiz_firebird_teste \"$1\" \"$2\"",
                          QStringLiteral(TRAMELO_SOURCE_DIR) + "/scripts/servidor_firebird_teste.sh", fRaiz.path(),
                          porta()});
    // A timeout of 30 s or a nonzero exit aborts construction with the script's stderr.
    if (!montar.waitForFinished(30000) || montar.exitCode() != 0)
        throw std::runtime_error("não montou a raiz do servidor Firebird: " + montar.readAllStandardError().toStdString());
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // FIREBIRD and FIREBIRD_LOCK make the server use the temporary root and its lock folder.
    ambiente.insert("FIREBIRD", fRaiz.path());
    ambiente.insert("FIREBIRD_LOCK", fRaiz.path() + "/lock");
    fProcesso.setProcessEnvironment(ambiente);
    fProcesso.setProgram("/usr/sbin/firebird");
    // O registro do servidor fica no firebird.log da raiz; nenhum canal preso ao teste.
    fProcesso.setStandardOutputFile(QProcess::nullDevice());
    fProcesso.setStandardErrorFile(QProcess::nullDevice());
    // Como o servidor do sistema, com a conta firebird, dona da raiz; e um teste que morre
    // no meio não deixa o servidor para trás.
    uid_t uid = geteuid();
    gid_t gid = getegid();
    // Only when running as root does the account change, and only if a firebird account exists;
    // otherwise the server keeps the current account.
    if (uid == 0) {
        if (const passwd* conta = getpwnam("firebird")) {
            uid = conta->pw_uid;
            gid = conta->pw_gid;
        }
    }
    const bool trocarConta = uid != geteuid();
    // Runs in the child before exec: groups, then gid, then uid, because after setuid the gid
    // could no longer change; any failure exits with 127 instead of starting the server.
    fProcesso.setChildProcessModifier([uid, gid, trocarConta] {
        if (trocarConta && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0))
            _exit(127);
        // The kernel sends SIGTERM to the server when the test process dies.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    subir();
}

TServidorFirebirdProprio::~TServidorFirebirdProprio()
{
    parar();
}

void TServidorFirebirdProprio::parar()
{
    // Stopping an already stopped server does nothing.
    if (fProcesso.state() == QProcess::NotRunning)
        return;
    fProcesso.terminate();
    // O Firebird às vezes demora a sair com SIGTERM; para o programa dá no mesmo.
    if (!fProcesso.waitForFinished(2000)) {
        fProcesso.kill();
        // After SIGKILL it waits up to 5 s more.
        fProcesso.waitForFinished(5000);
    }
}

void TServidorFirebirdProprio::subir()
{
    // Returns at once if already running, without probing the port.
    if (fProcesso.state() != QProcess::NotRunning)
        return;
    fProcesso.start();
    if (!fProcesso.waitForStarted(5000))
        throw std::runtime_error("o servidor Firebird do teste não iniciou");
    // It polls every 50 ms for up to 10 s; each probe takes up to 200 ms more, and a process that
    // exits ends the wait early.
    const QDeadlineTimer prazo(10000);
    while (!aceitaConexao(fPorta)) {
        if (prazo.hasExpired() || fProcesso.state() == QProcess::NotRunning)
            throw std::runtime_error("o servidor Firebird do teste não aceita conexões");
        QThread::msleep(50);
    }
}
