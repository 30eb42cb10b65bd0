/*
 * Checks TCapsLock::estado against a temporary folder laid out like /sys/class/leds. Each row
 * makes one subfolder per LED and, unless its brightness is "-", a brightness file holding that
 * text. LEDs other than capslock are ignored, any lit capslock LED gives Ligado, and all of them
 * at zero give Desligado. No capslock LED, an unreadable value or a missing file gives
 * Desconhecido.
 */
#include "forms/usuario/TCapsLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Leitura do Caps Lock pelos LEDs de teclado, numa pasta que imita /sys/class/leds.
class TstCapsLock : public QObject {
    Q_OBJECT
private slots:
    void estado_data()
    {
        QTest::addColumn<QStringList>("leds");  // "nome=brilho"; brilho "-" = sem arquivo brightness
        QTest::addColumn<int>("estado");
        using E = TCapsLock::Estado;
        QTest::addRow("sem LEDs") << QStringList{} << int(E::Desconhecido);
        QTest::addRow("só outros LEDs") << QStringList{"input3::numlock=1", "input3::scrolllock=1"}
                                        << int(E::Desconhecido);
        QTest::addRow("apagado") << QStringList{"input3::capslock=0", "input3::numlock=1"} << int(E::Desligado);
        QTest::addRow("aceso") << QStringList{"input3::capslock=1"} << int(E::Ligado);
        // A value above 1 with a trailing newline still reads as lit.
        QTest::addRow("brilho acima de 1") << QStringList{"input3::capslock=255\n"} << int(E::Ligado);
        QTest::addRow("um de dois teclados aceso") << QStringList{"input3::capslock=0", "input7::capslock=1"}
                                                   << int(E::Ligado);
        QTest::addRow("brilho ilegível") << QStringList{"input3::capslock=abc"} << int(E::Desconhecido);
        QTest::addRow("sem arquivo de brilho") << QStringList{"input3::capslock=-"} << int(E::Desconhecido);
    }
    void estado()
    {
        QFETCH(QStringList, leds);
        QFETCH(int, estado);
        QTemporaryDir pasta;
        for (const QString& led : leds) {
            // section splits at the first =, so the brightness keeps everything after it.
            const QString nome = led.section('=', 0, 0);
            const QString brilho = led.section('=', 1);
            QVERIFY(QDir(pasta.path()).mkdir(nome));
            if (brilho == "-")
                continue;
            QFile arquivo(pasta.filePath(nome + "/brightness"));
            QVERIFY(arquivo.open(QIODevice::WriteOnly));
            arquivo.write(brilho.toLatin1());
        }
        QCOMPARE(int(TCapsLock(pasta.path()).estado()), estado);
    }

    void pastaInexistente()
    {
        // A folder that does not exist also gives Desconhecido instead of failing.
        QCOMPARE(TCapsLock("/caminho/que/nao/existe").estado(), TCapsLock::Estado::Desconhecido);
    }
};

// The test needs no widgets, so no GUI application is created.
QTEST_GUILESS_MAIN(TstCapsLock)
#include "tst_caps_lock.moc"
