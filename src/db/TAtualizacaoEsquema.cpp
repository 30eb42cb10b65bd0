/*
 * Upgrades a database schema one step at a time from SQL scripts embedded as Qt resources under
 * :/passos. passosDoPrograma reads the scripts in name order and takes each version from the first
 * four characters of the name. atualizar checks that the program's tables exist and makes sure the
 * VERSAO_ESQUEMA row exists. It then repeatedly reads the version and applies the step to
 * version+1 until it reaches the last step. Each step runs in one transaction that first locks the
 * version row. A station that loses the race rereads the version and tries again.
 */
#include "db/TAtualizacaoEsquema.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// Registers the esquema resource so the :/passos directory can be listed; it runs before every
// listing.
static void registrarPassos() { Q_INIT_RESOURCE(esquema); }

namespace {

// Uma estação que perde a disputa pela linha da versão relê e tenta de novo.
constexpr int kTentativasPorPasso = 5;

QString motivo(const QSqlError& erro)
{
    // Prefers the server's own text and falls back to Qt's text when the driver gave none.
    return erro.databaseText().isEmpty() ? erro.text().simplified() : erro.databaseText().simplified();
}

} // namespace

QList<TAtualizacaoEsquema::Passo> TAtualizacaoEsquema::passosDoPrograma()
{
    registrarPassos();
    QList<Passo> passos;
    const QDir pasta(QStringLiteral(":/passos"));
    // Name sorting follows the four-digit prefix, e.g. "0002-x.sql" (version 2) comes before
    // "0010-y.sql" (version 10). A file that cannot be opened is skipped.
    for (const QString& nome : pasta.entryList(QDir::Files, QDir::Name)) {
        QFile arquivo(pasta.filePath(nome));
        if (!arquivo.open(QIODevice::ReadOnly))
            continue;
        passos.append({nome.left(4).toInt(), nome, QString::fromUtf8(arquivo.readAll())});
    }
    return passos;
}

int TAtualizacaoEsquema::versaoDoPrograma()
{
    const QList<Passo> passos = passosDoPrograma();
    // With no embedded steps, the program counts as version 1, the same value versaoDaBase reports
    // for a base with no version row.
    return passos.isEmpty() ? 1 : passos.last().versao;
}

TAtualizacaoEsquema::TAtualizacaoEsquema(QSqlDatabase base, QList<Passo> passos)
    : fBase(std::move(base))
    , fPassos(std::move(passos))
    , fVersaoFinal(fPassos.isEmpty() ? 1 : fPassos.last().versao)
{
}

// Splits a script into statements. Blank lines and lines starting with "--" are dropped, and lines
// are joined until one ends with ";", whose semicolon is removed. E.g. "CREATE TABLE T (\n A
// INT);" gives one command, "CREATE TABLE T (\n A INT)". A ";" in the middle of a line does not
// split, and trailing text without ";" becomes a last command.
QStringList TAtualizacaoEsquema::comandos(const QString& sql)
{
    QStringList lista;
    QString atual;
    for (const QString& linha : sql.split('\n')) {
        const QString aparada = linha.trimmed();
        if (aparada.isEmpty() || aparada.startsWith(QStringLiteral("--")))
            continue;
        atual += (atual.isEmpty() ? QString() : QStringLiteral("\n")) + linha;
        if (aparada.endsWith(';')) {
            atual = atual.trimmed();
            atual.chop(1);
            lista << atual;
            atual.clear();
        }
    }
    if (!atual.trimmed().isEmpty())
        lista << atual.trimmed();
    return lista;
}

