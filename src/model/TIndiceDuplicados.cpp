/*
 * Builds an in-memory index of the name, documents, e-mails and phones of each contact visible to
 * a user, so many records can be checked for duplicates without a query per record. Each value is
 * brought to a comparable form and filed under a key made of motive, group and that form. fValores
 * holds the values, and fUltimoDaChave with fAnteriorDeMesmaChave chains the values that share a
 * key, newest first. The constructor reads contacts before details because details of unread
 * contacts are dropped. procurar matches one record against the index, registrar adds a record
 * saved later, and grupos joins contacts that share keys through a union-find.
 */
#include "model/TIndiceDuplicados.h"

#include "db/TConsulta.h"
#include "db/TLeituraParalela.h"
#include "model/TVisibilidade.h"
#include "util/TUtils.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace {

using M = TMotivoDuplicidade;

// Os contatos visíveis vêm primeiro e os detalhes depois, sem juntar PESSOAS: o detalhe
// de um contato que não foi lido fica de fora no programa, o que custa menos que uma
// junção por linha. Colunas dos detalhes: ID_PESSOA, TIPO, GRUPO e VALOR, nesta ordem.
const QString kContatos = "select p.id_pessoa, p.nome from pessoas p where " + TVisibilidade::contato();
// Only documents with a non-empty value are read. The document type id goes out as the group, so
// equal numbers under different types never share a key.
const QString kDocumentos =
    "select d.id_pessoa, td.nome as tipo, d.id_tipo_documento as grupo, d.valor from documentos d left join "
    "tipo_documentos td on td.id_tipo_documento = d.id_tipo_documento where d.valor <> ''";
// E-mails are the social media entries whose type name, upper-cased, is EMAIL or E-MAIL. Type and
// group are empty.
const QString kEmails =
    "select m.id_pessoa, '' as tipo, '' as grupo, m.url as valor from hp_midias_sociais m join hp_tipos_midia_social "
    "tm on tm.id_tipo_midia_social = m.id_tipo_midia_social where UPPER(tm.NOME) IN ('EMAIL', 'E-MAIL')";
// The area code goes out as the type, and chaveTelefone later combines it with the number.
const QString kTelefones =
    "select t.id_pessoa, t.dd as tipo, '' as grupo, t.numero as valor from telefones t where t.numero <> ''";

// Um contato em cada conjunto de contatos ligados.
class Conjuntos {
public:
    // Each contact index starts as its own root, with fPai[i] == i.
    explicit Conjuntos(int n) : fPai(n) { std::iota(fPai.begin(), fPai.end(), 0); }
    // Walks up to the root, halving the path on the way: each visited node is pointed at its
    // grandparent. Example: with the chain 3→2→1→0, raiz(3) sets fPai[3]=1, then fPai[1]=0, and
    // returns 0.
    int raiz(int i)
    {
        while (fPai[i] != i)
            i = fPai[i] = fPai[fPai[i]];
        return i;
    }
    // Hangs the root of a under the root of b. For two contacts already in one set, this writes
    // the root onto itself and changes nothing.
    void unir(int a, int b) { fPai[raiz(a)] = raiz(b); }

private:
    // Parent of each contact index, where the index is a position in fIds.
    std::vector<int> fPai;
};

} // namespace

