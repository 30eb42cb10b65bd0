/*
 * Turns SIGTERM and SIGINT into a Qt signal through a socket pair. The handler writes the signal
 * number as one byte to one end; a QSocketNotifier on the other end calls lerSinal in the event
 * loop, which records the request and emits encerramentoPedido. The pair and the saved handlers
 * are file-level globals shared by every instance; the destructor restores the handlers and closes
 * the pair.
 */
#include "app/TSinaisEncerramento.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// −1 marks the pair as not open.
int gPar[2] = {-1, -1};
// Saved so the destructor can put back whatever handlers were installed before, such as the
// Firebird client's.
struct sigaction gAnteriorTerm;
struct sigaction gAnteriorInt;

// Só o que é seguro num tratador de sinal: write() e errno preservado.
void aoSinal(int sinal)
{
    const int errnoSalvo = errno;
    // Signal numbers fit in one char: SIGINT is 2 and SIGTERM is 15.
    const char byte = char(sinal);
    // The result is ignored: with a full non-blocking buffer the byte is dropped, and one unread
    // byte is already enough to request shutdown.
    [[maybe_unused]] const ssize_t escritos = ::write(gPar[1], &byte, 1);
    errno = errnoSalvo;
}
}

TSinaisEncerramento::TSinaisEncerramento(QObject* pai) : QObject(pai)
{
    // SOCK_CLOEXEC keeps both ends out of child processes. On failure fNotificador stays null, no
    // handler is installed, and the destructor does nothing.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gPar) != 0) {
        qWarning("Tramelo: sem par de sockets para os sinais de encerramento");
        return;
    }
    // Um sinal repetido com o byte anterior ainda não lido não pode travar o tratador.
    ::fcntl(gPar[1], F_SETFL, ::fcntl(gPar[1], F_GETFL) | O_NONBLOCK);
    fNotificador = new QSocketNotifier(gPar[0], QSocketNotifier::Read, this);
    connect(fNotificador, &QSocketNotifier::activated, this, &TSinaisEncerramento::lerSinal);

    struct sigaction acao = {};
    acao.sa_handler = aoSinal;
    sigemptyset(&acao.sa_mask);
    // SA_RESTART lets system calls interrupted by the signal resume instead of failing with EINTR.
    acao.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &acao, &gAnteriorTerm);
    ::sigaction(SIGINT, &acao, &gAnteriorInt);
}

TSinaisEncerramento::~TSinaisEncerramento()
{
    if (!fNotificador)
        return;
    ::sigaction(SIGTERM, &gAnteriorTerm, nullptr);
    ::sigaction(SIGINT, &gAnteriorInt, nullptr);
    ::close(gPar[0]);
    ::close(gPar[1]);
    gPar[0] = gPar[1] = -1;
}

void TSinaisEncerramento::lerSinal()
{
    char byte = 0;
    // One byte is read per activation; if more bytes are queued, the notifier fires again.
    if (::read(gPar[0], &byte, 1) != 1)
        return;
    qInfo("Tramelo: sinal %d, encerrando", int(byte));
    // fPedido lets code that runs after the event loop ends tell whether a signal caused the exit.
    fPedido = true;
    emit encerramentoPedido();
}
