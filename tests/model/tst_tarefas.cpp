/*
 * Exercises TTarefasNegocio and TListaTarefasNegocio against a real base. Each test gets a new
 * TBaseTeste from init, together with the negócios N1 and N2 that tasks point to, and cleanup
 * releases that base before the next init. Tests write through SQL_Insert, SQL_Update and
 * SQL_Delete. They check the result either by counting rows with base->contar or by reloading
 * through SQL_PegaDados. gravarTarefa is the shared shortcut for a task with one time used as both
 * aviso and efetiva. Data-driven slots read their inputs and expected rows or display lines from
 * the matching *_data table.
 */
#include "model/TNegocio.h"
#include "model/TTarefasNegocio.h"
#include "TBaseTeste.h"

#include <QRegularExpression>
#include <QtTest>
#include <memory>

namespace {
// RTF text with an escaped accented character: Texto() must return it byte for byte, while the
// display line must show only its plain words.
const QByteArray kRtf = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0 Ligar para Jo\\'e3o sobre a proposta}";
// Builds a QDateTime from its parts, with seconds defaulting to 0, so dh(2024, 1, 1, 9, 0) is
// 09:00:00.
QDateTime dh(int a, int m, int d, int h, int min, int s = 0) { return QDateTime(QDate(a, m, d), QTime(h, min, s)); }
}

// Tarefas de negócio gravadas e relidas na base de verdade.
class TstTarefas : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;

    // Sets both aviso and efetiva to the same time and returns Identificador() after SQL_Insert;
    // with id left empty, the insert generates the key.
    QString gravarTarefa(const QString& negocio, const QDateTime& efetiva, const QByteArray& texto = {},
                         const QString& id = QString())
    {
        TTarefasNegocio t(id);
        t.setIdNegocio(negocio);
        t.setDataHoraEfetiva(efetiva);
        t.setDataHoraAviso(efetiva);
        t.setTexto(texto);
        t.SQL_Insert();
        return t.Identificador();
    }