TIndiceDuplicados::TIndiceDuplicados(TConsulta& consulta, const QString& idUsuario)
{
    // E-mails e telefones, as leituras maiores, vêm por outra conexão ao mesmo tempo.
    TLeituraParalela paralela(consulta.nomeConexao(), {kEmails, kTelefones});
    // The visibility filter takes idUsuario as a parameter, so only contacts visible to that user
    // get an index. Every detail read afterwards is checked against these indices.
    consulta.novoSql(kContatos);
    TVisibilidade::parametros(consulta, idUsuario);
    for (consulta.abrir(); !consulta.eof(); consulta.proximo()) {
        const QString nome = consulta.campoTexto("NOME");
        // Each contact is indexed by its own name under the Nome motive, with an empty group and
        // an empty type.
        acrescentar(contato(consulta.campoTexto("ID_PESSOA"), nome), M::Nome, {}, {}, nome);
    }
    consulta.fechar();
    // Todos os tipos, não só os dos documentos lidos: o primeiro CPF de uma base também
    // pode ser registrado (numa importação) e o motivo mostra o tipo.
    consulta.novoSql("select id_tipo_documento, nome from tipo_documentos");
    for (consulta.abrir(); !consulta.eof(); consulta.proximo())
        fNomeDoTipoDocumento.insert(consulta.campoTexto("ID_TIPO_DOCUMENTO"), consulta.campoTexto("NOME"));
    consulta.fechar();
    // Uns poucos telefones, documentos e e-mails por contato: reservar evita refazer a
    // tabela de chaves muitas vezes numa base grande.
    const qsizetype esperados = 6 * fIds.size();
    fValores.reserve(esperados);
    fAnteriorDeMesmaChave.reserve(esperados);
    fUltimoDaChave.reserve(esperados);

    // Documents are read on the main connection while the parallel read of e-mails and phones goes
    // on.
    consulta.novoSql(kDocumentos);
    for (consulta.abrir(); !consulta.eof(); consulta.proximo()) {
        acrescentarDoContato(consulta.campoTexto("ID_PESSOA"), M::Documento, consulta.campoTexto("GRUPO"),
                             consulta.campoTexto("TIPO"), consulta.campoTexto("VALOR"));
    }
    consulta.fechar();
    // The parallel results come in the order of the query list, so index 0 is e-mails and index 1
    // is phones. Their columns follow the SELECT order: 0 id, 1 type, 2 group, 3 value.
    const QList<TLeituraParalela::Linhas> lidas = paralela.resultado();
    for (const auto& [linhas, forca] : {std::pair(lidas.at(0), M::Email), std::pair(lidas.at(1), M::Telefone)})
        for (int i = 0; i < linhas.quantas(); ++i)
            acrescentarDoContato(linhas.texto(i, 0), forca, linhas.texto(i, 2), linhas.texto(i, 1), linhas.texto(i, 3));
}

// Returns the contact's index, creating it the first time the id is seen. A repeated id keeps its
// first name. fIds and fNomes grow together, so one index addresses both.
int TIndiceDuplicados::contato(const QString& idPessoa, const QString& nome)
{
    auto it = fContatoDoId.find(idPessoa);
    if (it == fContatoDoId.end()) {
        it = fContatoDoId.insert(idPessoa, int(fIds.size()));
        fIds << idPessoa;
        fNomes << nome;
    }
    return *it;
}

void TIndiceDuplicados::acrescentarDoContato(const QString& idPessoa, TMotivoDuplicidade forca, const QString& grupo,
                                             const QString& tipo, const QString& valor)
{
    // O detalhe de um contato que não foi lido (privado de outra conta) fica de fora.
    const int dono = fContatoDoId.value(idPessoa, -1);
    if (dono >= 0)
        acrescentar(dono, forca, grupo, tipo, valor);
}

// Brings each motive to the form used for equality. An empty result means the value can link no
// one.
QString TIndiceDuplicados::valorComparado(TMotivoDuplicidade forca, const QString& tipo, const QString& valor)
{
    switch (forca) {
    case M::Documento:
        // Documents use the text from TUtils::SomenteNumerosLetras, upper-cased.
        return TUtils::SomenteNumerosLetras(valor).toUpper();
    case M::Email:
        // E-mails ignore surrounding spaces and letter case.
        return valor.trimmed().toCaseFolded();
    case M::Telefone: {
        const QString chave = TBuscaDuplicados::chaveTelefone(tipo, valor);
        // A phone key shorter than 8 characters becomes empty, so acrescentar and procurar skip it
        // and short numbers never link contacts.
        return chave.size() >= 8 ? chave : QString();
    }
    case M::Nome:
        break;
    }
    // Names collapse runs of whitespace, decompose accents (NFD), drop the non-spacing marks and
    // case-fold. Example: "José  Silva" becomes "jose silva".
    QString semAcentos = valor.simplified().normalized(QString::NormalizationForm_D);
    semAcentos.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return semAcentos.toCaseFolded();
}

// The key is the motive's digit, a colon, the group, a colon and the compared text. Example:
// motive 2, group "7" and text "ABC" give "2:7:ABC".
QString TIndiceDuplicados::chave(TMotivoDuplicidade forca, const QString& grupo, const QString& comparado)
{
    QString chave;
    // The extra 3 covers the motive character and the two colons.
    chave.reserve(grupo.size() + comparado.size() + 3);
    chave.append(QChar('0' + static_cast<int>(forca))).append(':').append(grupo).append(':').append(comparado);
    return chave;
}

