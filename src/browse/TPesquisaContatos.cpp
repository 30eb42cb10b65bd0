/*
 * Builds the contact browser's SQL. Each prepare method replaces the statement through
 * novoComando, which also binds the visibility parameters, and then binds its own parameters; the
 * caller opens the query. An inner select picks up to the limit of visible contact ids, and an
 * outer select joins each one to its phones, web addresses, status and group.
 * contarAniversariantes alone opens, reads and closes the query itself.
 */
#include "browse/TPesquisaContatos.h"

#include "db/TConsulta.h"
#include "browse/TPesquisaIndice.h"
#include "model/TVisibilidade.h"

namespace {

// Caps the inner "select first", so it counts contacts, not joined rows.
constexpr int kLimiteContatos = 2000;

// Visibility condition on p; its parameters are bound by TVisibilidade::parametros, so every
// command that embeds it must go through novoComando or repeat that call.
const QString& kVisivel = TVisibilidade::contato();

// Mesma expressão do índice IX_PESSOAS_ANIVERSARIO: escrita de outro jeito, o banco
// não usaria o índice.
const QString kMesDia = QStringLiteral(
    "((EXTRACT(MONTH FROM p.data_nascimento_fundacao)*100)+EXTRACT(DAY FROM p.data_nascimento_fundacao))");

// Primeiro os contatos (até o limite, na ordem da lista), depois a junção com os
// detalhes só deles: o limite conta contatos, e um contato achado vem inteiro, com
// todos os telefones e endereços web.
QString comando(const QString& origem, const QString& filtro = QString())
{
    // Ordering by name and then id makes "first" pick the same contacts each time when names tie.
    const QString selecao = QStringLiteral("select first %1 p.id_pessoa from ").arg(kLimiteContatos) + origem
        + " where " + kVisivel + (filtro.isEmpty() ? QString() : " and " + filtro)
        + " order by p.nome, p.id_pessoa";
    // One contact yields one row per phone and web address combination; the left joins keep
    // contacts with none. The outer order repeats the inner one so a contact's rows stay together
    // in name order.
    return TPesquisaContatos::cabecalho() + " from (" + selecao
        + ") sel join pessoas p on p.id_pessoa = sel.id_pessoa left join telefones t on p.id_Pessoa = t.id_Pessoa "
          "left join tipos_telefone tt on t.id_tipo_Telefone = tt.id_Tipo_Telefone left join operadoras o on "
          "t.id_Operadora = o.id_Operadora left join hp_midias_sociais hpm on p.id_Pessoa = hpm.id_Pessoa left join "
          "hp_tipos_midia_social hpmt on hpmt.id_tipo_midia_social = hpm.id_tipo_midia_social left join status s on "
          "p.id_Status = s.id_Status left join grupos g on p.id_grupo = g.id_grupo order by p.nome, p.id_pessoa";
}

const QString kPessoas = QStringLiteral("pessoas p");

// The caller must bind MES_1 and MES_2 with mesDia values after preparing the command.
QString aniversarios(bool viraOAno)
{
    // Um período cujo fim (mês e dia) vem antes do começo passa pela virada do ano
    // (01/12 a 30/03): vale o que está depois do começo ou antes do fim.
    return viraOAno ? "(" + kMesDia + " >= :MES_1 or " + kMesDia + " <= :MES_2)"
                    : "(" + kMesDia + " between :MES_1 and :MES_2)";
}

// The distinct gives each person once, however many history entries fall in the range; aliasing to
// p lets comando add its conditions.
const QString kDatasHistorico = QStringLiteral(
    "(select distinct h.id_pessoa from historicos h where h.data between :data_01 and :data_02) m join pessoas p on "
    "p.id_pessoa = m.id_pessoa");

const QString kGrupo = QStringLiteral("pessoas p join grupos g on p.id_grupo = g.id_grupo");

// The caller must pass :PRODUTO already upper-cased to match UPPER(iss.nome).
const QString kProduto = QStringLiteral(
    "(select distinct isp.id_pessoa from INTERESSES_SERVICOS_PESSOAS isp join INTERESSES_SERVICOS iss on "
    "isp.id_interesse_servico = iss.id_interesse_servico where UPPER(iss.nome) = :PRODUTO) m join pessoas p on "
    "p.id_pessoa = m.id_pessoa");

const QString kStatus = QStringLiteral("pessoas p join status s on p.id_Status = s.id_Status");

// The SQL is replaced first so that the visibility parameters bind to the new statement.
void novoComando(TConsulta& q, const QString& sql, const QString& idUsuario)
{
    q.novoSql(sql);
    TVisibilidade::parametros(q, idUsuario);
}

} // namespace

