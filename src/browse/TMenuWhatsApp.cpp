/*
 * Rebuilds the menu with one action per phone of the person whose WhatsApp flag is "S", labelled
 * "(DD) number", each opening that conversation. A menu left empty gets a single disabled notice
 * item.
 */
#include "browse/TMenuWhatsApp.h"

#include "model/TTelefone.h"
#include "util/TConversaWhatsApp.h"

#include <QMenu>

void TMenuWhatsApp::preencher(QMenu* menu, const QString& idPessoa, const QString& nomeContato, QWidget* pai)
{
    menu->clear();
    if (!idPessoa.isEmpty()) {
        TListaTelefonePessoa telefones(idPessoa);
        telefones.strings();
        for (int i = 0; i < telefones.count(); ++i) {
            const TTelefone* telefone = telefones.get(i);
            if (telefone->WhatsApp() != "S")
                continue;
            const QString ddd = telefone->DD().trimmed();
            const QString numero = (ddd.isEmpty() ? QString() : "(" + ddd + ") ") + telefone->Numero();
            QAction* item = menu->addAction(numero);
            // The connection uses pai as its context object, so the action stops calling abrir
            // once pai is destroyed.
            QObject::connect(item, &QAction::triggered, pai,
                             [numero, nomeContato, pai] { TConversaWhatsApp::abrir(numero, nomeContato, pai); });
        }
    }
    if (menu->isEmpty())
        menu->addAction("Nenhum telefone com WhatsApp")->setEnabled(false);
}
