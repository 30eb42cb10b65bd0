#include "browse/TPesquisaTarefas.h"

#include "browse/TPesquisaIndice.h"
#include "browse/TPesquisaNegocios.h"
#include "browse/TPrimeirosPeloIndice.h"
#include "model/TVisibilidade.h"
#include "db/TConsulta.h"
#include "util/TDinheiro.h"

#include <QTime>

namespace {

const QString& kVisivel = TVisibilidade::tarefa();
const QString& kContatoVisivel = TVisibilidade::contato();
// Tarefas na mesma hora ficam na ordem da tarefa: a mesma lista a cada vez.
const QString kOrdem = QStringLiteral("t.data_hora_efetiva, t.id_tarefa");
const QString kComNegocio = QStringLiteral(" left join negocios n on t.id_negocio = n.id_negocio");

// As tarefas que passam pelo filtro, percorrendo o índice da hora marcada.
const TPrimeirosPeloIndice kPorHora("tarefas t", kComNegocio, "t.id_tarefa", {"t.data_hora_efetiva"});

// O negócio e o contato vêm juntos: a listagem não consulta nada por linha. O nome de
// um contato que o usuário não vê (privado de outra conta) não aparece.
QString comando(const QString& com, const QString& escolhidos, const QString& ordem, const QString& filtro = {})
{
    return com
        + "select  first 2000  n.id_negocio, t.id_tarefa, t.data_hora_efetiva, t.texto, n.titulo, "
          "n.valor_negocio, case when " + kContatoVisivel + " then p.nome else '(contato privado)' end as nome, "
          "t.status from " + escolhidos + " sel join tarefas t on t.id_tarefa = sel.id left join negocios n on "
          "t.id_negocio = n.id_negocio left join pessoas p on p.id_pessoa = n.id_pessoa"
        + (filtro.isEmpty() ? QString() : " where " + filtro) + " order by " + ordem;
}

void novoComando(TConsulta& q, const QString& sql, const QString& idUsuario)
{
    q.novoSql(sql);
    TVisibilidade::parametros(q, idUsuario);
}

void porIndice(TConsulta& q, const QString& idUsuario, const TPrimeirosPeloIndice& indice, const QString& condicao,
               const QString& ordem)
{
    const QString filtro = kVisivel + (condicao.isEmpty() ? QString() : " and " + condicao);
    novoComando(q, comando(indice.com(filtro), indice.escolhidos(filtro), ordem), idUsuario);
}

// Condição opcional de uma lista: o índice de "Todos" não filtra.
void filtrar(QStringList& condicoes, const QString& condicao, int indice, int indiceTodos)
{
    if (indice != indiceTodos)
        condicoes << condicao;
}

void valorDoFiltro(TConsulta& q, const QString& parametro, int indice, int indiceTodos)
{
    if (indice != indiceTodos)
        q.setTextoInteiro(parametro, QString::number(indice));
}

} // namespace

void TPesquisaTarefas::prepararTodos(TConsulta& q, const QString& idUsuario)
{
    porIndice(q, idUsuario, kPorHora, {}, kOrdem);
}

// Pelo índice da pesquisa: as tarefas com o texto no texto da tarefa (o que o usuário vê,
// não o RTF guardado), as tarefas dos negócios com ele no título, na observação ou no
// valor, e as dos negócios de contatos visíveis com ele no nome ou na observação.
void TPesquisaTarefas::prepararTexto(TConsulta& q, const QString& idUsuario, const QString& texto)
{
    using Tipo = TPesquisaIndice::Tipo;
    const TPesquisaIndice pesquisa(TConsulta::inicio(texto, TPesquisaNegocios::kMaximoTexto));
    if (pesquisa.vazio()) {
        prepararTodos(q, idUsuario);
        return;
    }
    const QStringList achados{
        pesquisa.achados(Tipo::Tarefas, {"texto"}),
        "select t.id_tarefa from (" + pesquisa.achados(Tipo::Negocios, {"texto"})
            + ") an join tarefas t on t.id_negocio = an.id",
        "select t.id_tarefa from (" + pesquisa.achados(Tipo::Pessoas, {"texto"})
            + ") ap join pessoas p on p.id_pessoa = ap.id join negocios n on n.id_pessoa = p.id_pessoa join "
              "tarefas t on t.id_negocio = n.id_negocio where " + kContatoVisivel};
    // Os primeiros achados na ordem da lista, ordenando só as chaves; depois o resto da linha.
    const QString primeiros = "(select first 2000 t.id_tarefa as id from (select distinct a.id from ("
        + achados.join(" union all ") + ") a) m join tarefas t on t.id_tarefa = m.id" + kComNegocio + " where "
        + kVisivel + " order by " + kOrdem + ")";
    novoComando(q, comando({}, primeiros, kOrdem), idUsuario);
    pesquisa.parametros(q);
}

