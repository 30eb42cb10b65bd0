/*
 * Shows a business's summary dialog. The base class builds the contact header and note, and
 * mostraSecoes adds the business line, its product interests, its histories and its tasks, each as
 * a section that is skipped when it has no lines.
 */
#include "browse/resumo/TfrDadosNegocio.h"

#include "browse/resumo/TLinhasResumo.h"
#include "browse/resumo/TSecoesResumo.h"
#include "model/TNegocio.h"
#include "model/TTipoServicoProdutoNegocio.h"

TfrDadosNegocio::TfrDadosNegocio(const QString& pIdNegocio, const QString& pIdPessoa, QWidget* parent)
    : TfrDadosBase(pIdPessoa, "frDadosNegocio", "Dados do Negócio", "Salvar negócio", parent), idNegocio(pIdNegocio)
{
    // This call happens here, not in the base constructor, because mostraPessoa calls the virtual
    // mostraSecoes, which needs idNegocio to be set already.
    mostraPessoa();
}

void TfrDadosNegocio::mostrar(const QString& idNegocio, QWidget* parent)
{
    // The business is loaded only to learn its contact id.
    TNegocio negocio(idNegocio);
    negocio.SQL_PegaDados();
    TfrDadosNegocio dados(idNegocio, negocio.IdPessoa(), parent);
    // The dialog lives on the stack, and exec blocks until it is closed.
    dados.exec();
}

void TfrDadosNegocio::mostraSecoes()
{
    linhaLonga(TSecoesResumo::negocio(idNegocio));
    secao(TLinhasResumo::kInteresses, TSecoesResumo::interesses(Descricoes::InteresseNegocio, idNegocio));
    secao(TLinhasResumo::kHistoricosNegocio, TSecoesResumo::historicosNegocio(idNegocio), true);
    secao("<b>Tarefas do Negócio</b>", TSecoesResumo::tarefas(idNegocio), true);
}
