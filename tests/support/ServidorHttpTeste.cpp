#include "ServidorHttpTeste.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QUrl>

ServidorHttpTeste::ServidorHttpTeste(QObject* parent)
    : QObject(parent)
{
    // One connection for the whole server lifetime; novaConexao drains every pending socket per
    // signal, so bursts of connections are not missed.
    connect(&fServidor, &QTcpServer::newConnection, this, &ServidorHttpTeste::novaConexao);
}

// Conexões ainda abertas (as que nunca recebem resposta) são filhas do servidor e vão com
// ele; desligadas antes, para não avisarem um objeto que já está sendo destruído.
ServidorHttpTeste::~ServidorHttpTeste()
{
    for (QTcpSocket* socket : fServidor.findChildren<QTcpSocket*>()) {
        socket->disconnect(this);
        socket->abort();
    }
}

bool ServidorHttpTeste::iniciar()
{
    // Port 0 lets the system pick a free port; porta() and endereco() read the chosen port
    // afterwards, and return 0 before a successful listen.
    return fServidor.listen(QHostAddress::LocalHost, 0);
}

QString ServidorHttpTeste::endereco() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(porta());
}

void ServidorHttpTeste::responder(const QString& caminho, const Resposta& resposta)
{
    // insert replaces any earlier response for the same path, so the last registration wins.
    fRespostas.insert(caminho, resposta);
}

void ServidorHttpTeste::responder(const QString& caminho, const QByteArray& corpo, int status, const QByteArray& tipo)
{
    Resposta r;
    r.corpo = corpo;
    r.status = status;
    r.tipo = tipo;
    responder(caminho, r);
}

void ServidorHttpTeste::naoResponder(const QString& caminho)
{
    Resposta r;
    // The other fields keep their defaults because atender returns before using them.
    r.semResposta = true;
    responder(caminho, r);
}

quint16 ServidorHttpTeste::portaFechada()
{
    QTcpServer temporario;
    // The server is closed again right away, so nothing is listening on the port it returns.
    temporario.listen(QHostAddress::LocalHost, 0);
    const quint16 porta = temporario.serverPort();
    temporario.close();
    return porta;
}

void ServidorHttpTeste::novaConexao()
{
    while (QTcpSocket* socket = fServidor.nextPendingConnection()) {
        // The lambdas use this as context, so the connections go away with the server; the socket
        // pointer is the key into fRecebido.
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { lerPedido(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Drops the socket's buffer so a later socket allocated at the same address starts
            // empty.
            fRecebido.remove(socket);
            socket->deleteLater();
        });
    }
}

void ServidorHttpTeste::lerPedido(QTcpSocket* socket)
{
    // operator[] creates an empty buffer for the first chunk; the reference lets each readyRead
    // append to what earlier chunks left.
    QByteArray& recebido = fRecebido[socket];
    recebido += socket->readAll();
    // Só pedidos GET, sem corpo: o cabeçalho termina na linha em branco.
    if (!recebido.contains("\r\n\r\n"))
        return;
    // The request line "GET /a?x=1 HTTP/1.1" splits into three tokens, and the target is token 1,
    // "/a?x=1"; with fewer than two tokens the target is empty.
    const QList<QByteArray> linha = recebido.left(recebido.indexOf("\r\n")).split(' ');
    // Anything after the blank line is discarded, since only body-less GETs are expected.
    recebido.clear();
    atender(socket, linha.size() >= 2 ? QString::fromLatin1(linha.at(1)) : QString());
}

void ServidorHttpTeste::atender(QTcpSocket* socket, const QString& alvo)
{
    // Recorded before the lookup, so unknown and unanswered targets also show up in pedidos().
    fPedidos << alvo;
    // QUrl("/a?x=1").path() gives "/a", so the query never affects which response is chosen.
    const QString caminho = QUrl(alvo).path();
    Resposta r;
    if (fRespostas.contains(caminho)) {
        r = fRespostas.value(caminho);
    } else {
        r.status = 404;
        r.tipo = "text/plain";
        r.corpo = "nao encontrado";
    }
    // Nothing is written and the socket stays open until the client gives up or the destructor
    // aborts it.
    if (r.semResposta)
        return;
    // The reason phrase depends only on the status: 200 gives "HTTP/1.1 200 OK", and 404 gives
    // "HTTP/1.1 404 Erro".
    QByteArray saida = "HTTP/1.1 " + QByteArray::number(r.status) + (r.status < 400 ? " OK" : " Erro") + "\r\n";
    saida += "Content-Type: " + r.tipo + "\r\n";
    saida += "Content-Length: " + QByteArray::number(r.corpo.size()) + "\r\n";
    saida += "Connection: close\r\n\r\n";
    saida += r.corpo;
    socket->write(saida);
    // disconnectFromHost flushes the pending write before closing; the disconnected signal then
    // frees the socket.
    socket->disconnectFromHost();
}
