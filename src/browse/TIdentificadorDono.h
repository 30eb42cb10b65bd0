#pragma once
#include "browse/TIdentificador.h"

// Identificador de linha que também diz a quem o registro pertence (o contato de
// um negócio, o negócio de uma tarefa). Deriva de TIdentificador para que a busca
// da linha dona valha igual nos três navegadores.
class TIdentificadorDono : public TIdentificador {
    Q_OBJECT
public:
    TIdentificadorDono(const QString& pIdentificadorDono = QString(), const QString& pIdentificador = QString());

    QString IdentificadorDono() const { return fIdentificadorDono; }
    void setIdentificadorDono(const QString& valor) { fIdentificadorDono = valor; }

private:
    QString fIdentificadorDono;
};
