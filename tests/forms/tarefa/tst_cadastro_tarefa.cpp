/*
 * Tests the task editor TfrCadastroTarefaNegocio and the task tab of the business editor against a
 * fresh TBaseTeste database. The editor computes and shows the alert time from the scheduled time
 * and the "Avisar Antes" choice. On save it checks its three combo boxes in a fixed order. Whether
 * it writes the task itself depends on how it was opened. The combo texts are remembered for the
 * next new task. Choosing e-mail requires an SMTP configuration file for the user's login.
 * Deleting from the task tab goes to the database at once, while added tasks wait for the business
 * editor's save.
 */
#include "../pessoa/CenarioPessoa.h"
#include "CenarioNegocios.h"
#include "forms/negocio/TfrCadastroNegocio.h"
#include "forms/tarefa/TframeTarefasNegocio.h"
#include "mail/TServidorSMPT.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>

using namespace CenarioPessoa;

namespace {

// Creates kContato and a business titled "Venda" for it, returning the business id.
QString novoNegocio(TBaseTeste& base)
{
    novoContato(base, kContato, "Contato", "0", kDono);
    CenarioNegocios::Negocio n;
    n.titulo = "Venda";
    return CenarioNegocios(base).negocio(kContato, n);
}

// Text of the label where the editor shows when the alert will fire.
QString aviso(QWidget& editor)
{
    return campo<QLabel>(&editor, "pnlInfoDataHora")->text();
}

// Escolhe as três listas e confirma.
void preencherEConfirmar(QDialog* editor, const QString& avisar = "1 hora antes")
{
    escolher(editor, "cmbxAvisaAntes", avisar);
    escolher(editor, "cmbxStatus", "Pendente");
    escolher(editor, "cmbxEnviarEmail", "Apenas avisar");
    campo<QPushButton>(editor, "btnSalvar")->click();
}

// One line per stored task, with fields joined by '|' in the order of the SELECT.
QStringList tarefasGravadas(TBaseTeste& base)
{
    return linhas(base, "SELECT ID_NEGOCIO || '|' || DATA_HORA_EFETIVA || '|' || DATA_HORA_AVISO || '|' || AVISADO "
                        "|| '|' || STATUS || '|' || ENVIAR_EMAIL || '|' || ID_USUARIO AS LINHA FROM TAREFAS");
}

}

class TstCadastroTarefa : public QObject {
    Q_OBJECT

private slots:
    void init() { comecarTesteDeTela(); }

    // A hora do aviso é conta de calendário exata: meia-noite, fim de mês, ano bissexto
    // e virada de ano; sem "Avisar Antes", vale a própria hora marcada.
    void horaDoAviso_data()
    {
        // avisarAntes is the "Avisar Antes" index. As the rows show, 1 is 30 minutes, 2 is one
        // hour, 3 is two hours, 4 is one day, 5 is two days, 0 is the scheduled time and -1 is no
        // choice.
        QTest::addColumn<QDateTime>("marcada");
        QTest::addColumn<int>("avisarAntes");
        QTest::addColumn<QString>("linha");
        // 00:20 minus one hour crosses midnight, so the alert falls at 23:20 on the previous day.
        QTest::newRow("1 hora antes da meia-noite") << QDateTime(QDate(2015, 4, 5), QTime(0, 20)) << 2
                                                    << "  Você será avisado: 04/04/15 23:20";
        QTest::newRow("1 dia antes num ano bissexto") << QDateTime(QDate(2016, 3, 1), QTime(0, 10)) << 4
                                                      << "  Você será avisado: 29/02/16 00:10";
        QTest::newRow("30 minutos antes da virada do ano") << QDateTime(QDate(2027, 1, 1), QTime(0, 15)) << 1
                                                           << "  Você será avisado: 31/12/26 23:45";
        QTest::newRow("2 dias antes no começo do mês") << QDateTime(QDate(2026, 5, 1), QTime(8, 0)) << 5
                                                       << "  Você será avisado: 29/04/26 08:00";
        QTest::newRow("2 horas antes") << QDateTime(QDate(2026, 5, 1), QTime(1, 0)) << 3
                                       << "  Você será avisado: 30/04/26 23:00";
        QTest::newRow("na hora") << QDateTime(QDate(2026, 5, 1), QTime(9, 5)) << 0
                                 << "  Você será avisado: 01/05/26 09:05";
        // With no selection (-1), the alert equals the scheduled time, the same as index 0.
        QTest::newRow("sem escolha") << QDateTime(QDate(2026, 5, 1), QTime(9, 5)) << -1
                                     << "  Você será avisado: 01/05/26 09:05";
    }

