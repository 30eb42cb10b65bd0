#include "mail/TSendMailTolmek.h"

#include "mail/TConexaoSmtp.h"
#include "util/TDialogos.h"

#include <QCoreApplication>
#include <QDateTime>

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
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    start();
}

void TSendMailTolmek::run()
{
    _erro = TConexaoSmtp::enviar(servidor, _idMessage);
    if (_erro.isEmpty())
        return;
    // Caixas de mensagem só na thread da interface.
    const QString texto = _erro;
    QMetaObject::invokeMethod(qApp, [texto] { TDialogos::mensagem(texto); }, Qt::QueuedConnection);
}
