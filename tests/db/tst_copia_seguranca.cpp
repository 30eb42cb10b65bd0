// Cópia e restauração pelo gerenciador de serviços do motor embarcado, numa base do
// gerador: nada se perde, a cópia é consistente com outra conexão gravando, uma cópia
// ruim é recusada sem tocar a base, e a cópia nunca deixa um arquivo pela metade.
#include "BaseGerada.h"
#include "BasesIsql.h"
#include "ConferenciaTabelas.h"
#include "TBaseTeste.h"
#include "db/TAtualizacaoEsquema.h"
#include "db/copia/TArquivoCopia.h"
#include "db/copia/TRestauracao.h"

#include <QDir>
#include <QSqlError>
#include <QtTest>
#include <atomic>
#include <memory>
#include <sys/mount.h>
#include <thread>

namespace {

// Service location used for every embedded-engine call in these tests.
const TLocalServico kEmbarcado{QString(), QString(), QStringLiteral("masterkey")};

// Progress callback that always answers true, so a copy or restore is never cancelled.
bool semparar(qint64) { return true; }

// Hidden files are listed too, so a leftover temporary with a dotted name would still be caught.
QStringList arquivosDa(const QString& pasta)
{
    return QDir(pasta).entryList(QDir::Files | QDir::Hidden);
}

// Pasta num tmpfs só dela: pequena (disco cheio) ou montada só para leitura.
class TPastaMontada {
public:
    // Mounting tmpfs needs privilege; on failure fMontada stays false and the test skips. opcoes
    // sets the size, flags can make it read-only.
    TPastaMontada(const char* opcoes, unsigned long flags)
    {
        fMontada = ::mount("tmpfs", QFile::encodeName(fDir.path()).constData(), "tmpfs", flags, opcoes) == 0;
    }
    // MNT_DETACH unmounts even if something still holds the mount. The body runs before fDir is
    // destroyed, so the unmount happens before the folder is removed.
    ~TPastaMontada()
    {
        if (fMontada)
            ::umount2(QFile::encodeName(fDir.path()).constData(), MNT_DETACH);
    }
    bool montada() const { return fMontada; }
    QString caminho() const { return fDir.path(); }

private:
    // Declared before fMontada and built before the constructor body, so its path is valid when
    // the mount runs.
    QTemporaryDir fDir;
    bool fMontada = false;
};

} // namespace

class TstCopiaSeguranca : public QObject {
    Q_OBJECT
    QTemporaryDir fPrograma;
    // Copies and restored bases go here, apart from the program folder, so the DataBase folder can
    // be checked to hold only DB.FDB.
    QTemporaryDir fSaidas;
    // Open program data module. It is reset whenever the base must be closed (isql-fb reads, base
    // swap) and rebuilt by abrir.
    std::unique_ptr<TDataModuleGeral> fDm;

    QString base() const { return fPrograma.path() + "/DataBase/DB.FDB"; }
    QString saida(const QString& nome) const { return fSaidas.path() + '/' + nome; }

    void abrir()
    {
        // The program folder is passed with a trailing separator; the base lives at
        // DataBase/DB.FDB under it.
        fDm = std::make_unique<TDataModuleGeral>(fPrograma.path() + '/');
        QString erro;
        QVERIFY2(fDm->DataModuleCreate(&erro), qPrintable(erro));
    }

    // QVERIFY returns from the function it is in, so it sits in a lambda that lets copiar still
    // return the path. On failure the test is marked failed and the path is returned anyway.
    QString copiar(const QString& nome)
    {
        const QString arquivo = saida(nome);
        // false means an existing file is not replaced;
        // arquivoExistenteNuncaESubstituidoSemPermissao shows it then throws.
        [&] { QVERIFY(TArquivoCopia::gravar(kEmbarcado, base(), arquivo, false, semparar)); }();
        return arquivo;
    }

private slots:
    void initTestCase()
    {
        isolarPastasDoUsuario();
        // 200 matches the at-least-200 PESSOAS rows checked later.
        QVERIFY(gerarBase(fPrograma.path(), 200));
        abrir();
    }
    void cleanupTestCase() { fDm.reset(); }

