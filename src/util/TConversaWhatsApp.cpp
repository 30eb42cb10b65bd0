/*
 * Keeps the greeting template in the WhatsApp settings file under a single section and key,
 * falling back to TWhatsApp's default when the stored text is blank. abrir fills the template with
 * the contact's name, builds the chat address from the phone and hands it to the system to open.
 */
#include "util/TConversaWhatsApp.h"

#include "util/TDialogos.h"
#include "util/TUtils.h"
#include "util/TWhatsApp.h"

namespace {
const char* const kSecao = "WhatsApp";
const char* const kChave = "saudacao";
constexpr int kTamanhoSaudacao = 500;

QString arquivo()
{
    return TUtils::AppDataFile("WhatsApp");
}
}

QString TConversaWhatsApp::modeloSaudacao()
{
    const QString modelo = TUtils::GetIniValue(arquivo(), kSecao, kChave);
    // A blank stored value means the default, so saving an empty text in configurar restores it.
    return modelo.trimmed().isEmpty() ? TWhatsApp::kSaudacaoPadrao : modelo;
}

void TConversaWhatsApp::gravarModeloSaudacao(const QString& modelo)
{
    TUtils::SetIniValue(arquivo(), kSecao, kChave, modelo.trimmed());
}

void TConversaWhatsApp::configurar(QWidget* pai)
{
    QString modelo = modeloSaudacao();
    if (TDialogos::entrada("Saudação do WhatsApp", "Texto que a conversa abre escrito ({nome} é o nome do contato):",
                           modelo, pai, kTamanhoSaudacao))
        gravarModeloSaudacao(modelo);
}

bool TConversaWhatsApp::abrir(const QString& telefone, const QString& nomeContato, QWidget* pai)
{
    const TWhatsApp::Endereco endereco =
        TWhatsApp::endereco(telefone, TWhatsApp::saudacao(modeloSaudacao(), nomeContato));
    // An empty url means the number was rejected; the reason is shown and nothing is opened.
    if (endereco.url.isEmpty()) {
        TDialogos::mensagem(endereco.erro, pai);
        return false;
    }
    return TUtils::openURL(endereco.url, pai);
}
