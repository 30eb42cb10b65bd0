#include "model/TBuscaDuplicados.h"

#include "db/TConsulta.h"
#include "model/TDocumentoPessoa.h"
#include "util/TUtils.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <map>

namespace {

const QString kVisibilidadePrivada = QStringLiteral("1");
const QString kPais = QStringLiteral("55");
const QString kVisivel = QStringLiteral("(p.id_Usuario = :idUsuario or p.Visibilidade <> :VisibilidadePrivada)");

// As mesmas expressões dos índices IX_PESSOAS_NOME_COMPARADO e IX_MIDIAS_URL_COMPARADA:
// escritas de outro jeito, o banco não os usaria.
const QString kNomeComparado =
    QStringLiteral("TRIM(REPLACE(REPLACE(REPLACE(p.NOME, '  ', ' '), '  ', ' '), '  ', ' ')) COLLATE UNICODE_CI_AI");
const QString kEmailComparado = QStringLiteral("TRIM(m.URL) COLLATE UNICODE_CI");
const QString kTiposEmail = QStringLiteral("UPPER(tm.NOME) IN ('EMAIL', 'E-MAIL')");

// Cada motivo: de onde vem e o que mostra (TIPO, VALOR) na busca de um contato, e o
// comando que acha os repetidos na base inteira (ID_PESSOA, NOME, TIPO, VALOR e GRUPO, o
// que os repetidos têm em comum). Os repetidos são contados entre todos os contatos, o
// que é mais barato; os invisíveis saem na junção com PESSOAS, e quem ficou sozinho no
// grupo não liga ninguém.
struct Origem {
    TMotivoDuplicidade forca;
    QString deOnde;
    QString tipo;
    QString valor;
    QString repetidos;
};

// Telefones e documentos: a janela ordena só as colunas curtas. Nomes e e-mails: as
// chaves repetidas agrupadas, e os contatos delas achados pelo índice da expressão.
const Origem kOrigens[] = {
    {TMotivoDuplicidade::Documento,
     "documentos d join pessoas p on p.id_pessoa = d.id_pessoa left join tipo_documentos td on "
     "td.id_tipo_documento = d.id_tipo_documento",
     "td.nome", "d.valor",
     "select p.id_pessoa, p.nome, td.nome as tipo, w.valor, w.grupo from (select id_pessoa, id_tipo_documento, valor, "
     "grupo from (select x.*, dense_rank() over (order by x.id_tipo_documento, x.valor) as grupo, count(*) over "
     "(partition by x.id_tipo_documento, x.valor) as n from (select d.id_pessoa, d.id_tipo_documento, d.valor from "
     "documentos d where d.valor <> '') x) where n > 1) w join pessoas p on p.id_pessoa = w.id_pessoa left join "
     "tipo_documentos td on td.id_tipo_documento = w.id_tipo_documento where " + kVisivel},
    {TMotivoDuplicidade::Email,
     "hp_midias_sociais m join hp_tipos_midia_social tm on tm.id_tipo_midia_social = m.id_tipo_midia_social join "
     "pessoas p on p.id_pessoa = m.id_pessoa",
     "''", "m.url",
     "select p.id_pessoa, p.nome, '' as tipo, m.url as valor, r.chave as grupo from (select TRIM(m.URL) COLLATE "
     "UNICODE_CI as chave from hp_midias_sociais m join hp_tipos_midia_social tm on tm.id_tipo_midia_social = "
     "m.id_tipo_midia_social where " + kTiposEmail + " and TRIM(m.URL) <> '' group by 1 having count(*) > 1) r join "
     "hp_midias_sociais m on " + kEmailComparado + " = r.chave join hp_tipos_midia_social tm on "
     "tm.id_tipo_midia_social = m.id_tipo_midia_social join pessoas p on p.id_pessoa = m.id_pessoa where "
     + kTiposEmail + " and " + kVisivel},
    {TMotivoDuplicidade::Telefone, "telefones t join pessoas p on p.id_pessoa = t.id_pessoa", "t.dd", "t.numero",
     "select p.id_pessoa, p.nome, w.dd as tipo, w.numero as valor, w.grupo from (select id_pessoa, dd, numero, grupo "
     "from (select x.*, dense_rank() over (order by x.chave) as grupo, count(*) over (partition by x.chave) as n from "
     "(select t.id_pessoa, t.dd, t.numero, " + TBuscaDuplicados::sqlChaveTelefone("t") + " as chave from telefones t "
     "where CHAR_LENGTH(t.numero) >= 8) x) where n > 1) w join pessoas p on p.id_pessoa = w.id_pessoa where "
     + kVisivel},
    {TMotivoDuplicidade::Nome, "pessoas p", "''", "p.nome",
     "select p.id_pessoa, p.nome, '' as tipo, p.nome as valor, r.chave as grupo from (select "
     + QString(kNomeComparado).replace("p.", "q.") + " as chave from pessoas q where TRIM(q.nome) <> '' group by 1 "
     "having count(*) > 1) r join pessoas p on " + kNomeComparado + " = r.chave where " + kVisivel},
};

QString selecao(const Origem& origem)
{
    return "select p.id_pessoa, p.nome, " + origem.tipo + " as tipo, " + origem.valor + " as valor";
}

// Um contato em cada grupo de contatos ligados por algum motivo.
class Conjuntos {
public:
    QString raiz(const QString& id)
    {
        QString atual = id;
        while (fPai.value(atual, atual) != atual)
            atual = fPai.value(atual);
        fPai.insert(id, atual);
        return atual;
    }
    void unir(const QString& a, const QString& b)
    {
        const QString ra = raiz(a);
        const QString rb = raiz(b);
        if (ra != rb)
            fPai.insert(ra, rb);
    }

private:
    QHash<QString, QString> fPai;
};

} // namespace

