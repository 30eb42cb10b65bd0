#include "mail/TServidorSMPT.h"

#include "mail/TCriptografia.h"
#include "util/TArquivoIni.h"
#include "util/TUtils.h"

namespace {
const char* const kSecao = "Servidor";
}

TServidorSMPT::TServidorSMPT(const QString& sFileSMTP)
{
    if (sFileSMTP.isEmpty())
        return;
    const TArquivoIni ini(sFileSMTP);
    _servidor = ini.valor(kSecao, "SMPT");
    _login = ini.valor(kSecao, "Login");
    _senha = TCriptografia::Decode(ini.valor(kSecao, "Senha"));
    // Valor ilegível vale o padrão, como um inteiro ou booleano ausente.
    bool ok = false;
    const int ssl = ini.valor(kSecao, "SSL").trimmed().toInt(&ok);
    _ssl = ok && ssl != 0;
    const int porta = ini.valor(kSecao, "PORTA").trimmed().toInt(&ok);
    _porta = ok ? porta : kPortaPadrao;
}

QString TServidorSMPT::arquivoDoLogin(const QString& login)
{
    return TUtils::AppDataPathRaiz() + "Servidor_" + login + ".ini";
}

void TServidorSMPT::gravar(const QString& sFileSMTP) const
{
    TArquivoIni ini(sFileSMTP);
    ini.definirValor(kSecao, "SMPT", _servidor);
    ini.definirValor(kSecao, "Login", _login);
    ini.definirValor(kSecao, "Senha", TCriptografia::Encode(_senha));
    ini.definirValor(kSecao, "SSL", _ssl ? "1" : "0");
    ini.definirValor(kSecao, "PORTA", QString::number(_porta));
    ini.gravar();
}
