#include "model/TFusaoContatos.h"

#include "db/TDataModuleGeral.h"
#include "db/TTransacao.h"
#include "model/TBuscaDuplicados.h"

namespace {

// Cada comando leva os detalhes do que sai (:SAI) para o que fica (:FICA); um detalhe
// igual a um que o que fica já tem fica para trás e sai com o contato excluído.
const char* const kMudancas[] = {
    // O WhatsApp marcado só no telefone repetido não se perde.
    "UPDATE TELEFONES t SET WHATSAPP = 'S' WHERE t.ID_PESSOA = :FICA AND COALESCE(t.WHATSAPP, 'N') <> 'S' AND "
    "EXISTS (SELECT 1 FROM TELEFONES o WHERE o.ID_PESSOA = :SAI AND o.WHATSAPP = 'S' AND %TEL_O% = %TEL_T%)",
    "UPDATE TELEFONES t SET ID_PESSOA = :FICA WHERE t.ID_PESSOA = :SAI AND NOT EXISTS (SELECT 1 FROM TELEFONES f "
    "WHERE f.ID_PESSOA = :FICA AND %TEL_F% = %TEL_T%)",
    "UPDATE HP_MIDIAS_SOCIAIS m SET ID_PESSOA = :FICA WHERE m.ID_PESSOA = :SAI AND NOT EXISTS (SELECT 1 FROM "
    "HP_MIDIAS_SOCIAIS f WHERE f.ID_PESSOA = :FICA AND f.ID_TIPO_MIDIA_SOCIAL IS NOT DISTINCT FROM "
    "m.ID_TIPO_MIDIA_SOCIAL AND TRIM(f.URL) COLLATE UNICODE_CI = TRIM(m.URL))",
    "UPDATE ENDERECOS_PESSOAS e SET ID_PESSOA = :FICA WHERE e.ID_PESSOA = :SAI AND NOT EXISTS (SELECT 1 FROM "
    "ENDERECOS_PESSOAS f WHERE f.ID_PESSOA = :FICA AND f.ID_ENDERECO IS NOT DISTINCT FROM e.ID_ENDERECO AND "
    "COALESCE(f.NUMERO, '') = COALESCE(e.NUMERO, '') AND COALESCE(f.CAIXA_POSTAL, '') = COALESCE(e.CAIXA_POSTAL, ''))",
    "UPDATE DOCUMENTOS d SET ID_PESSOA = :FICA WHERE d.ID_PESSOA = :SAI AND NOT EXISTS (SELECT 1 FROM DOCUMENTOS f "
    "WHERE f.ID_PESSOA = :FICA AND f.ID_TIPO_DOCUMENTO IS NOT DISTINCT FROM d.ID_TIPO_DOCUMENTO AND "
    "f.VALOR IS NOT DISTINCT FROM d.VALOR)",
    "UPDATE INTERESSES_SERVICOS_PESSOAS i SET ID_PESSOA = :FICA WHERE i.ID_PESSOA = :SAI AND NOT EXISTS (SELECT 1 "
    "FROM INTERESSES_SERVICOS_PESSOAS f WHERE f.ID_PESSOA = :FICA AND f.ID_INTERESSE_SERVICO = "
    "i.ID_INTERESSE_SERVICO)",
    "UPDATE ARQUIVOS_PESSOAS a SET ID_PESSOA = :FICA WHERE a.ID_PESSOA = :SAI AND NOT EXISTS (SELECT 1 FROM "
    "ARQUIVOS_PESSOAS f WHERE f.ID_PESSOA = :FICA AND f.ID_ARQUIVO = a.ID_ARQUIVO)",
    "UPDATE HISTORICOS SET ID_PESSOA = :FICA WHERE ID_PESSOA = :SAI",
    // As tarefas e os históricos dos negócios vão junto: pertencem ao negócio.
    "UPDATE NEGOCIOS SET ID_PESSOA = :FICA WHERE ID_PESSOA = :SAI",
};

QString comando(const char* modelo)
{
    return QString::fromLatin1(modelo)
        .replace("%TEL_O%", TBuscaDuplicados::sqlChaveTelefone("o"))
        .replace("%TEL_T%", TBuscaDuplicados::sqlChaveTelefone("t"))
        .replace("%TEL_F%", TBuscaDuplicados::sqlChaveTelefone("f"));
}

struct Linha {
    QString nome;
    QString idUsuario;
    QString visibilidade;
    qint64 versao = -1;
};

// Trava a linha: outra estação que grave o contato espera a junção terminar.
Linha travar(TConsulta& q, const QString& id)
{
    q.novoSql("SELECT NOME, ID_USUARIO, VISIBILIDADE, VERSAO FROM PESSOAS WHERE ID_PESSOA = :ID WITH LOCK");
    q.setId("ID", id);
    q.abrir();
    Linha linha;
    if (!q.eof())
        linha = {q.campoTexto("NOME"), q.campoTexto("ID_USUARIO"), q.campoTexto("VISIBILIDADE"),
                 q.campoInteiro("VERSAO")};
    q.fechar();
    return linha;
}

QString recusa(const Linha& linha, qint64 versaoVista, const QString& idUsuario)
{
    const bool deOutraConta = linha.idUsuario != idUsuario;
    // Um contato privado de outra conta não existe para quem junta.
    if (linha.versao < 0 || (deOutraConta && linha.visibilidade == "1"))
        return QStringLiteral("Um dos contatos não existe mais. Procure os duplicados de novo.");
    if (deOutraConta && linha.visibilidade == "2")
        return QString("O contato \"%1\" é somente leitura de outra conta: só o dono pode juntá-lo.").arg(linha.nome);
    if (linha.versao != versaoVista)
        return QString("O contato \"%1\" foi alterado noutra estação. Procure os duplicados de novo para ver como ele "
                       "está.").arg(linha.nome);
    return {};
}

} // namespace

