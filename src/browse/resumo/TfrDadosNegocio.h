#pragma once
#include "browse/resumo/TfrDadosBase.h"

// "Dados do Negócio": o contato no alto e depois o negócio, os seus interesses,
// históricos e tarefas.
//
// Uso:  TfrDadosNegocio::mostrar(idNegocio, this);   // o contato vem do negócio
class TfrDadosNegocio : public TfrDadosBase {
    Q_OBJECT
public:
    // pIdPessoa: o contato do negócio.
    TfrDadosNegocio(const QString& pIdNegocio, const QString& pIdPessoa, QWidget* parent = nullptr);

    // Abre modal para o negócio e o contato dele.
    static void mostrar(const QString& idNegocio, QWidget* parent = nullptr);

    const QString idNegocio;

protected:
    void mostraSecoes() override;
};