bool TAtualizacaoEsquema::existeTabela(const QString& nome)
{
    QSqlQuery q(fBase);
    q.prepare(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"));
    q.addBindValue(nome);
    // Returns false both when the query fails and when no row matches.
    return q.exec() && q.next();
}

int TAtualizacaoEsquema::versaoDaBase()
{
    QSqlQuery q(fBase);
    if (!q.exec(QStringLiteral("SELECT VERSAO FROM VERSAO_ESQUEMA WHERE ID = 1")))
        throw EEsquema("Não foi possível ler a versão da base de dados.\nMotivo: " + motivo(q.lastError()));
    // Sem a linha: a base ainda é a da primeira versão.
    return q.next() ? q.value(0).toInt() : 1;
}

void TAtualizacaoEsquema::garantirTabelaDaVersao()
{
    // Bases da primeira versão não têm a tabela. Outra estação pode criá-la ao mesmo
    // tempo: o erro só conta quando a tabela continua faltando.
    if (!existeTabela(QStringLiteral("VERSAO_ESQUEMA"))) {
        QSqlQuery criar(fBase);
        if (!criar.exec(QStringLiteral("CREATE TABLE VERSAO_ESQUEMA (ID SMALLINT NOT NULL PRIMARY KEY, "
                                       "VERSAO INTEGER NOT NULL)"))
            && !existeTabela(QStringLiteral("VERSAO_ESQUEMA")))
            throw EEsquema("Não foi possível preparar a base de dados para atualizações.\nMotivo: "
                           + motivo(criar.lastError()));
    }
    QSqlQuery inserir(fBase);
    // The result is not checked. If another station inserted first, NOT EXISTS makes this insert
    // nothing, and RDB$DATABASE has a single row, so at most one row is added.
    inserir.exec(QStringLiteral("INSERT INTO VERSAO_ESQUEMA (ID, VERSAO) SELECT 1, 1 FROM RDB$DATABASE "
                                "WHERE NOT EXISTS (SELECT 1 FROM VERSAO_ESQUEMA)"));
}

bool TAtualizacaoEsquema::aplicar(const Passo& passo)
{
    if (!fBase.transaction())
        throw EEsquema("Não foi possível iniciar a atualização da base de dados.\nMotivo: "
                       + motivo(fBase.lastError()));
    QString falha;
    {
        QSqlQuery q(fBase);
        // Trava a versão: uma segunda estação espera aqui e, quando a primeira confirma,
        // recebe um conflito e relê a versão.
        if (!q.exec(QStringLiteral("UPDATE VERSAO_ESQUEMA SET VERSAO = VERSAO WHERE ID = 1"))
            || !q.exec(QStringLiteral("SELECT VERSAO FROM VERSAO_ESQUEMA WHERE ID = 1")) || !q.next()) {
            // The result set is released before the rollback; returning false makes atualizar
            // reread the version.
            q.finish();
            fBase.rollback();
            return false;
        }
        // A step applies only on top of the version right before it, e.g. step 5 needs version 4.
        // Any other value means another station moved the version.
        if (q.value(0).toInt() != passo.versao - 1) {
            q.finish();
            fBase.rollback();
            return false;
        }
        q.finish();
        // Statements run in order; the first failure stops the rest and keeps its reason for the
        // message.
        for (const QString& comando : comandos(passo.sql)) {
            if (!q.exec(comando)) {
                falha = motivo(q.lastError());
                break;
            }
        }
        // The new version number is written in the same transaction as the step's statements, so
        // both are kept or neither is.
        if (falha.isEmpty()
            && !q.exec(QStringLiteral("UPDATE VERSAO_ESQUEMA SET VERSAO = %1 WHERE ID = 1").arg(passo.versao)))
            falha = motivo(q.lastError());
    }
    if (falha.isEmpty() && fBase.commit())
        return true;
    if (falha.isEmpty())
        falha = motivo(fBase.lastError());
    // The failed transaction is rolled back first, so the reread below runs outside it.
    fBase.rollback();
    // A failure counts only while the base is still below this step; if another station committed
    // the step meanwhile, this was a lost race.
    if (versaoDaBase() >= passo.versao)
        return false;  // outra estação fez o passo
    throw EEsquema(QStringLiteral("Não foi possível atualizar a base de dados para a versão %1 (passo %2). "
                                  "Nada foi alterado; a base continua na versão %3.\nMotivo: %4")
                       .arg(passo.versao)
                       .arg(passo.nome)
                       .arg(passo.versao - 1)
                       .arg(falha));
}

void TAtualizacaoEsquema::atualizar()
{
    // A base lacking PESSOAS or USUARIOS is refused before anything, including the version table,
    // is written to it.
    if (!existeTabela(QStringLiteral("PESSOAS")) || !existeTabela(QStringLiteral("USUARIOS")))
        throw EEsquema("A base de dados " + fBase.databaseName()
                       + " não é uma base do Tramelo: faltam as tabelas do programa.\rNada foi gravado nela. Confira "
                         "o arquivo da base (no servidor, o BANCO do conexao.ini).");
    garantirTabelaDaVersao();
    int tentativas = 0;
    for (;;) {
        const int versao = versaoDaBase();
        // A base newer than the program's last step is refused rather than used.
        if (versao > fVersaoFinal)
            throw EEsquema(QStringLiteral("A base de dados é da versão %1, mais nova que a deste programa (%2). "
                                          "Atualize o Tramelo nesta estação antes de usá-la.")
                               .arg(versao)
                               .arg(fVersaoFinal));
        if (versao == fVersaoFinal)
            return;
        // Steps are looked up by version, not by position, and a gap in the sequence raises
        // EEsquema.
        const auto passo = std::find_if(fPassos.cbegin(), fPassos.cend(),
                                        [versao](const Passo& p) { return p.versao == versao + 1; });
        if (passo == fPassos.cend())
            throw EEsquema(QStringLiteral("Falta no programa o passo que leva a base de dados à versão %1.")
                               .arg(versao + 1));
        // Only lost races count, since aplicar throws on real failures. The limit covers the whole
        // run: kTentativasPorPasso times the number of steps, e.g. 5 × 3 steps = 15 lost races.
        if (!aplicar(*passo) && ++tentativas > kTentativasPorPasso * fPassos.size())
            throw EEsquema(QStringLiteral("A base de dados está sendo atualizada por outra estação. "
                                          "Tente abrir o Tramelo de novo em alguns instantes."));
    }
}
