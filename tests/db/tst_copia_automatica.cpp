// Cópia automática do dia com o relógio do programa fixado: uma por dia, a rotação de 7
// diárias e 4 semanais, desligada pela configuração, e a falha avisada uma vez só.
#include "TBaseTeste.h"
#include "db/copia/TCopiaAutomatica.h"
#include "db/copia/TRotacaoCopias.h"
#include "util/TRelogio.h"
#include "util/TUtils.h"

#include <QDir>
#include <QtTest>
#include <algorithm>

namespace {
// Progress callback that always answers true, so fazer and gravar never stop early; the qint64 it
// receives is ignored.
bool semparar(qint64) { return true; }

// Maps dates to backup file names and sorts them so they compare equal to the sorted survivors
// whatever the input order.
QStringList nomesDosDias(const QList<QDate>& dias)
{
    QStringList nomes;
    for (const QDate& d : dias)
        nomes << TRotacaoCopias::nomeDoDia(d);
    nomes.sort();
    return nomes;
}
}

class TstCopiaAutomatica : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> fBase;

    // Fixes the program clock at 18:00 on the given day before calling fazer, so the copy is made
    // and recorded for that day. An empty result means success; a non-empty one is the warning
    // text.
    QString fazerNoDia(const QDate& dia)
    {
        TRelogio::fixar(QDateTime(dia, QTime(18, 0)));
        return TCopiaAutomatica::fazer(fBase->dataModule().localServico(), fBase->dataModule().caminhoBase(),
                                       semparar);
    }

private slots:
    void init()
    {
        // Each test starts with a fresh base, no backup folder and no configuration file, so
        // ligada and devida start from their defaults.
        fBase = std::make_unique<TBaseTeste>();
        QDir(TCopiaAutomatica::pasta()).removeRecursively();
        QFile::remove(TCopiaAutomatica::arquivoConfiguracao());
    }
    void cleanup()
    {
        // Unfixes the clock with an empty QDateTime so a fixed day does not leak into the next
        // test.
        TRelogio::fixar(QDateTime());
        fBase.reset();
    }

    void rotacaoEscolheDiariasESemanais_data()
    {
        QTest::addColumn<int>("dias");
        QTest::addColumn<QList<QDate>>("ficam");
        const QDate fim(2026, 3, 31);  // uma terça-feira
        // With only 5 days, fewer than 7 daily copies exist, so all of them must stay.
        QTest::newRow("menos de 7: todas") << 5 << QList<QDate>{fim, fim.addDays(-1), fim.addDays(-2), fim.addDays(-3), fim.addDays(-4)};
        QList<QDate> sessenta;
        // Expected for 60 days: the 7 newest as dailies, then the newest remaining copy of each
        // earlier Monday-to-Sunday week, first fim-7 from the week the dailies cut into, then the
        // three Sundays before it; 11 in all.
        for (int i = 0; i < 7; ++i)
            sessenta << fim.addDays(-i);
        // As 7 diárias vão até a quarta 25/03; depois delas, o último dia de cada semana.
        sessenta << QDate(2026, 3, 24) << QDate(2026, 3, 22) << QDate(2026, 3, 15) << QDate(2026, 3, 8);
        QTest::newRow("sessenta dias seguidos") << 60 << sessenta;
    }
    void rotacaoEscolheDiariasESemanais()
    {
        QFETCH(int, dias);
        QFETCH(QList<QDate>, ficam);
        const QDate fim(2026, 3, 31);
        // Two names that are not day copies are mixed in; both are taken out before comparing, and
        // the unrelated one must never be listed for deletion.
        QStringList nomes{"outro-arquivo.fbk", "Tramelo-2026-01-01-1200.fbk"};
        for (int i = 0; i < dias; ++i)
            nomes << TRotacaoCopias::nomeDoDia(fim.addDays(-i));
        const QStringList apagar = TRotacaoCopias::aApagar(nomes);
        QStringList restam = nomes;
        for (const QString& n : apagar)
            restam.removeAll(n);
        restam.removeAll("outro-arquivo.fbk");
        restam.removeAll("Tramelo-2026-01-01-1200.fbk");
        restam.sort();
        QCOMPARE(restam, nomesDosDias(ficam));
        QVERIFY(!apagar.contains("outro-arquivo.fbk"));
    }

    void umaCopiaPorDiaComRotacaoNaPasta()
    {
        const QDate inicio(2026, 1, 1);
        // Forty days in a row: each morning a copy is due, the 18:00 copy succeeds, and afterwards
        // no other copy is due that day.
        for (int i = 0; i < 40; ++i) {
            TRelogio::fixar(QDateTime(inicio.addDays(i), QTime(8, 0)));
            QVERIFY(TCopiaAutomatica::devida());
            QCOMPARE(fazerNoDia(inicio.addDays(i)), QString());
            // O segundo fechamento do mesmo dia não copia de novo.
            QVERIFY(!TCopiaAutomatica::devida());
        }
        const QStringList ficaram = QDir(TCopiaAutomatica::pasta()).entryList(QDir::Files, QDir::Name);
        // After 40 days the folder holds kDiarias + kSemanais files, and running aApagar on them
        // again deletes nothing, so the rotation is stable.
        QCOMPARE(ficaram.size(), TRotacaoCopias::kDiarias + TRotacaoCopias::kSemanais);
        QCOMPARE(TRotacaoCopias::aApagar(ficaram), QStringList());
        // As 7 mais novas são os 7 últimos dias.
        for (int i = 0; i < 7; ++i)
            QVERIFY(ficaram.contains(TRotacaoCopias::nomeDoDia(inicio.addDays(39 - i))));
        // Each file over 10000 bytes shows a real copy was written, not an empty file.
        for (const QString& nome : ficaram)
            QVERIFY(QFileInfo(TCopiaAutomatica::pasta() + nome).size() > 10000);
    }

    void desligadaNaoEDevida()
    {
        TRelogio::fixar(QDateTime(QDate(2026, 5, 5), QTime(9, 0)));
        QVERIFY(TCopiaAutomatica::ligada());
        // Switched off, no copy is due even on a day with none made; switching it back on restores
        // the due state.
        TCopiaAutomatica::ligar(false);
        QVERIFY(!TCopiaAutomatica::devida());
        TCopiaAutomatica::ligar(true);
        QVERIFY(TCopiaAutomatica::devida());
    }

    void falhaEAvisadaUmaVezSo()
    {
        // Um arquivo no lugar da pasta: a cópia não tem onde ficar.
        QDir(TCopiaAutomatica::pasta()).removeRecursively();
        // pasta() ends with a separator (names are appended to it directly), so chopped(1) is the
        // folder path itself, created here as a plain file.
        QFile bloqueio(TCopiaAutomatica::pasta().chopped(1));
        QVERIFY(bloqueio.open(QIODevice::WriteOnly));
        bloqueio.close();
        const QString aviso = fazerNoDia(QDate(2026, 6, 1));
        QVERIFY2(aviso.startsWith("A cópia de segurança automática de hoje falhou e só será tentada de novo amanhã."),
                 qPrintable(aviso));
        // A failed day counts as handled: nothing is due again until the clock reaches the next
        // day.
        QVERIFY(!TCopiaAutomatica::devida());
        TRelogio::fixar(QDateTime(QDate(2026, 6, 2), QTime(9, 0)));
        QVERIFY(TCopiaAutomatica::devida());
        QFile::remove(bloqueio.fileName());
    }
};

QTEST_GUILESS_MAIN(TstCopiaAutomatica)
#include "tst_copia_automatica.moc"
