#include "db/TIndicePesquisa.h"

#include "db/EBancoDados.h"
#include "db/TTransacao.h"

#include "util/TConversorRtf.h"
#include "util/TTextoPesquisa.h"

#include <QHash>
#include <functional>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

// O que a pesquisa compara de um contato.
struct TextosContato {
    bool existe = false;
    QStringList textos;
    QStringList digitos;
};

using Contatos = QHash<QString, TextosContato>;

// Os contatos pendentes até o marco, um a um, entram pela chave primária em cada tabela.
QString dosPendentes(const QString& colunas, const QString& tabela)
{
    return "SELECT x.ID_PESSOA, " + colunas + " FROM (SELECT DISTINCT ID_PESSOA FROM PESQUISA_PENDENTES WHERE ID <= ?) x "
        + "JOIN " + tabela + " ON t.ID_PESSOA = x.ID_PESSOA";
}

QString texto(const QVariant& valor)
{
    return valor.userType() == QMetaType::QByteArray ? QString::fromUtf8(valor.toByteArray()) : valor.toString();
}

bool ler(QSqlDatabase& db, const QString& sql, qint64 marco, const std::function<void(const QSqlQuery&)>& linha)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return false;
    q.addBindValue(marco);
    if (!q.exec())
        return false;
    while (q.next())
        linha(q);
    return true;
}

bool lerContatos(QSqlDatabase& db, qint64 marco, Contatos& contatos)
{
    if (!ler(db, "SELECT DISTINCT ID_PESSOA FROM PESQUISA_PENDENTES WHERE ID <= ?", marco,
             [&](const QSqlQuery& q) { contatos[q.value(0).toString()]; }))
        return false;
    return ler(db, dosPendentes("t.NOME, t.OBSERVACAO", "PESSOAS t"), marco,
               [&](const QSqlQuery& q) {
                   TextosContato& c = contatos[q.value(0).toString()];
                   c.existe = true;
                   c.textos << q.value(1).toString() << q.value(2).toString();
               })
        && ler(db, dosPendentes("t.DD, t.NUMERO", "TELEFONES t"), marco,
               [&](const QSqlQuery& q) {
                   TextosContato& c = contatos[q.value(0).toString()];
                   c.textos << q.value(2).toString();
                   c.digitos << TTextoPesquisa::digitos(q.value(1).toString() + q.value(2).toString());
               })
        && ler(db, dosPendentes("t.VALOR", "DOCUMENTOS t"), marco,
               [&](const QSqlQuery& q) {
                   TextosContato& c = contatos[q.value(0).toString()];
                   c.textos << q.value(1).toString();
                   c.digitos << TTextoPesquisa::digitos(q.value(1).toString());
               })
        && ler(db, dosPendentes("t.URL", "HP_MIDIAS_SOCIAIS t"), marco,
               [&](const QSqlQuery& q) { contatos[q.value(0).toString()].textos << q.value(1).toString(); })
        && ler(db, dosPendentes("t.TEXTO", "HISTORICOS t"), marco, [&](const QSqlQuery& q) {
               // O histórico é guardado em RTF; a pesquisa compara o texto que o usuário vê.
               contatos[q.value(0).toString()].textos << TConversorRtf::textoPlano(texto(q.value(1)).toUtf8());
           });
}

class Gravacao {
public:
    explicit Gravacao(QSqlDatabase& db)
        : fApagarPalavras(db), fApagarTexto(db), fTexto(db), fPalavra(db), fVocabulario(db)
    {
        fOk = fApagarPalavras.prepare("DELETE FROM PALAVRAS_PESSOAS WHERE ID_PESSOA = ?")
            && fApagarTexto.prepare("DELETE FROM PESQUISA_PESSOAS WHERE ID_PESSOA = ?")
            && fTexto.prepare("INSERT INTO PESQUISA_PESSOAS (ID_PESSOA, TEXTO, DIGITOS) VALUES (?, ?, ?)")
            && fPalavra.prepare("INSERT INTO PALAVRAS_PESSOAS (ID_PESSOA, PALAVRA) VALUES (?, ?)")
            && fVocabulario.prepare("UPDATE OR INSERT INTO VOCABULARIO (PALAVRA) VALUES (?) MATCHING (PALAVRA)");
    }

    bool gravar(const QString& id, const TextosContato& contato)
    {
        if (!fOk || !executar(fApagarPalavras, {id}) || !executar(fApagarTexto, {id}))
            return false;
        if (!contato.existe)
            return true;  // excluído: as linhas do índice já saíram com ele
        // Uma linha por campo: a pesquisa não acha um trecho que junte dois campos.
        QStringList textos;
        for (const QString& t : contato.textos)
            textos << TTextoPesquisa::normalizar(t);
        const QString normalizado = textos.join('\n');
        if (!executar(fTexto, {id, normalizado, contato.digitos.join(' ')}))
            return false;
        QSet<QString> palavras;
        for (const QString& palavra : TTextoPesquisa::palavras(normalizado)) {
            if (!TTextoPesquisa::soDigitos(palavra)) {
                palavras.insert(palavra);
                if (!novaNoVocabulario(palavra))
                    return false;
            } else {
                for (const QString& fim : TTextoPesquisa::finaisDeDigitos(palavra))
                    palavras.insert(fim);
            }
        }
        for (const QString& numero : contato.digitos)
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

    QSqlQuery fApagarPalavras, fApagarTexto, fTexto, fPalavra, fVocabulario;
    QSet<QString> fNoVocabulario;
    bool fOk = false;
};

} // namespace

int TIndicePesquisa::atualizar(const QString& nomeConexao)
{
    QSqlDatabase db = QSqlDatabase::database(nomeConexao, false);
    qint64 marco = 0;
    {
        QSqlQuery q(db);
        if (!q.exec("SELECT MAX(ID) FROM PESQUISA_PENDENTES") || !q.next() || q.value(0).isNull())
            return 0;
        marco = q.value(0).toLongLong();
    }
    // A transação da gravação de registros, a mesma de todo o programa: sem confirmar,
    // desfaz. Outra estação refazendo os mesmos contatos faz esta desistir sem erro.
    try {
        TTransacao transacao(nomeConexao);
        Contatos contatos;
        bool ok = lerContatos(db, marco, contatos);
        {
            Gravacao gravacao(db);
            for (auto c = contatos.cbegin(); ok && c != contatos.cend(); ++c)
                ok = gravacao.gravar(c.key(), c.value());
        }
        if (ok) {
            QSqlQuery apagar(db);
            ok = apagar.prepare("DELETE FROM PESQUISA_PENDENTES WHERE ID <= ?");
            apagar.addBindValue(marco);
            ok = ok && apagar.exec();
        }
        if (!ok)
            return 0;
        transacao.confirmar();
        return int(contatos.size());
    } catch (const EBancoDados&) {
        return 0;
    }
}
