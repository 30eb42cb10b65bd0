/*
 * Runs a contact's detail query on the shared FDQuery1 with ID_PESSOA bound, calling porLinha for
 * each row.
 */
#include "model/TListaDetalhe.h"

#include "db/TDataModuleGeral.h"

void percorrerDetalhes(const QString& sql, const QString& pIdPessoa,
                       const std::function<void(const TConsulta&)>& porLinha)
{
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql(sql);
    q.setId("ID_PESSOA", pIdPessoa);
    q.abrir();
    for (; !q.eof(); q.proximo())
        porLinha(q);
    q.fechar();
}
