#pragma once
#include "forms/pessoa/TframeDetalhes.h"

#include <QDialog>

// Aba de detalhes que inclui e altera pelo diálogo TDialogo: o diálogo edita uma cópia
// do item e, no OK, a cópia volta para a lista.
template <class TListaT, class TDialogo, const TDescricaoFrame& Descricao>
class TframeDetalhesDialogo : public TframeDetalhes {
public:
    using Registro = typename TDialogo::Registro;

    TframeDetalhesDialogo(const QString& pidPessoa, const TUsuario& usuario, QWidget* parent = nullptr)
        : TframeDetalhes(Descricao, pidPessoa, usuario, parent),
          fLista(pidPessoa)
    {
        FormCreate();
    }

    TListaT& lista() { return fLista; }
    const TListaT& lista() const { return fLista; }

protected:
    TStringList& listaDoBanco() override { return fLista.strings(); }
    TStringList& listaDaMemoria() override { return fLista.stringsLista(); }
    int quantidade() const override { return fLista.count(); }

    bool incluir() override
    {
        TDialogo dialogo(idDono(), usuario(), this);
        if (dialogo.exec() != QDialog::Accepted)
            return false;
        fLista.addItem()->Assign(dialogo.registro());
        return true;
    }

    bool alterar(int indice) override
    {
        Registro* item = fLista.get(indice);
        TDialogo dialogo(*item, usuario(), this);
        if (dialogo.exec() != QDialog::Accepted)
            return false;
        // Mesmo identificador: gravar depois substitui a linha do item.
        item->Assign(dialogo.registro());
        return true;
    }

    void excluir(int indice) override
    {
        fLista.get(indice)->SQL_Delete();
        fLista.remover(indice);
    }

    void gravar(int indice) override
    {
        Registro* item = fLista.get(indice);
        if (Descricao.gravaDono)
            item->setIdentificadorDono(idDono());
        item->SQL_Insert();
    }

private:
    TListaT fLista;
};
