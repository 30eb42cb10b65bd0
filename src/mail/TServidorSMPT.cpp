/*
 * Reads and writes one user's SMTP settings in the Servidor section of an INI file. The stored
 * password is decoded on read and encoded on write.
 */
#include "mail/TServidorSMPT.h"

#include "mail/TCriptografia.h"
#include "util/TArquivoIni.h"
#include "util/TUtils.h"

#include <QFileInfo>
#include <stdexcept>

namespace {
const char* const kSecao = "Servidor";
}

TServidorSMPT::TServidorSMPT(const QString& sFileSMTP)
{
    // An empty name reads nothing and keeps the member defaults.
    if (sFileSMTP.isEmpty())
        return;
    _senha = TCriptografia::Decode(lerSemSenha(sFileSMTP));
}

TServidorSMPT TServidorSMPT::lerParaEditar(const QString& sFileSMTP, QString& motivoSenhaVazia)
{
    TServidorSMPT servidor;
    const QString senhaEmbaralhada = servidor.lerSemSenha(sFileSMTP);
    try {
        // lerSemSenha has already filled server, login, port and SSL, so a bad password leaves
        // only _senha empty.
        servidor._senha = TCriptografia::Decode(senhaEmbaralhada);
    } catch (const std::invalid_argument&) {
        motivoSenhaVazia = "A senha gravada em " + QFileInfo(sFileSMTP).fileName()
                           + " não é um texto hexadecimal e não pôde ser lida: o campo \"Senha\" ficou em branco."
                             "\rDigite a senha de novo e clique em \"Ok\" para gravá-la.";
    }
    return servidor;
}

QString TServidorSMPT::lerSemSenha(const QString& sFileSMTP)
{
    const TArquivoIni ini(sFileSMTP);
    _servidor = ini.valor(kSecao, "SMPT");
    _login = ini.valor(kSecao, "Login");
    // Valor ilegível vale o padrão, como um inteiro ou booleano ausente.
    bool ok = false;
    // SSL "2" counts as on, and "0" or "abc" as off. PORTA empty or "x" gives 25.
    const int ssl = ini.valor(kSecao, "SSL").trimmed().toInt(&ok);
    _ssl = ok && ssl != 0;
    const int porta = ini.valor(kSecao, "PORTA").trimmed().toInt(&ok);
    _porta = ok ? porta : kPortaPadrao;
    return ini.valor(kSecao, "Senha");
}

QString TServidorSMPT::arquivoDoLogin(const QString& login)
{
    // Login "ana" yields the data root plus Servidor_ana.ini, with the login used verbatim.
    return TUtils::AppDataPathRaiz() + "Servidor_" + login + ".ini";
}

void TServidorSMPT::gravar(const QString& sFileSMTP) const
{
    TArquivoIni ini(sFileSMTP);
    ini.definirValor(kSecao, "SMPT", _servidor);
    ini.definirValor(kSecao, "Login", _login);
    // Only here is the password encoded. Every key is rewritten on each save.
    ini.definirValor(kSecao, "Senha", TCriptografia::Encode(_senha));
    ini.definirValor(kSecao, "SSL", _ssl ? "1" : "0");
    ini.definirValor(kSecao, "PORTA", QString::number(_porta));
    ini.gravar();
}
