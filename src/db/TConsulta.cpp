/*
 * Runs SQL with named parameters on a named Qt connection. Each :NOME is rewritten to a positional
 * "?" at prepare time, and the values, kept by upper-case name, are bound in order of appearance,
 * so a name may repeat. rodar retries once after reconnecting, except inside a transaction or for
 * a write that reached execution. Reads expose the current row, whose fields are found by name
 * through a cached index.
 */
#include "db/TConsulta.h"

#include "db/EConexaoPerdida.h"
#include "db/TReconexao.h"
#include "db/TTransacao.h"
#include "util/TDinheiro.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>

// Dinheiro vai ao banco como texto decimal exato; o banco converte na atribuição.
struct TextoDinheiro {
    QString texto;
};
// The type is registered with QVariant so that qMetaTypeId can tell money values apart from plain
// strings.
Q_DECLARE_METATYPE(TextoDinheiro)

namespace {

// A plain counter, raised in preparar for every attempt, including repeated ones.
quint64 gComandos = 0;

bool inicioDeNome(QChar c) { return c.isLetter() || c == '_'; }
bool parteDeNome(QChar c) { return c.isLetterOrNumber() || c == '_' || c == '$'; }

// Troca ":NOME" por "?" fora de literais e comentários; devolve os nomes na ordem.
QString converterParametros(const QString& sql, QStringList& nomes, const QHash<QString, QVariant>& valores)
{
    QString saida;
    saida.reserve(sql.size());
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        // Quoted text is copied whole up to the matching quote, or to the end when it is unclosed,
        // so a ":" inside it is not a parameter.
        if (c == '\'' || c == '"') {
            const int fim = sql.indexOf(c, i + 1);
            const int ate = fim < 0 ? sql.size() : fim + 1;
            saida += sql.mid(i, ate - i);
            i = ate - 1;
        } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            const int fim = sql.indexOf('\n', i);
            const int ate = fim < 0 ? sql.size() : fim;
            saida += sql.mid(i, ate - i);
            i = ate - 1;
        } else if (c == ':' && i + 1 < sql.size() && inicioDeNome(sql[i + 1])) {
            int j = i + 1;
            while (j < sql.size() && parteDeNome(sql[j]))
                ++j;
            const QString nome = sql.mid(i + 1, j - i - 1).toUpper();
            nomes << nome;
            const QVariant v = valores.value(nome);
            // The value is looked up now, so money must be set before preparing to get the CAST.
            saida += v.userType() == qMetaTypeId<TextoDinheiro>()
                ? QStringLiteral("CAST(? AS VARCHAR(40))")
                : QStringLiteral("?");
            i = j - 1;
        } else {
            saida += c;
        }
    }
    return saida;
}
}

TConsulta::TConsulta(const QString& nomeConexao)
    : fNomeConexao(nomeConexao)
{
}

TConsulta::~TConsulta() = default;

QString TConsulta::inicio(const QString& valor, int caracteres)
{
    int posicao = 0;
    // Counts code points: a surrogate pair advances two UTF-16 units. E.g. "a😀b" with 2 characters
    // gives posicao 3, which is "a😀".
    for (int contados = 0; contados < caracteres && posicao < valor.size(); ++contados)
        posicao += valor.at(posicao).isHighSurrogate() && posicao + 1 < valor.size()
                && valor.at(posicao + 1).isLowSurrogate() ? 2 : 1;
    // Meio par no fim (um campo de uma linha corta o colado contando unidades UTF-16)
    // não é um caractere: iria ao banco como "?".
    if (posicao > 0 && valor.at(posicao - 1).isHighSurrogate())
        --posicao;
    return valor.left(posicao);
}

QString TConsulta::cortar(const QString& valor, int largura)
{
    // The cut happens before trimming, so leading spaces count toward the width.
    return naoNulo(inicio(valor, largura).trimmed());
}

QString TConsulta::naoNulo(const QString& valor)
{
    // Texto nunca preenchido vai como texto vazio, não como NULL: NULL escaparia
    // tanto de "=" quanto de "<>" nas pesquisas.
    return valor.isNull() ? QStringLiteral("") : valor;
}

void TConsulta::novoSql(const QString& sql)
{
    // The parameter values are cleared too, unlike adicionarSql, which keeps them.
    fechar();
    fSql = sql;
    fValores.clear();
}

void TConsulta::adicionarSql(const QString& linha)
{
    fechar();
    fSql += fSql.isEmpty() ? linha : '\n' + linha;
}

// Names are upper-cased to match converterParametros, so "id" and "ID" are the same parameter.
void TConsulta::setValor(const QString& nome, const QVariant& valor) { fValores.insert(nome.toUpper(), valor); }
void TConsulta::setTexto(const QString& nome, const QString& valor, int largura) { setValor(nome, cortar(valor, largura)); }
void TConsulta::setTextoInteiro(const QString& nome, const QString& valor) { setValor(nome, naoNulo(valor)); }
void TConsulta::setId(const QString& nome, const QString& id) { setValor(nome, cortar(id, 32)); }

void TConsulta::setData(const QString& nome, const QDate& data)
{
    // An invalid date becomes a null QVariant typed as QDate, which is sent as NULL.
    setValor(nome, data.isValid() ? QVariant(data) : QVariant(QMetaType::fromType<QDate>()));
}