TBuscaDuplicados::TBuscaDuplicados(TConsulta& consulta, const QString& idUsuario)
    : fConsulta(consulta),
      fIdUsuario(idUsuario)
{
}

QString TBuscaDuplicados::chaveTelefone(const QString& dd, const QString& numero)
{
    QString chave = TUtils::SomenteNumeros(dd) + TUtils::SomenteNumeros(numero);
    while (chave.startsWith('0'))
        chave.remove(0, 1);
    return chave.size() >= 12 && chave.startsWith(kPais) ? chave.mid(kPais.size()) : chave;
}

QString TBuscaDuplicados::sqlChaveTelefone(const QString& apelido)
{
    const QString digitos = QString("TRIM(LEADING '0' FROM COALESCE(%1.DD, '') || COALESCE(%1.NUMERO, ''))").arg(apelido);
    return QString("CASE WHEN CHAR_LENGTH(%1) >= 12 AND %1 STARTING WITH '%2' THEN SUBSTRING(%1 FROM 3) ELSE %1 END")
        .arg(digitos, kPais);
}

QString TBuscaDuplicados::textoMotivo(TMotivoDuplicidade motivo, const QString& tipo, const QString& valor)
{
    switch (motivo) {
    case TMotivoDuplicidade::Documento:
        return "mesmo " + tipo.trimmed() + " " + TDocumentoPessoa::valorExibido(tipo, valor);
    case TMotivoDuplicidade::Email:
        return "mesmo e-mail " + valor.trimmed().toLower();
    case TMotivoDuplicidade::Telefone:
        return "mesmo telefone " + TUtils::SomenteNumerosTelefone(chaveTelefone(tipo, valor));
    case TMotivoDuplicidade::Nome:
        break;
    }
    return QStringLiteral("mesmo nome");
}

void TBuscaDuplicados::abrirVisiveis(const QString& sql)
{
    fConsulta.novoSql(sql);
    fConsulta.setTextoInteiro("idUsuario", fIdUsuario);
    fConsulta.setTextoInteiro("VisibilidadePrivada", kVisibilidadePrivada);
}

