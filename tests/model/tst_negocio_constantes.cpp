/*
 * Checks the lookup rules of TNegocio and TNegocioConstantes without opening any database. Stage,
 * result, grade and task-status codes are turned into plain text, bold HTML fragments or colours.
 * The alert time is found by subtracting an offset that an option index selects. Each `_data` slot
 * builds a table of rows, and QtTest runs the slot of the same name once per row, reading the
 * columns by name with QFETCH. Codes that are not recognised give "Não definido" as plain text and
 * an empty string as HTML.
 */
#include "model/TNegocio.h"
#include "model/TNegocioConstantes.h"

#include <QtTest>

// Vocabulário dos negócios e tarefas e a regra da hora do aviso (sem base).
class TstNegocioConstantes : public QObject {
    Q_OBJECT

private slots:
    // Only codes 0 to 4 are valid stages. The "03" row shows the code is parsed as a number rather
    // than matched as text, and 5 is the first value past the end. Valid HTML is wrapped in `<b>`
    // with one space on each side.
    void etapa_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("simples");
        QTest::addColumn<QString>("html");
        QTest::newRow("0") << "0" << "Contato" << " <b>Contato</b> ";
        QTest::newRow("1") << "1" << "Entendimento" << " <b>Entendimento</b> ";
        QTest::newRow("2") << "2" << "Envio proposta" << " <b>Envio proposta</b> ";
        QTest::newRow("3") << "3" << "Acompanhamento" << " <b>Acompanhamento</b> ";
        QTest::newRow("4") << "4" << "Finalizado" << " <b>Finalizado</b> ";
        QTest::newRow("com zero à esquerda") << "03" << "Acompanhamento" << " <b>Acompanhamento</b> ";
        QTest::newRow("5 logo depois do fim") << "5" << "Não definido" << "";
        QTest::newRow("7") << "7" << "Não definido" << "";
        QTest::newRow("-1") << "-1" << "Não definido" << "";
        QTest::newRow("vazio") << "" << "Não definido" << "";
        QTest::newRow("não numérico") << "x1" << "Não definido" << "";
    }
    void etapa()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, simples);
        QFETCH(QString, html);
        // The same code goes to both functions, and they differ on unknown input. The plain-text
        // version returns "Não definido", while the HTML version returns an empty string.
        QCOMPARE(TNegocio::retornaEtapas(codigo), simples);
        QCOMPARE(TNegocioConstantes::retornaAndamento(codigo), html);
    }

    // Only codes 0 to 2 are valid results, so "3" is already unknown.
    void resultado_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("simples");
        QTest::addColumn<QString>("html");
        QTest::newRow("0") << "0" << "Aguardando" << " <b>Aguardando</b> ";
        QTest::newRow("1") << "1" << "Desistiu" << " <b>Desistiu</b> ";
        QTest::newRow("2") << "2" << "Negócio Fechado" << " <b>Negócio Fechado</b> ";
        QTest::newRow("3") << "3" << "Não definido" << "";
        QTest::newRow("vazio") << "" << "Não definido" << "";
        QTest::newRow("texto") << "ok" << "Não definido" << "";
    }
    void resultado()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, simples);
        QFETCH(QString, html);
        QCOMPARE(TNegocio::retornaResultado(codigo), simples);
        QCOMPARE(TNegocioConstantes::retornaResultado(codigo), html);
    }

    // Grades run from 0 to 10. A leading zero is dropped in the output, so "05" becomes 5, and a
    // single digit such as "7" is also accepted. The values 11 and -1 are out of range and return
    // an empty string.
    void nota_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("html");
        QTest::newRow("00") << "00" << " Nota: <b>0</b> ";
        QTest::newRow("05 sem o zero") << "05" << " Nota: <b>5</b> ";
        QTest::newRow("09") << "09" << " Nota: <b>9</b> ";
        QTest::newRow("10") << "10" << " Nota: <b>10</b> ";
        QTest::newRow("7 de um dígito") << "7" << " Nota: <b>7</b> ";
        QTest::newRow("11") << "11" << "";
        QTest::newRow("-1") << "-1" << "";
        QTest::newRow("vazio") << "" << "";
        QTest::newRow("não numérico") << "A" << "";
    }
    void nota()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, html);
        QCOMPARE(TNegocioConstantes::retornaNota(codigo), html);
    }

    // addColumn with TColor only works because QMetaType knows the TColor type. The colour column
    // is compared by value.
    void statusTarefa_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("html");
        QTest::addColumn<TColor>("cor");
        QTest::newRow("0") << "0" << " <b>Não realizado</b> " << TColor(TCores::clRed);
        // The text for code 1 is exactly "realizado", starting with a lowercase letter, unlike the
        // other two.
        QTest::newRow("1 minúsculo") << "1" << " <b>realizado</b> " << TColor(TCores::clGreen);
        QTest::newRow("2") << "2" << " <b>Pendente</b> " << TColor(TCores::clYellow);
        // Any unknown status, including empty or non-numeric codes, falls back to clWindowText.
        QTest::newRow("3") << "3" << "" << TColor(TCores::clWindowText);
        QTest::newRow("vazio") << "" << "" << TColor(TCores::clWindowText);
        QTest::newRow("S") << "S" << "" << TColor(TCores::clWindowText);
    }
    void statusTarefa()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, html);
        QFETCH(TColor, cor);
        QCOMPARE(TNegocioConstantes::retornaStatusTarefa(codigo), html);
        QCOMPARE(TNegocioConstantes::retornaStatusCor(codigo), cor);
    }

    // As cores ditas em RGB são as que a tela pinta.
    void coresDoStatusEmRgb()
    {
        // clGreen turns into (0,128,0) rather than (0,255,0), while red and yellow are full
        // intensity.
        QCOMPARE(TCores::paraQColor(TNegocioConstantes::retornaStatusCor("0")), QColor(255, 0, 0));
        QCOMPARE(TCores::paraQColor(TNegocioConstantes::retornaStatusCor("1")), QColor(0, 128, 0));
        QCOMPARE(TCores::paraQColor(TNegocioConstantes::retornaStatusCor("2")), QColor(255, 255, 0));
    }

    void horaDoAviso_data()
    {
        QTest::addColumn<int>("opcao");
        QTest::addColumn<QDateTime>("marcada");
        QTest::addColumn<QDateTime>("aviso");
        // The helper builds a local-time QDateTime, and the seconds default to 0.
        const auto dh = [](int a, int m, int d, int h, int min, int s = 0) {
            return QDateTime(QDate(a, m, d), QTime(h, min, s));
        };
        // Options 0 to 5 subtract 0, 30 minutes, 1 hour, 2 hours, 1 day and 2 days. Any other
        // option, such as 6 or -1, leaves the time unchanged.
        QTest::newRow("na hora") << 0 << dh(2024, 5, 10, 14, 5) << dh(2024, 5, 10, 14, 5);
        // For example, 00:10 minus 30 minutes crosses midnight and gives 23:40 on the previous
        // day.
        QTest::newRow("30 min passa da meia-noite") << 1 << dh(2024, 5, 10, 0, 10) << dh(2024, 5, 9, 23, 40);
        QTest::newRow("30 min na meia-noite exata") << 1 << dh(2024, 5, 10, 0, 0) << dh(2024, 5, 9, 23, 30);
        QTest::newRow("30 min guarda os segundos") << 1 << dh(2024, 5, 10, 9, 0, 59) << dh(2024, 5, 10, 8, 30, 59);
        QTest::newRow("1 hora vira o mês") << 2 << dh(2024, 6, 1, 0, 30) << dh(2024, 5, 31, 23, 30);
        QTest::newRow("2 horas vira o ano") << 3 << dh(2025, 1, 1, 1, 0) << dh(2024, 12, 31, 23, 0);
        QTest::newRow("1 dia em ano bissexto") << 4 << dh(2024, 3, 1, 8, 0) << dh(2024, 2, 29, 8, 0);
        QTest::newRow("1 dia em ano comum") << 4 << dh(2023, 3, 1, 8, 0) << dh(2023, 2, 28, 8, 0);
        QTest::newRow("2 dias da meia-noite e dez") << 5 << dh(2024, 5, 10, 0, 10) << dh(2024, 5, 8, 0, 10);
        QTest::newRow("2 dias vira o mês") << 5 << dh(2024, 3, 1, 12, 0) << dh(2024, 2, 28, 12, 0);
        QTest::newRow("opção 6 fica na hora") << 6 << dh(2024, 5, 10, 14, 5) << dh(2024, 5, 10, 14, 5);
        QTest::newRow("sem opção fica na hora") << -1 << dh(2024, 5, 10, 14, 5) << dh(2024, 5, 10, 14, 5);
    }
    void horaDoAviso()
    {
        QFETCH(int, opcao);
        QFETCH(QDateTime, marcada);
        QFETCH(QDateTime, aviso);
        const QDateTime calculado = TNegocioConstantes::retornaDataHoraAExibir(opcao, marcada);
        // Date and time are compared separately, so the test checks the wall-clock result.
        // Comparing QDateTime objects directly would compare instants instead.
        QCOMPARE(calculado.date(), aviso.date());
        QCOMPARE(calculado.time(), aviso.time());
    }

    // Os recuos são exatos em segundos, medidos no relógio de parede.
    void recuosExatos()
    {
        // UTC has no daylight-saving changes, so the seconds returned by secsTo must equal each
        // offset exactly.
        const QDateTime marcada(QDate(2024, 5, 10), QTime(0, 10), Qt::UTC);
        // The offsets are 30×60, 60×60, 2×3600, 24×3600 and 2×86400 seconds.
        const qint64 esperado[] = {0, 1800, 3600, 7200, 86400, 172800};
        for (int op = 0; op < 6; ++op)
            QCOMPARE(TNegocioConstantes::retornaDataHoraAExibir(op, marcada).secsTo(marcada), esperado[op]);
        // The result keeps the time spec of its input and is not converted to local time.
        QCOMPARE(TNegocioConstantes::retornaDataHoraAExibir(5, marcada).timeSpec(), Qt::UTC);
    }

    // A hora gravada não tem fuso: "1 dia antes" é a mesma hora do dia anterior, também
    // quando no meio houve troca de horário de verão (o dia teve 23 horas).
    void umDiaAntesAtravessaHorarioDeVerao()
    {
        // This needs the system time-zone database, and the QVERIFY fails if Europe/Berlin cannot
        // be loaded.
        const QTimeZone berlim("Europe/Berlin");
        QVERIFY(berlim.isValid());
        // In Berlin the clocks go forward on this date. 08:00 on the 30th and 08:00 on the 31st
        // are the same wall time, but only 23 real hours apart.
        const QDateTime marcada(QDate(2024, 3, 31), QTime(8, 0), berlim);
        const QDateTime aviso = TNegocioConstantes::retornaDataHoraAExibir(4, marcada);
        QCOMPARE(aviso.date(), QDate(2024, 3, 30));
        QCOMPARE(aviso.time(), QTime(8, 0));
        QCOMPARE(aviso.secsTo(marcada), qint64(23 * 3600));
    }
};

// QTEST_GUILESS_MAIN builds main() with a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(TstNegocioConstantes)
#include "tst_negocio_constantes.moc"
