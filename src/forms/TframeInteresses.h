#pragma once
#include "forms/base/TfrCadastroTipos.h"
#include "forms/pessoa/TframeDetalhesLista.h"
#include "util/TDialogos.h"

#include <QListWidget>

// O que muda da aba de interesses de um dono para a de outro.
struct TDescricaoInteresses {
    TDescricaoFrame frame;
    const char* jaMarcado;  // produto escolhido que a lista já mostra
};

// Aba "Interesse Produtos/Serviços" de um dono (contato ou negócio): lista simples dos
// produtos e serviços ligados a ele. O "+" abre o cadastro de produtos como seletor; não
// há "Alterar" nem diálogo próprio. setDono é o setter do dono no item da lista.
template <class TListaT, auto setDono, const TDescricaoInteresses& Descricao>
class TframeInteresses : public TframeDetalhesLista<TListaT> {
public:
    TframeInteresses(const QString& pidDono, const TUsuario& usuario, QWidget* parent = nullptr)
        : TframeDetalhesLista<TListaT>(Descricao.frame, pidDono, usuario, parent)
    {
        this->FormCreate();
    }

protected:
    using TframeDetalhesLista<TListaT>::fLista;

    bool incluir() override
    {
        TfrCadastroTiposServicosProdutos seletor(this->usuario(), this);
        seletor.modoSeletor();
        if (seletor.exec() != QDialog::Accepted || !seletor.escolhido())
            return false;
        const TTipoServicoProduto* produto = seletor.escolhido();
        if (jaMarcado(produto->Nome())) {
            TDialogos::mensagem(Descricao.jaMarcado, this);
            return false;
        }
        auto* interesse = fLista.addItem();
        (interesse->*setDono)(this->idDono());
        interesse->TipoProduto()->Assign(*produto);
        return true;
    }

    bool alterar(int) override { return false; }

    void gravar(int indice) override
    {
        auto* interesse = fLista.get(indice);
        (interesse->*setDono)(this->idDono());
        interesse->SQL_Insert();
    }

private:
    // true quando uma linha já mostra o nome, sem distinguir maiúsculas.
    bool jaMarcado(const QString& nome) const
    {
        const auto* linhas = static_cast<const QListWidget*>(this->visao());
        for (int i = 0; i < linhas->count(); ++i)
            if (linhas->item(i)->text().compare(nome, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

};
