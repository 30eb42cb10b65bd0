/*
 * Links a contact to a shared address in ENDERECOS_PESSOAS, along with its own number, PO box,
 * coordinates, type and principal flag. The constructor always gives the record its own type and
 * address objects, so the other methods dereference them without checks. Saving uses UPDATE OR
 * INSERT, so the same call serves as update. Reading a row also loads the referenced address and
 * type through their own SQL_PegaDados. The list renders the loaded entries from memory.
 */
#include "model/TEnderecoPessoa.h"

#include "db/TDataModuleGeral.h"

// Delegates with an empty contact id, so both owned objects are created empty.
TEnderecoPessoa::TEnderecoPessoa()
    : TEnderecoPessoa(QString())
{
}

TEnderecoPessoa::TEnderecoPessoa(const QString& pIDPessoa, std::unique_ptr<TTipoEndereco> pTipoEndereco,
                                 std::unique_ptr<TEndereco> pEndereco)
    : fTipoEndereco(pTipoEndereco ? std::move(pTipoEndereco) : std::make_unique<TTipoEndereco>())
    , fEndereco(pEndereco ? std::move(pEndereco) : std::make_unique<TEndereco>())
{
    // The owner is kept in fIdentificadorDono, and that value is what gets bound as ID_PESSOA.
    fIdentificadorDono = pIDPessoa;
}

TEnderecoPessoa::~TEnderecoPessoa() = default;

void TEnderecoPessoa::SQL_Insert()
{
    TTipoBase::SQL_Insert();
    TConsulta& q = DataModuleGeral->FDQuery1;
    // An existing row with the same key is updated; otherwise a new row is inserted.
    q.novoSql("UPDATE OR INSERT INTO ENDERECOS_PESSOAS(ID_ENDERECO_PESSOA, ID_ENDERECO, ID_PESSOA, ID_TIPO_ENDERECO, "
              "NUMERO, PRINCIPAL, CAIXA_POSTAL, LATITUDE, LONGITUDE) VALUES(:ID_ENDERECO_PESSOA, :ID_ENDERECO, "
              ":ID_PESSOA, :ID_TIPO_ENDERECO, :NUMERO, :PRINCIPAL, :CAIXA_POSTAL, :LATITUDE, :LONGITUDE)");
    q.setId("ID_ENDERECO_PESSOA", fIdentificador);
    q.setId("ID_ENDERECO", fEndereco->Identificador());
    q.setId("ID_PESSOA", fIdentificadorDono);
    q.setId("ID_TIPO_ENDERECO", fTipoEndereco->Identificador());
    q.setTexto("NUMERO", fNumero, 10);
    // PRINCIPAL is one character wide, so any longer flag is cut to its first character.
    q.setTexto("PRINCIPAL", fPrincipal, 1);
    q.setTexto("CAIXA_POSTAL", fCaixaPostal, 45);
    q.setTexto("LATITUDE", fLatitude, 45);
    q.setTexto("LONGITUDE", fLongitude, 45);
    q.executar();
}

void TEnderecoPessoa::SQL_Delete()
{
    TTipoBase::SQL_Delete();
    TConsulta& q = DataModuleGeral->FDQuery1;
    // If the contact has the same shared address twice under the same type, both rows are deleted.
    q.novoSql("DELETE FROM ENDERECOS_PESSOAS WHERE (ID_ENDERECO = :ID_ENDERECO AND ID_TIPO_ENDERECO = "
              ":ID_TIPO_ENDERECO AND ID_PESSOA = :ID_PESSOA) ");
    q.setId("ID_ENDERECO", fEndereco->Identificador());
    q.setId("ID_TIPO_ENDERECO", fTipoEndereco->Identificador());
    q.setId("ID_PESSOA", fIdentificadorDono);
    q.executar();
}

void TEnderecoPessoa::Assign(const TTipoBase& Source)
{
    const auto& origem = mesmaClasse<TEnderecoPessoa>(*this, Source);
    fIdentificador = origem.fIdentificador;
    fIdentificadorDono = origem.fIdentificadorDono;
    // Values are copied into the objects this record already owns, so the copy never shares a type
    // or address with its source.
    fTipoEndereco->Assign(*origem.fTipoEndereco);
    fEndereco->Assign(*origem.fEndereco);
    fPrincipal = origem.fPrincipal;
    fNumero = origem.fNumero;
    fCaixaPostal = origem.fCaixaPostal;
    fLatitude = origem.fLatitude;
    fLongitude = origem.fLongitude;
}

void TEnderecoPessoa::lerLinha(const TConsulta& q)
{
    fIdentificador = q.campoTexto("ID_ENDERECO_PESSOA");
    // Each row triggers one more query for the address and one for the type; the address query
    // runs on FDQuery2.
    fEndereco->setIdentificador(q.campoTexto("ID_ENDERECO"));
    fEndereco->SQL_PegaDados();
    fTipoEndereco->setIdentificador(q.campoTexto("ID_TIPO_ENDERECO"));
    fTipoEndereco->SQL_PegaDados();
    fIdentificadorDono = q.campoTexto("ID_PESSOA");
    fNumero = q.campoTexto("NUMERO");
    fPrincipal = q.campoTexto("PRINCIPAL");
    fCaixaPostal = q.campoTexto("CAIXA_POSTAL");
    fLatitude = q.campoTexto("LATITUDE");
    fLongitude = q.campoTexto("LONGITUDE");
}

QString TEnderecoPessoa::textoExibicao() const
{
    // The number is not trimmed, unlike the other parts. For example, "01310-100", "Av. Paulista",
    // "1000", "Bela Vista", "São Paulo" gives "01310-100=Av. Paulista, 1000 - Bela Vista - São
    // Paulo".
    return fEndereco->CEP().trimmed() + "=" + fEndereco->Logradouro().trimmed() + ", " + fNumero + " - "
        + fEndereco->Bairro().trimmed() + " - " + fEndereco->Cidade().trimmed();
}

TStringList& TListaEnderecoPessoa::strings()
{
    carregar("SELECT * FROM ENDERECOS_PESSOAS WHERE ID_PESSOA = :ID_PESSOA");
    return stringsLista();
}
