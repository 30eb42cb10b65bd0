/*
 * Runs a job on a worker thread while the caller's thread spins a local event loop until the
 * thread's finished signal sets terminou. The result, any exception and the progress are shared
 * locals captured by reference.
 */
#include "forms/TTrabalhoDemorado.h"

#include "db/TAndamento.h"
#include "forms/TfrAndamento.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <exception>
#include <memory>

bool TTrabalhoDemorado::executar(const QString& texto, const std::function<bool(TAndamento&)>& trabalho,
                                 QWidget* pai)
{
    TAndamento andamento;
    bool resultado = false;
    std::exception_ptr erro;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            resultado = trabalho(andamento);
        } catch (...) {
            erro = std::current_exception();
        }
    }));
    bool terminou = false;
    QEventLoop laco;
    // laco lives in the caller's thread, so this lambda runs there and terminou needs no locking.
    QObject::connect(thread.get(), &QThread::finished, &laco, [&] {
        terminou = true;
        laco.quit();
    });
    QTimer espera;
    espera.setSingleShot(true);
    QObject::connect(&espera, &QTimer::timeout, &laco, &QEventLoop::quit);
    espera.start(kEsperaAntesDoAndamento);
    thread->start();
    // Sem a janela de andamento, nada de cliques: a tela que pediu não pode ser mexida
    // (nem "Salvar" de novo) enquanto o trabalho corre.
    laco.exec(QEventLoop::ExcludeUserInputEvents);
    if (!terminou) {
        TfrAndamento dialogo(texto, andamento, pai);
        dialogo.show();
        while (!terminou)
            laco.exec();
    }
    // The thread must be joined before the captured locals go out of scope.
    thread->wait();
    if (erro)
        std::rethrow_exception(erro);
    return resultado;
}
