#include "browse/TPesquisaContatos.h"

#include "db/TConsulta.h"

namespace {

const QString kVisibilidadePrivada = QStringLiteral("1");

const QString kTodos = QStringLiteral(
    " where p.id_Usuario = :idUsuario or p.Visibilidade <> :VisibilidadePrivada order by p.nome, p.id_pessoa ");

// O texto vai como VARCHAR(kMaximoTexto): comparado direto com uma coluna mais
// curta, um texto maior que ela seria recusado pelo banco.
const QString kTexto = QString(
    " left join historicos h on h.id_pessoa = p.id_pessoa WHERE ((h.texto containing %1) or (p.nome containing "
    "%1) or (t.numero like :NUMERO) or (p.observacao containing %1) or (doc.valor containing :DOCUMENTO) or "
    "(hpm.url containing :URL) ) and (p.id_Usuario = :idUsuario or p.Visibilidade <> :VisibilidadePrivada) order by "
    "p.nome, p.id_pessoa ").arg("cast(:NOME as varchar(" + QString::number(TPesquisaContatos::kMaximoTexto) + "))");

const QString kMesDia = QStringLiteral(
    "((EXTRACT(MONTH FROM p.data_nascimento_fundacao)*100)+EXTRACT(DAY FROM p.data_nascimento_fundacao))");

// Um período cujo fim (mês e dia) vem antes do começo passa pela virada do ano
// (01/12 a 30/03): vale o que está depois do começo ou antes do fim.
QString aniversarios(bool viraOAno)
{
    const QString periodo = viraOAno ? "(" + kMesDia + " >= :MES_1 or " + kMesDia + " <= :MES_2)"
                                     : "(" + kMesDia + " between :MES_1 and :MES_2)";
    return " WHERE (p.id_Usuario = :idUsuario or p.Visibilidade <> :VisibilidadePrivada) and " + periodo
        + " order by p.nome, p.id_pessoa ";
}

const QString kDatasHistorico = QStringLiteral(
    " left join historicos h on p.id_pessoa = h.id_Pessoa WHERE(p.id_Usuario = :idUsuario or p.Visibilidade <> "
    ":VisibilidadePrivada) and h.data between :data_01 and :data_02 order by p.nome, p.id_pessoa ");

const QString kGrupo = QStringLiteral(
    " WHERE (UPPER(g.nome) = :nome ) and (p.id_Usuario = :idUsuario or p.Visibilidade <> :VisibilidadePrivada) "
    "order by p.nome, p.id_pessoa ");

const QString kProduto = QStringLiteral(
    " left join INTERESSES_SERVICOS_PESSOAS isp on isp.id_pessoa = p.id_pessoa left join INTERESSES_SERVICOS iss on "
    "isp.id_interesse_servico = iss.id_interesse_servico WHERE (UPPER(iss.nome) = :PRODUTO ) and (p.id_Usuario = "
    ":idUsuario or p.Visibilidade <> :VisibilidadePrivada) order by p.nome, p.id_pessoa ");

const QString kStatus = QStringLiteral(
    " WHERE Upper(s.nome) = :NOME and (p.id_Usuario = :idUsuario or p.Visibilidade <> :VisibilidadePrivada) order "
    "by p.nome, p.id_pessoa ");

const QString kContarAniversariantes = QStringLiteral(
    "Select count(*) as total from pessoas p where (p.id_Usuario = :idUsuario or p.Visibilidade <> "
    ":VisibilidadePrivada) and ( (EXTRACT(MONTH FROM p.data_nascimento_fundacao)*100)+EXTRACT(DAY FROM "
    "p.data_nascimento_fundacao) between :MES_1 and :MES_2)");

void novoComando(TConsulta& q, const QString& cauda, const QString& idUsuario)
{
    q.novoSql(TPesquisaContatos::cabecalho() + cauda);
    q.setTextoInteiro("idUsuario", idUsuario);
    q.setTextoInteiro("VisibilidadePrivada", kVisibilidadePrivada);
}

} // namespace

