#include "browse/TPesquisaNegocios.h"

#include "browse/TPesquisaIndice.h"
#include "browse/TPrimeirosPeloIndice.h"
#include "model/TVisibilidade.h"
#include "db/TConsulta.h"
#include "util/TDinheiro.h"
#include "util/TEditDinheiro.h"

namespace {

// Um negócio aparece quando o próprio negócio é visível ao usuário (dele, ou não privado).
const QString& kVisivel = TVisibilidade::negocio();
const QString& kContatoVisivel = TVisibilidade::contato();

// O nome do contato vem na mesma linha: a listagem não consulta o contato de cada negócio.
// O negócio visível de um contato que o usuário não vê mostra só que o contato é privado.
const QString kColunas = QStringLiteral(
    "Select  first 2000  n.titulo, n.id_negocio, n.id_pessoa, n.id_usuario, n.valor_negocio, "
    "n.data_iniciar, n.data_terminar, n.etapas, n.Visibilidade, n.resultado, n.nota, "
    "case when p.id_pessoa is null or ") + kContatoVisivel + QStringLiteral(" then p.nome "
    "else '(contato privado)' end as nome_pessoa");

// Empates nas colunas da ordem ficam na ordem do negócio: a mesma lista a cada vez.
const QString kOrdem = QStringLiteral("n.data_iniciar, n.data_terminar, n.valor_negocio, p.nome, n.id_negocio");

// Os negócios que passam pelo filtro, percorrendo o índice das datas e do valor (ou o
// do valor, na ordem de valor), e só os primeiros ligados ao contato.
const TPrimeirosPeloIndice kPorDatas("negocios n", {}, "n.id_negocio",
                                     {"n.data_iniciar", "n.data_terminar", "n.valor_negocio"});
const TPrimeirosPeloIndice kPorValor("negocios n", {}, "n.id_negocio", {"n.valor_negocio"}, true);

QString comando(const QString& com, const QString& escolhidos, const QString& ordem)
{
    return com + kColunas + " from " + escolhidos
        + " sel join negocios n on n.id_negocio = sel.id left join pessoas p on p.id_pessoa = n.id_pessoa order by "
        + ordem;
}

void novoComando(TConsulta& q, const QString& sql, const QString& idUsuario)
{
    q.novoSql(sql);
    TVisibilidade::parametros(q, idUsuario);
}

void porIndice(TConsulta& q, const QString& idUsuario, const TPrimeirosPeloIndice& indice, const QString& condicao,
               const QString& ordem = kOrdem)
{
    const QString filtro = kVisivel + (condicao.isEmpty() ? QString() : " and " + condicao);
    novoComando(q, comando(indice.com(filtro), indice.escolhidos(filtro), ordem), idUsuario);
}

// Um valor com vírgula ou ponto de milhar é lido como o campo de valor o lê ("1.234,56",
// "1234,56", "R$ 1.234,56") e comparado como o banco escreve o número ("1234.5600"):
// "1234.56" acha pelo começo. Sem separador, ou fora desse formato, vale o texto como está.
QString valorComoNoBanco(const QString& texto)
{
    TDinheiro valor;
    if (!texto.contains(',') && !texto.contains('.'))
        return texto;
    if (!TEditDinheiro::lerTexto(texto, valor))
        return texto;
    QString banco = valor.textoBanco();
    while (banco.endsWith('0'))
        banco.chop(1);
    return banco;
}

} // namespace

void TPesquisaNegocios::prepararTodos(TConsulta& q, const QString& idUsuario)
{
    porIndice(q, idUsuario, kPorDatas, {}, "n.data_iniciar, n.data_terminar, n.valor_negocio, n.id_negocio");
}