// Appends a value and puts it at the head of its key's chain. fAnteriorDeMesmaChave gets the
// previous head, or -1 for a new key, and fUltimoDaChave then points at the new value. Example:
// values 4 and 9 with the same key leave fUltimoDaChave at 9, with fAnteriorDeMesmaChave[9]=4 and
// fAnteriorDeMesmaChave[4]=-1.
void TIndiceDuplicados::acrescentar(int contato, TMotivoDuplicidade forca, const QString& grupo, const QString& tipo,
                                    const QString& valor)
{
    const QString comparado = valorComparado(forca, tipo, valor);
    // A value with an empty comparable form is not stored at all, so fValores and
    // fAnteriorDeMesmaChave stay the same length.
    if (comparado.isEmpty())
        return;
    const int indice = int(fValores.size());
    fValores.push_back({contato, forca, tipo, valor});
    const QString k = chave(forca, grupo, comparado);
    auto it = fUltimoDaChave.find(k);
    if (it == fUltimoDaChave.end())
        it = fUltimoDaChave.insert(k, -1);
    fAnteriorDeMesmaChave.push_back(*it);
    *it = indice;
}

// Indexes a contact saved after the index was built, so later rows of the same import can match
// it. Documents use their type id as the group, the same as at load, and the type name from
// fNomeDoTipoDocumento for the motive; an unknown id gives an empty name.
void TIndiceDuplicados::registrar(const TDadosDuplicidade& dados)
{
    const int novo = contato(dados.idPessoa, dados.nome);
    acrescentar(novo, M::Nome, {}, {}, dados.nome);
    for (const auto& [tipo, valor] : dados.documentos)
        acrescentar(novo, M::Documento, tipo, fNomeDoTipoDocumento.value(tipo), valor);
    for (const QString& email : dados.emails)
        acrescentar(novo, M::Email, {}, {}, email);
    for (const auto& [dd, numero] : dados.telefones)
        acrescentar(novo, M::Telefone, {}, dd, numero);
}

// Gathers every stored value whose key equals one of the record's keys. It then merges the matches
// into one entry per contact, ordered from the strongest motive down.
QList<TContatoParecido> TIndiceDuplicados::procurar(const TDadosDuplicidade& dados) const
{
    struct Achado {
        int contato;
        int valor;
    };
    std::vector<Achado> achados;
    const auto procurarValor = [&](TMotivoDuplicidade forca, const QString& grupo, const QString& tipo,
                                   const QString& valor) {
        const QString comparado = valorComparado(forca, tipo, valor);
        if (comparado.isEmpty())
            return;
        paraCadaValor(chave(forca, grupo, comparado), [&](int i) {
            // Values of the contact with the record's own id are ignored, so a record already
            // registered does not match itself.
            if (fIds.at(fValores[i].contato) != dados.idPessoa)
                achados.push_back({fValores[i].contato, i});
        });
    };
    for (const auto& [tipo, valor] : dados.documentos)
        procurarValor(M::Documento, tipo, tipo, valor);
    for (const QString& email : dados.emails)
        procurarValor(M::Email, {}, {}, email);
    for (const auto& [dd, numero] : dados.telefones)
        procurarValor(M::Telefone, {}, dd, numero);
    procurarValor(M::Nome, {}, {}, dados.nome);

    // Na ordem dos motivos e, em cada motivo, na do nome, como a busca de um contato: o
    // primeiro motivo de cada contato é o mais forte.
    std::sort(achados.begin(), achados.end(), [this](const Achado& a, const Achado& b) {
        const auto chave = [this](const Achado& x) {
            // Ties on motive are ordered by name, then id, then value index, which gives a fixed
            // order.
            return std::forward_as_tuple(fValores[x.valor].forca, fNomes.at(x.contato), fIds.at(x.contato), x.valor);
        };
        return chave(a) < chave(b);
    });
    QList<TContatoParecido> resultado;
    QHash<int, int> posicao;
    // The first match of a contact creates its entry with that match's motive, the strongest one
    // after the sort. Later matches only add motive texts not already listed.
    for (const Achado& achado : achados) {
        const Valor& valor = fValores[achado.valor];
        auto it = posicao.find(achado.contato);
        if (it == posicao.end()) {
            it = posicao.insert(achado.contato, int(resultado.size()));
            resultado << TContatoParecido{fIds.at(achado.contato), fNomes.at(achado.contato), valor.forca, {}};
        }
        QStringList& motivos = resultado[*it].motivos;
        if (const QString motivo = valor.motivo(); !motivos.contains(motivo))
            motivos << motivo;
    }
    return resultado;
}

