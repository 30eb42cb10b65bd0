#include "db/TIndicePesquisa.h"

#include "db/EBancoDados.h"
#include "db/TTransacao.h"

#include "util/TConversorRtf.h"
#include "util/TTextoPesquisa.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace {

// Pendentes refeitos por transação: a memória e a transação não crescem com a base.
constexpr qint64 kPendentesPorVez = 20000;

// O que a pesquisa compara de um registro: as linhas de cada coluna do índice e os
// dígitos de telefones e documentos.
struct Textos {
    bool existe = false;
    QHash<QString, QStringList> colunas;
    QStringList digitos;
};

using Registros = QHash<QString, Textos>;

QString texto(const QVariant& valor)
{
    return valor.userType() == QMetaType::QByteArray ? QString::fromUtf8(valor.toByteArray()) : valor.toString();
}

// Texto rico (históricos, tarefas): a pesquisa compara o texto que o usuário vê.
QString textoVisto(const QVariant& rtf)
{
    return TConversorRtf::textoPlano(texto(rtf).toUtf8());
}

// Uma tabela de onde vêm textos de um registro; a chave dela se chama como a do registro.
struct Fonte {
    QString colunas;  // de "t"
    QString tabela;   // "NOME t"
    std::function<void(Textos&, const QSqlQuery&)> guardar;
};

// Um tipo de registro do índice. A primeira fonte é a tabela do próprio registro: sem
// linha nela, o registro foi excluído.
struct Tipo {
    QString chave;
    QString pendentes;
    QString tabelaTexto;
    QString tabelaPalavras;
    QStringList colunas;  // do índice, além da chave
    bool comDigitos;
    std::vector<Fonte> fontes;
};

void linhas(Textos& t, const QString& coluna, const QSqlQuery& q, int de, int ate)
{
    for (int i = de; i <= ate; ++i)
        t.colunas[coluna] << q.value(i).toString();
}

// Um telefone ou documento: o texto como está e os dígitos.
void comDigitos(Textos& t, const QString& mostrado, const QString& digitos)
{
    t.colunas["DETALHES"] << mostrado;
    t.digitos << TTextoPesquisa::digitos(digitos);
}

const std::vector<Tipo>& tipos()
{
    static const std::vector<Tipo> tipos{
        {"ID_PESSOA", "PESQUISA_PENDENTES", "PESQUISA_PESSOAS", "PALAVRAS_PESSOAS",
         {"TEXTO", "DETALHES", "HISTORICOS"}, true,
         {{"t.NOME, t.OBSERVACAO", "PESSOAS t", [](Textos& t, const QSqlQuery& q) { linhas(t, "TEXTO", q, 1, 2); }},
          {"t.DD, t.NUMERO", "TELEFONES t",
           [](Textos& t, const QSqlQuery& q) {
               comDigitos(t, q.value(2).toString(), q.value(1).toString() + q.value(2).toString());
           }},
          {"t.VALOR", "DOCUMENTOS t",
           [](Textos& t, const QSqlQuery& q) { comDigitos(t, q.value(1).toString(), q.value(1).toString()); }},
          {"t.URL", "HP_MIDIAS_SOCIAIS t", [](Textos& t, const QSqlQuery& q) { linhas(t, "DETALHES", q, 1, 1); }},
          {"t.TEXTO", "HISTORICOS t",
           [](Textos& t, const QSqlQuery& q) { t.colunas["HISTORICOS"] << textoVisto(q.value(1)); }}}},
        // O valor como o banco o escreve ("1234.5600"), como a pesquisa sempre o comparou.
        {"ID_NEGOCIO", "PESQUISA_NEGOCIOS_PENDENTES", "PESQUISA_NEGOCIOS", "PALAVRAS_NEGOCIOS",
         {"TEXTO", "HISTORICOS"}, false,
         {{"t.TITULO, t.OBSERVACAO, CAST(t.VALOR_NEGOCIO AS VARCHAR(24))", "NEGOCIOS t",
           [](Textos& t, const QSqlQuery& q) { linhas(t, "TEXTO", q, 1, 3); }},
          {"t.TEXTO", "HISTORICOS_NEGOCIOS t",
           [](Textos& t, const QSqlQuery& q) { t.colunas["HISTORICOS"] << textoVisto(q.value(1)); }}}},
        {"ID_TAREFA", "PESQUISA_TAREFAS_PENDENTES", "PESQUISA_TAREFAS", "PALAVRAS_TAREFAS", {"TEXTO"}, false,
         {{"t.TEXTO", "TAREFAS t",
           [](Textos& t, const QSqlQuery& q) { t.colunas["TEXTO"] << textoVisto(q.value(1)); }}}},
    };
    return tipos;
}

