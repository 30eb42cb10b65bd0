/*
 * Looks for contacts already in the base that share a document, e-mail, phone or name with the
 * given data, only among contacts the account can see. Conditions and their named parameters are
 * built per motive, then one query runs for each motive that has conditions, in the order of
 * kOrigens, all on the one TConsulta passed in. Rows are merged by contact id, keeping the order
 * contacts were first found and their distinct motive texts.
 */
#include "model/TBuscaDuplicados.h"

#include "db/TConsulta.h"
#include "model/TDocumentoPessoa.h"
#include "model/TVisibilidade.h"
#include "util/TUtils.h"

#include <map>

namespace {

const QString kPais = QStringLiteral("55");
// Its parameters are bound by TVisibilidade::parametros in abrirVisiveis.
const QString kVisivel = TVisibilidade::contato();

// As mesmas expressões dos índices IX_PESSOAS_NOME_COMPARADO e IX_MIDIAS_URL_COMPARADA:
// escritas de outro jeito, o banco não os usaria.
const QString kNomeComparado =
    QStringLiteral("TRIM(REPLACE(REPLACE(REPLACE(p.NOME, '  ', ' '), '  ', ' '), '  ', ' ')) COLLATE UNICODE_CI_AI");
const QString kEmailComparado = QStringLiteral("TRIM(m.URL) COLLATE UNICODE_CI");
// Only social media types named EMAIL or E-MAIL, in any case, count as e-mail.
const QString kTiposEmail = QStringLiteral("UPPER(tm.NOME) IN ('EMAIL', 'E-MAIL')");

// Cada motivo: de onde vem e o que mostra (TIPO, VALOR) na busca de um contato.
struct Origem {
    TMotivoDuplicidade forca;
    QString deOnde;
    QString tipo;
    QString valor;
};

// Listed in enum order, strongest first, and the result order rests on this. The phone origin
// shows t.dd as TIPO so textoMotivo can rebuild the key from DD and number.
const Origem kOrigens[] = {
    {TMotivoDuplicidade::Documento,
     "documentos d join pessoas p on p.id_pessoa = d.id_pessoa left join tipo_documentos td on "
     "td.id_tipo_documento = d.id_tipo_documento",
     "td.nome", "d.valor"},
    {TMotivoDuplicidade::Email,
     "hp_midias_sociais m join hp_tipos_midia_social tm on tm.id_tipo_midia_social = m.id_tipo_midia_social join "
     "pessoas p on p.id_pessoa = m.id_pessoa",
     "''", "m.url"},
    {TMotivoDuplicidade::Telefone, "telefones t join pessoas p on p.id_pessoa = t.id_pessoa", "t.dd", "t.numero"},
    {TMotivoDuplicidade::Nome, "pessoas p", "''", "p.nome"},
};

QString selecao(const Origem& origem)
{
    return "select p.id_pessoa, p.nome, " + origem.tipo + " as tipo, " + origem.valor + " as valor";
}

} // namespace

TBuscaDuplicados::TBuscaDuplicados(TConsulta& consulta, const QString& idUsuario)
    : fConsulta(consulta),
      fIdUsuario(idUsuario)
{
}

// Example: DD "011" and number "98765-4321" give "011987654321", then "11987654321" without the
// zeros, and 11 digits stay as they are. Only keys of 12 or more digits lose a leading 55, so an
// 11-digit number whose DDD is 55 keeps it; "+55 11 98765-4321" gives "5511987654321", then
// "11987654321".
QString TBuscaDuplicados::chaveTelefone(const QString& dd, const QString& numero)
{
    QString chave = TUtils::SomenteNumeros(dd) + TUtils::SomenteNumeros(numero);
    while (chave.startsWith('0'))
        chave.remove(0, 1);
    return chave.size() >= 12 && chave.startsWith(kPais) ? chave.mid(kPais.size()) : chave;
}