QList<TGrupoDuplicados> TIndiceDuplicados::grupos() const
{
    // Uma chave liga os contatos dela quando tem mais de um; o mesmo telefone duas vezes
    // no mesmo contato não liga ninguém, nem é motivo.
    Conjuntos conjuntos(int(fIds.size()));
    std::vector<bool> liga(fValores.size(), false);
    for (auto it = fUltimoDaChave.cbegin(); it != fUltimoDaChave.cend(); ++it) {
        // Starts from the key's newest value. The key links contacts only if some value in its
        // chain belongs to another contact.
        const int primeiro = fValores[*it].contato;
        bool varios = false;
        paraCadaValor(it.key(), [&](int i) { varios = varios || fValores[i].contato != primeiro; });
        if (!varios)
            continue;
        // Marks every value of the key as linking and joins each owner to the first value's
        // contact.
        paraCadaValor(it.key(), [&](int i) {
            liga[i] = true;
            conjuntos.unir(fValores[i].contato, primeiro);
        });
    }

    // Os valores que ligam, do motivo mais forte ao mais fraco, repartidos pelos conjuntos.
    std::vector<int> ligados;
    for (int i = 0; i < int(fValores.size()); ++i)
        if (liga[i])
            ligados.push_back(i);
    // stable_sort keeps the index order within one motive, so motives and members appear in
    // insertion order among equal motives.
    std::stable_sort(ligados.begin(), ligados.end(),
                     [this](int a, int b) { return fValores[a].forca < fValores[b].forca; });
    QHash<int, int> grupoDaRaiz;
    QList<TGrupoDuplicados> resultado;
    QList<QList<int>> membros;
    for (const int i : ligados) {
        const Valor& valor = fValores[i];
        // Groups are keyed by set root. A group's first linking value comes from its strongest
        // motive, so that motive becomes its motivoMaisForte.
        auto it = grupoDaRaiz.find(conjuntos.raiz(valor.contato));
        if (it == grupoDaRaiz.end()) {
            it = grupoDaRaiz.insert(conjuntos.raiz(valor.contato), int(resultado.size()));
            resultado << TGrupoDuplicados{{}, valor.forca, {}};
            membros << QList<int>();
        }
        TGrupoDuplicados& grupo = resultado[*it];
        if (const QString motivo = valor.motivo(); !grupo.motivos.contains(motivo))
            grupo.motivos << motivo;
        // A contact enters its group's member list once, however many of its values link.
        if (!membros[*it].contains(valor.contato))
            membros[*it] << valor.contato;
    }

    for (int g = 0; g < resultado.size(); ++g) {
        TGrupoDuplicados& grupo = resultado[g];
        for (const int c : membros.at(g))
            grupo.contatos << TContatoParecido{fIds.at(c), fNomes.at(c), grupo.motivoMaisForte, {}};
        // Members are ordered by locale-aware name, with ties broken by id.
        std::sort(grupo.contatos.begin(), grupo.contatos.end(), [](const auto& a, const auto& b) {
            const int nome = a.nome.localeAwareCompare(b.nome);
            return nome < 0 || (nome == 0 && a.idPessoa < b.idPessoa);
        });
    }
    // Groups are ordered by strongest motive, then by the first member's name and id. first()
    // always has an entry, because a group is created together with its first member.
    std::sort(resultado.begin(), resultado.end(), [](const TGrupoDuplicados& a, const TGrupoDuplicados& b) {
        if (a.motivoMaisForte != b.motivoMaisForte)
            return a.motivoMaisForte < b.motivoMaisForte;
        const int nome = a.contatos.first().nome.localeAwareCompare(b.contatos.first().nome);
        return nome < 0 || (nome == 0 && a.contatos.first().idPessoa < b.contatos.first().idPessoa);
    });
    return resultado;
}
