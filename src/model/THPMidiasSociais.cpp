/*
 * Saves a contact's e-mail, web or social-media entry in HP_MIDIAS_SOCIAIS. Each entry owns a copy
 * of its type, created empty in the constructor and then filled by Assign or by lerLinha, which
 * loads it through the type's own SQL_PegaDados. Insert also serves as update through UPDATE OR
 * INSERT, and delete goes by the entry's own key. The list loads one contact's rows and shows them
 * in the textoCarregado form.
 */
#include "model/THPMidiasSociais.h"

#include "db/TDataModuleGeral.h"

THPMidiasSociais::THPMidiasSociais()
    : THPMidiasSociais(QString())
{
}

// The type object is always created, so it is never null. A type that is passed in is only copied,
// and the caller keeps it.
THPMidiasSociais::THPMidiasSociais(const QString& pIDPessoa, const TTipoHPMidiaSocial* pTipoHPMidiaSocial)
    : fTipoHPMidiaSocial(std::make_unique<TTipoHPMidiaSocial>())
{
    fIdentificadorDono = pIDPessoa;
    if (pTipoHPMidiaSocial)
        fTipoHPMidiaSocial->Assign(*pTipoHPMidiaSocial);
}

THPMidiasSociais::~THPMidiasSociais() = default;

void THPMidiasSociais::SQL_Insert()
{
    TTipoBase::SQL_Insert();
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("UPDATE OR INSERT INTO HP_MIDIAS_SOCIAIS(ID_HP_MIDIAS_SOCIAIS, ID_PESSOA, ID_TIPO_MIDIA_SOCIAL, URL, "
              "OBSERVACAO) VALUES(:ID_HP_MIDIAS_SOCIAIS, :ID_PESSOA, :ID_TIPO_MIDIA_SOCIAL, :URL, :OBSERVACAO)");
    q.setId("ID_HP_MIDIAS_SOCIAIS", fIdentificador);
    q.setId("ID_PESSOA", fIdentificadorDono);
    q.setId("ID_TIPO_MIDIA_SOCIAL", fTipoHPMidiaSocial->Identificador());
    // URL is cut to 255 characters and OBSERVACAO to 500.
    q.setTexto("URL", fUrl, 255);
    q.setTexto("OBSERVACAO", fObservacao, 500);
    q.executar();
}

void THPMidiasSociais::SQL_Delete()
{
    TTipoBase::SQL_Delete();
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("DELETE FROM HP_MIDIAS_SOCIAIS WHERE ID_HP_MIDIAS_SOCIAIS = :ID_HP_MIDIAS_SOCIAIS");
    q.setId("ID_HP_MIDIAS_SOCIAIS", fIdentificador);
    q.executar();
}

void THPMidiasSociais::Assign(const TTipoBase& Source)
{
    const auto& origem = mesmaClasse<THPMidiasSociais>(*this, Source);
    fIdentificador = origem.fIdentificador;
    fIdentificadorDono = origem.fIdentificadorDono;
    // The type is copied into this entry's own object instead of being shared.
    fTipoHPMidiaSocial->Assign(*origem.fTipoHPMidiaSocial);
    fUrl = origem.fUrl;
    fObservacao = origem.fObservacao;
}

void THPMidiasSociais::lerLinha(const TConsulta& q)
{
    fIdentificador = q.campoTexto("ID_HP_MIDIAS_SOCIAIS");
    fTipoHPMidiaSocial->setIdentificador(q.campoTexto("ID_TIPO_MIDIA_SOCIAL"));
    // Each row loaded costs one extra query for its type.
    fTipoHPMidiaSocial->SQL_PegaDados();
    fIdentificadorDono = q.campoTexto("ID_PESSOA");
    fUrl = q.campoTexto("URL");
    fObservacao = q.campoTexto("OBSERVACAO");
}

QString THPMidiasSociais::textoExibicao() const
{
    // Type "Site", URL "x.com" and an empty observation build "Site=x.com ", and the final trim
    // makes it "Site=x.com".
    return (fTipoHPMidiaSocial->Nome().trimmed() + "=" + fUrl + " " + fObservacao.trimmed()).trimmed();
}

QString THPMidiasSociais::textoCarregado() const
{
    // With the same values this returns "Site=x.com ", keeping the trailing space.
    return fTipoHPMidiaSocial->Nome().trimmed() + "=" + fUrl.trimmed() + " " + fObservacao.trimmed();
}

TStringList& TListaHPMidiasSociais::strings()
{
    carregar("SELECT * FROM HP_MIDIAS_SOCIAIS WHERE ID_PESSOA = :ID_PESSOA");
    // Lines built right after a load use textoCarregado, so they may differ from textoExibicao by
    // that trailing space.
    return montarStrings([](const THPMidiasSociais& item) { return item.textoCarregado(); });
}
