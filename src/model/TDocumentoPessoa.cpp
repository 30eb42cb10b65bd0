/*
 * Stores a person's document as a DOCUMENTOS row and reads it back for display. The value is saved
 * as digits and letters only and, on reading, CPF and CNPJ values go through their own formatting,
 * chosen by the document type's name. The type lives in an owned TTipoDocumento that is copied
 * into, not shared.
 */
#include "model/TDocumentoPessoa.h"

#include "db/TDataModuleGeral.h"
#include "util/TUtils.h"

TDocumentoPessoa::TDocumentoPessoa()
    : TDocumentoPessoa(QString())
{
}

// A null type leaves the new, empty TTipoDocumento as it is.
TDocumentoPessoa::TDocumentoPessoa(const QString& pIDPessoa, const TTipoDocumento* pTipoDocumento)
    : fTipoDocumento(std::make_unique<TTipoDocumento>())
{
    fIdentificadorDono = pIDPessoa;
    if (pTipoDocumento)
        fTipoDocumento->Assign(*pTipoDocumento);
}

TDocumentoPessoa::~TDocumentoPessoa() = default;

void TDocumentoPessoa::SQL_Insert()
{
    TTipoBase::SQL_Insert();
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("UPDATE OR INSERT INTO DOCUMENTOS(ID_DOCUMENTO, ID_PESSOA, ID_TIPO_DOCUMENTO, VALOR) "
              "VALUES(:ID_DOCUMENTO, :ID_PESSOA, :ID_TIPO_DOCUMENTO, :VALOR)");
    q.setId("ID_DOCUMENTO", fIdentificador);
    q.setId("ID_PESSOA", fIdPessoa);
    q.setId("ID_TIPO_DOCUMENTO", fTipoDocumento->Identificador());
    // Masks are stripped before storing, the same form TBuscaDuplicados compares against.
    q.setTexto("VALOR", TUtils::SomenteNumerosLetras(fValor), 45);
    q.executar();
}

void TDocumentoPessoa::SQL_Delete()
{
    TTipoBase::SQL_Delete();
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("DELETE FROM DOCUMENTOS WHERE ID_DOCUMENTO = :ID_DOCUMENTO ");
    q.setId("ID_DOCUMENTO", fIdentificador);
    q.executar();
}

void TDocumentoPessoa::Assign(const TTipoBase& Source)
{
    const auto& origem = mesmaClasse<TDocumentoPessoa>(*this, Source);
    fIdentificador = origem.fIdentificador;
    fIdentificadorDono = origem.fIdentificadorDono;
    fIdPessoa = origem.fIdPessoa;
    fTipoDocumento->Assign(*origem.fTipoDocumento);
    fValor = origem.fValor;
}

void TDocumentoPessoa::lerLinha(const TConsulta& q)
{
    // O tipo primeiro: é o nome dele que decide a máscara do número.
    fTipoDocumento->setIdentificador(q.campoTexto("ID_TIPO_DOCUMENTO"));
    fTipoDocumento->SQL_PegaDados();
    fIdentificador = q.campoTexto("ID_DOCUMENTO");
    fIdPessoa = q.campoTexto("ID_PESSOA");
    fValor = valorExibido(fTipoDocumento->Nome(), q.campoTexto("VALOR"));
}

QString TDocumentoPessoa::valorExibido(const QString& nomeTipo, const QString& valor)
{
    // The name is compared upper-cased, so "cpf" and "CPF" format alike; any other type's value is
    // returned as stored.
    const QString tipo = nomeTipo.toUpper();
    if (tipo == "CPF")
        return TUtils::SomenteNumerosCPF(valor);
    if (tipo == "CNPJ")
        return TUtils::SomenteNumerosCNPJ(valor);
    return valor;
}

QString TDocumentoPessoa::textoExibicao() const
{
    // Example: type " RG " and value "123" show as "RG=123".
    return fTipoDocumento->Nome().trimmed() + "=" + fValor.trimmed();
}

TStringList& TListaDocumentosPessoa::strings()
{
    // Reloads every document of the person from the base, then builds the texts from the loaded
    // items.
    carregar("SELECT * FROM DOCUMENTOS WHERE ID_PESSOA = :ID_PESSOA");
    return stringsLista();
}
