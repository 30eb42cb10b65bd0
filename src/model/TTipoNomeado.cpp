/*
 * Reads and writes any named base type through the table, key column, widths and uses held in its
 * TDescricaoTipo, so one class serves every description. Writes use DataModuleGeral->FDQuery1 and
 * loading uses FDQuery2. Insert and update share gravar, which binds COR only when larguraCor is
 * positive, the same temCor test each SQL text used to pick its column list.
 */
#include "model/TTipoNomeado.h"

#include "db/TDataModuleGeral.h"

TTipoNomeado::TTipoNomeado(const TDescricaoTipo& descricao, const QString& pNome)
    : fDescricao(descricao)
    , fnome(pNome)
{
}

// A cor vai como o texto da propriedade: texto guardado que não é cor vira "clNone".
void TTipoNomeado::gravar(TConsulta& q) const
{
    q.setId("ID", fIdentificador);
    q.setTexto("NOME", fnome, fDescricao.larguraNome);
    if (temCor())
        q.setTexto("COR", TCores::corParaTexto(Cor()), fDescricao.larguraCor);
    q.executar();
}

void TTipoNomeado::SQL_Insert()
{
    // The key must exist before gravar binds :ID, so the base insert runs first; a key already set
    // is kept.
    TTipoBase::SQL_Insert();
    const TDescricaoTipo& d = fDescricao;
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql(temCor()
                  ? QStringLiteral("INSERT INTO %1(%2, NOME, COR) VALUES(:ID, :NOME, :COR)").arg(d.tabela, d.chave)
                  : QStringLiteral("INSERT INTO %1(%2, NOME) VALUES(:ID, :NOME)").arg(d.tabela, d.chave));
    gravar(q);
}

void TTipoNomeado::SQL_Update()
{
    const TDescricaoTipo& d = fDescricao;
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql(temCor()
                  ? QStringLiteral("UPDATE %1 SET NOME = :NOME, COR = :COR WHERE %2 = :ID").arg(d.tabela, d.chave)
                  : QStringLiteral("UPDATE %1 SET NOME = :NOME WHERE %2 = :ID").arg(d.tabela, d.chave));
    gravar(q);
}

void TTipoNomeado::SQL_Delete()
{
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql(QStringLiteral("DELETE FROM %1 WHERE %2 = :ID").arg(fDescricao.tabela, fDescricao.chave));
    q.setTextoInteiro("ID", fIdentificador);
    q.executar();
}

void TTipoNomeado::lerLinha(const TConsulta& q)
{
    fnome = q.campoTexto("NOME");
    if (temCor())
        fCor = TCores::corParaTexto(TCores::corDoTexto(q.campoTexto("COR")));
    fIdentificador = q.campoTexto(fDescricao.chave);
}

void TTipoNomeado::SQL_PegaDados()
{
    const TDescricaoTipo& d = fDescricao;
    TConsulta& q = DataModuleGeral->FDQuery2;
    // Example: the Operadora description builds SELECT * FROM OPERADORAS WHERE ID_OPERADORA =
    // :ID_OPERADORA ORDER BY NOME.
    q.novoSql(QStringLiteral("SELECT * FROM %1 WHERE %2 = :%3%4").arg(d.tabela, d.chave, d.parametroCarga, d.sufixoCarga));
    q.setTextoInteiro(d.parametroCarga, fIdentificador);
    q.abrir();
    // With several rows the last one read wins; with none, the fields stay as they were.
    for (; !q.eof(); q.proximo())
        lerLinha(q);
    q.fechar();
}

QList<int> TTipoNomeado::SQL_ContaUsos() const
{
    QList<int> contagens;
    TConsulta& q = DataModuleGeral->FDQuery1;
    for (const TUsoTipo& uso : fDescricao.usos) {
        // usos has two slots, and a description that gives one use leaves the second zero-filled,
        // so the loop stops there: Grupo yields one count and ServicoProduto two.
        if (!uso.tabela)
            break;
        q.novoSql(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM %1 WHERE %2 = :ID").arg(uso.tabela, uso.coluna));
        q.setTextoInteiro("ID", fIdentificador);
        q.abrir();
        contagens << int(q.campoInteiro("TOTAL"));
        q.fechar();
    }
    return contagens;
}

void TTipoNomeado::Assign(const TTipoBase& Source)
{
    // Throws EConversao unless Source has exactly this class; fDescricao is a reference and keeps
    // its own binding.
    const auto& origem = mesmaClasse<TTipoNomeado>(*this, Source);
    fIdentificador = origem.fIdentificador;
    fnome = origem.fnome;
    fCor = origem.fCor;
}
