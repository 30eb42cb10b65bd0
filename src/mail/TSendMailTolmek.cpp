/*
 * Runs one SMTP send on its own thread. Live senders are tracked in a process-wide set so shutdown
 * can wait for them: the constructor registers the object and starts the thread, and the
 * destructor unregisters it.
 */
#include "mail/TSendMailTolmek.h"

#include "mail/TConexaoSmtp.h"
#include "util/TDialogos.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QSet>

namespace {
QSet<TSendMailTolmek*>& emEnvio()
{
    static QSet<TSendMailTolmek*> envios;
    return envios;
}
}

TSendMailTolmek::TSendMailTolmek(const QString& sFileName, const QStringList& sPara, const QStringList& sTexto,
                                 const QString& sAssunto)
    : TSendMailTolmek(TServidorSMPT(sFileName), sPara, sTexto, sAssunto)
{
}

TSendMailTolmek::TSendMailTolmek(const TServidorSMPT& sServidor, const QStringList& sPara,
                                 const QStringList& sTexto, const QString& sAssunto)
    : servidor(sServidor),
      _idMessage(sServidor.Login(), sPara, sTexto, sAssunto, QDateTime::currentDateTime())
{
    // Connected before start so the finished signal cannot be missed and the object is always
    // scheduled for deletion.
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    emEnvio().insert(this);
    start();
}

TSendMailTolmek::~TSendMailTolmek()
{
    emEnvio().remove(this);
}

bool TSendMailTolmek::aguardarEnvios(int milissegundos)
{
    // One deadline is shared by all the waits, so milissegundos bounds the total time, not the
    // time per thread.
    const QDeadlineTimer prazo(milissegundos);
    // Nenhum envio é destruído durante a espera: o deleteLater precisa do laço de eventos.
    for (TSendMailTolmek* envio : std::as_const(emEnvio()))
        if (!envio->wait(prazo))
            return false;
    return true;
}

void TSendMailTolmek::run()
{
    _erro = TConexaoSmtp::enviar(servidor, _idMessage);
    if (_erro.isEmpty())
        return;
    // Caixas de mensagem só na thread da interface.
    const QString texto = _erro;
    // The text is captured by value because the object may already be deleted when the queued
    // lambda runs.
    QMetaObject::invokeMethod(qApp, [texto] { TDialogos::mensagem(texto); }, Qt::QueuedConnection);
}
