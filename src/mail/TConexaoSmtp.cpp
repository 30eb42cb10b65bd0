#include "mail/TConexaoSmtp.h"

#include "mail/TMensagemEmail.h"
#include "mail/TMotivoFalhaSmtp.h"
#include "mail/TServidorSMPT.h"

#include <curl/curl.h>
#include <algorithm>
#include <cstring>
#include <memory>

namespace {
// Limit for opening the connection, separate from the stall limit below.
constexpr long kEsperaConexaoSegundos = 30;
// Servidor parado no meio da conversa: desiste após dois minutos sem tráfego.
constexpr long kEsperaSemTrafegoSegundos = 120;

// The message bytes and how many of them libcurl has already taken.
struct Leitura {
    QByteArray dados;
    qsizetype posicao = 0;
};

// Copies at most size*items bytes from the current position; returning 0 tells libcurl the upload
// is over, e.g. 100 bytes with a 64-byte buffer give 64, then 36, then 0.
size_t lerMensagem(char* destino, size_t tamanho, size_t itens, void* usuario)
{
    auto* leitura = static_cast<Leitura*>(usuario);
    const size_t restante = size_t(leitura->dados.size() - leitura->posicao);
    const size_t copiar = std::min(tamanho * itens, restante);
    std::memcpy(destino, leitura->dados.constData() + leitura->posicao, copiar);
    leitura->posicao += qsizetype(copiar);
    return copiar;
}

// Guarda a última resposta de recusa do servidor (4xx ou 5xx, com as linhas de
// continuação): o texto dela diz ao usuário o motivo melhor que o código da libcurl.
struct Respostas {
    // atual gathers a multi-line reply; atualCompleta says the last line closed it, so the next
    // line starts a new reply.
    QByteArray atual;
    bool atualCompleta = true;
    QByteArray ultimaRecusa;
};

// Only CURLINFO_HEADER_IN (the server's reply lines) is read; it returns 0 as libcurl expects. For
// "535-5.7.8 Username" then "535 5.7.8 rejected", the first leaves the reply open and the second
// closes it, and since it starts with 5 both lines become ultimaRecusa.
int registrarResposta(CURL*, curl_infotype tipo, char* dados, size_t tamanho, void* usuario)
{
    if (tipo != CURLINFO_HEADER_IN)
        return 0;
    auto* respostas = static_cast<Respostas*>(usuario);
    for (const QByteArray& bruta : QByteArray(dados, qsizetype(tamanho)).split('\n')) {
        const QByteArray linha = bruta.trimmed();
        if (linha.size() < 3)
            continue;
        if (respostas->atualCompleta)
            respostas->atual.clear();
        respostas->atual += (respostas->atual.isEmpty() ? "" : "\n") + linha;
        // A '-' right after the three-digit code marks a continuation line in SMTP.
        respostas->atualCompleta = linha.size() == 3 || linha.at(3) != '-';
        if (respostas->atualCompleta && (linha.startsWith('4') || linha.startsWith('5')))
            respostas->ultimaRecusa = respostas->atual;
    }
    return 0;
}

QByteArray url(const TServidorSMPT& servidor)
{
    QString host = servidor.Servidor().trimmed();
    if (host.contains(':'))
        host = '[' + host + ']';
    return "smtp://" + host.toUtf8() + ':' + QByteArray::number(servidor.Porta());
}

// Deleters for unique_ptr, so the handle and the recipient list are freed on every return path.
struct LiberaCurl {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct LiberaLista {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
}

QString TConexaoSmtp::enviar(const TServidorSMPT& servidor, const TMensagemEmail& mensagem)
{
    // Estática local: a primeira thread inicia a biblioteca e as outras esperam.
    static const CURLcode iniciada = curl_global_init(CURL_GLOBAL_DEFAULT);
    // The init result is kept in the static, so a failed init is reported on every call and never
    // retried.
    if (iniciada != CURLE_OK)
        return TMotivoFalhaSmtp::mensagem(iniciada, QString::fromUtf8(curl_easy_strerror(iniciada)));

    std::unique_ptr<CURL, LiberaCurl> curl(curl_easy_init());
    if (!curl)
        return TMotivoFalhaSmtp::mensagem(CURLE_FAILED_INIT, QString::fromUtf8(curl_easy_strerror(CURLE_FAILED_INIT)));
    CURL* h = curl.get();

    // Each address is trimmed and wrapped in angle brackets, as MAIL_RCPT expects.
    curl_slist* para = nullptr;
    for (const QString& endereco : mensagem.destinatarios())
        para = curl_slist_append(para, ('<' + endereco.trimmed().toUtf8() + '>').constData());
    // Owned here and freed after perform, because CURLOPT_MAIL_RCPT keeps the list's pointer
    // rather than a copy.
    std::unique_ptr<curl_slist, LiberaLista> listaPara(para);

    // The error buffer and the callback data are reached by pointer during perform, so they live
    // on this stack until enviar returns.
    Leitura leitura{mensagem.bytes()};
    Respostas respostas;
    char erro[CURL_ERROR_SIZE] = {};
    const QByteArray endereco = url(servidor);
    const QByteArray remetente = '<' + mensagem.remetente().toUtf8() + '>';
    const QByteArray login = servidor.Login().toUtf8();
    const QByteArray senha = servidor.Senha().toUtf8();

    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, erro);
    // No signals for timeouts, which libcurl needs when several threads send at once.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_URL, endereco.constData());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, kEsperaConexaoSegundos);
    // Together with LOW_SPEED_TIME: under 1 byte per second for 120 seconds aborts the transfer.
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, kEsperaSemTrafegoSegundos);
    // An empty login skips authentication entirely.
    if (!login.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_USERNAME, login.constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, senha.constData());
    }
    // Conexão segura: STARTTLS quando o servidor oferece, texto puro quando não;
    // sem verificação de certificado. Desligada: nunca STARTTLS.
    curl_easy_setopt(h, CURLOPT_USE_SSL, long(servidor.SSL() ? CURLUSESSL_TRY : CURLUSESSL_NONE));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 0L);
    // SSL 3.0 é quebrado e recusado pelos servidores atuais.
    curl_easy_setopt(h, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    // Envelope sender; the From header is in the message bytes themselves.
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, remetente.constData());
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, para);
    // Upload mode sends the read callback's data as the message, and INFILESIZE gives its total
    // size.
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_READFUNCTION, lerMensagem);
    curl_easy_setopt(h, CURLOPT_READDATA, &leitura);
    curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(leitura.dados.size()));
    curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, registrarResposta);
    curl_easy_setopt(h, CURLOPT_DEBUGDATA, &respostas);
    // libcurl calls the debug function only with verbose on, so registrarResposta depends on this
    // line.
    curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);

    const CURLcode resultado = curl_easy_perform(h);
    if (resultado == CURLE_OK)
        return QString();
    // The detailed text libcurl wrote to erro is preferred over the generic one, trimmed of its
    // trailing newline.
    QString texto = TMotivoFalhaSmtp::mensagem(
        resultado, QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(resultado)).trimmed());
    // The server's own refusal goes on a line of its own after libcurl's text.
    if (!respostas.ultimaRecusa.isEmpty())
        texto += '\n' + QString::fromUtf8(respostas.ultimaRecusa);
    return texto;
}