void TPesquisaTarefas::prepararSomenteNegocio(TConsulta& q, const QString& idUsuario, const QString& idNegocio)
{
    novoComando(q,
                comando({}, "(select t.id_tarefa as id from tarefas t where t.id_negocio = :id_negocio)", kOrdem,
                        kVisivel),
                idUsuario);
    q.setId("id_negocio", idNegocio);
}

// O fim vai até o último milésimo do dia: parar em 23:59:59 deixaria de fora a
// tarefa marcada no último segundo.
void TPesquisaTarefas::prepararEntreDatas(TConsulta& q, const QString& idUsuario, const QDate& de,
                                          const QDate& ate)
{
    porIndice(q, idUsuario, kPorHora, "t.data_hora_efetiva between :data_iniciar and :data_terminar", kOrdem);
    q.setDataHora("data_iniciar", QDateTime(de, QTime(0, 0)));
    q.setDataHora("data_terminar", QDateTime(ate, QTime(23, 59, 59, 999)));
}

void TPesquisaTarefas::prepararStatusEntreDatas(TConsulta& q, const QString& idUsuario, int status,
                                                const QDate& de, const QDate& ate)
{
    porIndice(q, idUsuario, kPorHora,
              "t.status = :status and t.data_hora_efetiva between :data_iniciar and :data_terminar", kOrdem);
    q.setTextoInteiro("status", QString::number(status));
    q.setDataHora("data_iniciar", QDateTime(de, QTime(0, 0)));
    q.setDataHora("data_terminar", QDateTime(ate, QTime(23, 59, 59, 999)));
}

void TPesquisaTarefas::prepararEntreValores(TConsulta& q, const QString& idUsuario, const TDinheiro& de,
                                            const TDinheiro& ate)
{
    porIndice(q, idUsuario, kPorHora, "n.valor_negocio between :valor1 and :valor2",
              "t.data_hora_efetiva, n.valor_negocio, t.id_tarefa");
    q.setDinheiro("valor1", de);
    q.setDinheiro("valor2", ate);
}

// As tarefas de um mesmo negócio seguem a hora marcada: a ordem pelos campos do
// negócio sozinha as deixaria em qualquer ordem. As tarefas com negócio vêm pelo índice
// das datas do negócio; as sem negócio, que na ordem vêm antes de todas, entram à parte.
void TPesquisaTarefas::prepararVariosCampos(TConsulta& q, const QString& idUsuario, int etapa, int resultado,
                                            int status)
{
    QStringList condicoes{kVisivel};
    filtrar(condicoes, "n.etapas = :etapas", etapa, kTodasEtapas);
    filtrar(condicoes, "n.resultado = :resultado", resultado, kTodosResultados);
    filtrar(condicoes, "t.status = :status", status, kTodosStatus);
    const QString filtro = condicoes.join(" and ");
    const TPrimeirosPeloIndice porDatas("negocios n", " join tarefas t on t.id_negocio = n.id_negocio", "t.id_tarefa",
                                        {"n.data_iniciar", "n.data_terminar", "n.valor_negocio"});
    const QString escolhidos = "(select e.id from " + porDatas.escolhidos(filtro)
        + " e union select t.id_tarefa from tarefas t" + kComNegocio + " where t.id_negocio is null and " + filtro
        + ")";
    novoComando(q,
                comando(porDatas.com(filtro), escolhidos,
                        "n.data_iniciar, n.data_terminar, n.valor_negocio, p.nome, t.data_hora_efetiva, t.id_tarefa"),
                idUsuario);
    valorDoFiltro(q, "etapas", etapa, kTodasEtapas);
    valorDoFiltro(q, "resultado", resultado, kTodosResultados);
    valorDoFiltro(q, "status", status, kTodosStatus);
}
