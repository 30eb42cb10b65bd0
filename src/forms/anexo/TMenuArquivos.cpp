/*
 * Rebuilds a menu with one submenu per attachment legend. Each submenu holds Excluir, Alterar and
 * Exportar, wired to the shared callbacks with that submenu's index.
 */
#include "forms/anexo/TMenuArquivos.h"

#include "util/TFormatos.h"

#include <QMenu>

void TMenuArquivos::montar(QMenu* menu, const QStringList& legendas, const TAcoesArquivo& acoes)
{
    menu->clear();
    for (int posicao = 0; posicao < legendas.size(); ++posicao) {
        QMenu* arquivo = menu->addMenu(TFormatos::legenda(legendas[posicao]));
        // itens only references the callbacks in acoes; the connection below copies each one, so
        // the menu does not depend on acoes staying alive.
        const struct {
            const char* legenda;
            const std::function<void(int)>& acao;
            bool permitido;
        } itens[] = {
            {"Excluir", acoes.excluir, acoes.podeAlterar},
            {"Alterar", acoes.alterar, acoes.podeAlterar},
            {"Exportar", acoes.exportar, acoes.podeExportar},
        };
        for (const auto& item : itens) {
            QAction* acao = arquivo->addAction(item.legenda);
            acao->setEnabled(item.permitido);
            // A ação roda depois que o menu fecha: ela pode refazer o próprio menu.
            QObject::connect(acao, &QAction::triggered, menu, [f = item.acao, posicao, menu] {
                QMetaObject::invokeMethod(menu, [f, posicao] { f(posicao); }, Qt::QueuedConnection);
            });
        }
    }
}
