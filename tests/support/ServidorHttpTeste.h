#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

// Servidor HTTP de verdade em 127.0.0.1, numa porta livre, que devolve respostas
// prontas por caminho (sem a consulta). Um caminho pode ficar sem resposta nenhuma,
// para os testes de tempo limite. Roda na thread de quem o cria: atende enquanto o
// código testado espera num laço de eventos local.
class ServidorHttpTeste : public QObject {
    Q_OBJECT
public:
    struct Resposta {
        int status = 200;
        QByteArray tipo = "text/xml; charset=utf-8";
        QByteArray corpo;
        bool semResposta = false;
    };

    explicit ServidorHttpTeste(QObject* parent = nullptr);
    ~ServidorHttpTeste() override;

    // Escuta numa porta livre; false quando não conseguiu.
    bool iniciar();
    quint16 porta() const { return fServidor.serverPort(); }
    // "http://127.0.0.1:porta"
    QString endereco() const;

    void responder(const QString& caminho, const Resposta& resposta);
    void responder(const QString& caminho, const QByteArray& corpo, int status = 200,
                   const QByteArray& tipo = "text/xml; charset=utf-8");
    void naoResponder(const QString& caminho);

    // Alvos pedidos (caminho e consulta, como vieram na linha do pedido), em ordem.
    QStringList pedidos() const { return fPedidos; }

    // Porta de 127.0.0.1 em que ninguém escuta.
    static quint16 portaFechada();

private:
    void novaConexao();
    void lerPedido(QTcpSocket* socket);
    void atender(QTcpSocket* socket, const QString& alvo);

    QTcpServer fServidor;
    QHash<QString, Resposta> fRespostas;
    QHash<QTcpSocket*, QByteArray> fRecebido;
    QStringList fPedidos;
};
