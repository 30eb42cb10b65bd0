/*
 * Implements the link between an owner (a contact or a business) and a product or service of
 * interest. The link is stored as a row of the table named in the descriptor, keyed by the product
 * id and the owner column. gravarLigacao writes the pair, and SQL_Delete removes it after the base
 * deletion. lerLinha rebuilds the object from a query row and reloads the product.
 * percorrerInteresses walks an owner's interests in product-name order. All of them use the shared
 * FDQuery1.
 */
#include "model/TInteresseServicoProduto.h"

#include "app/TDataModuleGeral.h"

TInteresseServicoProduto::TInteresseServicoProduto(const TDescricaoInteresse& descricao, const QString& pIdDono,
                                                   const TTipoServicoProduto* pTipoProduto)
    : fDescricao(descricao)
    , fTipoProduto(std::make_unique<TTipoServicoProduto>())
    , fIdDono(pIdDono)
{
    // With no product given, the object keeps its own default-constructed product.
    if (pTipoProduto)
        fTipoProduto->Assign(*pTipoProduto);
}

TInteresseServicoProduto::~TInteresseServicoProduto() = default;

void TInteresseServicoProduto::gravarLigacao()
{
    const QString coluna = fDescricao.colunaDono;
    TConsulta& q = DataModuleGeral->FDQuery1;
    // UPDATE OR INSERT updates a matching row instead of adding another.
    q.novoSql(QStringLiteral("UPDATE OR INSERT INTO %1(ID_INTERESSE_SERVICO, %2) VALUES(:ID_INTERESSE_SERVICO, :%2)")
                  .arg(fDescricao.tabela, coluna));
    q.setId("ID_INTERESSE_SERVICO", fTipoProduto->Identificador());
    q.setId(coluna, fIdDono);
    q.executar();
}

void TInteresseServicoProduto::SQL_Delete()
{
    // The base deletion runs first. After that only the link row is removed; the product record
    // stays.
    TTipoBase::SQL_Delete();
    const QString coluna = fDescricao.colunaDono;
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql(QStringLiteral("DELETE FROM %1 WHERE ID_INTERESSE_SERVICO = :ID_INTERESSE_SERVICO AND %2 = :%2")
                  .arg(fDescricao.tabela, coluna));
    q.setId("ID_INTERESSE_SERVICO", fTipoProduto->Identificador());
    q.setId(coluna, fIdDono);
    q.executar();
}

void TInteresseServicoProduto::Assign(const TTipoBase& Source)
{
    const auto& origem = mesmaClasse<TInteresseServicoProduto>(*this, Source);
    fIdentificador = origem.fIdentificador;
    fIdDono = origem.fIdDono;
    // The product's data is copied into this object's own product, not shared.
    fTipoProduto->Assign(*origem.fTipoProduto);
}

void TInteresseServicoProduto::lerLinha(const TConsulta& q)
{
    fIdDono = q.campoTexto(fDescricao.colunaDono);
    fTipoProduto->setIdentificador(q.campoTexto("ID_INTERESSE_SERVICO"));
    // Loading the product runs its own queries by id.
    fTipoProduto->SQL_PegaDados();
}

void percorrerInteresses(const TDescricaoInteresse& descricao, const QString& idDono,
                         const std::function<void(const TConsulta&)>& porLinha)
{
    const QString coluna = descricao.colunaDono;
    TConsulta& q = DataModuleGeral->FDQuery1;
    // The join with the owner table means an owner not yet saved in that table yields no rows.
    q.novoSql(QStringLiteral("SELECT * FROM %1 IPF, %2 P, INTERESSES_SERVICOS IPS WHERE P.%3 = :%3 "
                             "AND P.%3 = IPF.%3 AND IPF.ID_INTERESSE_SERVICO = IPS.ID_INTERESSE_SERVICO "
                             "ORDER BY IPS.NOME")
                  .arg(descricao.tabela, descricao.tabelaDono, coluna));
    q.setId(coluna, idDono);
    q.abrir();
    for (; !q.eof(); q.proximo())
        porLinha(q);
    q.fechar();
}
