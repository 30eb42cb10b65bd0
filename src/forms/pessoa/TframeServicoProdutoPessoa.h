#pragma once
#include "forms/pessoa/TframeDetalhes.h"
#include "model/TTipoServicoProdutoPessoa.h"

// Aba "Interesse Produtos/Serviços": lista simples dos produtos e serviços do contato.
// O "+" abre o cadastro de produtos como seletor; não há "Alterar" nem diálogo próprio.
class TframeServicoProdutoPessoa : public TframeDetalhes {
    Q_OBJECT
public:
    TframeServicoProdutoPessoa(const QString& pidPessoa, const TUsuario& usuario, QWidget* parent = nullptr);

    TListaTipoServicoProdutoPessoa& lista() { return ListaProdutosServiosPessoa; }

protected:
    TStringList& listaDoBanco() override { return ListaProdutosServiosPessoa.strings(); }
    TStringList& listaDaMemoria() override { return ListaProdutosServiosPessoa.stringsLista(); }
    int quantidade() const override { return ListaProdutosServiosPessoa.count(); }
    bool incluir() override;
    bool alterar(int) override { return false; }
    void excluir(int indice) override;
    void gravar(int indice) override;

private:
    // true quando uma linha já mostra o nome, sem distinguir maiúsculas.
    bool jaMarcado(const QString& nome) const;

    TListaTipoServicoProdutoPessoa ListaProdutosServiosPessoa;
};
