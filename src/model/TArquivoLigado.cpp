/*
 * Keeps the link rows between attached files and their owners, in the table and owner column given
 * by the description, and reads them back. Insert and delete act only on the (file, owner) pair;
 * the file record itself is written elsewhere. Every statement runs on the shared FDQuery1 of
 * DataModuleGeral.
 */
#include "model/TArquivoLigado.h"

#include "app/TDataModuleGeral.h"

TArquivoLigado::TArquivoLigado(const TDescricaoLigacaoArquivo& descricao, const QString& pIdDono)
    : fDescricao(descricao)
    , fArquivo(std::make_unique<TArquivo>())
    , fIdDono(pIdDono)
{
}

TArquivoLigado::~TArquivoLigado() = default;

void TArquivoLigado::SQL_Insert()
{
    // The base insert runs first so the item has its identifier; UPDATE OR INSERT then rewrites
    // the row whose key matches instead of failing on it.
    TTipoBase::SQL_Insert();
    const QString coluna = fDescricao.colunaDono;
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql(QStringLiteral("UPDATE OR INSERT INTO %1(ID_ARQUIVO, %2) VALUES(:ID_ARQUIVO, :%2)")
                  .arg(fDescricao.tabela, coluna));
    q.setId("ID_ARQUIVO", fArquivo->Identificador());
    q.setId(coluna, fIdDono);
    q.executar();
}

void TArquivoLigado::SQL_Delete()
{
    const QString coluna = fDescricao.colunaDono;
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql(QStringLiteral("DELETE FROM %1 WHERE %2 = :%2 AND ID_ARQUIVO = :ID_ARQUIVO").arg(fDescricao.tabela, coluna));
    q.setId("ID_ARQUIVO", fArquivo->Identificador());
    q.setId(coluna, fIdDono);
    q.executar();
}

void TArquivoLigado::Assign(const TTipoBase& Source)
{
    const auto& origem = mesmaClasse<TArquivoLigado>(*this, Source);
    fIdentificador = origem.fIdentificador;
    fIdDono = origem.fIdDono;
    // The file copies through its own Assign, which leaves the content out.
    fArquivo->Assign(*origem.fArquivo);
}

void TArquivoLigado::lerLinha(const TConsulta& q)
{
    fIdDono = q.campoTexto(fDescricao.colunaDono);
    fArquivo->setIdentificador(q.campoTexto("ID_ARQUIVO"));
    // Only descriptive data is fetched, so listing links never loads file contents.
    fArquivo->SQL_PegaDados();
}

QString TArquivoLigado::textoExibicao() const
{
    return fArquivo->Titulo() + ' ' + fArquivo->NomeArquivo();
}

void percorrerArquivosLigados(const TDescricaoLigacaoArquivo& descricao, const QString& idDono,
                              const std::function<void(const TConsulta&)>& porLinha)
{
    const QString coluna = descricao.colunaDono;
    TConsulta& q = DataModuleGeral->FDQuery1;
    // The joins keep only links whose owner and file records exist, ordered by the file's full
    // path; the aliases give the columns their plain names for campoTexto.
    q.novoSql(QStringLiteral("SELECT AP.ID_ARQUIVO as ID_ARQUIVO, AP.%3 as %3 FROM %1 AP, %2 P, ARQUIVOS AR "
                             "WHERE P.%3 = :%3 AND P.%3 = AP.%3 AND AP.ID_ARQUIVO = AR.ID_ARQUIVO ORDER BY AR.NOME")
                  .arg(descricao.tabela, descricao.tabelaDono, coluna));
    q.setId(coluna, idDono);
    q.abrir();
    for (; !q.eof(); q.proximo())
        porLinha(q);
    q.fechar();
}
