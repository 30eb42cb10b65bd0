#pragma once
#include "forms/pessoa/TframeDetalhes.h"

// A aba de detalhes com a sua lista do dono (TListaT, construída com o identificador do
// dono): carga, textos, contagem e a exclusão, que vai ao banco na hora. O descendente
// diz como incluir, alterar e gravar.
template <class TListaT>
class TframeDetalhesLista : public TframeDetalhes {
public:
    TListaT& lista() { return fLista; }
    const TListaT& lista() const { return fLista; }

protected:
    TframeDetalhesLista(const TDescricaoFrame& descricao, const QString& pidDono, const TUsuario& usuario,
                        QWidget* parent)
        : TframeDetalhes(descricao, pidDono, usuario, parent),
          fLista(pidDono)
    {
    }

    TStringList& listaDoBanco() override { return fLista.strings(); }
    TStringList& listaDaMemoria() override { return fLista.stringsLista(); }
    int quantidade() const override { return fLista.count(); }

    void excluir(int indice) override
    {
        fLista.get(indice)->SQL_Delete();
        fLista.remover(indice);
    }

    TListaT fLista;
};
