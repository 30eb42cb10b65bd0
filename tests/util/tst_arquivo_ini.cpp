/*
 * Tests the INI helpers in TUtils: values written with SetIniValue must come back unchanged from
 * GetIniValue, hand-written files must be read with section and key names in any letter case, and
 * writing one key must keep every other line of the file. initTestCase runs isolarPastasDoUsuario
 * once before every test, and the later tests build their paths from what it sets up, through
 * AppDataFile and XDG_CONFIG_HOME. A file written here must also be readable by QSettings. The
 * autostart switch is checked through the .desktop entry it writes.
 */
#include "util/TArquivoIni.h"
#include "util/TUtils.h"
#include "TBaseTeste.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TstArquivoIni : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { isolarPastasDoUsuario(); }

    // Each row is a value with characters that must survive a write and a read unchanged:
    // separators, quotes, blanks at the ends, the ';' and '#' comment marks, accented letters, and
    // the empty string.
    void idaEVolta_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::newRow("vírgula") << "Clientes, VIP";
        QTest::newRow("igual") << "a=b=c";
        QTest::newRow("brancos nas pontas") << "  meio  ";
        QTest::newRow("aspas nas pontas") << "\"entre aspas\"";
        QTest::newRow("aspas no meio") << "diz \"oi\" já";
        QTest::newRow("acentos") << "Ação Ótima São João";
        QTest::newRow("ponto e vírgula") << "a;b #c";
        QTest::newRow("vazio") << "";
    }
    void idaEVolta()
    {
        QFETCH(QString, valor);
        const QString arq = TUtils::AppDataFile("frTesteIni");
        // The section and the key share one name. A second section is written afterwards, so the
        // read at the next step also shows that writing elsewhere in the file keeps the first
        // value.
        TUtils::SetIniValue(arq, "cmbbxGrupos", "cmbbxGrupos", valor);
        TUtils::SetIniValue(arq, "outra", "chave", "x");
        QCOMPARE(TUtils::GetIniValue(arq, "cmbbxGrupos", "cmbbxGrupos"), valor);
        QCOMPARE(TUtils::GetIniValue(arq, "outra", "chave"), QString("x"));
    }

    // Arquivo escrito à mão ou por outro programa: o valor cru volta como está.
    void escritoAMao()
    {
        QTemporaryDir dir;
        const QString arq = dir.path() + "/conexao.ini";
        QFile f(arq);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file uses CRLF line endings, upper-case names and blanks around '=' on one line. The
        // lower-case lookup on the next line must still find "servidor, filial", with the blanks
        // trimmed.
        f.write("[SERVIDOR]\r\nNOME_MAQUINA = servidor, filial\r\nPORTA=3050\r\n[Grupos]\r\nlista=Clientes, VIP;x=y\r\n");
        f.close();
        QCOMPARE(TUtils::GetIniValue(arq, "servidor", "nome_maquina"), QString("servidor, filial"));
        QCOMPARE(TUtils::GetIniValue(arq, "SERVIDOR", "PORTA"), QString("3050"));
        QCOMPARE(TUtils::GetIniValue(arq, "Grupos", "lista"), QString("Clientes, VIP;x=y"));
        // A missing key and a missing file both give a null QString, with no error.
        QCOMPARE(TUtils::GetIniValue(arq, "SERVIDOR", "UNIDADE"), QString());
        QCOMPARE(TUtils::GetIniValue(dir.path() + "/nao_existe.ini", "a", "b"), QString());
        // Gravar uma chave mantém as outras linhas do arquivo.
        TUtils::SetIniValue(arq, "SERVIDOR", "PORTA", "3051");
        QCOMPARE(TUtils::GetIniValue(arq, "SERVIDOR", "NOME_MAQUINA"), QString("servidor, filial"));
        QCOMPARE(TUtils::GetIniValue(arq, "Grupos", "lista"), QString("Clientes, VIP;x=y"));
        QCOMPARE(TUtils::GetIniValue(arq, "SERVIDOR", "PORTA"), QString("3051"));
    }

    // O que gravamos, outro leitor de INI (QSettings) lê igual quando não há brancos nas pontas.
    void lidoPorOutroLeitor()
    {
        const QString arq = TUtils::AppDataFile("frOutroLeitor");
        TUtils::SetIniValue(arq, "sec", "chave", "São Paulo");
        QSettings s(arq, QSettings::IniFormat);
        QCOMPARE(s.value("sec/chave").toString(), QString("São Paulo"));
    }

    void appDataFileCriaPastaSemArquivo()
    {
        const QString arq = TUtils::AppDataFile("frNovoForm");
        // AppDataFile puts each name in its own folder under Tramelo/Tramelo. It creates that
        // folder but not the .ini file, and reading the absent file gives an empty value.
        QVERIFY(arq.endsWith("/Tramelo/Tramelo/frNovoForm/frNovoForm.ini"));
        QVERIFY(QFileInfo(arq).dir().exists());
        QVERIFY(!QFile::exists(arq));
        QCOMPARE(TUtils::GetIniValue(arq, "x", "y"), QString());
    }

    void inicioComOSistema()
    {
        // The switch is turned off first, so the test starts from a known state whether or not an
        // earlier run left an entry behind.
        TUtils::iniciarComWindows(false);  // apagar o que não existe não faz mal
        QVERIFY(!TUtils::iniciaComWindwos());
        TUtils::iniciarComWindows(true);
        QVERIFY(TUtils::iniciaComWindwos());
        // The entry is a .desktop file under XDG_CONFIG_HOME/autostart. It is read with the same
        // INI reader, and its Exec line must contain the running executable's path.
        const QString entrada = qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/Tramelo.desktop";
        QVERIFY(TUtils::GetIniValue(entrada, "Desktop Entry", "Exec").contains(QCoreApplication::applicationFilePath()));
        TUtils::iniciarComWindows(false);
        QVERIFY(!TUtils::iniciaComWindwos());
    }
};

QTEST_GUILESS_MAIN(TstArquivoIni)
#include "tst_arquivo_ini.moc"
