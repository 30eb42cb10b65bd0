/*
 * Links a contact to a product or service through rows of INTERESSES_SERVICOS_PESSOAS, identified
 * by the pair of product key and contact key. Each record owns its own product object. The
 * constructor copies the given product into it, and lerLinha fills it with a full product load for
 * every row read.
 */
#include "model/TTipoServicoProdutoPessoa.h"

#include "app/TDataModuleGeral.h"

TTipoServicoProdutoPessoa::TTipoServicoProdutoPessoa()
    : fTipoProduto(std::make_unique<TTipoServicoProduto>())
{
}

TTipoServicoProdutoPessoa::TTipoServicoProdutoPessoa(const QString& pIdPessoa,
                                                     const TTipoServicoProduto* pTipoProduto)
    : TTipoServicoProdutoPessoa()
{
    fidPessoa = pIdPessoa;
    if (pTipoProduto)
        fTipoProduto->Assign(*pTipoProduto);
}

TTipoServicoProdutoPessoa::~TTipoServicoProdutoPessoa() = default;

void TTipoServicoProdutoPessoa::SQL_Insert()
{
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("UPDATE OR INSERT INTO INTERESSES_SERVICOS_PESSOAS(ID_INTERESSE_SERVICO, ID_PESSOA) "
              "VALUES(:ID_INTERESSE_SERVICO, :ID_PESSOA)");
    q.setId("ID_INTERESSE_SERVICO", fTipoProduto->Identificador());
    q.setId("ID_PESSOA", fidPessoa);
    q.executar();
}

void TTipoServicoProdutoPessoa::SQL_Delete()
{
    TTipoBase::SQL_Delete();
    TConsulta& q = DataModuleGeral->FDQuery1;
    // Deletion goes by the pair of keys, not by fIdentificador.
    q.novoSql("DELETE FROM INTERESSES_SERVICOS_PESSOAS WHERE ID_INTERESSE_SERVICO = :ID_INTERESSE_SERVICO "
              "AND ID_PESSOA = :ID_PESSOA");
    q.setId("ID_INTERESSE_SERVICO", fTipoProduto->Identificador());
    q.setId("ID_PESSOA", fidPessoa);
    q.executar();
}

void TTipoServicoProdutoPessoa::Assign(const TTipoBase& Source)
{
    const auto& origem = mesmaClasse<TTipoServicoProdutoPessoa>(*this, Source);
    fIdentificador = origem.fIdentificador;
    fidPessoa = origem.fidPessoa;
    // The source's product is copied into this record's own product object, not shared.
    fTipoProduto->Assign(*origem.fTipoProduto);
}

void TTipoServicoProdutoPessoa::lerLinha(const TConsulta& q)
{
    fidPessoa = q.campoTexto("ID_PESSOA");
    fTipoProduto->setIdentificador(q.campoTexto("ID_INTERESSE_SERVICO"));
    // Costs one extra query per row, loading the product's data by its key.
    fTipoProduto->SQL_PegaDados();
}

TStringList& TListaTipoServicoProdutoPessoa::strings()
{
    // Rows come ordered by product name; :ID_PESSOA selects the contact whose interests are
    // listed.
    carregar("SELECT * FROM INTERESSES_SERVICOS_PESSOAS IPF, PESSOAS P, INTERESSES_SERVICOS IPS "
             "WHERE P.ID_PESSOA = :ID_PESSOA AND P.ID_PESSOA = IPF.ID_PESSOA "
             "AND IPF.ID_INTERESSE_SERVICO = IPS.ID_INTERESSE_SERVICO ORDER BY IPS.NOME");
    return stringsLista();
}