const QString& TPesquisaContatos::cabecalho()
{
    static const QString cabecalho = QStringLiteral(
        "Select  first 2000  g.nome as nome_grupo, p.id_pessoa, p.nome, p.data_nascimento_fundacao as data, "
        "t.numero, hpmt.nome as nome_tm, t.whatsapp, tt.nome as tipo_nome, hpm.observacao as obs_url, hpm.url, "
        "hpm.observacao, s.cor, o.nome as operadora_nome from pessoas p left join telefones t on p.id_Pessoa = "
        "t.id_Pessoa left join tipos_telefone tt on t.id_tipo_Telefone = tt.id_Tipo_Telefone left join operadoras o "
        "on t.id_Operadora = o.id_Operadora left join hp_midias_sociais hpm on p.id_Pessoa = hpm.id_Pessoa left join "
        "hp_tipos_midia_social hpmt on hpmt.id_tipo_midia_social = hpm.id_tipo_midia_social left join status s on "
        "p.id_Status = s.id_Status left join documentos doc on p.id_pessoa = doc.id_pessoa left join grupos g on "
        "p.id_grupo = g.id_grupo");
    return cabecalho;
}

int TPesquisaContatos::mesDia(const QDate& data)
{
    return data.month() * 100 + data.day();
}

void TPesquisaContatos::prepararTodos(TConsulta& q, const QString& idUsuario)
{
    novoComando(q, kTodos, idUsuario);
}

void TPesquisaContatos::prepararTexto(TConsulta& q, const QString& idUsuario, const QString& texto)
{
    novoComando(q, kTexto, idUsuario);
    q.setTextoInteiro("NOME", TConsulta::inicio(texto, kMaximoTexto));
    q.setTextoInteiro("NUMERO", '%' + TConsulta::inicio(texto, 15) + '%');
    q.setTextoInteiro("DOCUMENTO", TConsulta::inicio(texto, 15));
    q.setTextoInteiro("URL", TConsulta::inicio(texto, 254));
}

void TPesquisaContatos::prepararAniversarios(TConsulta& q, const QString& idUsuario, const QDate& de,
                                             const QDate& ate)
{
    novoComando(q, aniversarios(mesDia(ate) < mesDia(de)), idUsuario);
    q.setValor("MES_1", mesDia(de));
    q.setValor("MES_2", mesDia(ate));
}

void TPesquisaContatos::prepararDatasHistorico(TConsulta& q, const QString& idUsuario, const QDate& de,
                                               const QDate& ate)
{
    novoComando(q, kDatasHistorico, idUsuario);
    q.setData("DATA_01", de);
    q.setData("DATA_02", ate);
}

void TPesquisaContatos::prepararGrupo(TConsulta& q, const QString& idUsuario, const QString& nomeGrupo)
{
    novoComando(q, kGrupo, idUsuario);
    q.setTextoInteiro("nome", nomeGrupo.toUpper());
}

void TPesquisaContatos::prepararProduto(TConsulta& q, const QString& idUsuario, const QString& nomeProduto)
{
    novoComando(q, kProduto, idUsuario);
    q.setTextoInteiro("PRODUTO", nomeProduto.toUpper());
}

void TPesquisaContatos::prepararStatus(TConsulta& q, const QString& idUsuario, const QString& nomeStatus)
{
    novoComando(q, kStatus, idUsuario);
    q.setTextoInteiro("NOME", nomeStatus.toUpper());
}

int TPesquisaContatos::contarAniversariantes(TConsulta& q, const QString& idUsuario, const QDate& dia)
{
    q.novoSql(kContarAniversariantes);
    q.setTextoInteiro("idUsuario", idUsuario);
    q.setTextoInteiro("VisibilidadePrivada", kVisibilidadePrivada);
    q.setValor("MES_1", mesDia(dia));
    q.setValor("MES_2", mesDia(dia));
    q.abrir();
    const int total = q.eof() ? 0 : int(q.campoInteiro("TOTAL"));
    q.fechar();
    return total;
}
