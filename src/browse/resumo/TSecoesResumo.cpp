/*
 * Runs the queries behind each summary section and returns ready-made HTML lines. Every query goes
 * through percorrer on the shared DataModuleGeral->FDQuery1, so only one is open at a time, and a
 * row callback must not start another query on that object. Each section reads type and lookup
 * names through LEFT JOINs in the same command, so the number of queries does not grow with the
 * number of rows. negocios gets the histories of all of a contact's businesses in one query, then
 * groups them by business id in memory.
 */
#include "browse/resumo/TSecoesResumo.h"

#include "browse/resumo/TLinhasResumo.h"
#include "db/TDataModuleGeral.h"
#include "model/TDocumentoPessoa.h"
#include "model/THistorico.h"
#include "model/TLigacao.h"
#include "model/TNegocio.h"
#include "model/TTarefasNegocio.h"
#include "util/TUtils.h"

#include <QHash>
#include <functional>

namespace {

using TLinhasResumo::html;

// Abre o comando no FDQuery1 com o parâmetro dado e chama porLinha em cada linha.
void percorrer(const QString& sql, const QString& parametro, const QString& id,
               const std::function<void(const TConsulta&)>& porLinha)
{
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql(sql);
    // The name given in parametro must match a :name placeholder in sql.
    q.setId(parametro, id);
    q.abrir();
    for (; !q.eof(); q.proximo())
        porLinha(q);
    q.fechar();
}

// As linhas que cada registro do comando dá, na ordem.
QStringList linhas(const QString& sql, const QString& parametro, const QString& id,
                   const std::function<QStringList(const TConsulta&)>& doRegistro)
{
    QStringList todas;
    // A record may contribute several lines (enderecos gives three); they are appended in query
    // order.
    percorrer(sql, parametro, id, [&](const TConsulta& q) { todas << doRegistro(q); });
    return todas;
}

QString campo(const TConsulta& q, const char* nome)
{
    return html(q.campoTexto(nome));
}

// Históricos com o nome do tipo; "complemento" junta tabelas e filtra.
QString sqlHistoricos(const TDescricaoHistorico& descricao, const QString& complemento)
{
    // %2 is returned as DONO so callers can group by owner. %3 is inserted between the join and
    // ORDER BY, so it may hold only further JOINs and a WHERE clause. Rows come oldest first.
    return QStringLiteral("SELECT H.%2 AS DONO, H.DATA, H.TEXTO, T.NOME AS NOME_TIPO FROM %1 H "
                          "LEFT JOIN TIPO_HISTORICOS T ON T.ID_TIPO_HISTORICO = H.ID_TIPO_HISTORICO %3 "
                          "ORDER BY H.DATA")
        .arg(descricao.tabela, descricao.colunaDono, complemento);
}

QString linhaHistorico(const TConsulta& q)
{
    return TLinhasResumo::historico(q.campoData("DATA"), q.campoTexto("NOME_TIPO"), q.campoBlob("TEXTO"));
}

QStringList historicos(const TDescricaoHistorico& descricao, const QString& idDono)
{
    const QString dono = descricao.colunaDono;
    // The placeholder is named after the owner column. For a column ID_NEGOCIO the filter is
    // "WHERE H.ID_NEGOCIO = :ID_NEGOCIO", bound to idDono.
    return linhas(sqlHistoricos(descricao, QStringLiteral("WHERE H.%1 = :%1").arg(dono)), dono, idDono,
                  [](const TConsulta& q) { return QStringList{linhaHistorico(q)}; });
}

} // namespace

QStringList TSecoesResumo::documentos(const QString& idPessoa)
{
    return linhas("SELECT T.NOME AS NOME_TIPO, D.VALOR FROM DOCUMENTOS D LEFT JOIN TIPO_DOCUMENTOS T "
                  "ON T.ID_TIPO_DOCUMENTO = D.ID_TIPO_DOCUMENTO WHERE D.ID_PESSOA = :ID_PESSOA",
                  "ID_PESSOA", idPessoa, [](const TConsulta& q) {
                      const QString tipo = q.campoTexto("NOME_TIPO");
                      // The raw type name is used twice: escaped as the label, and unescaped so
                      // valorExibido can choose how to format the value.
                      return QStringList{html(tipo) + ": " +
                                         html(TDocumentoPessoa::valorExibido(tipo, q.campoTexto("VALOR")))};
                  });
}

QStringList TSecoesResumo::enderecos(const QString& idPessoa)
{
    // numero is captured by reference and so counts across rows. Pre-increment makes the first
    // address 1.
    int numero = 0;
    return linhas("SELECT T.NOME AS NOME_TIPO, E.LOGRADOURO, EP.NUMERO, E.BAIRRO, E.CIDADE, E.ESTADO, E.CEP "
                  "FROM ENDERECOS_PESSOAS EP LEFT JOIN ENDERECOS E ON E.ID_ENDERECO = EP.ID_ENDERECO LEFT JOIN "
                  "TIPOS_ENDERECO T ON T.ID_TIPO_ENDERECO = EP.ID_TIPO_ENDERECO WHERE EP.ID_PESSOA = :ID_PESSOA",
                  "ID_PESSOA", idPessoa, [&numero](const TConsulta& q) {
                      return QStringList{
                          QStringLiteral("<b>Endereço %1</b>").arg(++numero, 2, 10, QChar('0')),
                          campo(q, "NOME_TIPO") + " " + campo(q, "LOGRADOURO") + " - " + campo(q, "NUMERO"),
                          campo(q, "BAIRRO") + " " + campo(q, "CIDADE") + " " + campo(q, "ESTADO") + " CEP: " +
                              campo(q, "CEP")};
                  });
}

