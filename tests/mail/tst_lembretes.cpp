/*
 * Tests the reminder flow against a TBaseTeste database, with the clock frozen through
 * TRelogio::fixar. TListaTarefasNegocioTimer1s looks up due tasks minute by minute and emits
 * OnAvisa. TLembretes then acts on each task's ENVIAR_EMAIL mode, sending mail to a local
 * ServidorSmtpTeste and/or opening task windows. The helpers insert a deal and its tasks straight
 * into the tables. init scripts TDialogos so dialogs are recorded rather than shown. cleanup
 * unfreezes the clock and deletes any task windows left open, so no test inherits frozen time or
 * stray windows.
 */
#include "ServidorSmtpTeste.h"
#include "CenarioNegocios.h"
#include "TBaseTeste.h"
#include "app/TLembretes.h"
#include "mail/TListaTarefasNegocioTimer1s.h"
#include "mail/TServidorSMPT.h"
#include "model/TUsuario.h"
#include "util/TDialogos.h"
#include "util/TRelogio.h"

#include <QApplication>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QtTest>

namespace {
constexpr int kEspera = 20000;
// Every timestamp falls on this one day, so the tests differ only in hour, minute and second.
const QDate kDia(2026, 12, 14);

QDateTime as(int hora, int minuto, int segundo = 0)
{
    return QDateTime(kDia, QTime(hora, minuto, segundo));
}

// Tarefa do negócio com aviso e hora marcada dados; devolve o identificador.
QString tarefa(TBaseTeste& base, const QString& negocio, const QDateTime& aviso, const QString& enviarEmail = "0",
               const QDateTime& marcada = QDateTime(), const QString& texto = "ligar")
{
    const QString id = TTipoBase::novoIdentificador();
    // Without a scheduled time, the effective time equals the notice time; passing one lets a test
    // control ordering or what the email shows.
    const QDateTime efetiva = marcada.isValid() ? marcada : aviso;
    // Tasks are inserted as not yet notified, with STATUS '2' and owned by kOutroUsuario rather
    // than the logged-in user; anunciarPorModo relies on that owner to show mail still goes to the
    // logged-in account.
    base.executar(QString("INSERT INTO TAREFAS(ID_TAREFA, ID_NEGOCIO, ID_USUARIO, DATA_HORA_AVISO, DATA_HORA_EFETIVA, "
                          "AVISADO, ENVIAR_EMAIL, STATUS, TEXTO) VALUES('%1', '%2', '%3', '%4', '%5', '0', '%6', '2', "
                          "'%7')")
                      .arg(id, negocio, CenarioContatos::kOutroUsuario, aviso.toString("yyyy-MM-dd HH:mm:ss"),
                           efetiva.toString("yyyy-MM-dd HH:mm:ss"), enviarEmail, texto));
    return id;
}

QString negocio(TBaseTeste& base)
{
    const QString pessoa = CenarioContatos(base).contato("Maria");
    CenarioNegocios::Negocio n;
    n.titulo = "Venda";
    n.valor = "1234.5";
    return CenarioNegocios(base).negocio(pessoa, n);
}

QStringList idsDa(const TListaTarefasNegocioTimer1s& lista)
{
    QStringList ids;
    for (int i = 0; i < lista.count(); ++i)
        ids << lista.get(i)->Identificador();
    return ids;
}

QList<QWidget*> telasDeTarefa()
{
    QList<QWidget*> telas;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frCadastroTarefaNegocio" && w->isVisible())
            telas << w;
    return telas;
}
}

