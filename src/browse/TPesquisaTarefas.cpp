#include "browse/TPesquisaTarefas.h"

#include "browse/TPesquisaNegocios.h"
#include "db/TConsulta.h"
#include "util/TDinheiro.h"
#include "util/TRtfEscritor.h"

#include <QTime>

namespace {

const QString kVisibilidadePrivada = QStringLiteral("1");
const QString kVisivel =
    QStringLiteral("where ( t.id_Usuario = :idUsuario or n.Visibilidade <> :VisibilidadePrivada) ");
const QString kOrdem = QStringLiteral("order by t.data_hora_efetiva");
// O texto em RTF escreve cada letra fora do ASCII com vários caracteres; o maior
// VARCHAR em UTF8 tem 8191.
constexpr int kMaximoRtf = 8191;

// O negócio e o contato vêm juntos: a listagem não consulta nada por linha. O nome de
// um contato que o usuário não vê (privado de outra conta) não aparece.
void novoComando(TConsulta& q, const QString& idUsuario)
{
    q.novoSql("select  first 2000  n.id_negocio, t.id_tarefa, t.data_hora_efetiva, t.texto, n.titulo, "
              "n.valor_negocio, case when p.id_Usuario = :idUsuario or p.Visibilidade <> :VisibilidadePrivada "
              "then p.nome else '(contato privado)' end as nome, t.status from tarefas t");
    q.adicionarSql("left join negocios n on t.id_negocio = n.id_negocio");
    q.adicionarSql("left join pessoas p on p.id_pessoa = n.id_pessoa");
    q.setTextoInteiro("idUsuario", idUsuario);
    q.setTextoInteiro("VisibilidadePrivada", kVisibilidadePrivada);
}

// Condição opcional de uma lista: o índice de "Todos" não filtra.
void filtrar(TConsulta& q, const QString& linha, const QString& parametro, int indice, int indiceTodos)
{
    if (indice == indiceTodos)
        return;
    q.adicionarSql(linha);
    q.setTextoInteiro(parametro, QString::number(indice));
}

} // namespace

void TPesquisaTarefas::prepararTodos(TConsulta& q, const QString& idUsuario)
{
    novoComando(q, idUsuario);
    q.adicionarSql("where (t.id_Usuario = :idUsuario or n.Visibilidade <> :Visibilidade)");
    q.adicionarSql(kOrdem);
    q.setTextoInteiro("Visibilidade", kVisibilidadePrivada);
}

// O texto da tarefa é guardado em RTF, com os acentos escritos como \'hh: a
// tarefa também é procurada pelo texto assim escrito, senão "reunião" nunca
// acharia a tarefa que o diz. O valor vira texto antes do CONTAINING, como no
// navegador de negócios.
void TPesquisaTarefas::prepararTexto(TConsulta& q, const QString& idUsuario, const QString& texto)
{
    novoComando(q, idUsuario);
    q.adicionarSql(kVisivel + "and ");
    q.adicionarSql(QString("((t.texto containing %1) or (t.texto containing %2) or (n.observacao containing %1) "
                           "or (cast(n.valor_negocio as varchar(24)) containing :Valor) or (n.titulo containing %1) or "
                           "((p.id_Usuario = :idUsuario or p.Visibilidade <> :VisibilidadePrivada) and "
                           "((p.nome containing %1) or (p.observacao containing %1))))")
                       .arg(TPesquisaNegocios::parametroTexto(),
                            "cast(:TEXTO_RTF as varchar(" + QString::number(kMaximoRtf) + "))"));
    q.adicionarSql(kOrdem);
    const QString nome = TConsulta::inicio(texto, TPesquisaNegocios::kMaximoTexto);
    q.setTextoInteiro("VisibilidadePrivada", kVisibilidadePrivada);
    q.setTextoInteiro("Valor", TConsulta::inicio(texto, 17));
    q.setTextoInteiro("NOME", nome);
    q.setTextoInteiro("TEXTO_RTF", TConsulta::inicio(QString::fromLatin1(TRtfEscritor::texto(nome)), kMaximoRtf));
}

void TPesquisaTarefas::prepararSomenteNegocio(TConsulta& q, const QString& idUsuario, const QString& idNegocio)
{
    novoComando(q, idUsuario);
    q.adicionarSql("where (t.id_Usuario = :idUsuario or n.Visibilidade <> :Visibilidade) and n.id_negocio = "
                   ":id_negocio and n.id_negocio = t.id_negocio ");
    q.adicionarSql(kOrdem);
    q.setTextoInteiro("Visibilidade", kVisibilidadePrivada);
    q.setId("id_negocio", idNegocio);
}

// O fim vai até o último milésimo do dia: parar em 23:59:59 deixaria de fora a
// tarefa marcada no último segundo.
void TPesquisaTarefas::prepararEntreDatas(TConsulta& q, const QString& idUsuario, const QDate& de,
                                          const QDate& ate)
{
    novoComando(q, idUsuario);
    q.adicionarSql(kVisivel + "and ");
    q.adicionarSql("(t.data_hora_efetiva between :data_iniciar and  :data_terminar)");
    q.adicionarSql(kOrdem);
    q.setTextoInteiro("VisibilidadePrivada", kVisibilidadePrivada);
    q.setDataHora("data_iniciar", QDateTime(de, QTime(0, 0)));
    q.setDataHora("data_terminar", QDateTime(ate, QTime(23, 59, 59, 999)));
}

void TPesquisaTarefas::prepararEntreValores(TConsulta& q, const QString& idUsuario, const TDinheiro& de,
                                            const TDinheiro& ate)
{
    novoComando(q, idUsuario);
    q.adicionarSql(kVisivel + "and ");
    q.adicionarSql("(n.valor_negocio between :valor1 and :valor2 )");
    q.adicionarSql("order by t.data_hora_efetiva, n.valor_negocio");
    q.setTextoInteiro("VisibilidadePrivada", kVisibilidadePrivada);
    q.setDinheiro("valor1", de);
    q.setDinheiro("valor2", ate);
}

// As tarefas de um mesmo negócio seguem a hora marcada: a ordem pelos campos do
// negócio sozinha as deixaria em qualquer ordem.
void TPesquisaTarefas::prepararVariosCampos(TConsulta& q, const QString& idUsuario, int etapa, int resultado,
                                            int status)
{
    novoComando(q, idUsuario);
    q.adicionarSql(kVisivel);
    q.setTextoInteiro("VisibilidadePrivada", kVisibilidadePrivada);
    filtrar(q, "AND n.etapas = :etapas", "etapas", etapa, kTodasEtapas);
    filtrar(q, "AND n.resultado = :resultado", "resultado", resultado, kTodosResultados);
    filtrar(q, "AND t.status = :status", "status", status, kTodosStatus);
    q.adicionarSql("order by data_iniciar, data_terminar, valor_negocio, p.nome, t.data_hora_efetiva");
}
