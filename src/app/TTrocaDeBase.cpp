/*
 * Keeps one pending base-swap request, holding the program folder and the restored base, in a
 * function-local static. pedir records it and pedida reports it. executarPendente, run after the
 * connection closes, takes and clears the request, swaps the embedded base, and starts the program
 * again.
 */
#include "app/TTrocaDeBase.h"

#include "db/copia/TRestauracao.h"
#include "util/TDialogos.h"
#include "util/TRelogio.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

namespace {
struct TPedido {
    QString pastaPrograma;
    QString baseRestaurada;
};
TPedido& pedido()
{
    static TPedido p;
    return p;
}
}

void TTrocaDeBase::pedir(const QString& pastaPrograma, const QString& baseRestaurada)
{
    // A second call replaces the first request.
    pedido() = {pastaPrograma, baseRestaurada};
}

bool TTrocaDeBase::pedida()
{
    // Only the restored path decides whether a swap is pending.
    return !pedido().baseRestaurada.isEmpty();
}

void TTrocaDeBase::executarPendente()
{
    const TPedido p = pedido();
    // Cleared before the swap, so neither a failure nor a second call repeats it.
    pedido() = {};
    try {
        const QString anterior = TRestauracao::trocarBaseEmbarcada(p.pastaPrograma, p.baseRestaurada, TRelogio::agora());
        qInfo("Tramelo: base restaurada; a anterior ficou em %s", qUtf8Printable(anterior));
    } catch (const ECopia& falha) {
        // On failure the restored copy is deleted and the reason is shown; the program still
        // restarts below.
        QFile::remove(p.baseRestaurada);
        TDialogos::mensagem(falha.mensagem());
    }
    // A new process starts in every case, with no arguments.
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
}