QList<TBuscaDuplicados::Achado> TBuscaDuplicados::lerAchados(TMotivoDuplicidade forca)
{
    QList<Achado> achados;
    fConsulta.abrir();
    for (; !fConsulta.eof(); fConsulta.proximo())
        achados.append({fConsulta.campoTexto("ID_PESSOA"), fConsulta.campoTexto("NOME"),
                        textoMotivo(forca, fConsulta.campoTexto("TIPO"), fConsulta.campoTexto("VALOR")), forca,
                        fConsulta.campoTexto("GRUPO")});
    fConsulta.fechar();
    return achados;
}

QList<TContatoParecido> TBuscaDuplicados::parecidos(const TDadosDuplicidade& dados)
{
    // Condições de cada motivo, uma por valor dado, com os valores na forma comparada.
    QStringList condicoes[4];
    QList<QPair<QString, QString>> parametros[4];
    auto valor = [&parametros](TMotivoDuplicidade motivo, const QString& texto) {
        auto& lista = parametros[static_cast<int>(motivo)];
        const QString nome = QStringLiteral("v%1_%2").arg(static_cast<int>(motivo)).arg(lista.size());
        lista.append({nome, texto});
        return ":" + nome;
    };
    using M = TMotivoDuplicidade;
    for (const auto& [tipo, documento] : dados.documentos) {
        const QString limpo = TUtils::SomenteNumerosLetras(documento);
        if (!limpo.isEmpty())
            condicoes[0] << "(d.valor = " + valor(M::Documento, limpo) + " and d.id_tipo_documento = "
                    + valor(M::Documento, tipo) + ")";
    }
    for (const QString& email : dados.emails)
        if (!email.trimmed().isEmpty())
            condicoes[1] << kEmailComparado + " = " + valor(M::Email, email.trimmed());
    for (const auto& [dd, numero] : dados.telefones) {
        // O número pode estar gravado com ou sem o DDD, o país ou o zero: o índice acha
        // cada forma, e a chave inteira decide.
        const QString chave = chaveTelefone(dd, numero);
        if (chave.size() < 8)
            continue;
        QStringList formas;
        for (const QString& forma : {chave, chave.mid(2), kPais + chave, "0" + chave})
            formas << valor(M::Telefone, forma);
        condicoes[2] << "(t.numero in (" + formas.join(", ") + ") and " + sqlChaveTelefone("t") + " = "
                + valor(M::Telefone, chave) + ")";
    }
    if (!dados.nome.simplified().isEmpty())
        condicoes[3] << kNomeComparado + " = " + valor(M::Nome, dados.nome.simplified());

    std::map<QString, TContatoParecido> porContato;
    QStringList ordem;
    for (const Origem& origem : kOrigens) {
        const QStringList& condicao = condicoes[static_cast<int>(origem.forca)];
        if (condicao.isEmpty())
            continue;
        abrirVisiveis(selecao(origem) + ", '' as grupo from " + origem.deOnde + " where " + kVisivel
                      + " and p.id_pessoa <> :proprio and " + (origem.forca == TMotivoDuplicidade::Email
                                                                     ? kTiposEmail + " and "
                                                                     : QString())
                      + "(" + condicao.join(" or ") + ") order by p.nome, p.id_pessoa");
        fConsulta.setTextoInteiro("proprio", dados.idPessoa);
        for (const auto& [nome, texto] : parametros[static_cast<int>(origem.forca)])
            fConsulta.setTextoInteiro(nome, texto);
        for (const Achado& achado : lerAchados(origem.forca)) {
            auto [it, novo] = porContato.try_emplace(achado.idPessoa);
            TContatoParecido& parecido = it->second;
            if (novo) {
                parecido = {achado.idPessoa, achado.nome, achado.forca, {}};
                ordem << achado.idPessoa;
            }
            if (!parecido.motivos.contains(achado.motivo))
                parecido.motivos << achado.motivo;
        }
    }
    // Achados na ordem dos motivos: o primeiro motivo de cada um é o mais forte.
    QList<TContatoParecido> resultado;
    for (const QString& id : ordem)
        resultado << porContato.at(id);
    return resultado;
}

