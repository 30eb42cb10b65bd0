/*
 * Asks for a target path, then copies a stored attachment to it on a worker thread through
 * TTrabalhoDemorado, and reports write failures to the user.
 */
#include "forms/anexo/TExportacaoArquivo.h"

#include "db/TConexaoParalela.h"
#include "db/TDataModuleGeral.h"
#include "forms/TTrabalhoDemorado.h"
#include "model/TArquivo.h"
#include "util/EGravacaoArquivo.h"
#include "util/TDialogos.h"

bool TExportacaoArquivo::exportar(const TArquivo& arquivo, QWidget* pai)
{
    const QString caminho = TDialogos::salvarArquivo("Eportando Arquivo", arquivo.NomeArquivo(), QString(),
                                                     QString(), pai);
    if (caminho.isEmpty())
        return false;
    const QString id = arquivo.Identificador();
    const QString conexao = DataModuleGeral->nomeConexao();
    try {
        return TTrabalhoDemorado::executar(
            "Exportando o arquivo " + arquivo.NomeArquivo() + "...",
            [id, caminho, conexao](TAndamento& andamento) {
                // The worker opens its own connection from the connection name, which the lambda
                // captures by value together with the id and the path.
                TConexaoParalela paralela(conexao);
                return TArquivo::exportarConteudo(paralela.base(), id, caminho, andamento);
            },
            pai);
    } catch (const EGravacaoArquivo& erro) {
        // Only EGravacaoArquivo becomes a message; other exceptions reach the caller.
        TDialogos::mensagem(QString::fromStdString(erro.what()), pai);
        return false;
    }
}