void TConsulta::setDataHora(const QString& nome, const QDateTime& dataHora)
{
    setValor(nome, dataHora.isValid() ? QVariant(dataHora) : QVariant(QMetaType::fromType<QDateTime>()));
}

void TConsulta::setDinheiro(const QString& nome, const TDinheiro& valor)
{
    setValor(nome, QVariant::fromValue(TextoDinheiro{valor.textoBanco()}));
}

void TConsulta::setBlob(const QString& nome, const QByteArray& conteudo) { setValor(nome, conteudo); }

quint64 TConsulta::comandosExecutados() { return gComandos; }

bool TConsulta::preparar()
{
    fechar();
    ++gComandos;
    fParametros.clear();
    const QString convertido = converterParametros(fSql, fParametros, fValores);
    // false: the connection is looked up but not opened here.
    fQuery = std::make_unique<QSqlQuery>(QSqlDatabase::database(fNomeConexao, false));
    fQuery->setForwardOnly(true);
    fQuery->setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!fQuery->prepare(convertido))
        return false;
    for (const QString& nome : fParametros) {
        // A name used in the SQL but never given a value raises EBancoDados with the SQL; it is
        // not treated as a lost connection.
        if (!fValores.contains(nome))
            throw EBancoDados(QStringLiteral("Parâmetro sem valor: %1\n%2").arg(nome, fSql));
        const QVariant v = fValores.value(nome);
        // Money is bound as its decimal text, matching the CAST placed in the SQL.
        fQuery->addBindValue(v.userType() == qMetaTypeId<TextoDinheiro>() ? QVariant(v.value<TextoDinheiro>().texto) : v);
    }
    return true;
}

TConsulta::Etapa TConsulta::tentar(bool leitura)
{
    if (!preparar())
        return Etapa::Preparacao;
    if (!fQuery->exec())
        return Etapa::Execucao;
    if (leitura) {
        // For a read, the first row is fetched here, so a failure on it counts as an execution
        // failure and can be retried.
        fEof = !fQuery->next();
        if (fEof && fQuery->lastError().isValid())
            return Etapa::Execucao;
    }
    return Etapa::Nenhuma;
}

void TConsulta::rodar(bool leitura)
{
    for (bool repetida = false;; repetida = true) {
        if (TReconexao::emAndamento())
            throw EConexaoPerdida::duranteReconexao();
        const Etapa falhou = tentar(leitura);
        if (falhou == Etapa::Nenhuma)
            return;
        // The message is taken before the reset, which drops the query and its error.
        const QString erro = fQuery->lastError().text() + "\n" + fSql;
        fQuery.reset();
        if (!TReconexao::conexaoPerdida(fNomeConexao))
            throw EBancoDados(erro);
        // Na transação, repetir um comando do meio gravaria só a metade: o servidor
        // desfez tudo, quem grava refaz a gravação inteira.
        if (TTransacao::ativa(fNomeConexao))
            throw EConexaoPerdida::naTransacao();
        // Only one retry: a second loss, or a reconnect that fails, ends with semConexao.
        if (repetida || !TReconexao::reconectar(fNomeConexao))
            throw EConexaoPerdida::semConexao(TReconexao::destino(fNomeConexao), TReconexao::kTentativas);
        // Fora de transação: a leitura se repete sempre; a escrita só se caiu antes de ir
        // ao banco, porque a que caiu na execução pode ter sido confirmada.
        if (!leitura && falhou == Etapa::Execucao)
            throw EConexaoPerdida::escritaNaoRepetida();
    }
}

void TConsulta::executar()
{
    rodar(false);
    // A write has nothing to read, so the query is freed at once.
    fQuery.reset();
}

void TConsulta::abrir()
{
    rodar(true);
    fAberta = true;
    // The record is taken once per open so campo can map names to positions; the index cache from
    // the previous result is cleared.
    fRegistro = fQuery->record();
    fIndices.clear();
}

void TConsulta::proximo()
{
    // Does nothing when the query is closed or already past the last row.
    if (!fAberta || fEof)
        return;
    fEof = !fQuery->next();
    // Uma falha ao buscar a próxima linha não é o fim da lista.
    if (fEof && fQuery->lastError().isValid()) {
        const QString erro = fQuery->lastError().text() + "\n" + fSql;
        fechar();
        // A lost connection in the middle of a list is not retried; the caller gets
        // leituraInterrompida.
        if (TReconexao::conexaoPerdida(fNomeConexao))
            throw EConexaoPerdida::leituraInterrompida();
        throw EBancoDados(erro);
    }
}

void TConsulta::fechar()
{
    fQuery.reset();
    fAberta = false;
    fEof = true;
}

QVariant TConsulta::campo(const QString& nome) const
{
    if (!fAberta || fEof)
        throw EBancoDados(QStringLiteral("Consulta sem registro ao ler o campo %1").arg(nome));
    // The index for each name is cached, including -1 for a missing name, so repeated reads skip
    // indexOf.
    auto achado = fIndices.constFind(nome);
    if (achado == fIndices.constEnd())
        achado = fIndices.insert(nome, fRegistro.indexOf(nome));
    const int i = *achado;
    if (i < 0)
        throw EBancoDados(QStringLiteral("Campo inexistente: %1\n%2").arg(nome, fSql));
    return fQuery->value(i);
}