QList<TGrupoDuplicados> TBuscaDuplicados::grupos()
{
    // Cada motivo num comando, que só devolve as chaves que aparecem mais de uma vez.
    QList<Achado> achados;
    for (const Origem& origem : kOrigens) {
        abrirVisiveis(origem.repetidos);
        for (Achado& achado : lerAchados(origem.forca)) {
            achado.chave = QString::number(static_cast<int>(origem.forca)) + ":" + achado.chave;
            achados << achado;
        }
    }

    // Uma chave que ficou com um contato visível só (o mesmo telefone duas vezes no mesmo
    // contato, ou o outro contato é privado de outra conta) não liga ninguém, nem é motivo.
    QHash<QString, QSet<QString>> contatosDaChave;
    for (const Achado& achado : achados)
        contatosDaChave[achado.chave].insert(achado.idPessoa);
    achados.erase(std::remove_if(achados.begin(), achados.end(),
                                 [&](const Achado& a) { return contatosDaChave.value(a.chave).size() < 2; }),
                  achados.end());

    Conjuntos conjuntos;
    QHash<QString, QString> primeiroDaChave;
    QHash<QString, QString> nomes;
    for (const Achado& achado : achados) {
        nomes.insert(achado.idPessoa, achado.nome);
        const auto existente = primeiroDaChave.constFind(achado.chave);
        if (existente == primeiroDaChave.cend())
            primeiroDaChave.insert(achado.chave, achado.idPessoa);
        else
            conjuntos.unir(*existente, achado.idPessoa);
    }

    QHash<QString, TGrupoDuplicados> porRaiz;
    QHash<QString, QStringList> membros;
    for (const Achado& achado : achados) {
        const QString raiz = conjuntos.raiz(achado.idPessoa);
        QStringList& ids = membros[raiz];
        if (!ids.contains(achado.idPessoa))
            ids << achado.idPessoa;
        TGrupoDuplicados& grupo = porRaiz[raiz];
        if (grupo.motivos.isEmpty() || achado.forca < grupo.motivoMaisForte)
            grupo.motivoMaisForte = achado.forca;
        // Os achados vêm na ordem dos motivos: os mais fortes primeiro.
        if (!grupo.motivos.contains(achado.motivo))
            grupo.motivos << achado.motivo;
    }

    QList<TGrupoDuplicados> resultado;
    for (auto it = porRaiz.begin(); it != porRaiz.end(); ++it) {
        const QStringList& ids = membros.value(it.key());
        if (ids.size() < 2)
            continue;
        TGrupoDuplicados grupo = it.value();
        for (const QString& id : ids)
            grupo.contatos << TContatoParecido{id, nomes.value(id), grupo.motivoMaisForte, {}};
        std::sort(grupo.contatos.begin(), grupo.contatos.end(), [](const auto& a, const auto& b) {
            return a.nome.localeAwareCompare(b.nome) < 0 || (a.nome == b.nome && a.idPessoa < b.idPessoa);
        });
        resultado << grupo;
    }
    std::sort(resultado.begin(), resultado.end(), [](const TGrupoDuplicados& a, const TGrupoDuplicados& b) {
        if (a.motivoMaisForte != b.motivoMaisForte)
            return a.motivoMaisForte < b.motivoMaisForte;
        const int nome = a.contatos.first().nome.localeAwareCompare(b.contatos.first().nome);
        return nome < 0 || (nome == 0 && a.contatos.first().idPessoa < b.contatos.first().idPessoa);
    });
    return resultado;
}