// Pelo índice da pesquisa: os negócios com o texto no título, na observação, no valor
// (também lido à brasileira) ou nos históricos, e os negócios dos contatos visíveis com
// ele no nome, na observação, nos telefones, documentos ou endereços web.
void TPesquisaNegocios::prepararTexto(TConsulta& q, const QString& idUsuario, const QString& texto)
{
    using Tipo = TPesquisaIndice::Tipo;
    const TPesquisaIndice pesquisa(TConsulta::inicio(texto, kMaximoTexto));
    if (pesquisa.vazio()) {
        prepararTodos(q, idUsuario);
        return;
    }
    // O valor lido à brasileira só vale quando o texto era um valor com separadores.
    const QString inicio = TConsulta::inicio(texto, 17);
    const TPesquisaIndice valor(valorComoNoBanco(inicio), "_VALOR");
    QStringList achados{pesquisa.achados(Tipo::Negocios, {"texto", "historicos"}),
                        "select n.id_negocio from (" + pesquisa.achados(Tipo::Pessoas, {"texto", "detalhes"})
                            + ") ap join pessoas p on p.id_pessoa = ap.id join negocios n on n.id_pessoa = "
                              "p.id_pessoa where " + kContatoVisivel};
    if (valorComoNoBanco(inicio) != inicio && !valor.vazio())
        achados << valor.achados(Tipo::Negocios, {"texto"});
    // Os primeiros achados na ordem da lista, ordenando só as chaves; depois o resto da linha.
    const QString primeiros = "(select first 2000 n.id_negocio as id from (select distinct a.id from ("
        + achados.join(" union all ") + ") a) m join negocios n on n.id_negocio = m.id left join pessoas p on "
        "p.id_pessoa = n.id_pessoa where " + kVisivel + " order by " + kOrdem + ")";
    novoComando(q, comando({}, primeiros, kOrdem), idUsuario);
    pesquisa.parametros(q);
    valor.parametros(q);
}

void TPesquisaNegocios::prepararTerminarAte(TConsulta& q, const QString& idUsuario, const QDate& ate)
{
    porIndice(q, idUsuario, kPorDatas, "n.data_terminar <= :data_terminar");
    q.setData("data_terminar", ate);
}

void TPesquisaNegocios::prepararIniciarAPartirDe(TConsulta& q, const QString& idUsuario, const QDate& de)
{
    porIndice(q, idUsuario, kPorDatas, "n.data_iniciar >= :data_iniciar");
    q.setData("data_iniciar", de);
}

void TPesquisaNegocios::prepararEntreDatas(TConsulta& q, const QString& idUsuario, const QDate& de,
                                           const QDate& ate)
{
    porIndice(q, idUsuario, kPorDatas, "n.data_iniciar >= :data_iniciar and n.data_terminar <= :data_terminar");
    q.setData("data_iniciar", de);
    q.setData("data_terminar", ate);
}

void TPesquisaNegocios::prepararEntreValores(TConsulta& q, const QString& idUsuario, const TDinheiro& de,
                                             const TDinheiro& ate)
{
    porIndice(q, idUsuario, kPorValor, "n.valor_negocio between :valor1 and :valor2",
              "n.valor_negocio desc, n.data_iniciar, n.data_terminar, p.nome, n.id_negocio");
    q.setDinheiro("valor1", de);
    q.setDinheiro("valor2", ate);
}

void TPesquisaNegocios::prepararResultadoEntreDatas(TConsulta& q, const QString& idUsuario, int resultado,
                                                    const QDate& de, const QDate& ate)
{
    porIndice(q, idUsuario, kPorDatas, "n.resultado = :resultado and n.data_terminar between :de and :ate");
    q.setTextoInteiro("resultado", QString::number(resultado));
    q.setData("de", de);
    q.setData("ate", ate);
}

void TPesquisaNegocios::prepararEtapaResultado(TConsulta& q, const QString& idUsuario, int etapa, int resultado)
{
    QStringList condicoes;
    if (etapa != kTodasEtapas)
        condicoes << "n.etapas = :etapas";
    if (resultado != kTodosResultados)
        condicoes << "n.resultado = :resultado";
    porIndice(q, idUsuario, kPorDatas, condicoes.join(" and "));
    if (etapa != kTodasEtapas)
        q.setTextoInteiro("etapas", QString::number(etapa));
    if (resultado != kTodosResultados)
        q.setTextoInteiro("resultado", QString::number(resultado));
}
