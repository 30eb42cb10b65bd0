/*
 * Loads, saves and deletes contacts in PESSOAS through the shared FDQuery1, and builds the contact
 * lists used by screens and by channel export. A contact holds its group, type and status as owned
 * objects that are refreshed in place from their own identifiers. Its phone, social media and
 * address lists are created with its identifier but are not filled here. Every method reopens
 * FDQuery1 with new SQL, so a caller must be done with one result before calling another method
 * that uses it.
 */
#include "model/TPessoa.h"

#include "db/TDataModuleGeral.h"
#include "model/TVisibilidade.h"
#include "util/TFormatos.h"

namespace {
// Valor nunca preenchido grava texto vazio, não nulo: as buscas comparam estas colunas
// com "=" e "<>", e um nulo não passaria em nenhuma das duas.
QString naoNulo(const QString& valor)
{
    return valor.isNull() ? QStringLiteral("") : valor;
}
}

TPessoa::TPessoa()
    : TPessoa(novoIdentificador())
{
}

// The detail lists receive the contact's identifier at construction, which ties their later loads
// and saves to this contact.
TPessoa::TPessoa(const QString& pIdPessoa)
    : fGrupo(std::make_unique<TGrupo>())
    , fTipoStatus(std::make_unique<TTipoStatus>())
    , fTipoPessoa(std::make_unique<TTipoPessoa>())
    , fListaTelefones(pIdPessoa)
    , fListaHPMidiasSociais(pIdPessoa)
    , fListaEnderecoPessoa(pIdPessoa)
{
    fIdentificador = pIdPessoa;
}

TPessoa::~TPessoa() = default;

void TPessoa::SQL_Insert()
{
    TConsulta& q = DataModuleGeral->FDQuery1;
    // UPDATE OR INSERT keyed on ID_PESSOA lets one statement serve both new and existing contacts,
    // which is why SQL_Update just forwards here.
    q.novoSql("UPDATE OR INSERT INTO PESSOAS(ID_PESSOA, NOME, DATA_NASCIMENTO_FUNDACAO, OBSERVACAO, VISIBILIDADE, "
              "ID_GRUPO, TIPO_PESSOA, ID_STATUS, ID_USUARIO, VERSAO) VALUES(:ID_PESSOA, :NOME, :DATA_NASCIMENTO_FUNDACAO, "
              ":OBSERVACAO, :VISIBILIDADE, :ID_GRUPO, :TIPO_PESSOA, :ID_STATUS, :ID_USUARIO, :VERSAO)");
    q.setId("ID_PESSOA", fIdentificador);
    q.setTexto("NOME", naoNulo(fnome), 255);
    q.setData("DATA_NASCIMENTO_FUNDACAO", fDataNascimentoFundacao);
    q.setTexto("OBSERVACAO", naoNulo(fObservacao), 500);
    q.setTexto("VISIBILIDADE", naoNulo(fVisibilidade), 1);
    // A base record with no identifier set binds an empty identifier instead of null.
    q.setId("ID_GRUPO", naoNulo(fGrupo->Identificador()));
    q.setId("TIPO_PESSOA", naoNulo(fTipoPessoa->Identificador()));
    q.setId("ID_STATUS", naoNulo(fTipoStatus->Identificador()));
    q.setId("ID_USUARIO", naoNulo(fIdUsuario));
    // The version written comes from fVersao, which SQL_PegaDados fills from this same column.
    q.setValor("VERSAO", fVersao.proxima());
    q.executar();
}

void TPessoa::SQL_Delete()
{
    // The base step runs before the row itself is removed.
    TTipoBase::SQL_Delete();
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("DELETE FROM PESSOAS WHERE ID_PESSOA = :ID");
    q.setId("ID", fIdentificador);
    q.executar();
}

bool TPessoa::SQL_PegaDados()
{
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("SELECT * FROM PESSOAS WHERE ID_PESSOA = :ID_PESSOA");
    q.setId("ID_PESSOA", fIdentificador);
    q.abrir();
    bool existe = false;
    // At most one row matches the key. When no row comes back, the fields keep their previous
    // values and false is returned.
    for (; !q.eof(); q.proximo()) {
        existe = true;
        fIdentificador = q.campoTexto("ID_PESSOA");
        fnome = q.campoTexto("NOME");
        fDataNascimentoFundacao = q.campoData("DATA_NASCIMENTO_FUNDACAO");
        fObservacao = q.campoTexto("OBSERVACAO");
        fVisibilidade = q.campoTexto("VISIBILIDADE");
        // Os cadastros base carregam no FDQuery2 e não mexem na linha aberta aqui.
        fGrupo->setIdentificador(q.campoTexto("ID_GRUPO"));
        fGrupo->SQL_PegaDados();
        fTipoPessoa->setIdentificador(q.campoTexto("TIPO_PESSOA"));
        fTipoPessoa->SQL_PegaDados();
        fTipoStatus->setIdentificador(q.campoTexto("ID_STATUS"));
        fTipoStatus->SQL_PegaDados();
        fIdUsuario = q.campoTexto("ID_USUARIO");
        fVersao.carregada(q.campoInteiro("VERSAO"));
    }
    q.fechar();
    return existe;
}