bool ler(QSqlDatabase& db, const QString& sql, qint64 de, qint64 ate, const std::function<void(const QSqlQuery&)>& linha)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return false;
    q.addBindValue(de);
    q.addBindValue(ate);
    if (!q.exec())
        return false;
    while (q.next())
        linha(q);
    return true;
}

// Os registros pendentes na faixa de pendentes, com os textos de todas as fontes; cada
// registro entra pela chave primária em cada tabela.
bool lerRegistros(QSqlDatabase& db, const Tipo& tipo, qint64 de, qint64 ate, Registros& registros)
{
    const QString pendentes =
        "SELECT DISTINCT " + tipo.chave + " FROM " + tipo.pendentes + " WHERE ID BETWEEN ? AND ?";
    if (!ler(db, pendentes, de, ate, [&](const QSqlQuery& q) { registros[q.value(0).toString()]; }))
        return false;
    for (size_t i = 0; i < tipo.fontes.size(); ++i) {
        const Fonte& fonte = tipo.fontes[i];
        const QString sql = "SELECT x." + tipo.chave + ", " + fonte.colunas + " FROM (" + pendentes + ") x JOIN "
            + fonte.tabela + " ON t." + tipo.chave + " = x." + tipo.chave;
        if (!ler(db, sql, de, ate, [&](const QSqlQuery& q) {
                Textos& t = registros[q.value(0).toString()];
                t.existe = t.existe || i == 0;
                fonte.guardar(t, q);
            }))
            return false;
    }
    return true;
}

class Gravacao {
public:
    Gravacao(QSqlDatabase& db, const Tipo& tipo)
        : fTipo(tipo), fApagarPalavras(db), fApagarTexto(db), fTexto(db), fPalavra(db), fVocabulario(db)
    {
        QStringList colunas{tipo.chave};
        colunas << tipo.colunas;
        if (tipo.comDigitos)
            colunas << "DIGITOS";
        const QString onde = " WHERE " + tipo.chave + " = ?";
        fOk = fApagarPalavras.prepare("DELETE FROM " + tipo.tabelaPalavras + onde)
            && fApagarTexto.prepare("DELETE FROM " + tipo.tabelaTexto + onde)
            && fTexto.prepare("INSERT INTO " + tipo.tabelaTexto + " (" + colunas.join(", ") + ") VALUES ("
                              + QStringList(colunas.size(), "?").join(", ") + ")")
            && fPalavra.prepare("INSERT INTO " + tipo.tabelaPalavras + " (" + tipo.chave + ", PALAVRA) VALUES (?, ?)")
            && fVocabulario.prepare("UPDATE OR INSERT INTO VOCABULARIO (PALAVRA) VALUES (?) MATCHING (PALAVRA)");
    }

