/*
 * Runs the SQL for the generic link tables described by TDescricaoLigacao: writing or deleting one
 * (linked, owner) pair, and walking an owner's links in the order of the linked record's NOME.
 * Table and column names are spliced into the text with arg, and the ids are bound as parameters
 * named after their columns. Everything runs on the shared FDQuery1.
 */
#include "model/TLigacao.h"

#include "db/TDataModuleGeral.h"

namespace {

// Comando sobre o par (registro, dono) da tabela de ligação.
void executarNoPar(const QString& sql, const TDescricaoLigacao& descricao, const QString& idLigado,
                   const QString& idDono)
{
    TConsulta& q = DataModuleGeral->FDQuery1;
    // The placeholders are %1 for the table, %2 for the linked column and %3 for the owner column.
    q.novoSql(sql.arg(descricao.tabela, descricao.colunaLigado, descricao.colunaDono));
    q.setId(descricao.colunaLigado, idLigado);
    q.setId(descricao.colunaDono, idDono);
    q.executar();
}

} // namespace

void TLigacoes::gravar(const TDescricaoLigacao& descricao, const QString& idLigado, const QString& idDono)
{
    executarNoPar(QStringLiteral("UPDATE OR INSERT INTO %1(%2, %3) VALUES(:%2, :%3)"), descricao, idLigado, idDono);
}

void TLigacoes::excluir(const TDescricaoLigacao& descricao, const QString& idLigado, const QString& idDono)
{
    executarNoPar(QStringLiteral("DELETE FROM %1 WHERE %2 = :%2 AND %3 = :%3"), descricao, idLigado, idDono);
}

void TLigacoes::percorrer(const TDescricaoLigacao& descricao, const QString& idDono,
                          const std::function<void(const TConsulta&)>& porLinha)
{
    const QString dono = descricao.colunaDono;
    const QString ligado = descricao.colunaLigado;
    TConsulta& q = DataModuleGeral->FDQuery1;
    // The columns are aliased to their plain names, so lerLinha can read them by the descriptor's
    // column names.
    q.novoSql(QStringLiteral("SELECT L.%1 AS %1, L.%2 AS %2 FROM %3 L, %4 D, %5 R WHERE D.%2 = :%2 "
                             "AND D.%2 = L.%2 AND L.%1 = R.%1 ORDER BY R.NOME")
                  .arg(ligado, dono, descricao.tabela, descricao.tabelaDono, descricao.tabelaLigado));
    q.setId(dono, idDono);
    q.abrir();
    for (; !q.eof(); q.proximo())
        porLinha(q);
    q.fechar();
}