const QString& TPesquisaContatos::cabecalho()
{
    static const QString cabecalho = QStringLiteral(
        "Select g.nome as nome_grupo, p.id_pessoa, p.nome, p.data_nascimento_fundacao as data, t.numero, hpmt.nome as "
        "nome_tm, t.whatsapp, tt.nome as tipo_nome, hpm.observacao as obs_url, hpm.url, hpm.observacao, s.cor, o.nome "
        "as operadora_nome");
    return cabecalho;
}

// 25 December gives 1225 and 1 March gives 301, so numeric order follows calendar order within a
// year.
int TPesquisaContatos::mesDia(const QDate& data)
{
    return data.month() * 100 + data.day();
}

void TPesquisaContatos::prepararTodos(TConsulta& q, const QString& idUsuario)
{
    novoComando(q, comando(kPessoas), idUsuario);
}

void TPesquisaContatos::prepararTexto(TConsulta& q, const QString& idUsuario, const QString& texto)
{
    // A caixa para em kMaximoTexto; o que vier de outro lugar é cortado sem partir
    // um caractere.
    const TPesquisaIndice pesquisa(TConsulta::inicio(texto, kMaximoTexto));
    // Empty after normalisation, for example when the text is only spaces or punctuation.
    if (pesquisa.vazio()) {
        prepararTodos(q, idUsuario);  // texto vazio lista todos os contatos visíveis
        return;
    }
    const QString achados =
        pesquisa.achados(TPesquisaIndice::Tipo::Pessoas, {"texto", "detalhes", "historicos"}, true);
    // achados names its column id, which is what the join to m.id expects.
    novoComando(q, comando("(" + achados + ") m join pessoas p on p.id_pessoa = m.id"), idUsuario);
    // Bound after novoComando, because the parameters belong to the statement that was just set.
    pesquisa.parametros(q);
}

void TPesquisaContatos::prepararAniversarios(TConsulta& q, const QString& idUsuario, const QDate& de,
                                             const QDate& ate)
{
    // From 01/12 (1201) to 30/03 (330): 330 < 1201 chooses the wrap-around form. Equal days use
    // between.
    novoComando(q, comando(kPessoas, aniversarios(mesDia(ate) < mesDia(de))), idUsuario);
    q.setValor("MES_1", mesDia(de));
    q.setValor("MES_2", mesDia(ate));
}

void TPesquisaContatos::prepararDatasHistorico(TConsulta& q, const QString& idUsuario, const QDate& de,
                                               const QDate& ate)
{
    novoComando(q, comando(kDatasHistorico), idUsuario);
    q.setData("DATA_01", de);
    q.setData("DATA_02", ate);
}

void TPesquisaContatos::prepararGrupo(TConsulta& q, const QString& idUsuario, const QString& nomeGrupo)
{
    novoComando(q, comando(kGrupo, QStringLiteral("UPPER(g.nome) = :nome")), idUsuario);
    q.setTextoInteiro("nome", nomeGrupo.toUpper());
}

void TPesquisaContatos::prepararProduto(TConsulta& q, const QString& idUsuario, const QString& nomeProduto)
{
    novoComando(q, comando(kProduto), idUsuario);
    q.setTextoInteiro("PRODUTO", nomeProduto.toUpper());
}

void TPesquisaContatos::prepararStatus(TConsulta& q, const QString& idUsuario, const QString& nomeStatus)
{
    novoComando(q, comando(kStatus, QStringLiteral("Upper(s.nome) = :NOME")), idUsuario);
    q.setTextoInteiro("NOME", nomeStatus.toUpper());
}

void TPesquisaContatos::prepararAniversariantesPorGrupo(TConsulta& q, const QString& idUsuario, const QDate& dia)
{
    // Binding MES_1 and MES_2 to the same value matches exactly that day. The left join counts
    // contacts without a group under a null group name.
    novoComando(q,
                "select g.nome as grupo, count(*) as quantidade from pessoas p left join grupos g on g.id_grupo = "
                "p.id_grupo where " + kVisivel + " and " + aniversarios(false) + " group by g.nome order by g.nome",
                idUsuario);
    q.setValor("MES_1", mesDia(dia));
    q.setValor("MES_2", mesDia(dia));
}

int TPesquisaContatos::contarAniversariantes(TConsulta& q, const QString& idUsuario, const QDate& dia)
{
    // Repeats novoComando's two steps inline.
    q.novoSql("Select count(*) as total from pessoas p where " + kVisivel + " and " + aniversarios(false));
    TVisibilidade::parametros(q, idUsuario);
    q.setValor("MES_1", mesDia(dia));
    q.setValor("MES_2", mesDia(dia));
    q.abrir();
    // eof yields 0 rather than reading an absent row.
    const int total = q.eof() ? 0 : int(q.campoInteiro("TOTAL"));
    // Closed here so that q can be prepared again.
    q.fechar();
    return total;
}