    bool gravar(const QString& id, const Textos& registro)
    {
        if (!fOk || !executar(fApagarPalavras, {id}) || !executar(fApagarTexto, {id}))
            return false;
        if (!registro.existe)
            return true;  // excluído: as linhas do índice já saíram com ele
        // Uma linha por campo: a pesquisa não acha um trecho que junte dois campos.
        fTexto.addBindValue(id);
        QStringList normalizados;
        for (const QString& coluna : fTipo.colunas) {
            QStringList textos;
            for (const QString& t : registro.colunas.value(coluna))
                textos << TTextoPesquisa::normalizar(t);
            normalizados << textos.join('\n');
            fTexto.addBindValue(normalizados.last());
        }
        if (fTipo.comDigitos)
            fTexto.addBindValue(registro.digitos.join(' '));
        if (!fTexto.exec())
            return false;
        QSet<QString> palavras;
        for (const QString& palavra : TTextoPesquisa::palavras(normalizados.join('\n'))) {
            if (!TTextoPesquisa::soDigitos(palavra)) {
                palavras.insert(palavra);
                if (!novaNoVocabulario(palavra))
                    return false;
            } else {
                for (const QString& fim : TTextoPesquisa::finaisDeDigitos(palavra))
                    palavras.insert(fim);
            }
        }
        for (const QString& numero : registro.digitos)
            for (const QString& fim : TTextoPesquisa::finaisDeDigitos(numero))
                palavras.insert(fim);
        for (const QString& palavra : std::as_const(palavras))
            if (!executar(fPalavra, {id, palavra}))
                return false;
        return true;
    }

private:
    // Cada palavra vai ao vocabulário uma vez por rodada.
    bool novaNoVocabulario(const QString& palavra)
    {
        if (fNoVocabulario.contains(palavra))
            return true;
        fNoVocabulario.insert(palavra);
        return executar(fVocabulario, {palavra});
    }

    static bool executar(QSqlQuery& q, std::initializer_list<QVariant> valores)
    {
        for (const QVariant& v : valores)
            q.addBindValue(v);
        return q.exec();
    }

    const Tipo& fTipo;
    QSqlQuery fApagarPalavras, fApagarTexto, fTexto, fPalavra, fVocabulario;
    QSet<QString> fNoVocabulario;
    bool fOk = false;
};

bool faixa(QSqlDatabase& db, const Tipo& tipo, qint64& menor, qint64& maior)
{
    QSqlQuery q(db);
    if (!q.exec("SELECT MIN(ID), MAX(ID) FROM " + tipo.pendentes) || !q.next() || q.value(0).isNull())
        return false;
    menor = q.value(0).toLongLong();
    maior = q.value(1).toLongLong();
    return true;
}

// Refaz os registros de uma faixa de pendentes numa transação; -1 quando não deu.
int refazer(const QString& nomeConexao, QSqlDatabase& db, const Tipo& tipo, qint64 de, qint64 ate)
{
    // A transação da gravação de registros, a mesma de todo o programa: sem confirmar,
    // desfaz. Outra estação refazendo os mesmos registros faz esta desistir sem erro.
    try {
        TTransacao transacao(nomeConexao);
        Registros registros;
        bool ok = lerRegistros(db, tipo, de, ate, registros);
        {
            Gravacao gravacao(db, tipo);
            for (auto r = registros.cbegin(); ok && r != registros.cend(); ++r)
                ok = gravacao.gravar(r.key(), r.value());
        }
        if (ok) {
            QSqlQuery apagar(db);
            ok = apagar.prepare("DELETE FROM " + tipo.pendentes + " WHERE ID BETWEEN ? AND ?");
            apagar.addBindValue(de);
            apagar.addBindValue(ate);
            ok = ok && apagar.exec();
        }
        if (!ok)
            return -1;
        transacao.confirmar();
        return int(registros.size());
    } catch (const EBancoDados&) {
        return -1;
    }
}

} // namespace

int TIndicePesquisa::atualizar(const QString& nomeConexao)
{
    QSqlDatabase db = QSqlDatabase::database(nomeConexao, false);
    int refeitos = 0;
    for (const Tipo& tipo : tipos()) {
        // Só até o maior pendente de agora: o que outra estação marcar depois fica para a
        // próxima pesquisa.
        qint64 menor = 0;
        qint64 maior = 0;
        if (!faixa(db, tipo, menor, maior))
            continue;
        for (qint64 de = menor; de <= maior; de += kPendentesPorVez) {
            const int feitos = refazer(nomeConexao, db, tipo, de, std::min(maior, de + kPendentesPorVez - 1));
            if (feitos < 0)
                break;
            refeitos += feitos;
        }
    }
    return refeitos;
}