    void horaDoAviso()
    {
        QFETCH(QDateTime, marcada);
        QFETCH(int, avisarAntes);
        QFETCH(QString, linha);
        TBaseTeste base;
        auto usuario = conta(kDono);
        // "N1" needs no business row, because only the label computation is under test.
        TfrCadastroTarefaNegocio editor(QString("N1"), QString(), *usuario);
        campo<QDateTimeEdit>(&editor, "edtData")->setDateTime(marcada);
        caixa(editor, "cmbxAvisaAntes")->setCurrentIndex(avisarAntes);
        QCOMPARE(aviso(editor), linha);
    }

    // Primeiro uso, sem arquivo de configuração: as três listas vazias e as três
    // conferências na ordem, com o foco na lista de cada uma. A hora do aviso é gravada.
    void conferenciasEGravacao()
    {
        TBaseTeste base;
        const QString negocio = novoNegocio(base);
        auto usuario = conta(kDono);
        TfrCadastroTarefaNegocio editor(negocio, QString(), *usuario);
        editor.show();
        for (const char* nome : {"cmbxAvisaAntes", "cmbxStatus", "cmbxEnviarEmail"})
            QCOMPARE(caixa(editor, nome)->currentIndex(), -1);
        // The order matters: each save reports only the first empty combo, then the loop fills it
        // and moves to the next.
        const struct {
            const char* lista;
            QString item;
            QString mensagem;
        } passos[] = {
            {"cmbxAvisaAntes", "1 hora antes", "Você precisa escolher um item no campo avisar antes."},
            {"cmbxStatus", "Realizado", "Você precisa escolher o status desse lembrete."},
            {"cmbxEnviarEmail", "Apenas avisar", "Você precisa escolher a forma de aviso."},
        };
        for (const auto& passo : passos) {
            TDialogos::limparRegistros();
            campo<QPushButton>(&editor, "btnSalvar")->click();
            QCOMPARE(TDialogos::textos(), QStringList{passo.mensagem});
            // Besides the message, the focus moves to the combo that is missing.
            QCOMPARE(editor.focusWidget()->objectName(), QString(passo.lista));
            escolher(&editor, passo.lista, passo.item);
        }
        campo<QDateTimeEdit>(&editor, "edtData")->setDateTime(QDateTime(QDate(2015, 4, 5), QTime(0, 20)));
        TDialogos::limparRegistros();
        campo<QPushButton>(&editor, "btnSalvar")->click();
        QCOMPARE(TDialogos::textos(), QStringList());
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        // Modal: quem abriu é quem grava.
        QCOMPARE(tarefasGravadas(base), QStringList());
        TTarefasNegocio tarefa;
        tarefa.Assign(editor.registro());
        tarefa.SQL_Insert();
        // The alert is one hour before 00:20. AVISADO is 2, the "1 hora antes" index; STATUS is 1
        // for "Realizado"; ENVIAR_EMAIL is 0 for "Apenas avisar".
        QCOMPARE(tarefasGravadas(base),
                 QStringList{negocio + "|2015-04-05 00:20:00.0000|2015-04-04 23:20:00.0000|2|1|0|" + kDono});
    }

    // Aberta por cima de tudo (por um lembrete), a tela grava a tarefa no "Ok".
    void porCimaDeTudoGravaSozinha()
    {
        TBaseTeste base;
        const QString negocio = novoNegocio(base);
        auto usuario = conta(kDono);
        TfrCadastroTarefaNegocio editor(negocio, QString(), *usuario);
        // The stay-on-top flag is what makes the editor save on its own and hide after "Ok".
        editor.setWindowFlag(Qt::WindowStaysOnTopHint);
        editor.show();
        preencherEConfirmar(&editor);
        QCOMPARE(tarefasGravadas(base).size(), 1);
        QVERIFY(!editor.isVisible());
    }

