/*
 * Queries the CEP web service once per construction: builds the URL from environment variables or
 * built-in defaults, fetches it while blocking on a local event loop bounded by a shared time
 * limit, and parses the XML into a map of the root's children. Each failure becomes an
 * EConsultaCep with a message for the user. preencher then copies stored values into fields.
 */
#include "model/TConsultaCep.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QXmlStreamReader>
#include <memory>

namespace {
// Shared by every later query; setTempoLimiteMs changes it for all of them.
int gTempoLimiteMs = TConsultaCep::kTempoLimitePadraoMs;

QString variavel(const char* nome, const QString& padrao)
{
    // A variable that is set, even to empty, wins over the default.
    return qEnvironmentVariableIsSet(nome) ? qEnvironmentVariable(nome) : padrao;
}
}

TConsultaCep::TConsultaCep(const QString& pCEP)
{
    lerDocumento(baixar(endereco(pCEP)));
}

QString TConsultaCep::urlBase()
{
    QString base = variavel("TRAMELO_CEP_URL", QStringLiteral("http://www.devmedia.com.br"));
    // Trailing slashes go so the appended path doesn't start with a double slash.
    while (base.endsWith('/'))
        base.chop(1);
    return base;
}

QString TConsultaCep::chave()
{
    return variavel("TRAMELO_CEP_CHAVE", QStringLiteral("TRAMELOCEP"));
}

QUrl TConsultaCep::endereco(const QString& pCEP)
{
    // Percent-encoding keeps characters such as & or spaces in the CEP or key from altering the
    // query string.
    const auto valor = [](const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); };
    return QUrl(urlBase() + "/devware/cep/service/?cep=" + valor(pCEP) + "&chave=" + valor(chave())
                + "&formato=xml");
}

int TConsultaCep::tempoLimiteMs() { return gTempoLimiteMs; }
void TConsultaCep::setTempoLimiteMs(int ms) { gTempoLimiteMs = ms; }

QByteArray TConsultaCep::baixar(const QUrl& url)
{
    QNetworkAccessManager rede;
    QNetworkRequest pedido(url);
    pedido.setTransferTimeout(gTempoLimiteMs);
    // Owned here so the reply is deleted when the function returns or throws.
    std::unique_ptr<QNetworkReply> resposta(rede.get(pedido));

    // O tempo de transferência só conta a inatividade; o relógio garante o limite total.
    QEventLoop laco;
    QTimer relogio;
    relogio.setSingleShot(true);
    // On timeout the reply is aborted, which finishes it with OperationCanceledError and ends the
    // loop.
    QObject::connect(&relogio, &QTimer::timeout, resposta.get(), &QNetworkReply::abort);
    QObject::connect(resposta.get(), &QNetworkReply::finished, &laco, &QEventLoop::quit);
    relogio.start(gTempoLimiteMs);
    // A reply that finished before the connection would never signal the loop, which would then
    // wait for the timer.
    if (!resposta->isFinished())
        laco.exec(QEventLoop::ExcludeUserInputEvents);

    const int status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Checked before the error code, so an HTTP error reports its status instead of the generic
    // message.
    if (status >= 400)
        throw EConsultaCep(QStringLiteral("O serviço de CEP respondeu com erro (HTTP %1).").arg(status));
    if (resposta->error() == QNetworkReply::OperationCanceledError)
        throw EConsultaCep(QStringLiteral("O serviço de CEP não respondeu em %1 segundos.\r"
                                          "Verifique a conexão com a internet e tente novamente.")
                               .arg((gTempoLimiteMs + 999) / 1000));
    if (resposta->error() != QNetworkReply::NoError)
        throw EConsultaCep(QStringLiteral("Não foi possível acessar o serviço de CEP.\r%1")
                               .arg(resposta->errorString()));
    return resposta->readAll();
}

// Example: <r><cidade>Santos</cidade><uf/><cidade>X</cidade></r> stores cidade = Santos and uf =
// nullopt; the second cidade is ignored.
void TConsultaCep::lerDocumento(const QByteArray& xml)
{
    QXmlStreamReader leitor(xml);
    int profundidade = 0;      // 1: elemento raiz; 2: seus filhos
    bool raizLida = false;
    QString filho;             // filho da raiz em leitura, quando é a primeira ocorrência do nome
    QString texto;             // nó de texto do filho, ainda em leitura

    const auto fecharTexto = [&] {
        if (!filho.isEmpty() && !texto.trimmed().isEmpty())
            fFilhos[filho] = texto.trimmed();
        texto.clear();
    };

    while (!leitor.atEnd()) {
        switch (leitor.readNext()) {
        case QXmlStreamReader::StartElement:
            ++profundidade;
            if (profundidade == 1) {
                raizLida = true;
            } else if (profundidade == 2) {
                // Como na busca por nome, vale a primeira ocorrência.
                const QString nome = leitor.name().toString();
                filho = fFilhos.contains(nome) ? QString() : nome;
                if (!filho.isEmpty())
                    fFilhos.insert(filho, std::nullopt);
            } else if (profundidade == 3) {
                fecharTexto();
                // readElementText consumes the grandchild's end element, so depth is lowered here;
                // each grandchild overwrites the value, leaving the last one.
                const QString neto = leitor.readElementText(QXmlStreamReader::IncludeChildElements);
                --profundidade;
                if (!filho.isEmpty())
                    fFilhos[filho] = neto.trimmed();
            }
            break;
        case QXmlStreamReader::Characters:
            if (profundidade == 2)
                texto += leitor.text();
            break;
        case QXmlStreamReader::EndElement:
            if (profundidade == 2) {
                // Text after the last grandchild, if not blank, still replaces the grandchild's
                // value.
                fecharTexto();
                filho.clear();
            }
            --profundidade;
            break;
        default:
            break;
        }
    }
    // A response with no root element is rejected even when the reader reports no error.
    if (leitor.hasError() || !raizLida)
        throw EConsultaCep(QStringLiteral("A resposta do serviço de CEP não é um documento XML válido."));
}

void TConsultaCep::preencher(const QString& elemento, QString& campo) const
{
    const auto it = fFilhos.constFind(elemento);
    if (it == fFilhos.constEnd())
        throw EConsultaCep(QStringLiteral("A resposta do serviço de CEP não informa o campo \"%1\".").arg(elemento));
    if (it->has_value())
        campo = **it;
}