const QStringList& TFusaoContatos::campos()
{
    static const QStringList kCampos{"NOME", "DATA_NASCIMENTO_FUNDACAO", "OBSERVACAO", "VISIBILIDADE",
                                     "ID_GRUPO", "TIPO_PESSOA", "ID_STATUS"};
    return kCampos;
}

QString TFusaoContatos::fundir(const TEscolhaFusao& escolha, const QString& idUsuario)
{
    if (escolha.idFica == escolha.idSai)
        return QStringLiteral("Escolha dois contatos diferentes para juntar.");
    TConsulta& q = DataModuleGeral->FDQuery1;
    TTransacao transacao;
    for (const auto& [id, versao] : {qMakePair(escolha.idFica, escolha.versaoFica),
                                     qMakePair(escolha.idSai, escolha.versaoSai)}) {
        const QString motivo = recusa(travar(q, id), versao, idUsuario);
        if (!motivo.isEmpty())
            return motivo;  // o destrutor desfaz a transação
    }

    // Quem junta grava o contato que fica e passa a ser o dono dele, como no editor.
    QString atribuicoes = "ID_USUARIO = :USUARIO, VERSAO = VERSAO + 1";
    for (const QString& campo : escolha.camposDoQueSai)
        if (campos().contains(campo))
            atribuicoes += QString(", %1 = (SELECT s.%1 FROM PESSOAS s WHERE s.ID_PESSOA = :SAI)").arg(campo);
    q.novoSql("UPDATE PESSOAS SET " + atribuicoes + " WHERE ID_PESSOA = :FICA");
    q.setId("USUARIO", idUsuario);
    q.setId("FICA", escolha.idFica);
    q.setId("SAI", escolha.idSai);
    q.executar();

    for (const char* modelo : kMudancas) {
        q.novoSql(comando(modelo));
        q.setId("FICA", escolha.idFica);
        q.setId("SAI", escolha.idSai);
        q.executar();
    }
    q.novoSql("DELETE FROM PESSOAS WHERE ID_PESSOA = :SAI");
    q.setId("SAI", escolha.idSai);
    q.executar();
    transacao.confirmar();
    return {};
}