class TstLembretes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { isolarPastasDoUsuario(); }
    void init()
    {
        TDialogos::roteirizar(true);
        TDialogos::limparRegistros();
    }
    void cleanup()
    {
        TRelogio::fixar(QDateTime());
        // Deleting the windows keeps the next test's telasDeTarefa count starting from zero.
        for (QWidget* tela : telasDeTarefa())
            delete tela;
    }

    // O disparo das 10:15 acha o aviso das 10:15:30 e nada dos minutos vizinhos; duas
    // tarefas do mesmo minuto vêm juntas, na ordem da hora marcada.
    void disparoDoMinuto()
    {
        TBaseTeste base;
        const QString n = negocio(base);
        // 10:14:59 and 10:16:00 sit in the neighbouring minutes and must not be returned by the
        // 10:15 firing.
        tarefa(base, n, as(10, 14, 59));
        const QString tarde = tarefa(base, n, as(10, 15, 10), "0", as(11, 0));
        const QString cedo = tarefa(base, n, as(10, 15, 30), "0", as(10, 45));
        tarefa(base, n, as(10, 16, 0));
        // At 10:15:02 the minute being queried is 10:15.
        TRelogio::fixar(as(10, 15, 2));
        TListaTarefasNegocioTimer1s lista;
        QSignalSpy avisos(&lista, &TListaTarefasNegocioTimer1s::OnAvisa);
        lista.timerTimer();
        QCOMPARE(avisos.count(), 1);
        // cedo comes first, because its scheduled 10:45 is before 11:00, even though its notice at
        // 10:15:30 is later than tarde's 10:15:10.
        QCOMPARE(idsDa(lista), (QStringList{cedo, tarde}));
        QCOMPARE(lista.stringsLista().count(), 2);
    }

    // O próximo disparo é marcado para o começo do minuto seguinte.
    void disparoNoComecoDoMinuto()
    {
        TBaseTeste base;
        TRelogio::fixar(as(10, 15, 20));
        TListaTarefasNegocioTimer1s lista;
        lista.timerTimer();
        // From 10:15:20 the next minute starts 40 s away; the expected 40050 ms, with a 20 ms
        // tolerance, shows the timer is set about 50 ms past the minute boundary.
        QVERIFY2(qAbs(lista.proximoDisparo() - 40050) <= 20, qPrintable(QString::number(lista.proximoDisparo())));
    }

    // Um disparo que chega 70 s depois do anterior consulta de uma vez os minutos que
    // faltaram; com o relógio atrasado, nenhum minuto é consultado duas vezes.
    void nenhumMinutoPerdidoNemRepetido()
    {
        TBaseTeste base;
        const QString n = negocio(base);
        const QString pulado = tarefa(base, n, as(10, 16, 20));
        const QString atual = tarefa(base, n, as(10, 17, 5));
        TRelogio::fixar(as(10, 15, 0));
        TListaTarefasNegocioTimer1s lista;
        QSignalSpy avisos(&lista, &TListaTarefasNegocioTimer1s::OnAvisa);
        // The first firing covers only minute 10:15, which has no task.
        lista.timerTimer();
        QCOMPARE(avisos.count(), 0);

        TRelogio::fixar(as(10, 17, 10));
        // The late firing at 10:17:10 covers both 10:16 and 10:17 and delivers both tasks in a
        // single signal.
        lista.timerTimer();
        QCOMPARE(avisos.count(), 1);
        QCOMPARE(idsDa(lista), (QStringList{pulado, atual}));

        // With the clock moved back into minute 10:16, already queried, nothing new is emitted.
        TRelogio::fixar(as(10, 16, 30));
        lista.timerTimer();
        QCOMPARE(avisos.count(), 1);
        // 10:17:40 is still inside minute 10:17, which was already queried, so there is still no
        // second signal.
        TRelogio::fixar(as(10, 17, 40));
        lista.timerTimer();
        QCOMPARE(avisos.count(), 1);
    }

    // No início, o que venceu com o programa fechado (do minuto do fechamento até agora)
    // é anunciado; sem a data do fechamento, só o minuto atual.
    void vencidosComOProgramaFechado()
    {
        TBaseTeste base;
        const QString n = negocio(base);
        // 7:59 is before the minute of the closing time (8:00), so it stays out of the range.
        tarefa(base, n, as(7, 59, 0));
        const QString vencida = tarefa(base, n, as(9, 0, 0));
        TRelogio::fixar(as(10, 15, 0));
        TListaTarefasNegocioTimer1s lista;
        QSignalSpy avisos(&lista, &TListaTarefasNegocioTimer1s::OnAvisa);
        // A closing time of 8:00:40 makes the range run from minute 8:00 to 10:15, which catches
        // the 9:00 task.
        lista.dataHoraFim = as(8, 0, 40);
        lista.stringsVencidos();
        QCOMPARE(avisos.count(), 1);
        QCOMPARE(idsDa(lista), QStringList{vencida});

        TListaTarefasNegocioTimer1s semFim;
        QSignalSpy nenhum(&semFim, &TListaTarefasNegocioTimer1s::OnAvisa);
        // Without dataHoraFim only minute 10:15 is queried, and no task falls in it.
        semFim.stringsVencidos();
        QCOMPARE(nenhum.count(), 0);
    }

    // Modo 2 só manda o e-mail, modo 0 só abre a tela, modo 1 faz os dois; o e-mail vai
    // para a conta logada, mesmo a tarefa sendo de outra conta.
    void anunciarPorModo()
    {
        TBaseTeste base;
        ServidorSmtpTeste smtp;
        QVERIFY2(smtp.iniciar({}), qPrintable(smtp.erro()));
        TUsuario usuario;
        usuario.setIdentificador(CenarioContatos::kUsuario);
        usuario.setLogin("ana");
        usuario.setEmail("ana@empresa.com.br");
        // Permission string of 17 characters, all '1'.
        usuario.TipoPerfil()->setPERMISSOES(QString(17, '1'));
        TServidorSMPT servidor;
        servidor.setServidor("127.0.0.1");
        servidor.setPorta(smtp.porta());
        servidor.setLogin("ana@empresa.com.br");
        servidor.setSenha("x");
        // The server settings are saved to this login's file and point at the local test SMTP
        // server.
        servidor.gravar(TServidorSMPT::arquivoDoLogin("ana"));

        const QString n = negocio(base);
        // Mode "2" means email only; the scheduled time differs from the notice, so subject and
        // body must show 05/04/15 00:20, not the notice time.
        tarefa(base, n, as(10, 15, 0), "2", QDateTime(QDate(2015, 4, 5), QTime(0, 20)), "proposta");
        TRelogio::fixar(as(10, 15, 1));
        QWidget janela;
        TLembretes lembretes(usuario, &janela, nullptr);
        lembretes.lista().timerTimer();
        // Sending is asynchronous, so the test waits up to kEspera milliseconds.
        QTRY_COMPARE_WITH_TIMEOUT(smtp.recebidas().size(), 1, kEspera);
        QCOMPARE(telasDeTarefa().size(), 0);
        const auto envelope = smtp.recebidas().first().envelope;
        QCOMPARE(envelope.value("rcpt_tos").toVariant().toStringList(), QStringList{"ana@empresa.com.br"});
        // The subject is the deal title followed by the scheduled time in dd/MM/yy HH:mm.
        QCOMPARE(envelope.value("assunto").toString(), QString("Venda 05/04/15 00:20"));
        const QString corpo = envelope.value("corpo").toString();
        QVERIFY2(corpo.contains("Dara e Hora da tarefa: <b>05/04/15 00:20</b><br>"), qPrintable(corpo));
        // The deal value 1234.5 appears as R$ 1.234,50.
        QVERIFY2(corpo.contains("Valor: <b>R$ 1.234,50</b> Andamento: "), qPrintable(corpo));
        QVERIFY2(corpo.contains("</b><hr><br>"), qPrintable(corpo));
        QVERIFY(corpo.contains("proposta"));

        // Modes "0" and "1" at 10:16 open two windows; only mode "1" mails, which brings the total
        // to two messages.
        tarefa(base, n, as(10, 16, 0), "0");
        tarefa(base, n, as(10, 16, 0), "1");
        TRelogio::fixar(as(10, 16, 1));
        lembretes.lista().timerTimer();
        QCOMPARE(telasDeTarefa().size(), 2);
        for (QWidget* tela : telasDeTarefa())
            QVERIFY(tela->windowFlags() & Qt::WindowStaysOnTopHint);
        QTRY_COMPARE_WITH_TIMEOUT(smtp.recebidas().size(), 2, kEspera);
        // The whole flow shows no dialog.
        QCOMPARE(TDialogos::textos(), QStringList());
    }

    // Sem o servidor SMTP configurado, uma única mensagem na sessão, por mais lembretes
    // por e-mail que venham; a tela das tarefas que pedem aviso abre assim mesmo.
    void semServidorUmaMensagemPorSessao()
    {
        TBaseTeste base;
        TUsuario usuario;
        usuario.setIdentificador(CenarioContatos::kUsuario);
        // No server file was saved for this login.
        usuario.setLogin("sem_servidor");
        const QString n = negocio(base);
        // Three tasks ask for email (modes 2, 1, 2) across two firings, yet only one message
        // appears; only the mode "1" task opens a window.
        tarefa(base, n, as(10, 15, 0), "2");
        tarefa(base, n, as(10, 15, 0), "1");
        tarefa(base, n, as(10, 16, 0), "2");
        QWidget janela;
        TLembretes lembretes(usuario, &janela, nullptr);
        TRelogio::fixar(as(10, 15, 1));
        lembretes.lista().timerTimer();
        TRelogio::fixar(as(10, 16, 1));
        lembretes.lista().timerTimer();
        QCOMPARE(TDialogos::textos().size(), 1);
        QVERIFY(TDialogos::textos().first().contains("servidor SMTP"));
        QCOMPARE(telasDeTarefa().size(), 1);
    }
};

QTEST_MAIN(TstLembretes)
#include "tst_lembretes.moc"
