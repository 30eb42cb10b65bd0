#include "browse/resumo/TfrDadosPessoa.h"

#include "browse/resumo/TLinhasResumo.h"
#include "browse/resumo/TSecoesResumo.h"
#include "model/TTipoServicoProdutoPessoa.h"

TfrDadosPessoa::TfrDadosPessoa(const QString& idPessoa, QWidget* parent)
    : TfrDadosBase(idPessoa, "frDadosPessoa", "Dados da Pessoa", "Salvar dados da pessoa", parent)
{
    mostraPessoa();
}

void TfrDadosPessoa::mostrar(const QString& idPessoa, QWidget* parent)
{
    TfrDadosPessoa dados(idPessoa, parent);
    dados.exec();
}

void TfrDadosPessoa::mostraSecoes()
{
    const QString id = Pessoa->Identificador();
    secao("<b>Documentos</b>", TSecoesResumo::documentos(id));
    secao("<b>Endereços</b>", TSecoesResumo::enderecos(id));
    secao("<b>E-mails/Redes Sociais/Páginas/Blogs</b>", TSecoesResumo::midias(id));
    secao("<b>Telefones</b>", TSecoesResumo::telefones(id));
    secao(TLinhasResumo::kInteresses, TSecoesResumo::interesses(Descricoes::InteressePessoa, id));
    secao("<b>Histórico</b>", TSecoesResumo::historicosPessoa(id), true);
    mostraNegocios();
}

void TfrDadosPessoa::mostraNegocios()
{
    const QList<TSecoesResumo::Negocio> negocios = TSecoesResumo::negocios(Pessoa->Identificador());
    if (negocios.isEmpty())
        return;
    linha("<b>Negócios</b>");
    for (const auto& negocio : negocios) {
        linhaLonga(negocio.linha);
        secao(TLinhasResumo::kHistoricosNegocio, negocio.historicos, true);
    }
}