    // As listas lembram o último texto mostrado para a próxima tarefa nova; a cópia de
    // uma tarefa da memória mostra os códigos dela, não os lembrados.
    void listasLembradas()
    {
        TBaseTeste base;
        auto usuario = conta(kDono);
        {
            TfrCadastroTarefaNegocio primeira(QString("N1"), QString(), *usuario);
            escolher(&primeira, "cmbxAvisaAntes", "1 dia antes");
            escolher(&primeira, "cmbxStatus", "Pendente");
            escolher(&primeira, "cmbxEnviarEmail", "Apenas avisar");
        }
        TfrCadastroTarefaNegocio segunda(QString("N1"), QString(), *usuario);
        QCOMPARE(caixa(segunda, "cmbxAvisaAntes")->currentText(), QString("1 dia antes"));
        QCOMPARE(caixa(segunda, "cmbxStatus")->currentText(), QString("Pendente"));
        QCOMPARE(caixa(segunda, "cmbxEnviarEmail")->currentText(), QString("Apenas avisar"));

        // "x" is no known alert code and shows "Na hora definida". "9" is no known e-mail code and
        // leaves no selection; status "1" shows "Realizado".
        TTarefasNegocio emMemoria;
        emMemoria.setAvisado("x");
        emMemoria.setStatus("1");
        emMemoria.setEnviarEmail("9");
        TfrCadastroTarefaNegocio copia(emMemoria, *usuario);
        QCOMPARE(caixa(copia, "cmbxAvisaAntes")->currentText(), QString("Na hora definida"));
        QCOMPARE(caixa(copia, "cmbxStatus")->currentText(), QString("Realizado"));
        QCOMPARE(caixa(copia, "cmbxEnviarEmail")->currentIndex(), -1);
    }

    // E-mail sem o servidor SMTP configurado: o aviso, o cadastro do servidor e, cancelado
    // este, a escolha volta para "Apenas avisar". Com o arquivo, nada é perguntado.
    void canalDeEmailPedeServidor()
    {
        TBaseTeste base;
        auto usuario = conta(kDono);
        // The login determines the SMTP configuration file that arquivoDoLogin names below.
        usuario->setLogin("ana");
        TfrCadastroTarefaNegocio editor(QString("N1"), QString(), *usuario);
        editor.show();
        bool abriuServidor = false;
        // Rejecting the server dialog makes the editor fall back to "Apenas avisar".
        aoAbrir("frServidorSMPT", [&abriuServidor](QDialog* servidor) {
            abriuServidor = true;
            servidor->reject();
        });
        escolher(&editor, "cmbxEnviarEmail", "Apenas enviar e-mail");
        QVERIFY(abriuServidor);
        QCOMPARE(TDialogos::textos(), QStringList{"Para usar a funcionalidade de envio de e-mail você precisa "
                                                  "configurar o servidor smtp de envio de e-mail"});
        QCOMPARE(caixa(editor, "cmbxEnviarEmail")->currentText(), QString("Apenas avisar"));

        TDialogos::limparRegistros();
        const QString arquivo = TServidorSMPT::arquivoDoLogin("ana");
        QDir().mkpath(QFileInfo(arquivo).path());
        QFile f(arquivo);
        // An empty file is enough: once it exists, choosing e-mail asks nothing.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        escolher(&editor, "cmbxEnviarEmail", "Avisar e enviar e-mail");
        QCOMPARE(TDialogos::textos(), QStringList());
        QCOMPARE(caixa(editor, "cmbxEnviarEmail")->currentText(), QString("Avisar e enviar e-mail"));
    }

    // "Ver Negócio" abre o resumo do negócio da tarefa.
    void verNegocioAbreOResumo()
    {
        TBaseTeste base;
        const QString negocio = novoNegocio(base);
        auto usuario = conta(kDono);
        TfrCadastroTarefaNegocio editor(negocio, QString(), *usuario);
        editor.show();
        QString titulo;
        aoAbrir("frDadosNegocio", [&titulo](QDialog* resumo) { titulo = resumo->windowTitle(); });
        campo<QPushButton>(&editor, "btnVerNegocio")->click();
        QCOMPARE(titulo, QString("Dados do Negócio"));
    }

