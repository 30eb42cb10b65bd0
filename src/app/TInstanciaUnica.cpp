#include "app/TInstanciaUnica.h"

#include "util/TUtils.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

TInstanciaUnica::TInstanciaUnica(QObject* pai)
    : QObject(pai)
{
}

QString TInstanciaUnica::nomeCanal()
{
    QString usuario = qEnvironmentVariable("USER");
    if (usuario.isEmpty())
        usuario = qEnvironmentVariable("USERNAME");
    // Na pasta de execução do usuário (XDG_RUNTIME_DIR, só dele): no /tmp comum outra
    // conta poderia criar o nome antes e calar o programa.
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (pasta.isEmpty())
        pasta = TUtils::AppDataPathRaiz();
    return QDir(pasta).filePath("TfrmOrlimbaPrincipal-" + usuario);
}

bool TInstanciaUnica::avisarInstanciaExistente()
{
    QLocalSocket s;
    s.connectToServer(nomeCanal());
    if (!s.waitForConnected(1000))
        return false;
    s.write("mostrar\n");
    s.waitForBytesWritten(1000);
    // Só sai quem ouviu a resposta da primeira instância: um canal mudo não cala o programa.
    QByteArray resposta;
    while (!resposta.contains('\n') && s.waitForReadyRead(5000))
        resposta += s.readAll();
    return resposta.startsWith("ok");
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
