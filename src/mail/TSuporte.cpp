/*
 * Supplies the support addresses and SMTP settings, each of which an environment variable can
 * override.
 */
#include "mail/TSuporte.h"

#include "mail/TCriptografia.h"

namespace {
QString variavel(const char* nome, const QString& padrao)
{
    // A variable set to an empty string still wins over the default.
    return qEnvironmentVariableIsSet(nome) ? qEnvironmentVariable(nome) : padrao;
}
}

QString TSuporte::email()
{
    return variavel("TRAMELO_SUPORTE_EMAIL", "suporte@tramelo.com.br");
}

QString TSuporte::email2()
{
    return variavel("TRAMELO_SUPORTE_EMAIL2", "tramelo.suporte@gmail.com");
}

TServidorSMPT TSuporte::servidor()
{
    TServidorSMPT servidor;
    servidor.setServidor(variavel("TRAMELO_SUPORTE_SMTP", "smtp.gmail.com"));
    servidor.setLogin(variavel("TRAMELO_SUPORTE_LOGIN", "tramelo.suporte@gmail.com"));
    // The variable or the default holds the encoded form, which Decode turns into the plain
    // password.
    servidor.setSenha(TCriptografia::Decode(variavel("TRAMELO_SUPORTE_SENHA", "5AFA3F47F91EC6C651FF287B")));
    bool ok = false;
    // A port variable that is not an integer falls back to 587.
    const int porta = variavel("TRAMELO_SUPORTE_PORTA", "587").toInt(&ok);
    servidor.setPorta(ok ? porta : 587);
    servidor.setSSL(true);
    return servidor;
}
