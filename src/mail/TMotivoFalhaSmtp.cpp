/*
 * Turns a libcurl result code into a Portuguese sentence for the user. mensagem then adds
 * libcurl's own text, unchanged, on the next line.
 */
#include "mail/TMotivoFalhaSmtp.h"

#include <curl/curl.h>

QString TMotivoFalhaSmtp::frase(int codigoCurl, const QString& textoCurl)
{
    // Several TLS-related codes share one sentence. CURLE_SEND_ERROR is split further by the
    // prefix of libcurl's text.
    switch (codigoCurl) {
    case CURLE_URL_MALFORMAT:
        return "O servidor de e-mail não está configurado ou o nome dele é inválido.";
    case CURLE_COULDNT_RESOLVE_HOST:
        return "Servidor de e-mail não encontrado: confira o nome do servidor.";
    case CURLE_COULDNT_CONNECT:
        return "O servidor de e-mail recusou a conexão: confira o servidor e a porta.";
    case CURLE_OPERATION_TIMEDOUT:
        return "O servidor de e-mail não respondeu a tempo: confira o servidor e a porta.";
    case CURLE_LOGIN_DENIED:
        return "O servidor de e-mail recusou o login: confira o login e a senha.";
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_PEER_FAILED_VERIFICATION:
        return "O servidor de e-mail recusou a conexão segura (TLS): tente sem \"Conexão segura\" ou com outra porta.";
    case CURLE_SEND_ERROR:
        // A libcurl diz em que comando o servidor recusou: "RCPT failed: 550", "MAIL failed: 553".
        if (textoCurl.startsWith("RCPT"))
            return "O servidor de e-mail recusou o destinatário: confira o endereço de e-mail.";
        if (textoCurl.startsWith("MAIL"))
            return "O servidor de e-mail recusou o remetente: confira o login.";
        // A send error whose text names neither RCPT nor MAIL falls through to the generic
        // sentence below, as does every code not listed.
        break;
    default:
        break;
    }
    return "Não foi possível enviar o e-mail.";
}

QString TMotivoFalhaSmtp::mensagem(int codigoCurl, const QString& textoCurl)
{
    // For CURLE_COULDNT_CONNECT the result is the refused-connection sentence, a newline, then
    // libcurl's text, which may be empty.
    return frase(codigoCurl, textoCurl) + '\n' + textoCurl;
}
