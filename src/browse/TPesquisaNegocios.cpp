#include "browse/TPesquisaNegocios.h"

#include "db/TConsulta.h"
#include "util/TDinheiro.h"
#include "util/TEditDinheiro.h"

namespace {

const QString kVisibilidadePrivada = QStringLiteral("1");

// O nome do contato vem na mesma linha: a listagem não consulta o contato de cada negócio.
// O negócio visível de um contato que o usuário não vê mostra só que o contato é privado.
const QString kColunas = QStringLiteral(
    "Select  first 2000  distinct n.titulo, n.id_negocio, n.id_pessoa, n.id_usuario, n.valor_negocio, "
    "n.data_iniciar, n.data_terminar, n.etapas, n.Visibilidade, n.resultado, n.nota, "
    "(select case when c.id_usuario = :idUsuario or c.visibilidade <> :VisibilidadePrivada then c.nome "
    "else '(contato privado)' end from pessoas c where c.id_pessoa = n.id_pessoa) as nome_pessoa from negocios n");

const QString kOrdem = QStringLiteral("order by data_iniciar, data_terminar, valor_negocio, p.nome");

// Um negócio aparece quando o próprio negócio é visível ao usuário (dele, ou não privado).
const QString kVisivel =
    QStringLiteral("(n.id_Usuario = :idUsuario or n.Visibilidade <> :VisibilidadePrivada)");

// O valor vira texto antes do CONTAINING: comparado direto, o número é
// convertido para um texto sem acentos e uma pesquisa acentuada falharia. Os dados do
// contato só contam quando o contato é visível: achar um negócio pelo telefone de um
// contato privado revelaria o contato.
const QString kTexto = QString(
    " left join historicos_negocios hn on hn.id_negocio = n.id_negocio WHERE "
    "(((p.id_Usuario = :idUsuario or p.Visibilidade <> :VisibilidadePrivada) and ((hpm.url containing :URL) or "
    "(t.numero like :NUMERO) or (doc.valor containing :DOCUMENTO) or (p.nome containing %1) or "
    "(p.observacao containing %1))) or (n.observacao containing :Valor) or "
    "(cast(n.valor_negocio as varchar(24)) containing :VALOR_BANCO) or (n.titulo containing %1) or "
    "(hn.texto containing %1)) and ").arg(TPesquisaNegocios::parametroTexto())
    + kVisivel + ' ' + kOrdem;

const QString kTerminarAte =
    " WHERE (n.data_terminar <= :data_terminar ) and " + kVisivel + ' ' + kOrdem;

const QString kIniciarAPartirDe =
    " WHERE (n.data_iniciar >= :data_iniciar) and " + kVisivel + ' ' + kOrdem;

const QString kEntreDatas = " WHERE (n.data_iniciar >= :data_iniciar and n.data_terminar <= :data_terminar ) and "
    + kVisivel + ' ' + kOrdem;

const QString kEntreValores = " WHERE (n.valor_negocio between :valor1 and :valor2 ) and " + kVisivel
    + " order by n.valor_negocio desc, data_iniciar, data_terminar, p.nome";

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

void novoComando(TConsulta& q, const QString& cauda, const QString& idUsuario)
{
    q.novoSql(TPesquisaNegocios::cabecalho() + cauda);
    q.setTextoInteiro("idUsuario", idUsuario);
    q.setTextoInteiro("VisibilidadePrivada", kVisibilidadePrivada);
}

} // namespace

QString TPesquisaNegocios::parametroTexto()
{
    return "cast(:NOME as varchar(" + QString::number(kMaximoTexto) + "))";
}

const QString& TPesquisaNegocios::cabecalho()
{
    static const QString cabecalho = kColunas
        + QStringLiteral(
              " left join pessoas p on p.id_pessoa = n.id_pessoa left join telefones t on p.id_Pessoa = t.id_Pessoa "
              "left join tipos_telefone tt on t.id_tipo_Telefone = tt.id_Tipo_Telefone left join operadoras o on "
              "t.id_Operadora = o.id_Operadora left join hp_midias_sociais hpm on p.id_Pessoa = hpm.id_Pessoa left "
              "join hp_tipos_midia_social hpmt on hpmt.id_tipo_midia_social = hpm.id_tipo_midia_social left join "
              "status s on p.id_Status = s.id_Status left join documentos doc on p.id_pessoa = doc.id_pessoa left "
              "join grupos g on p.id_grupo = g.id_grupo");
    return cabecalho;
}

void TPesquisaNegocios::prepararTodos(TConsulta& q, const QString& idUsuario)
{
    q.novoSql(kColunas);
    q.adicionarSql("where " + kVisivel);
    q.adicionarSql("order by data_iniciar, data_terminar, valor_negocio");
    q.setTextoInteiro("idUsuario", idUsuario);
    q.setTextoInteiro("VisibilidadePrivada", kVisibilidadePrivada);
}

void TPesquisaNegocios::prepararTexto(TConsulta& q, const QString& idUsuario, const QString& texto)
{
    novoComando(q, kTexto, idUsuario);
    q.setTextoInteiro("URL", TConsulta::inicio(texto, 254));
    q.setTextoInteiro("NUMERO", '%' + TConsulta::inicio(texto, 15) + '%');
    q.setTextoInteiro("DOCUMENTO", TConsulta::inicio(texto, 15));
    q.setTextoInteiro("Valor", TConsulta::inicio(texto, 17));
    q.setTextoInteiro("VALOR_BANCO", valorComoNoBanco(TConsulta::inicio(texto, 17)));
    q.setTextoInteiro("NOME", TConsulta::inicio(texto, kMaximoTexto));
}

void TPesquisaNegocios::prepararTerminarAte(TConsulta& q, const QString& idUsuario, const QDate& ate)
{
    novoComando(q, kTerminarAte, idUsuario);
    q.setData("data_terminar", ate);
}

void TPesquisaNegocios::prepararIniciarAPartirDe(TConsulta& q, const QString& idUsuario, const QDate& de)
{
    novoComando(q, kIniciarAPartirDe, idUsuario);
    q.setData("data_iniciar", de);
}

void TPesquisaNegocios::prepararEntreDatas(TConsulta& q, const QString& idUsuario, const QDate& de,
                                           const QDate& ate)
{
    novoComando(q, kEntreDatas, idUsuario);
    q.setData("data_iniciar", de);
    q.setData("data_terminar", ate);
}

void TPesquisaNegocios::prepararEntreValores(TConsulta& q, const QString& idUsuario, const TDinheiro& de,
                                             const TDinheiro& ate)
{
    novoComando(q, kEntreValores, idUsuario);
    q.setDinheiro("valor1", de);
    q.setDinheiro("valor2", ate);
}

void TPesquisaNegocios::prepararEtapaResultado(TConsulta& q, const QString& idUsuario, int etapa, int resultado)
{
    novoComando(q, " WHERE " + kVisivel + ' ', idUsuario);
    if (etapa != kTodasEtapas) {
        q.adicionarSql("AND n.etapas = :etapas");
        q.setTextoInteiro("etapas", QString::number(etapa));
    }
    if (resultado != kTodosResultados) {
        q.adicionarSql("AND n.resultado = :resultado");
        q.setTextoInteiro("resultado", QString::number(resultado));
    }
    q.adicionarSql(kOrdem);
}
