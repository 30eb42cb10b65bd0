/*
 * Checks whether a newer version exists. It builds the information address from an environment
 * override or the built-in server, fetches it synchronously with a transfer timeout, and reads the
 * version from its INI content. It then compares the two versions part by part and returns a
 * message for the user. Each step appends a timestamped line to tmp/webupdate.log inside the
 * program folder.
 */
#include "app/TVerificadorAtualizacao.h"

#include "util/TArquivoIni.h"
#include "util/TFormatos.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryFile>

namespace {
void registrar(const QString& log, const QString& linha)
{
    QFile f(log);
    // A log file that cannot be opened is skipped silently, so logging never blocks the check;
    // Append creates the file when it is missing.
    if (f.open(QIODevice::Append))
        f.write((TFormatos::textoDataHora(QDateTime::currentDateTime()) + "  " + linha + "\r\n").toUtf8());
}

// Versão anunciada: [update] version, ou newversion do primeiro arquivo listado.
QString versaoAnunciada(const QByteArray& conteudo)
{
    // The content goes to a temporary file because TArquivoIni reads by file name; the file is
    // deleted when tmp goes out of scope. If it fails to open, the empty result is reported as an
    // answer without a version.
    QTemporaryFile tmp;
    if (!tmp.open())
        return {};
    tmp.write(conteudo);
    tmp.close();
    TArquivoIni inf(tmp.fileName());
    QString v = inf.valor("update", "version");
    // Falls back to the first file's newversion only when [update] has no version.
    if (v.isEmpty())
        v = inf.valor("file1", "newversion");
    return v;
}
}

QString TVerificadorAtualizacao::enderecoServidor()
{
    const QString env = qEnvironmentVariable("TRAMELO_ATUALIZACAO_URL");
    // An empty variable counts as unset.
    return env.isEmpty() ? QStringLiteral("https://atualizacao.tramelo.com.br") : env;
}

QString TVerificadorAtualizacao::enderecoInformacao()
{
    QString base = enderecoServidor();
    // Trailing slashes are removed, so a base with or without a final "/" gives exactly one slash
    // before "update".
    while (base.endsWith('/'))
        base.chop(1);
    return base + "/update/Tramelo.INF";
}

int TVerificadorAtualizacao::compararVersoes(const QString& a, const QString& b)
{
    // Each part is compared as a number and a missing part counts as 0: "1.2" equals "1.2.0", and
    // "1.10" is newer than "1.9". A non-numeric part counts as 0.
    const QStringList pa = a.trimmed().split('.'), pb = b.trimmed().split('.');
    for (int i = 0; i < qMax(pa.size(), pb.size()); ++i) {
        const int x = i < pa.size() ? pa[i].toInt() : 0;
        const int y = i < pb.size() ? pb[i].toInt() : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

QString TVerificadorAtualizacao::verificar(const QString& pastaPrograma, const QString& versaoAtual, int tempoLimiteMs)
{
    // The folder is concatenated as is, so it must end with a separator: "/opt/tramelo/" gives
    // "/opt/tramelo/tmp".
    const QString tmp = pastaPrograma + "tmp";
    QDir().mkpath(tmp);
    const QString log = tmp + "/webupdate.log";
    const QString url = enderecoInformacao();
    registrar(log, "Verificando " + url);

    QNetworkAccessManager rede;
    QNetworkRequest pedido{QUrl(url)};
    // The request is aborted when no data moves for tempoLimiteMs; it is a stall limit, not a
    // limit on the whole download.
    pedido.setTransferTimeout(tempoLimiteMs);
    QNetworkReply* resposta = rede.get(pedido);
    QEventLoop laco;
    QObject::connect(resposta, &QNetworkReply::finished, &laco, &QEventLoop::quit);
    // The local event loop blocks the caller until the reply finishes, while events keep being
    // processed.
    laco.exec();
    // deleteLater is safe here because the reply is read below and is only freed after control
    // returns to an event loop.
    resposta->deleteLater();

    if (resposta->error() != QNetworkReply::NoError) {
        registrar(log, "Falha: " + resposta->errorString());
        return "Não foi possível verificar se há atualização do Tramelo.\r" + resposta->errorString();
    }
    const QString nova = versaoAnunciada(resposta->readAll());
    if (nova.isEmpty()) {
        registrar(log, "Arquivo de informação sem versão");
        return QStringLiteral("O servidor de atualização respondeu sem informar a versão disponível.");
    }
    registrar(log, QStringLiteral("Versão local %1, versão disponível %2").arg(versaoAtual, nova));
    // Only a strictly newer version is announced; an older version on the server also produces the
    // "already the latest" message.
    if (compararVersoes(nova, versaoAtual) > 0)
        return QStringLiteral("Há uma nova versão do Tramelo disponível: %1 (você usa a %2).").arg(nova, versaoAtual);
    return QStringLiteral("Você já usa a versão mais recente do Tramelo (%1).").arg(versaoAtual);
}