QString TBuscaDuplicados::sqlChaveTelefone(const QString& apelido)
{
    // COALESCE keeps a null DD or number from nulling the whole key; SUBSTRING FROM 3 drops the
    // two country digits, as mid does in chaveTelefone.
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
        // For phones, tipo carries the DD, as the phone origin selects it.
        return "mesmo telefone " + TUtils::SomenteNumerosTelefone(chaveTelefone(tipo, valor));
    case TMotivoDuplicidade::Nome:
        break;
    }
    return QStringLiteral("mesmo nome");
}

QString TBuscaDuplicados::textoAviso(const QList<TContatoParecido>& parecidos)
{
    // Example: three contacts, the first named Ana, give "Já existe um contato parecido: Ana (e
    // mais 2)"; an empty list leaves only the lead text.
    return "Já existe um contato parecido: " + (parecidos.isEmpty() ? QString() : parecidos.first().nome)
           + (parecidos.size() > 1 ? QString(" (e mais %1)").arg(parecidos.size() - 1) : QString());
}

void TBuscaDuplicados::abrirVisiveis(const QString& sql)
{
    fConsulta.novoSql(sql);
    // Bound after the SQL is set, since they belong to the visibility condition inside it.
    TVisibilidade::parametros(fConsulta, fIdUsuario);
}

QList<TBuscaDuplicados::Achado> TBuscaDuplicados::lerAchados(TMotivoDuplicidade forca)
{
    QList<Achado> achados;
    fConsulta.abrir();
    for (; !fConsulta.eof(); fConsulta.proximo())
        achados.append({fConsulta.campoTexto("ID_PESSOA"), fConsulta.campoTexto("NOME"),
                        textoMotivo(forca, fConsulta.campoTexto("TIPO"), fConsulta.campoTexto("VALOR")), forca});
    fConsulta.fechar();
    return achados;
}

QList<TContatoParecido> TBuscaDuplicados::parecidos(const TDadosDuplicidade& dados)
{
    // Condições de cada motivo, uma por valor dado, com os valores na forma comparada.
    QStringList condicoes[4];
    QList<QPair<QString, QString>> parametros[4];
    // Names parameters by motive and position: the first document gives :v0_0 for its value and
    // :v0_1 for its type, so names never clash within one statement.
    auto valor = [&parametros](TMotivoDuplicidade motivo, const QString& texto) {
        auto& lista = parametros[static_cast<int>(motivo)];
        const QString nome = QStringLiteral("v%1_%2").arg(static_cast<int>(motivo)).arg(lista.size());
        lista.append({nome, texto});
        return ":" + nome;
    };
    using M = TMotivoDuplicidade;
    for (const auto& [tipo, documento] : dados.documentos) {
        // Reduced to digits and letters, the form TDocumentoPessoa::SQL_Insert stores; a document
        // with neither is skipped.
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
        // For key "11987654321" the candidates are "11987654321", "987654321", "5511987654321" and
        // "011987654321"; keys under 8 digits were skipped above.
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
        abrirVisiveis(selecao(origem) + " from " + origem.deOnde + " where " + kVisivel
                      + " and p.id_pessoa <> :proprio and " + (origem.forca == TMotivoDuplicidade::Email
                                                                     ? kTiposEmail + " and "
                                                                     : QString())
                      + "(" + condicao.join(" or ") + ") order by p.nome, p.id_pessoa");
        // The contact itself is excluded, then every value of this motive is bound.
        fConsulta.setTextoInteiro("proprio", dados.idPessoa);
        for (const auto& [nome, texto] : parametros[static_cast<int>(origem.forca)])
            fConsulta.setTextoInteiro(nome, texto);
        for (const Achado& achado : lerAchados(origem.forca)) {
            // The first row for a contact sets its strongest motive, since origins run strongest
            // first; later rows only add motive texts, skipping exact repeats.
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
    // The map is keyed by id, so ordem restores the order in which contacts were first found.
    for (const QString& id : ordem)
        resultado << porContato.at(id);
    return resultado;
}
