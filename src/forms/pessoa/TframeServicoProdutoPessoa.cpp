/*
 * Lets the user mark a contact's product/service interests in a plain list. incluir picks a type
 * in a modal selector and appends it in memory. gravar stamps the contact id on one item and
 * inserts it. excluir deletes an item from the database at once and then drops it from the list.
 */
#include "forms/pessoa/TframeServicoProdutoPessoa.h"

#include "forms/base/TfrCadastroTipos.h"
#include "util/TDialogos.h"

#include <QListWidget>

namespace {
// Sem títulos: lista simples, só com "+".
constexpr TDescricaoFrame kInteresses{"frameServicoProdutoPessoa", 7, nullptr, nullptr, 0, 0, false};
}

TframeServicoProdutoPessoa::TframeServicoProdutoPessoa(const QString& pidPessoa, const TUsuario& usuario,
                                                       QWidget* parent)
    : TframeDetalhes(kInteresses, pidPessoa, usuario, parent),
      ListaProdutosServiosPessoa(pidPessoa)
{
    FormCreate();
}

bool TframeServicoProdutoPessoa::jaMarcado(const QString& nome) const
{
    // Duplicates are checked against the texts shown in the list widget, ignoring case, so "Curso"
    // and "CURSO" count as the same interest.
    const auto* linhas = static_cast<const QListWidget*>(visao());
    for (int i = 0; i < linhas->count(); ++i)
        if (linhas->item(i)->text().compare(nome, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool TframeServicoProdutoPessoa::incluir()
{
    TfrCadastroTiposServicosProdutos seletor(usuario(), this);
    // Cancelling, or accepting with nothing chosen, adds nothing and returns false.
    if (seletor.exec() != QDialog::Accepted || !seletor.escolhido())
        return false;
    const TTipoServicoProduto* produto = seletor.escolhido();
    if (jaMarcado(produto->Nome())) {
        TDialogos::mensagem("Produto/interesse já marcado para essa pessoa!", this);
        return false;
    }
    // The new item only lives in memory here; it reaches the database when gravar runs for its
    // index.
    TTipoServicoProdutoPessoa* interesse = ListaProdutosServiosPessoa.addItem();
    interesse->setIdPessoa(idPessoa());
    interesse->TipoProduto()->Assign(*produto);
    return true;
}

void TframeServicoProdutoPessoa::excluir(int indice)
{
    // The database delete runs before the in-memory removal, while the index still points at the
    // same item.
    ListaProdutosServiosPessoa.geTTipoServicoProdutoPessoa(indice)->SQL_Delete();
    ListaProdutosServiosPessoa.remover(indice);
}

void TframeServicoProdutoPessoa::gravar(int indice)
{
    TTipoServicoProdutoPessoa* interesse = ListaProdutosServiosPessoa.geTTipoServicoProdutoPessoa(indice);
    interesse->setIdPessoa(idPessoa());
    interesse->SQL_Insert();
}
