#pragma once
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Um servidor Firebird só do teste, montado como o do scripts/test.sh, numa porta livre
// de 127.0.0.1: o teste o para e o sobe de novo sem atrapalhar os outros testes, que
// usam o servidor comum.
class TServidorFirebirdProprio {
public:
    TServidorFirebirdProprio();  // monta a raiz e sobe
    ~TServidorFirebirdProprio();

    // SIGTERM, como o serviço parado ou reiniciado pelo sistema (SIGKILL se não sair em
    // 2 s); espera o fim.
    void parar();
    // Sobe de novo (se parado), na mesma porta, e espera aceitar conexões.
    void subir();

    QString porta() const { return QString::number(fPorta); }
    QString pastaBases() const { return fRaiz.path() + "/bases"; }

private:
    QTemporaryDir fRaiz;
    int fPorta = 0;
    QProcess fProcesso;
};