int TPessoa::SQL_TotalNegocios() const
{
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("SELECT COUNT(*) AS TOTAL FROM NEGOCIOS WHERE ID_PESSOA = :ID_PESSOA");
    q.setId("ID_PESSOA", fIdentificador);
    q.abrir();
    // COUNT always returns exactly one row, so the field is read without checking eof; a contact
    // with no deals gives 0.
    const int total = int(q.campoInteiro("TOTAL"));
    q.fechar();
    return total;
}

void TPessoa::Assign(const TTipoBase& Source)
{
    // mesmaClasse yields the source as a TPessoa. The detail lists are not copied.
    const auto& origem = mesmaClasse<TPessoa>(*this, Source);
    fIdentificador = origem.fIdentificador;
    fIdUsuario = origem.fIdUsuario;
    fnome = origem.fnome;
    fObservacao = origem.fObservacao;
    fDataNascimentoFundacao = origem.fDataNascimentoFundacao;
    fVisibilidade = origem.fVisibilidade;
    // Assigned into the existing objects, so pointers already handed out by Grupo(), TipoStatus()
    // and TipoPessoa() stay valid.
    fGrupo->Assign(*origem.fGrupo);
    fTipoStatus->Assign(*origem.fTipoStatus);
    fTipoPessoa->Assign(*origem.fTipoPessoa);
    fVersao = origem.fVersao;
}

TStringList& TListaPessoa::strings()
{
    // Drops the items of the previous load, which invalidates the item pointers held by earlier
    // string lists.
    clear();
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("SELECT * FROM PESSOAS ORDER BY NOME");
    q.abrir();
    for (; !q.eof(); q.proximo()) {
        TPessoa* pessoa = addItem();
        pessoa->setNome(q.campoTexto("NOME"));
        pessoa->setIdentificador(q.campoTexto("ID_PESSOA"));
    }
    q.fechar();
    // The display text is the trimmed name. Only the name and identifier were filled, so these
    // items are not complete contacts.
    return montarStrings([](const TPessoa& p) { return p.Nome().trimmed(); });
}

TStringList& TListaPessoa::carregarCanais(const QString& sql, const QString& parametro, const QString& valor,
                                          const QStringList& campos, const QString& idUsuario)
{
    clear();
    TConsulta& q = DataModuleGeral->FDQuery1;
    // Os canais exportados seguem a visibilidade do navegador: privados só os do próprio usuário.
    q.novoSql(sql + " WHERE " + TVisibilidade::contato() + " ORDER BY p.nome");
    q.setTextoInteiro(parametro, valor);
    // Binds the user parameters that the visibility condition refers to.
    TVisibilidade::parametros(q, idUsuario);
    q.abrir();
    for (; !q.eof(); q.proximo()) {
        QStringList linha;
        for (const QString& campo : campos)
            linha << TFormatos::campoDeLista(q.campoTexto(campo));
        // Each result row becomes one line with no item, so a contact with two matching phones
        // appears twice.
        fStrings.add(linha.join('\t'), nullptr);
    }
    q.fechar();
    return fStrings;
}

TStringList& TListaPessoa::stringsAllPessoaCelular(const QString& idUsuario)
{
    // The phone type name is uppercased before the comparison, so both "Celular" and "CELULAR"
    // match.
    return carregarCanais(
        QStringLiteral("SELECT p.nome as nome, t.numero as numero, o.nome as operadora FROM PESSOAS p inner join telefones t on "
        "p.id_Pessoa = t.id_Pessoa inner join tipos_telefone tt on t.id_tipo_Telefone = tt.id_Tipo_Telefone and "
        "upper(tt.nome) = :tipo inner join operadoras o on t.id_Operadora = o.id_Operadora"),
        "tipo", "CELULAR", {"NOME", "NUMERO", "OPERADORA"}, idUsuario);
}

TStringList& TListaPessoa::stringsAllPessoaEmail(const QString& idUsuario)
{
    // Here only the parameter is uppercased, so the stored media type name must itself be "EMAIL"
    // in capitals to match.
    return carregarCanais(
        QStringLiteral("SELECT p.nome as nome, hpm.url as url FROM PESSOAS p inner join hp_midias_sociais hpm on p.id_Pessoa = "
        "hpm.id_Pessoa inner join hp_tipos_midia_social hpmt on hpmt.id_tipo_midia_social = "
        "hpm.id_tipo_midia_social and hpmt.nome = upper(:tipo)"),
        "tipo", "EMAIL", {"NOME", "URL"}, idUsuario);
}

TStringList& TListaPessoa::stringsAllPessoaWhatsApp(const QString& idUsuario)
{
    // Only phones flagged "S" are listed, and the inner join leaves out contacts that have no such
    // phone.
    return carregarCanais(
        QStringLiteral("SELECT p.nome as nome, t.numero as numero FROM PESSOAS p inner join telefones t on p.id_Pessoa = "
        "t.id_Pessoa and t.whatsapp = :whatsapp"),
        "whatsapp", "S", {"NOME", "NUMERO"}, idUsuario);
}
