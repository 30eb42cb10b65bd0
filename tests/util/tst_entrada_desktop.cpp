#include "TBaseTeste.h"
#include "util/TEntradaDesktop.h"
#include "util/TUtils.h"

#include <QtTest>

// O .desktop como a especificação pede: o caminho entre aspas uma vez só, os reservados
// escapados, e o ícone num arquivo.
class TstEntradaDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { isolarPastasDoUsuario(); }

    void argumentoExec_data()
    {
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QString>("linha");
        QTest::newRow("pasta com espaço") << "/opt/Meu Programa/tramelo" << "\"/opt/Meu Programa/tramelo\"";
        QTest::newRow("aspas e dólar") << "/opt/a\"b$c/tramelo" << "\"/opt/a\\\\\"b\\\\$c/tramelo\"";
        QTest::newRow("crase") << "/opt/a`b/tramelo" << "\"/opt/a\\\\`b/tramelo\"";
        QTest::newRow("barra invertida") << "/opt/a\\b/tramelo" << "\"/opt/a\\\\\\\\b/tramelo\"";
        QTest::newRow("porcento") << "/opt/100%/tramelo" << "\"/opt/100%%/tramelo\"";
    }

    void argumentoExec()
    {
        QFETCH(QString, caminho);
        QFETCH(QString, linha);
        QCOMPARE(TEntradaDesktop::argumentoExec(caminho), linha);
    }

    // A linha crua do início automático: aspas uma vez só e o ícone que existe.
    void inicioAutomaticoCru()
    {
        TUtils::iniciarComWindows(true);
        QFile f(qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/Tramelo.desktop");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList linhas = QString::fromUtf8(f.readAll()).split('\n');
        QVERIFY(linhas.contains("Exec=" + TEntradaDesktop::argumentoExec(QCoreApplication::applicationFilePath())));
        QVERIFY(!linhas.join('\n').contains("\"\""));
        QString icone;
        for (const QString& l : linhas)
            if (l.startsWith("Icon="))
                icone = l.mid(5);
        QVERIFY2(QFileInfo(icone).size() > 0, qPrintable(icone));
        TUtils::iniciarComWindows(false);
    }
};

QTEST_MAIN(TstEntradaDesktop)
#include "tst_entrada_desktop.moc"
