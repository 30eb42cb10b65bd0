#pragma once
#include "forms/pessoa/TframeDetalhesLista.h"

#include <QDialog>

// Aba de detalhes que inclui e altera pelo diálogo TDialogo: o diálogo edita uma cópia
// do item e, no OK, a cópia volta para a lista.
template <class TListaT, class TDialogo, const TDescricaoFrame& Descricao>
class TframeDetalhesDialogo : public TframeDetalhesLista<TListaT> {
public:
    using Registro = typename TDialogo::Registro;

    TframeDetalhesDialogo(const QString& pidPessoa, const TUsuario& usuario, QWidget* parent = nullptr)
        : TframeDetalhesLista<TListaT>(Descricao, pidPessoa, usuario, parent)
    {
        this->FormCreate();
    }

protected:
    bool incluir() override
    {
        TDialogo dialogo(this->idDono(), this->usuario(), this);
        if (dialogo.exec() != QDialog::Accepted)
            return false;
        fLista.addItem()->Assign(dialogo.registro());
        return true;
    }

    bool alterar(int indice) override
    {
        Registro* item = fLista.get(indice);
        TDialogo dialogo(*item, this->usuario(), this);
        if (dialogo.exec() != QDialog::Accepted)
            return false;
        // Mesmo identificador: gravar depois substitui a linha do item.
        item->Assign(dialogo.registro());
        return true;
    }

    void gravar(int indice) override
    {
        Registro* item = fLista.get(indice);
        if (Descricao.gravaDono)
            item->setIdentificadorDono(this->idDono());
        item->SQL_Insert();
    }

    using TframeDetalhesLista<TListaT>::fLista;
};
