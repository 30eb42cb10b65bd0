/*
 * Keeps access profiles in the PERFIS table, with PERMISSOES as text whose character at index n-1
 * decides position n, where '1' means allowed. A profile loads and saves itself through the data
 * module's queries. The list refills itself from the whole table ordered by name. rotuloPosicao
 * gives the label of each of the kTotalPosicoes positions in the same order.
 */
#include "model/TTipoPerfil.h"

#include "db/TDataModuleGeral.h"

// The id argument is ignored; the key comes later from SQL_Insert or lerLinha.
TTipoPerfil::TTipoPerfil(const QString& /*pIdPerfil*/, const QString& pNome)
    : fnome(pNome)
{
}

bool TTipoPerfil::permite(int posicao) const
{
    // Example: with PERMISSOES "101", position 1 is allowed, 2 is not, and 4 is not because the
    // text is shorter; 0 and negative positions are always refused.
    return posicao >= 1 && posicao <= fPERMISSOES.size() && fPERMISSOES.at(posicao - 1) == '1';
}

void TTipoPerfil::gravar(TConsulta& q) const
{
    q.setId("ID", fIdentificador);
    q.setTexto("NOME", fnome, 45);
    q.setTexto("PERMISSOES", fPERMISSOES, 100);
    q.executar();
}

void TTipoPerfil::SQL_Insert()
{
    TTipoBase::SQL_Insert();
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("INSERT INTO PERFIS(ID_PERFIL, NOME, PERMISSOES) VALUES(:ID, :NOME, :PERMISSOES)");
    gravar(q);
}

void TTipoPerfil::SQL_Update()
{
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("UPDATE PERFIS SET NOME = :NOME, PERMISSOES = :PERMISSOES WHERE ID_PERFIL = :ID");
    gravar(q);
}

void TTipoPerfil::SQL_Delete()
{
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("DELETE FROM PERFIS WHERE ID_PERFIL = :ID");
    q.setTextoInteiro("ID", fIdentificador);
    q.executar();
}

void TTipoPerfil::lerLinha(const TConsulta& q)
{
    fnome = q.campoTexto("NOME");
    fPERMISSOES = q.campoTexto("PERMISSOES");
    fIdentificador = q.campoTexto("ID_PERFIL");
}

void TTipoPerfil::SQL_PegaDados()
{
    TConsulta& q = DataModuleGeral->FDQuery2;
    // Closes FDQuery2 before replacing its SQL, in case it is still open.
    q.fechar();
    q.novoSql("SELECT * FROM PERFIS WHERE ID_PERFIL = :ID_PERFIL ORDER BY NOME");
    q.setTextoInteiro("ID_PERFIL", fIdentificador);
    q.abrir();
    for (; !q.eof(); q.proximo())
        lerLinha(q);
    q.fechar();
}

void TTipoPerfil::Assign(const TTipoBase& Source)
{
    const auto& origem = mesmaClasse<TTipoPerfil>(*this, Source);
    fIdentificador = origem.fIdentificador;
    fnome = origem.fnome;
    fPERMISSOES = origem.fPERMISSOES;
}

QString TTipoPerfil::rotuloPosicao(int posicao)
{
    static const char* const kRotulos[kTotalPosicoes] = {
        "Inserir/Alterar Usuários",
        "Inserir/Alterar Pessoas",
        "Inserir/Alterar Telefones",
        "Inserir/Alterar Endereços",
        "Inserir/Alterar Midias Sociais",
        "Inserir/Alterar Documentos",
        "Inserir/Alterar Produtos e Serviços",
        "Alterar Seus Dados de Usuário",
        "Inserir/Alterar Tipos Base",
        "Inserir/Alterar Arquivos",
        "Exportar Arquivos das Pessoas",
        "Inserir/Alterar Históricos",
        "Exportar Arquivos do Histórico",
        "Inserir/Alterar Arquivos do Histórico",
        "Inserir/Alterar Negócios",
        "Visualizar Negócios",
        "Inserir/Alterar Tarefas",
    };
    // Positions outside 1..kTotalPosicoes give an empty string instead of reading past the table.
    return posicao >= 1 && posicao <= kTotalPosicoes ? QString::fromUtf8(kRotulos[posicao - 1]) : QString();
}

TStringList& TListaTipoPerfil::strings()
{
    // Old items are dropped first, so a second call reloads rather than appends.
    clear();
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("SELECT * FROM PERFIS ORDER BY NOME");
    q.abrir();
    for (; !q.eof(); q.proximo())
        addItem()->lerLinha(q);
    q.fechar();
    // Each label is the profile name with surrounding spaces trimmed.
    return montarStrings([](const TTipoPerfil& p) { return p.Nome().trimmed(); });
}
