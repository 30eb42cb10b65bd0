#pragma once
#include <QObject>
#include <QString>

class QLocalServer;

// No máximo uma janela principal por usuário: o segundo início pede ao primeiro que
// se mostre maximizado e à frente, e termina.
class TInstanciaUnica : public QObject {
    Q_OBJECT
public:
    explicit TInstanciaUnica(QObject* pai = nullptr);
    static QString nomeCanal();

    // true quando outra instância respondeu (e já foi avisada para se mostrar).
    static bool avisarInstanciaExistente();
    // Passa a atender os pedidos de outras instâncias.
    bool escutar();

signals:
    void mostrarPedido();

private:
    QLocalServer* fServidor = nullptr;
};