private slots:
    // Tasks reference a negócio by key, so N1 and N2 are inserted before any test runs.
    void init()
    {
        base = std::make_unique<TBaseTeste>();
        for (const char* id : {"N1", "N2"}) {
            TNegocio n(id);
            n.SQL_Insert();
        }
    }
    void cleanup() { base.reset(); }

    void gravaERelerTodosOsCampos()
    {
        TTarefasNegocio t;
        // A default-built task has no key until it is inserted.
        QVERIFY(t.Identificador().isEmpty());
        t.setIdentificadorDono("DONO");
        t.setIdNegocio("N1");
        t.setIdUsuario("U1");
        t.setDataHoraEfetiva(dh(2024, 6, 1, 0, 10, 30));
        t.setDataHoraAviso(dh(2024, 5, 31, 23, 40, 30));
        t.setAvisado("1");
        t.setEnviarEmail("2");
        t.setStatus("0");
        t.setTexto(kRtf);
        t.SQL_Insert();
        // The generated key is exactly 32 uppercase hexadecimal digits.
        QVERIFY(QRegularExpression("^[0-9A-F]{32}$").match(t.Identificador()).hasMatch());
        const QString id = t.Identificador();
        // SQL_Update must keep the key it was given and must not add a second row.
        t.SQL_Update();
        QCOMPARE(t.Identificador(), id);
        QCOMPARE(base->contar("TAREFAS"), 1);
        // The stored aviso keeps its seconds, and it falls on the day before efetiva.
        QCOMPARE(base->contar("TAREFAS WHERE DATA_HORA_AVISO = '2024-05-31 23:40:30'"), 1);

        // Reload by key into a separate object, so every value checked below comes from the base.
        TTarefasNegocio lida(id);
        lida.SQL_PegaDados();
        QCOMPARE(lida.IdNegocio(), QString("N1"));
        QCOMPARE(lida.IdUsuario(), QString("U1"));
        QCOMPARE(lida.DataHoraEfetiva(), dh(2024, 6, 1, 0, 10, 30));
        QCOMPARE(lida.DataHoraAviso(), dh(2024, 5, 31, 23, 40, 30));
        QCOMPARE(lida.Avisado(), QString("1"));
        QCOMPARE(lida.EnviarEmail(), QString("2"));
        QCOMPARE(lida.Status(), QString("0"));
        QCOMPARE(lida.Texto(), kRtf);
        // O dono herdado não vai para a base.
        QVERIFY(lida.IdentificadorDono().isEmpty());

        // Assign overwrites the key given to the constructor, and it also copies the dono, which
        // is kept in memory only.
        TTarefasNegocio copia("OUTRA");
        copia.Assign(t);
        QCOMPARE(copia.Identificador(), id);
        QCOMPARE(copia.IdentificadorDono(), QString("DONO"));
        QCOMPARE(copia.DataHoraAviso(), t.DataHoraAviso());
        QCOMPARE(copia.DataHoraEfetiva(), t.DataHoraEfetiva());
        QCOMPARE(copia.IdNegocio(), QString("N1"));
        QCOMPARE(copia.IdUsuario(), QString("U1"));
        QCOMPARE(copia.Avisado(), QString("1"));
        QCOMPARE(copia.EnviarEmail(), QString("2"));
        QCOMPARE(copia.Status(), QString("0"));
        QCOMPARE(copia.Texto(), kRtf);
        // Assigning from another class (TNegocio) throws EConversao instead of copying.
        QVERIFY_THROWS_EXCEPTION(EConversao, copia.Assign(TNegocio("N1")));
    }

    // Texto simples com acentos e texto vazio voltam como foram: o texto é byte a byte.
    void textoVoltaIgual_data()
    {
        QTest::addColumn<QByteArray>("texto");
        QTest::newRow("RTF") << kRtf;
        QTest::newRow("UTF-8 simples") << QString("Reunião às 9h — açúcar").toUtf8();
        QTest::newRow("vazio") << QByteArray();
    }
    void textoVoltaIgual()
    {
        QFETCH(QByteArray, texto);
        // The round trip only compares Texto; the time is there just so the row is complete.
        const QString id = gravarTarefa("N1", dh(2024, 1, 1, 9, 0), texto);
        TTarefasNegocio lida(id);
        lida.SQL_PegaDados();
        QCOMPARE(lida.Texto(), texto);
    }

    // Each row gives the three flag values and a WHERE filter that the stored row must match.
    // Values are cut to the column width and then trimmed. For example, status "12" keeps "1" and
    // enviarEmail "123" keeps "12". " 3" cut to width 1 leaves " ", which trims to "". Null
    // strings are stored as '' rather than NULL.
    void corteEAparo_data()
    {
        QTest::addColumn<QString>("avisado");
        QTest::addColumn<QString>("enviarEmail");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("filtro");
        QTest::newRow("status de 2 fica com 1") << "0" << "0" << "12" << "STATUS = '1'";
        QTest::newRow("canal de 3 fica com 2") << "0" << "123" << "0" << "ENVIAR_EMAIL = '12'";
        QTest::newRow("aviso de 2 fica com 1") << "54" << "0" << "0" << "AVISADO = '5'";
        QTest::newRow("branco na frente sai") << " 3" << " 1" << " 2" << "AVISADO = '' AND ENVIAR_EMAIL = '1' AND STATUS = ''";
        QTest::newRow("nunca preenchidos vão vazios") << QString() << QString() << QString()
                                                      << "AVISADO = '' AND ENVIAR_EMAIL = '' AND STATUS = ''";
    }
    void corteEAparo()
    {
        QFETCH(QString, avisado);
        QFETCH(QString, enviarEmail);
        QFETCH(QString, status);
        QFETCH(QString, filtro);
        TTarefasNegocio t;
        t.setIdNegocio("N1");
        t.setAvisado(avisado);
        t.setEnviarEmail(enviarEmail);
        t.setStatus(status);
        t.SQL_Insert();
        // contar counts the rows that match whatever text follows its table name, here a WHERE
        // filter.
        QCOMPARE(base->contar("TAREFAS WHERE " + filtro), 1);
    }

    // Display lines are dd/MM/yy HH:mm=plain text. Seconds are dropped, so 23:59:59 shows as
    // 23:59. Hours use the 24-hour clock, RTF markup is removed, and an empty text leaves just the
    // date and "=".
    void linhaDeExibicao_data()
    {
        QTest::addColumn<QDateTime>("efetiva");
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<QString>("linha");
        QTest::newRow("10/03/15 14:05") << dh(2015, 3, 10, 14, 5) << kRtf << "10/03/15 14:05=Ligar para João sobre a proposta";
        QTest::newRow("noite em 24 horas") << dh(2024, 12, 31, 23, 59, 59) << QByteArray("pagar")
                                           << "31/12/24 23:59=pagar";
        QTest::newRow("texto vazio") << dh(2024, 1, 2, 0, 0) << QByteArray() << "02/01/24 00:00=";
    }
    void linhaDeExibicao()
    {
        QFETCH(QDateTime, efetiva);
        QFETCH(QByteArray, texto);
        QFETCH(QString, linha);
        gravarTarefa("N1", efetiva, texto);
        // Right after a load, the list read from the base (strings) and the one built from memory
        // (stringsLista) must give the same single line.
        TListaTarefasNegocio lida("N1");
        QCOMPARE(lida.strings().textos(), QStringList{linha});
        QCOMPARE(lida.stringsLista().textos(), QStringList{linha});
    }

    // Só as do negócio, da hora marcada mais cedo para a mais tarde.
    void listaEmOrdemDeHoraMarcada()
    {
        // Built before any insert, yet it later shows the new rows, so strings() reads the base on
        // each call instead of keeping what it had at construction.
        TListaTarefasNegocio lista("N1");
        QCOMPARE(lista.strings().count(), 0);
        gravarTarefa("N1", dh(2024, 5, 10, 9, 0), "terceira");
        gravarTarefa("N1", dh(2023, 12, 31, 23, 0), "primeira");
        // The N2 task has the earliest time of all and must still be left out.
        gravarTarefa("N2", dh(2020, 1, 1, 0, 0), "de outro negócio");
        gravarTarefa("N1", dh(2024, 5, 10, 8, 59), "segunda");

        const TStringList& linhas = lista.strings();
        QCOMPARE(linhas.textos(), QStringList({"31/12/23 23:00=primeira", "10/05/24 08:59=segunda",
                                               "10/05/24 09:00=terceira"}));
        for (int i = 0; i < lista.count(); ++i) {
            // Each entry's object is the same task the list holds at that index, so a selected
            // line leads straight to its TTarefasNegocio.
            QCOMPARE(linhas.objeto(i), static_cast<TTipoBase*>(lista.getEndereco(i)));
            QCOMPARE(lista.getEndereco(i)->IdNegocio(), QString("N1"));
        }

        // Da memória: a ordem é a da coleção, com o que mudou e ainda não foi gravado.
        lista.getEndereco(0)->setTexto("mudada");
        // addItem appends an unsaved task. Its time is the earliest, yet it comes out last with
        // empty text, which shows stringsLista keeps collection order and does not sort again.
        lista.addItem()->setDataHoraEfetiva(dh(2000, 1, 1, 7, 0));
        QCOMPARE(lista.stringsLista().textos(), QStringList({"31/12/23 23:00=mudada", "10/05/24 08:59=segunda",
                                                             "10/05/24 09:00=terceira", "01/01/00 07:00="}));
    }

    void excluir()
    {
        const QString fica = gravarTarefa("N1", dh(2024, 1, 1, 9, 0));
        const QString vai = gravarTarefa("N1", dh(2024, 1, 2, 9, 0));
        // Deleting by key removes only that row.
        TTarefasNegocio(vai).SQL_Delete();
        QCOMPARE(base->contar("TAREFAS"), 1);
        QCOMPARE(base->contar("TAREFAS WHERE ID_TAREFA = '" + fica + "'"), 1);

        // Chave inexistente: nada some e nada é avisado.
        TTarefasNegocio("NAOEXISTE").SQL_Delete();
        QCOMPARE(base->contar("TAREFAS"), 1);

        // A chave é apagada como foi gravada (cortada e aparada).
        TTarefasNegocio comBrancos(" T1 ");
        comBrancos.setIdNegocio("N1");
        comBrancos.SQL_Insert();
        // The key " T1 " was stored trimmed.
        QCOMPARE(base->contar("TAREFAS WHERE ID_TAREFA = 'T1'"), 1);
        comBrancos.SQL_Delete();
        QCOMPARE(base->contar("TAREFAS WHERE ID_TAREFA = 'T1'"), 0);
    }

    void cargaDeIdentificadorInexistenteNaoMuda()
    {
        // SQL_PegaDados with a key that has no row leaves every in-memory field as it was instead
        // of clearing it.
        TTarefasNegocio t("NAOEXISTE");
        t.setTexto("em memória");
        t.setStatus("2");
        t.setDataHoraEfetiva(dh(2024, 1, 1, 9, 0));
        t.SQL_PegaDados();
        QCOMPARE(t.Identificador(), QString("NAOEXISTE"));
        QCOMPARE(t.Texto(), QByteArray("em memória"));
        QCOMPARE(t.Status(), QString("2"));
        QCOMPARE(t.DataHoraEfetiva(), dh(2024, 1, 1, 9, 0));
    }

    // O mesmo objeto carregado com outra tarefa não fica com o texto da anterior.
    void cargaDeOutraTarefaTrocaOTextoMesmoVazio()
    {
        const QString comTexto = gravarTarefa("N1", dh(2024, 1, 1, 9, 0), kRtf);
        const QString semTexto = gravarTarefa("N1", dh(2024, 1, 2, 9, 0));
        TTarefasNegocio t(comTexto);
        t.SQL_PegaDados();
        QCOMPARE(t.Texto(), kRtf);
        t.setIdentificador(semTexto);
        t.SQL_PegaDados();
        // The new date proves the reload took place, so the empty Texto really comes from the
        // second row.
        QCOMPARE(t.DataHoraEfetiva(), dh(2024, 1, 2, 9, 0));
        QVERIFY(t.Texto().isEmpty());
    }

    void horasVaziasGravamNulo()
    {
        TTarefasNegocio t;
        t.setIdNegocio("N1");
        t.SQL_Insert();
        // Invalid QDateTime values are written as SQL NULL.
        QCOMPARE(base->contar("TAREFAS WHERE DATA_HORA_AVISO IS NULL AND DATA_HORA_EFETIVA IS NULL"), 1);
        TTarefasNegocio lida(t.Identificador());
        // Set before loading, so the test shows that a NULL in the base overwrites a value already
        // in memory.
        lida.setDataHoraAviso(dh(2024, 1, 1, 9, 0));
        lida.SQL_PegaDados();
        QVERIFY(!lida.DataHoraAviso().isValid());
        QVERIFY(!lida.DataHoraEfetiva().isValid());
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TstTarefas)
#include "tst_tarefas.moc"
