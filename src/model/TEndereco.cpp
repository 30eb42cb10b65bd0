/*
 * Stores the shared postal addresses in ENDERECOS and fills them from the CEP lookup service.
 * Insert, update and delete each run the TTipoBase step first and then one command on FDQuery1,
 * and insert and update bind the same six parameters through ligarCampos. SQL_PegaDados reads a
 * single address on FDQuery2 instead. TListaEndereco loads its collection through carregar and
 * turns it into "CEP=..." lines with montarStrings.
 */
#include "model/TEndereco.h"

#include "db/TDataModuleGeral.h"
#include "model/TConsultaCep.h"

// The name argument becomes the street, and the other address fields start empty.
TEndereco::TEndereco(const QString& /*pIdEndereco*/, const QString& pNome)
    : fLogradouro(pNome)
{
}

void TEndereco::ligarCampos(TConsulta& q) const
{
    // In the insert, ID fills ID_ENDERECO; in the update it is the WHERE key. Each width matches
    // its column, so ESTADO keeps two characters, as in "SP".
    q.setId("ID", fIdentificador);
    q.setTexto("LOGRADOURO", fLogradouro, 100);
    q.setTexto("ESTADO", fEstado, 2);
    q.setTexto("CIDADE", fCidade, 100);
    q.setTexto("BAIRRO", fBairro, 100);
    q.setTexto("CEP", fCEP, 15);
}

void TEndereco::SQL_Insert()
{
    // The base step runs before the parameters are bound, so any key it assigns is the one
    // written.
    TTipoBase::SQL_Insert();
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("INSERT INTO ENDERECOS(ID_ENDERECO, LOGRADOURO, ESTADO, CIDADE, BAIRRO, CEP) "
              "VALUES(:ID, :LOGRADOURO, :ESTADO, :CIDADE, :BAIRRO, :CEP)");
    ligarCampos(q);
    q.executar();
}

void TEndereco::SQL_Update()
{
    // If no row has this key, the update changes nothing.
    TTipoBase::SQL_Update();
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("UPDATE ENDERECOS SET LOGRADOURO = :LOGRADOURO, ESTADO = :ESTADO, CIDADE = :CIDADE, "
              "BAIRRO = :BAIRRO, CEP = :CEP WHERE ID_ENDERECO = :ID");
    ligarCampos(q);
    q.executar();
}

void TEndereco::SQL_Delete()
{
    TTipoBase::SQL_Delete();
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("DELETE FROM ENDERECOS WHERE ID_ENDERECO = :ID");
    q.setId("ID", fIdentificador);
    q.executar();
}

// The query uses SELECT *, so these column names must match the table.
void TEndereco::lerLinha(const TConsulta& q)
{
    fIdentificador = q.campoTexto("ID_ENDERECO");
    fLogradouro = q.campoTexto("LOGRADOURO");
    fEstado = q.campoTexto("ESTADO");
    fCidade = q.campoTexto("CIDADE");
    fBairro = q.campoTexto("BAIRRO");
    fCEP = q.campoTexto("CEP");
}

void TEndereco::SQL_PegaDados()
{
    // If no row matches, every field keeps its previous value.
    TConsulta& q = DataModuleGeral->FDQuery2;
    q.novoSql("SELECT * FROM ENDERECOS WHERE ID_ENDERECO = :ID_ENDERECO");
    q.setId("ID_ENDERECO", fIdentificador);
    q.abrir();
    for (; !q.eof(); q.proximo())
        lerLinha(q);
    q.fechar();
}

void TEndereco::Assign(const TTipoBase& Source)
{
    const auto& origem = mesmaClasse<TEndereco>(*this, Source);
    fIdentificador = origem.fIdentificador;
    fLogradouro = origem.fLogradouro;
    fEstado = origem.fEstado;
    fCidade = origem.fCidade;
    fBairro = origem.fBairro;
    fCEP = origem.fCEP;
}

// fCEP is set only after all four fields are filled, so a failure midway leaves the old CEP in
// place.
void TEndereco::getEndereco(const QString& pCEP)
{
    const TConsultaCep resposta(pCEP);
    resposta.preencher("logradouro_curto", fLogradouro);
    resposta.preencher("bairro", fBairro);
    resposta.preencher("cidade", fCidade);
    resposta.preencher("uf", fEstado);
    fCEP = pCEP;
}

void TListaEndereco::carregar(const QString& sql, const QString& parametro, const QString& valor, int largura)
{
    // Clearing first keeps repeated calls from piling up items.
    clear();
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql(sql);
    // The unfiltered listing in strings() passes an empty name, so nothing is bound and the width
    // is ignored.
    if (!parametro.isEmpty())
        q.setTexto(parametro, valor, largura);
    q.abrir();
    for (; !q.eof(); q.proximo())
        addItem()->lerLinha(q);
    q.fechar();
}

TStringList& TListaEndereco::strings()
{
    carregar("SELECT * FROM ENDERECOS ORDER BY CEP", QString(), QString(), 0);
    // Each line is "CEP=street - district - city", with every part trimmed.
    return montarStrings([](const TEndereco& e) {
        return e.CEP().trimmed() + "=" + e.Logradouro().trimmed() + " - " + e.Bairro().trimmed() + " - "
            + e.Cidade().trimmed();
    });
}

namespace {
// This shorter form is the one both searches use.
QString cepELogradouro(const TEndereco& e)
{
    return e.CEP().trimmed() + "=" + e.Logradouro().trimmed();
}
}

TStringList& TListaEndereco::stringsByCEP()
{
    // STARTING matches a prefix, so a cepALocalizar of "01310" finds "01310-100". The field must
    // be set before the call.
    carregar("SELECT * FROM ENDERECOS WHERE CEP STARTING  :CEP ORDER BY CEP", "CEP", cepALocalizar, 15);
    return montarStrings(cepELogradouro);
}

TStringList& TListaEndereco::stringsByLogradouro()
{
    // CONTAINING matches the text anywhere in the street name.
    carregar("SELECT * FROM ENDERECOS WHERE LOGRADOURO CONTAINING  :LOGRADOURO ORDER BY CEP", "LOGRADOURO",
             logradouroALocalizar, 100);
    return montarStrings(cepELogradouro);
}
