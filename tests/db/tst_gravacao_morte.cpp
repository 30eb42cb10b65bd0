/*
 * Kills a writing process with SIGKILL at random moments and checks that each contact is left
 * either whole, with all its phones, or absent. main chooses the role: with the child flag and a
 * folder it runs gravarEmLaco, otherwise it runs the Qt test, which starts its own executable as
 * that child. The two processes talk only through the child's stdout: one "pronto" line once the
 * database is open, then one line per committed contact. After kMortes kills the parent reopens
 * the file, compares row counts and runs a full gfix validation.
 */
#include "TBaseTeste.h"
#include "db/TDataModuleGeral.h"
#include "db/TTransacao.h"
#include "model/TPessoa.h"
#include "model/TTelefone.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstdio>

namespace {
// Passed by the parent as argv[1]; main matches it with qstrcmp to enter child mode.
const char* const kModoFilho = "--gravar-em-laco";
// Also the exact phone count the query for whole contacts matches, and the factor in telefones ==
// inteiros * kTelefones.
constexpr int kTelefones = 40;
// Each death can leave at most one committed but unreported contact, so this is also the slack
// allowed between confirmados and contatos.
constexpr int kMortes = 25;

// O processo filho: grava contatos com kTelefones telefones cada, um após o outro,
// cada contato numa transação, até ser morto. Diz "pronto" ao abrir a base e o
// número de cada contato confirmado.
int gravarEmLaco(const QString& pasta)
{
    TDataModuleGeral dataModule(pasta);
    QString erro;
    // On failure the child prints the error to stderr and exits with 2; the parent shows that
    // stderr when waitForReadyRead times out.
    if (!dataModule.DataModuleCreate(&erro)) {
        std::fprintf(stderr, "%s\n", qPrintable(erro));
        return 2;
    }
    std::printf("pronto\n");
    // stdout to a pipe is block-buffered, so without fflush the parent would not see "pronto" and
    // its count of confirmed contacts would lag behind the database.
    std::fflush(stdout);
    // There is no exit condition; the loop ends only when the parent kills the process.
    for (int n = 0;; ++n) {
        TPessoa pessoa;
        pessoa.setNome(QString("Contato %1").arg(n));
        // The transaction is opened before the person insert and confirmed after the last phone,
        // so all 41 inserts of one contact are committed together.
        TTransacao transacao;
        pessoa.SQL_Insert();
        for (int i = 0; i < kTelefones; ++i) {
            TTelefone telefone(pessoa.Identificador());
            // Pads i to 8 digits after "11"; for example, i = 7 gives "1100000007".
            telefone.setNumero(QString("11%1").arg(i, 8, 10, QChar('0')));
            telefone.SQL_Insert();
        }
        transacao.confirmar();
        // The number is printed only after confirmar returns, so every printed contact is
        // committed, while a kill between the two steps leaves one commit unreported.
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}

// The SQL must name its count TOTAL; the query is closed afterwards so the next call can reuse
// FDQuery1.
qint64 contar(TDataModuleGeral& dataModule, const QString& sql)
{
    TConsulta& q = dataModule.FDQuery1;
    q.novoSql(sql);
    q.abrir();
    const qint64 total = q.campoInteiro("TOTAL");
    q.fechar();
    return total;
}
}

class TstGravacaoMorte : public QObject {
    Q_OBJECT

private slots:
    // Morto com SIGKILL em momentos sorteados no meio das gravações, o processo deixa
    // cada contato inteiro (com todos os telefones) ou ausente, e a base íntegra.
    void contatoInteiroOuNada()
    {
        isolarPastasDoUsuario();
        QTemporaryDir pasta;
        TBaseTeste::montarMotor(pasta.path());
        const QString arquivo = pasta.path() + "/DataBase/DB.FDB";
        QVERIFY(QFile::copy(TBaseTeste::baseEntregue(), arquivo));
        QFile(arquivo).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        // The seed is logged with the results so the delays of a failing run can be reproduced.
        const quint32 semente = QRandomGenerator::global()->generate();
        QRandomGenerator sorteio(semente);
        qint64 confirmados = 0;
        for (int morte = 0; morte < kMortes; ++morte) {
            QProcess filho;
            filho.start(QCoreApplication::applicationFilePath(), {kModoFilho, pasta.path()});
            QVERIFY2(filho.waitForReadyRead(60000), qPrintable(filho.readAllStandardError()));
            // readLine consumes the "pronto" line here, so the split below counts only contact
            // numbers.
            QCOMPARE(filho.readLine().trimmed(), QByteArray("pronto"));
            // Sleeps 30 to 699 ms; bounded excludes the upper limit.
            QThread::msleep(sorteio.bounded(30, 700));
            // A child that has already stopped failed on its own, and its stderr explains why.
            QVERIFY2(filho.state() == QProcess::Running, qPrintable(filho.readAllStandardError()));
            ::kill(pid_t(filho.processId()), SIGKILL);
            QVERIFY(filho.waitForFinished(30000));
            // CrashExit confirms that the child died from the signal rather than from exiting.
            QCOMPARE(filho.exitStatus(), QProcess::CrashExit);
            for (const QByteArray& linha : filho.readAllStandardOutput().split('\n'))
                confirmados += linha.trimmed().isEmpty() ? 0 : 1;
        }

        qint64 contatos = 0;
        qint64 inteiros = 0;
        qint64 telefones = 0;
        {
            // The block closes this connection before gfix opens the file directly.
            TDataModuleGeral dataModule(pasta.path() + '/');
            QString erro;
            QVERIFY2(dataModule.DataModuleCreate(&erro), qPrintable(erro));
            contatos = contar(dataModule, "SELECT COUNT(*) AS TOTAL FROM PESSOAS");
            inteiros = contar(dataModule, QString("SELECT COUNT(*) AS TOTAL FROM PESSOAS P WHERE (SELECT COUNT(*) "
                                                  "FROM TELEFONES T WHERE T.ID_PESSOA = P.ID_PESSOA) = %1")
                                              .arg(kTelefones));
            telefones = contar(dataModule, "SELECT COUNT(*) AS TOTAL FROM TELEFONES");
        }
        qInfo("semente %u: %d mortes, %lld contatos confirmados, %lld na base, %lld inteiros, %lld telefones", semente,
              kMortes, confirmados, contatos, inteiros, telefones);
        QCOMPARE(inteiros, contatos);
        // There are no orphan phones: for example, 300 whole contacts must have exactly 12000
        // phones.
        QCOMPARE(telefones, inteiros * kTelefones);
        // Todo contato confirmado ficou; no máximo um por morte foi confirmado sem ser relatado.
        QVERIFY(contatos >= confirmados && contatos <= confirmados + kMortes);
        // With 25 kills, more than 25 reported contacts shows the kills fell between writes and
        // not before the first one.
        QVERIFY2(confirmados > kMortes, "o filho quase não gravou: as mortes não caíram no meio de gravações");

        QProcess gfix;
        gfix.start("gfix", {"-v", "-full", arquivo, "-user", "SYSDBA", "-password", "masterkey"});
        QVERIFY(gfix.waitForFinished(120000));
        const QString saida = QString::fromLocal8Bit(gfix.readAllStandardOutput() + gfix.readAllStandardError());
        QVERIFY2(gfix.exitStatus() == QProcess::NormalExit && gfix.exitCode() == 0, qPrintable(saida));
        // Páginas órfãs (avisos) são o espaço que o processo morto alocou e não usou;
        // erro é dado perdido ou estrutura partida.
        static const QRegularExpression linhaDeErros(QStringLiteral("Number of .* errors\\s*:\\s*[1-9]"));
        // Matches only a nonzero count: "Number of record level errors : 3" fails, while ": 0"
        // passes.
        QVERIFY2(!saida.contains(linhaDeErros), qPrintable(saida));
        if (!saida.trimmed().isEmpty())
            qInfo("gfix, só avisos: %s", qPrintable(saida.simplified()));
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Child mode needs exactly the flag and the folder; any other arguments go to QTest.
    if (argc == 3 && qstrcmp(argv[1], kModoFilho) == 0)
        return gravarEmLaco(QString::fromLocal8Bit(argv[2]));
    TstGravacaoMorte t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_gravacao_morte.moc"
