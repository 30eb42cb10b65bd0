/*
 * Saves, deletes and reads phone rows in TELEFONES through FDQuery1, and builds a contact's phone
 * list. Each phone owns its operator and type objects. Reading a row also calls SQL_PegaDados on
 * both of them with the identifiers from that row. The number is kept as digits only, on both the
 * set path and the read path.
 */
#include "model/TTelefone.h"

#include "db/TDataModuleGeral.h"
#include "util/TUtils.h"

TTelefone::TTelefone()
    : TTelefone(QString())
{
}

TTelefone::TTelefone(const QString& pIDPessoa, std::unique_ptr<TTipoOperadora> pTipoOperadora,
                     std::unique_ptr<TTipoTelefone> pTipoTelefone)
    : fTipoOperadora(pTipoOperadora ? std::move(pTipoOperadora) : std::make_unique<TTipoOperadora>())
    , fTipoTelefone(pTipoTelefone ? std::move(pTipoTelefone) : std::make_unique<TTipoTelefone>())
{
    fIdentificadorDono = pIDPessoa;
}

TTelefone::~TTelefone() = default;

QString TTelefone::Numero() const { return TUtils::SomenteNumerosTelefone(fNumero); }
// Spaces and punctuation in the input are stripped here, and the getter formats the digits again
// for display.
void TTelefone::setNumero(const QString& v) { fNumero = TUtils::SomenteNumeros(v); }

void TTelefone::SQL_Insert()
{
    TTipoBase::SQL_Insert();
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("UPDATE OR INSERT INTO TELEFONES(ID_TELEFONE, ID_PESSOA, ID_OPERADORA, ID_TIPO_TELEFONE, DD, NUMERO, "
              "WHATSAPP) VALUES(:ID_TELEFONE, :ID_PESSOA, :ID_OPERADORA, :ID_TIPO_TELEFONE, :DD, :NUMERO, :WHATSAPP)");
    q.setId("ID_TELEFONE", fIdentificador);
    q.setId("ID_PESSOA", fIdentificadorDono);
    q.setId("ID_OPERADORA", fTipoOperadora->Identificador());
    q.setId("ID_TIPO_TELEFONE", fTipoTelefone->Identificador());
    q.setTexto("DD", fDD, 3);
    // Binds the stored digits, not the formatted text that Numero() returns.
    q.setTexto("NUMERO", fNumero, 20);
    q.setTexto("WHATSAPP", fWhatsApp, 1);
    q.executar();
}

void TTelefone::SQL_Delete()
{
    TTipoBase::SQL_Delete();
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("DELETE FROM TELEFONES WHERE ID_TELEFONE = :ID_TELEFONE");
    q.setId("ID_TELEFONE", fIdentificador);
    q.executar();
}

void TTelefone::Assign(const TTipoBase& Source)
{
    const auto& origem = mesmaClasse<TTelefone>(*this, Source);
    fIdentificador = origem.fIdentificador;
    fIdentificadorDono = origem.fIdentificadorDono;
    fTipoOperadora->Assign(*origem.fTipoOperadora);
    fTipoTelefone->Assign(*origem.fTipoTelefone);
    fDD = origem.fDD;
    fNumero = origem.fNumero;
    fWhatsApp = origem.fWhatsApp;
}

void TTelefone::lerLinha(const TConsulta& q)
{
    fIdentificador = q.campoTexto("ID_TELEFONE");
    fTipoOperadora->setIdentificador(q.campoTexto("ID_OPERADORA"));
    // Reloaded in place, so pointers to the operator and type objects stay valid across reads.
    fTipoOperadora->SQL_PegaDados();
    fTipoTelefone->setIdentificador(q.campoTexto("ID_TIPO_TELEFONE"));
    fTipoTelefone->SQL_PegaDados();
    fIdentificadorDono = q.campoTexto("ID_PESSOA");
    setNumero(q.campoTexto("NUMERO"));
    fDD = q.campoTexto("DD");
    fWhatsApp = q.campoTexto("WHATSAPP");
}

QString TTelefone::textoExibicao() const
{
    // Only an uppercase "S" counts as WhatsApp.
    const QString prefixo = fWhatsApp == "S" ? QStringLiteral("(WhatsApp) ") : QString();
    // The outer trim removes the trailing space that is left when the type name is empty.
    return (Numero().trimmed() + "=" + prefixo + fTipoOperadora->Nome() + " " + fTipoTelefone->Nome().trimmed())
        .trimmed();
}

TStringList& TListaTelefonePessoa::strings()
{
    // The query has no ORDER BY, so phones come in whatever order the database returns them.
    carregar("SELECT * FROM TELEFONES WHERE ID_PESSOA = :ID_PESSOA");
    return stringsLista();
}