QStringList TSecoesResumo::midias(const QString& idPessoa)
{
    return linhas("SELECT T.NOME AS NOME_TIPO, M.URL, M.OBSERVACAO FROM HP_MIDIAS_SOCIAIS M LEFT JOIN "
                  "HP_TIPOS_MIDIA_SOCIAL T ON T.ID_TIPO_MIDIA_SOCIAL = M.ID_TIPO_MIDIA_SOCIAL "
                  "WHERE M.ID_PESSOA = :ID_PESSOA",
                  "ID_PESSOA", idPessoa, [](const TConsulta& q) {
                      return QStringList{campo(q, "NOME_TIPO") + " " + campo(q, "URL") + " " + campo(q, "OBSERVACAO")};
                  });
}

QStringList TSecoesResumo::telefones(const QString& idPessoa)
{
    return linhas("SELECT T.NOME AS NOME_TIPO, O.NOME AS NOME_OPERADORA, F.NUMERO, F.WHATSAPP FROM TELEFONES F "
                  "LEFT JOIN TIPOS_TELEFONE T ON T.ID_TIPO_TELEFONE = F.ID_TIPO_TELEFONE "
                  "LEFT JOIN OPERADORAS O ON O.ID_OPERADORA = F.ID_OPERADORA WHERE F.ID_PESSOA = :ID_PESSOA",
                  "ID_PESSOA", idPessoa, [](const TConsulta& q) {
                      // Only the exact value "S" adds the word; anything else leaves the line
                      // ending in a space.
                      const QString whatsapp = q.campoTexto("WHATSAPP") == "S" ? QStringLiteral("WhatsApp") : QString();
                      return QStringList{campo(q, "NOME_TIPO") + " " + campo(q, "NOME_OPERADORA") + " " +
                                         html(TUtils::SomenteNumerosTelefone(q.campoTexto("NUMERO"))) + " " + whatsapp};
                  });
}

QStringList TSecoesResumo::interesses(const TDescricaoLigacao& descricao, const QString& idDono)
{
    // %3 is the column shared by the link table and the linked table, and %4 is the owner column,
    // which also names the parameter. The names are escaped later by TLinhasResumo::interesses.
    const QStringList nomes =
        linhas(QStringLiteral("SELECT R.NOME FROM %1 L JOIN %2 R ON R.%3 = L.%3 WHERE L.%4 = :%4 ORDER BY R.NOME")
                   .arg(descricao.tabela, descricao.tabelaLigado, descricao.colunaLigado, descricao.colunaDono),
               descricao.colunaDono, idDono, [](const TConsulta& q) { return QStringList{q.campoTexto("NOME")}; });
    // With no names, the result is an empty list, so secao shows no title.
    return nomes.isEmpty() ? QStringList() : QStringList{TLinhasResumo::interesses(nomes)};
}

QStringList TSecoesResumo::historicosPessoa(const QString& idPessoa)
{
    return historicos(Descricoes::HistoricoPessoa, idPessoa);
}

QStringList TSecoesResumo::historicosNegocio(const QString& idNegocio)
{
    return historicos(Descricoes::HistoricoNegocio, idNegocio);
}

QStringList TSecoesResumo::tarefas(const QString& idNegocio)
{
    TListaTarefasNegocio lista(idNegocio);
    lista.strings();
    QStringList linhas;
    for (int i = 0; i < lista.count(); ++i)
        linhas << TLinhasResumo::tarefa(*lista.get(i));
    return linhas;
}

// Dois comandos, seja qual for o número de negócios: os negócios e os históricos
// de todos eles.
QList<TSecoesResumo::Negocio> TSecoesResumo::negocios(const QString& idPessoa)
{
    // One query fetches every history of every business of the contact, keyed by DONO (the
    // business id). This avoids a query per business.
    QHash<QString, QStringList> historicosPorNegocio;
    percorrer(sqlHistoricos(Descricoes::HistoricoNegocio,
                            "JOIN NEGOCIOS N ON N.ID_NEGOCIO = H.ID_NEGOCIO WHERE N.ID_PESSOA = :ID_PESSOA"),
              "ID_PESSOA", idPessoa,
              [&](const TConsulta& q) { historicosPorNegocio[q.campoTexto("DONO")] << linhaHistorico(q); });

    TListaNegocios lista;
    lista.idPessoa = idPessoa;
    lista.strings();
    QList<Negocio> negocios;
    for (int i = 0; i < lista.count(); ++i) {
        const TNegocio& negocio = *lista.getNegocio(i);
        // value() gives an empty list for a business with no history.
        negocios << Negocio{TLinhasResumo::negocio(negocio), historicosPorNegocio.value(negocio.Identificador())};
    }
    return negocios;
}

QString TSecoesResumo::negocio(const QString& idNegocio)
{
    // The business is read from the database on each call.
    TNegocio negocio(idNegocio);
    negocio.SQL_PegaDados();
    return TLinhasResumo::negocio(negocio);
}
