/*
 * Times the dashboard's aggregate load alone and the full refresh with an offscreen grab. After
 * one warm-up of each, the two alternate, and the event queue is drained before every timing.
 */
#include "TMedidaPainel.h"

#include "browse/painel/TframePainel.h"
#include "util/TRelogio.h"

#include <QCoreApplication>

TMedida medirPainel(TframePainel& painel, const QString& idUsuario, int repeticoes)
{
    const auto comando = [&idUsuario] { TDadosPainel::carregar(idUsuario, TRelogio::hoje()); };
    // grab desenha o quadro inteiro, como a tela o mostraria.
    const auto painelInteiro = [&painel] {
        painel.atualizar();
        painel.grab();
    };
    comando();
    painelInteiro();
    std::vector<double> comandos, paineis;
    for (int i = 0; i < repeticoes; ++i) {
        // Pending paints from the previous step run here, outside the timed call.
        QCoreApplication::processEvents();
        comandos.push_back(msDe(comando));
        QCoreApplication::processEvents();
        paineis.push_back(msDe(painelInteiro));
    }
    TMedida m;
    m.comandoMs = mediana(comandos);
    m.listagemMs = mediana(paineis);
    return m;
}
