#pragma once
#include <QObject>
#include <QString>

// Objeto que os navegadores prendem a uma linha da grade: diz de qual registro
// a linha é. A grade é dona dele.
class TIdentificador : public QObject {
    Q_OBJECT
public:
    explicit TIdentificador(const QString& pIdentificador = QString());

    QString Identificador() const { return fIdentificador; }
    void setIdentificador(const QString& valor) { fIdentificador = valor; }

private:
    QString fIdentificador;
};