    // Sem a posição 17: "Ok" travado no editor, "+" e "Alterar" travados e Delete inerte na aba.
    void semPermissao()
    {
        TBaseTeste base;
        const QString negocio = novoNegocio(base);
        base.executar("INSERT INTO TAREFAS(ID_TAREFA, ID_NEGOCIO, DATA_HORA_EFETIVA, DATA_HORA_AVISO, AVISADO, STATUS, "
                      "ENVIAR_EMAIL, TEXTO) VALUES('T1', '" + negocio + "', '2026-05-01 10:00', '2026-05-01 10:00', "
                      "'0', '0', '0', 'ligar')");
        // Without position 17, the editor still shows the stored text but "Ok" is disabled.
        auto usuario = conta(kDono, semPosicao(17));
        TfrCadastroTarefaNegocio editor(negocio, QString("T1"), *usuario);
        QVERIFY(!campo<QPushButton>(&editor, "btnSalvar")->isEnabled());
        QCOMPARE(campo<QTextEdit>(&editor, "Editor")->toPlainText(), QString("ligar"));

        TframeTarefasNegocio aba(negocio, *usuario);
        QVERIFY(!campo<QPushButton>(&aba, "btnNovo")->isEnabled());
        QVERIFY(!campo<QPushButton>(&aba, "btnAlterar")->isEnabled());
        auto* grade = campo<QTableWidget>(&aba, "ValueListEditor1");
        QCOMPARE(grade->rowCount(), 1);
        // Delete asks nothing and the stored task remains.
        QTest::keyClick(grade, Qt::Key_Delete);
        QCOMPARE(TDialogos::textos(), QStringList());
        QCOMPARE(base.contar("TAREFAS"), 1);
    }

    // A aba "Tarefas" do editor de negócios vem depois de "Histórico"; a tarefa incluída
    // só vai ao banco no "Salvar", depois do negócio. Excluir na aba vai ao banco na hora,
    // mesmo que o negócio não seja salvo.
    void abaTarefasDoNegocio()
    {
        TBaseTeste base;
        const QString negocio = novoNegocio(base);
        auto usuario = conta(kDono);
        {
            TfrCadastroNegocio editor(negocio, kContato, *usuario);
            auto* abas = campo<QTabWidget>(&editor, "PageControl1");
            QStringList nomes;
            for (int i = 0; i < abas->count(); ++i)
                nomes << abas->widget(i)->objectName();
            QCOMPARE(nomes, (QStringList{"tabInteresses", "tabArquivos", "tabHistorico", "tabTarefas"}));
            auto* aba = campo<QWidget>(&editor, "frameTarefasNegocio");
            aoAbrir("frCadastroTarefaNegocio", [](QDialog* tarefa) {
                campo<QTextEdit>(tarefa, "Editor")->setPlainText("Enviar proposta");
                preencherEConfirmar(tarefa);
            });
            campo<QPushButton>(aba, "btnNovo")->click();
            QCOMPARE(campo<QTableWidget>(aba, "ValueListEditor1")->rowCount(), 1);
            // The task added in the tab is only in memory until the business editor is saved.
            QCOMPARE(base.contar("TAREFAS"), 0);
            QVERIFY(salvar(editor)->isEnabled());
            QTest::mouseClick(salvar(editor), Qt::LeftButton);
            QCOMPARE(editor.result(), int(QDialog::Accepted));
        }
        QCOMPARE(base.contar("TAREFAS WHERE ID_NEGOCIO = '" + negocio + "'"), 1);

        TfrCadastroNegocio outro(negocio, kContato, *usuario);
        auto* grade = campo<QTableWidget>(campo<QWidget>(&outro, "frameTarefasNegocio"), "ValueListEditor1");
        QCOMPARE(grade->rowCount(), 1);
        QCOMPARE(grade->item(0, 1)->text(), QString("Enviar proposta"));
        // OK answers the confirmation. The deletion reaches the database even though this second
        // editor is never saved.
        TDialogos::proximaResposta(QMessageBox::Ok);
        QTest::keyClick(grade, Qt::Key_Delete);
        QCOMPARE(base.contar("TAREFAS"), 0);
    }
};

QTEST_MAIN(TstCadastroTarefa)
#include "tst_cadastro_tarefa.moc"
