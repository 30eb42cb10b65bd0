/*
 * Runs a long job on a std::thread while the interface thread spins a local QEventLoop under a
 * modal progress dialog. The job's progress callback stores the byte count in an atomic and
 * returns false once Cancel has set the cancel flag. A 100 ms timer refreshes the label and quits
 * the loop when the thread reports it has ended. After the join, a captured error text or the
 * job's own return value decides the Resultado. concluir wraps this and shows a failure to the
 * user.
 */
#include "forms/copia/TTrabalhoComAndamento.h"

#include "util/TDialogos.h"

#include <QEventLoop>
#include <QLocale>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <exception>
#include <thread>

TTrabalhoComAndamento::Resultado TTrabalhoComAndamento::executar(QWidget* pai, const QString& titulo,
                                                                 const QString& texto, const TTrabalho& trabalho,
                                                                 QString* erro)
{
    std::atomic<bool> cancelar{false};
    std::atomic<bool> terminou{false};
    std::atomic<qint64> bytes{0};
    bool concluido = false;
    QString falha;

    // A 0..0 range makes QProgressDialog show a busy indicator instead of a percentage.
    QProgressDialog janela(texto, "Cancelar", 0, 0, pai);
    janela.setObjectName("frAndamentoCopia");
    janela.setWindowTitle(titulo);
    janela.setWindowModality(Qt::ApplicationModal);
    // The dialog appears at once, and it never hides or resets itself; it closes only after the
    // join.
    janela.setMinimumDuration(0);
    janela.setAutoClose(false);
    janela.setAutoReset(false);
    janela.setMinimumWidth(420);
    // Cancel only raises the flag; the job notices it at its next progress callback and decides
    // how to stop.
    QObject::connect(&janela, &QProgressDialog::canceled, &janela, [&] {
        cancelar = true;
        janela.setLabelText("Cancelando...");
    });

    // Every local is captured by reference; this is sound only because the function joins the
    // thread before returning.
    std::thread executor([&] {
        try {
            concluido = trabalho([&](qint64 passados) {
                bytes = passados;
                // A false return tells the service to stop the job.
                return !cancelar.load();
            });
        } catch (const ECopia& e) {
            falha = e.mensagem();
        } catch (const std::exception& e) {
            falha = QString::fromUtf8(e.what());
        }
        // Set last, after concluido or falha has been written.
        terminou = true;
    });

    // A thread só é lida depois de terminar; a janela mostra quanto já passou.
    QEventLoop laco;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, &laco, [&] {
        if (terminou) {
            laco.quit();
            return;
        }
        // Once cancelling has begun, the "Cancelando..." label is no longer overwritten with the
        // byte count.
        if (!cancelar)
            janela.setLabelText(texto + "\n" + QLocale(QLocale::Portuguese, QLocale::Brazil).formattedDataSize(bytes)
                                + " processados");
    });
    // Polling every 100 ms keeps the loop responsive. For example, 3 MB processed shows as roughly
    // "3 MB processados" under the text.
    relogio.start(100);
    janela.show();
    laco.exec();
    // The join happens before falha and concluido are read, so nothing reads them while the thread
    // may still be writing.
    executor.join();
    janela.close();

    // A captured exception counts as Falhou even if cancelling had already been requested.
    if (!falha.isEmpty()) {
        if (erro)
            *erro = falha;
        return Falhou;
    }
    // A job that returns false without throwing counts as Cancelado, whether or not the user
    // pressed Cancel.
    return concluido ? Concluido : Cancelado;
}

bool TTrabalhoComAndamento::concluir(QWidget* pai, const QString& titulo, const QString& texto,
                                     const TTrabalho& trabalho)
{
    QString erro;
    const Resultado resultado = executar(pai, titulo, texto, trabalho, &erro);
    // A Cancelado result shows nothing and just returns false.
    if (resultado == Falhou)
        TDialogos::mensagem(erro, pai);
    return resultado == Concluido;
}
