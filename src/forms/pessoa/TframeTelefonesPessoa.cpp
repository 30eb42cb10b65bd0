/*
 * Adds a WhatsApp button to the phone tab. It reads the selected row straight from the in-memory
 * list and opens the conversation for it.
 */
#include "forms/pessoa/TframeTelefonesPessoa.h"

#include "util/TConversaWhatsApp.h"
#include "util/TDialogos.h"

#include <QPushButton>

TframeTelefonesPessoa::TframeTelefonesPessoa(const QString& pidPessoa, const TUsuario& usuario, QWidget* parent)
    : TframeTelefonesPessoaLista(pidPessoa, usuario, parent)
{
    auto* btnWhatsApp = new QPushButton("WhatsApp", this);
    btnWhatsApp->setObjectName("btnWhatsApp");
    adicionarBotao(btnWhatsApp);
    connect(btnWhatsApp, &QPushButton::clicked, this, &TframeTelefonesPessoa::btnWhatsAppClick);
}

void TframeTelefonesPessoa::btnWhatsAppClick()
{
    const int linha = linhaAtual();
    // No selection (-1), or a row past the list's end, is refused with a message.
    if (linha < 0 || linha >= fLista.count()) {
        TDialogos::mensagem("Selecione um telefone com WhatsApp.", this);
        return;
    }
    const TTelefone* telefone = fLista.get(linha);
    if (telefone->WhatsApp() != "S") {
        TDialogos::mensagem("Este telefone não está marcado com WhatsApp.", this);
        return;
    }
    // The number is DD trimmed, a space, then Numero; for example, " 11" and "98765-4321" give "11
    // 98765-4321". With no name source set, an empty name is passed.
    TConversaWhatsApp::abrir(telefone->DD().trimmed() + " " + telefone->Numero(),
                             fNomeContato ? fNomeContato() : QString(), this);
}
