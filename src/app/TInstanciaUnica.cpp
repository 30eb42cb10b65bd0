#include "app/TInstanciaUnica.h"

#include <QLocalServer>
#include <QLocalSocket>

TInstanciaUnica::TInstanciaUnica(QObject* pai)
    : QObject(pai)
{
}

QString TInstanciaUnica::nomeCanal()
{
    QString usuario = qEnvironmentVariable("USER");
    if (usuario.isEmpty())
        usuario = qEnvironmentVariable("USERNAME");
    return "TfrmOrlimbaPrincipal-" + usuario;
}

bool TInstanciaUnica::avisarInstanciaExistente()
{
    QLocalSocket s;
    s.connectToServer(nomeCanal());
    if (!s.waitForConnected(1000))
        return false;
    s.write("mostrar\n");
    s.waitForBytesWritten(1000);
    s.waitForReadyRead(5000);  // a instância responde depois de se mostrar
    return true;
}

bool TInstanciaUnica::escutar()
{
    fServidor = new QLocalServer(this);
    fServidor->setSocketOptions(QLocalServer::UserAccessOption);
    if (!fServidor->listen(nomeCanal())) {
        // Canal de uma instância que terminou mal: ninguém respondeu, então se remove.
        QLocalServer::removeServer(nomeCanal());
        if (!fServidor->listen(nomeCanal()))
            return false;
    }
    connect(fServidor, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = fServidor->nextPendingConnection()) {
            // Leitura síncrona: o pedido é curto e pode ter chegado antes do laço de eventos.
            if ((s->bytesAvailable() > 0 || s->waitForReadyRead(1000)) && s->readAll().startsWith("mostrar")) {
                emit mostrarPedido();
                s->write("ok\n");
                s->waitForBytesWritten(1000);
            }
            s->disconnectFromServer();
            s->deleteLater();
        }
    });
    return true;
}