    void copiaERestauracaoGuardamLinhasEMetadados()
    {
        const QString copia = copiar("inteira.fbk");
        const QString nova = saida("inteira.FDB");
        QVERIFY(TRestauracao::restaurarConferida(kEmbarcado, copia, nova, semparar));

        const auto original = resumirBase(base());
        // At least 29 tables, with rows in PESSOAS and TAREFAS, so the comparison covers real data
        // and not an empty base.
        QVERIFY(original.size() >= 29);
        QVERIFY(original.value("PESSOAS").linhas >= 200);
        QVERIFY(original.value("TAREFAS").linhas > 0);
        QCOMPARE(resumirBase(nova), original);

        // O isql-fb é outro processo: a base do programa fica fechada enquanto ele lê.
        fDm.reset();
        const QString esperado = metadados(base());
        QVERIFY(esperado.contains("CREATE TABLE PESSOAS"));
        QCOMPARE(metadados(nova), esperado);
        // Reopens the program base for the tests that follow.
        abrir();
    }

    void copiaComOutraConexaoGravandoRestauraConsistente()
    {
        // A outra conexão grava pares de grupos, cada par numa transação.
        std::atomic<bool> parar{false};
        std::atomic<int> paresDuranteACopia{0};
        std::atomic<bool> copiando{false};
        QString erroGravacao;
        std::thread gravador([&] {
            {
                QSqlDatabase db = abrirConexao("gravador", base());
                QSqlQuery q(db);
                for (int i = 0; !parar; ++i) {
                    db.transaction();
                    const bool ok = q.exec(QString("INSERT INTO GRUPOS (ID_GRUPO, NOME) VALUES ('PAR%1A', 'par')").arg(i))
                        && q.exec(QString("INSERT INTO GRUPOS (ID_GRUPO, NOME) VALUES ('PAR%1B', 'par')").arg(i));
                    if (!ok || !db.commit()) {
                        erroGravacao = q.lastError().text() + db.lastError().text();
                        break;
                    }
                    // Counts only pairs committed while the copy runs, which proves the copy
                    // overlapped real writes.
                    if (copiando)
                        ++paresDuranteACopia;
                }
            }
            QSqlDatabase::removeDatabase("gravador");
        });
        // The 50 ms waits let the writer run before the copy starts and keep running after it
        // ends.
        QTest::qWait(50);
        copiando = true;
        const QString copia = saida("concorrente.fbk");
        const bool ok = TArquivoCopia::gravar(kEmbarcado, base(), copia, false, semparar);
        copiando = false;
        QTest::qWait(50);
        parar = true;
        gravador.join();
        QVERIFY(ok);
        // erroGravacao is written by the thread and read only after join, which orders the two
        // accesses.
        QVERIFY2(erroGravacao.isEmpty(), qPrintable(erroGravacao));
        QVERIFY2(paresDuranteACopia > 0, "a outra conexão não gravou durante a cópia");

        const QString nova = saida("concorrente.FDB");
        QVERIFY(TRestauracao::restaurarConferida(kEmbarcado, copia, nova, semparar));
        {
            QSqlDatabase db = abrirConexao("conferencia", nova);
            QSqlQuery q(db);
            QVERIFY(q.exec("SELECT COUNT(*), SUM(CASE WHEN ID_GRUPO LIKE '%A' THEN 1 ELSE 0 END) FROM GRUPOS "
                           "WHERE NOME = 'par'"));
            QVERIFY(q.next());
            const int total = q.value(0).toInt();
            // Só transações inteiras: cada par com as duas metades.
            QVERIFY(total > 0);
            // Every whole pair adds one A and one B. For example 10 pairs give total 20 and 10 A
            // rows, so 10 * 2 = 20; a lone half breaks the equality.
            QCOMPARE(q.value(1).toInt() * 2, total);
            // Looks for each 'par' row whose partner is missing, built by swapping the last letter
            // (PAR5A needs PAR5B and the reverse); none may be found.
            QVERIFY(q.exec("SELECT COUNT(*) FROM GRUPOS A WHERE A.NOME = 'par' AND NOT EXISTS (SELECT 1 FROM GRUPOS "
                           "B WHERE B.ID_GRUPO = LEFT(A.ID_GRUPO, CHAR_LENGTH(A.ID_GRUPO) - 1) || "
                           "IIF(RIGHT(A.ID_GRUPO, 1) = 'A', 'B', 'A'))"));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 0);
        }
        QSqlDatabase::removeDatabase("conferencia");
    }

    void copiaRuimERecusadaSemTocarABase_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("truncada") << "truncada";
        QTest::newRow("de outra base Firebird") << "estranha";
        QTest::newRow("não é cópia") << "texto";
        QTest::newRow("começo de cópia e o resto estragado") << "estragada";
    }
    void copiaRuimERecusadaSemTocarABase()
    {
        QFETCH(QString, tipo);
        const QString ruim = saida("ruim-" + tipo + ".fbk");
        if (tipo == "truncada") {
            const QString inteira = copiar("para-truncar.fbk");
            QFile f(inteira);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // Truncated: the first half of a complete copy.
            const QByteArray metade = f.read(f.size() / 2);
            QFile r(ruim);
            QVERIFY(r.open(QIODevice::WriteOnly));
            r.write(metade);
        } else if (tipo == "estranha") {
            const QString outra = saida("outra.FDB");
            // A valid copy, but of an unrelated base whose only table is CLIENTES.
            criarBase(outra, "CREATE TABLE CLIENTES (X INTEGER);\nINSERT INTO CLIENTES VALUES (1);\nCOMMIT;\n");
            TServicoFirebird servico(kEmbarcado);
            QFile r(ruim);
            QVERIFY(r.open(QIODevice::WriteOnly));
            QVERIFY(servico.copiar(outra, r, semparar));
        } else if (tipo == "estragada") {
            QFile f(copiar("para-estragar.fbk"));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QByteArray conteudo = f.readAll();
            // Bytes from offset 200 on are flipped every 7th byte, so the start is unchanged and
            // the damage lies past it.
            for (int i = 200; i < conteudo.size(); i += 7)
                conteudo[i] = char(conteudo[i] ^ 0x5A);
            QFile r(ruim);
            QVERIFY(r.open(QIODevice::WriteOnly));
            r.write(conteudo);
        } else {
            QFile r(ruim);
            QVERIFY(r.open(QIODevice::WriteOnly));
            // Plain text repeated to some size, not a backup at all.
            r.write(QByteArray("isto não é uma cópia de segurança\n").repeated(200));
        }
        const auto antes = resumirBase(base());
        // The temporary base goes in the program folder; afterwards it must not exist and DataBase
        // must hold only DB.FDB.
        const QString nova = TRestauracao::baseTemporaria(fPrograma.path());
        try {
            TRestauracao::restaurarConferida(kEmbarcado, ruim, nova, semparar);
            QFAIL("a cópia ruim foi aceita");
        } catch (const ECopia& falha) {
            // Every rejection starts with the same sentence; a copy of another base must also say
            // it does not serve this program.
            QVERIFY2(falha.mensagem().startsWith("A cópia de segurança foi recusada e a base atual não mudou."),
                     qPrintable(falha.mensagem()));
            if (tipo == "estranha")
                QVERIFY2(falha.mensagem().contains("não serve a este programa"), qPrintable(falha.mensagem()));
        }
        QVERIFY(!QFile::exists(nova));
        QCOMPARE(arquivosDa(fPrograma.path() + "/DataBase"), QStringList{"DB.FDB"});
        QCOMPARE(resumirBase(base()), antes);
    }

    // The cancelled case has an empty motivo, so if it throws, the check in the catch fails.
    void copiaQueNaoTerminaNaoDeixaArquivo_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("disco cheio") << "cheio" << "não há espaço livre no disco";
        QTest::newRow("pasta só de leitura") << "leitura" << "não permite gravação";
        QTest::newRow("cancelada") << "cancelada" << "";
    }
    void copiaQueNaoTerminaNaoDeixaArquivo()
    {
        QFETCH(QString, caso);
        QFETCH(QString, motivo);
        std::unique_ptr<TPastaMontada> pasta;
        // 64k is too small for the copy, 1m is mounted read-only, and 16m is large enough that
        // only the cancel stops it.
        if (caso == "cheio")
            pasta = std::make_unique<TPastaMontada>("size=64k", 0);
        else if (caso == "leitura")
            pasta = std::make_unique<TPastaMontada>("size=1m", MS_RDONLY);
        else
            pasta = std::make_unique<TPastaMontada>("size=16m", 0);
        if (!pasta->montada())
            QSKIP("sem permissão para montar um tmpfs (o teste precisa rodar como root)");
        const QString arquivo = pasta->caminho() + "/Tramelo-2026-01-02-0304.fbk";
        int chamadas = 0;
        try {
            // For cancelada the callback answers true on the first call (chamadas 1) and false on
            // the second (chamadas 2); for the other cases it always answers true.
            const bool completa = TArquivoCopia::gravar(kEmbarcado, base(), arquivo, false, [&](qint64) {
                return caso != "cancelada" || ++chamadas < 2;
            });
            // Only the cancelled case may return normally, and it must return false.
            QVERIFY(caso == "cancelada");
            QVERIFY(!completa);
        } catch (const ECopia& falha) {
            QVERIFY2(!motivo.isEmpty() && falha.mensagem().contains(motivo), qPrintable(falha.mensagem()));
        }
        // Whether full, read-only or cancelled, the folder must end with no file at all.
        QCOMPARE(arquivosDa(pasta->caminho()), QStringList());
    }

    void arquivoExistenteNuncaESubstituidoSemPermissao()
    {
        const QString arquivo = saida("existente.fbk");
        {
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Existing content that a refused copy must leave byte for byte.
            f.write("de outra pessoa");
        }
        try {
            TArquivoCopia::gravar(kEmbarcado, base(), arquivo, false, semparar);
            QFAIL("gravou por cima de um arquivo existente");
        } catch (const ECopia& falha) {
            QVERIFY2(falha.mensagem().contains("já existe"), qPrintable(falha.mensagem()));
        }
        QCOMPARE(lerArquivo(arquivo), QByteArray("de outra pessoa"));
        // Com a confirmação, o arquivo é trocado só pela cópia completa.
        QVERIFY(TArquivoCopia::gravar(kEmbarcado, base(), arquivo, true, semparar));
        QVERIFY(lerArquivo(arquivo).size() > 10000);
        // No temporary file named with .parcial may remain after the replacement.
        QCOMPARE(arquivosDa(fSaidas.path()).filter(".parcial"), QStringList());
    }

    void restauracaoTrocaABaseEGuardaAAnterior()
    {
        const QString copia = copiar("antes-da-troca.fbk");
        const auto esperado = resumirBase(base());
        // Emptying TAREFAS makes the current base differ from the copy, so the swap can be seen.
        fDm->qryConsulta.novoSql("DELETE FROM TAREFAS");
        fDm->qryConsulta.executar();
        const auto alterada = resumirBase(base());
        QVERIFY(alterada != esperado);

        const QString nova = TRestauracao::baseTemporaria(fPrograma.path());
        QVERIFY(TRestauracao::restaurarConferida(kEmbarcado, copia, nova, semparar));
        // The program's connection is closed before the base file is swapped.
        fDm.reset();
        const QDateTime momento(QDate(2026, 3, 4), QTime(5, 6, 7));
        const QString anterior = TRestauracao::trocarBaseEmbarcada(fPrograma.path() + '/', nova, momento);
        // The previous base keeps its folder and gets a name built from DB, "antes-da-restauracao"
        // and the given moment down to seconds.
        QCOMPARE(QFileInfo(anterior).fileName(), QString("DB-antes-da-restauracao-2026-03-04-050607.FDB"));
        QCOMPARE(QFileInfo(anterior).dir().absolutePath(), QDir(fPrograma.path() + "/DataBase").absolutePath());
        QVERIFY(!QFile::exists(nova));
        // The kept previous base holds the altered data, and the reopened base holds the copy's
        // data.
        QCOMPARE(resumirBase(anterior), alterada);
        abrir();
        QCOMPARE(resumirBase(base()), esperado);
        // Removing it leaves DataBase with only DB.FDB again.
        QVERIFY(QFile::remove(anterior));
    }

    void restauracaoDeCopiaAntigaAtualizaOEsquema()
    {
        const QString antiga = saida("v1.FDB");
        // A base in the first schema version, copied through the service without the program's
        // data module.
        criarBaseDaPrimeiraVersao(antiga);
        const QString copia = saida("v1.fbk");
        {
            TServicoFirebird servico(kEmbarcado);
            QFile f(copia);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(servico.copiar(antiga, f, semparar));
        }
        const QString nova = saida("v1-restaurada.FDB");
        QVERIFY(TRestauracao::restaurarConferida(kEmbarcado, copia, nova, semparar));
        {
            QSqlDatabase db = abrirConexao("v1", nova);
            QSqlQuery q(db);
            QVERIFY(q.exec("SELECT VERSAO FROM VERSAO_ESQUEMA"));
            QVERIFY(q.next());
            // After a restore the schema is brought to the program's version and the accented name
            // in PESSOAS is kept.
            QCOMPARE(q.value(0).toInt(), TAtualizacaoEsquema::versaoDoPrograma());
            QVERIFY(q.exec("SELECT NOME FROM PESSOAS WHERE ID_PESSOA = 'P1'"));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString(), QString("João da Conceição"));
        }
        QSqlDatabase::removeDatabase("v1");
    }
};

QTEST_GUILESS_MAIN(TstCopiaSeguranca)
#include "tst_copia_seguranca.moc"
