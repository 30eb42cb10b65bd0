#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include <QObject>

class QSocketNotifier;

// SIGTERM (fim da sessão, desligamento) e SIGINT viram um pedido de encerramento na
// thread da interface. O tratador do sinal só escreve um byte num par de sockets; um
// QSocketNotifier o lê no laço de eventos. Criado depois de aberta a conexão: o cliente
// do Firebird instala os seus tratadores, que fechariam as conexões e deixariam o
// programa aberto sem base, e estes os substituem.
class TSinaisEncerramento : public QObject {
    Q_OBJECT
public:
    explicit TSinaisEncerramento(QObject* pai = nullptr);
    ~TSinaisEncerramento() override;  // devolve os tratadores anteriores

    bool pedido() const { return fPedido; }

signals:
    void encerramentoPedido();

private:
    void lerSinal();

    QSocketNotifier* fNotificador = nullptr;
    bool fPedido = false;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
