/*
 * Turns the timer-driven task list's OnAvisa signal into reminders. Each listed task is reloaded
 * from the database and, according to its e-mail mode, receives an e-mail, a non-modal
 * always-on-top form with a tray balloon, or both. iniciar gives the list its end date before the
 * overdue tasks are computed. Closing a form opened here runs an optional callback, and a missing
 * SMTP configuration is reported only once per object.
 */
#include "app/TLembretes.h"

#include "forms/tarefa/TfrCadastroTarefaNegocio.h"
#include "mail/TEmailLembrete.h"
#include "mail/TServidorSMPT.h"
#include "model/TNegocio.h"
#include "model/TUsuario.h"
#include "util/TDialogos.h"

#include <QApplication>
#include <QFileInfo>
#include <QSystemTrayIcon>
#include <QWidget>

namespace {
// The values stored in a task's e-mail field: 0 only shows the reminder, 1 shows it and sends
// mail, 2 only sends mail.
enum Modo { Avisar = 0, AvisarEEnviar = 1, Enviar = 2 };

// Texto que não é número conta como "apenas avisar".
int modoDe(const QString& enviarEmail)
{
    bool numero = false;
    // " 2 " parses as 2; "" or "sim" falls back to Avisar. Any other number, such as 5, is
    // returned unchanged and then matches no mode below, so that task does nothing.
    const int modo = enviarEmail.trimmed().toInt(&numero);
    return numero ? modo : Avisar;
}
}

TLembretes::TLembretes(const TUsuario& usuario, QWidget* janela, QSystemTrayIcon* icone)
    : QObject(janela), fUsuario(usuario), fJanela(janela), fIcone(icone)
{
    // The parent is the window, so this object and its list are destroyed with the window.
    connect(&ListaTarefasNegocio, &TListaTarefasNegocioTimer1s::OnAvisa, this, &TLembretes::OnAvisa);
}

void TLembretes::iniciar(const QDateTime& dataHoraFim)
{
    ListaTarefasNegocio.dataHoraFim = dataHoraFim;
    ListaTarefasNegocio.stringsVencidos();
}

void TLembretes::OnAvisa()
{
    // The window is raised only if it is visible; a window hidden in the tray stays hidden and the
    // balloon is used instead.
    if (fJanela->isVisible()) {
        fJanela->raise();
        fJanela->activateWindow();
    }
    QApplication::beep();
    for (int i = 0; i < ListaTarefasNegocio.count(); ++i) {
        // Each item is reloaded by its identifier to get the full task data needed by the e-mail
        // and the balloon.
        TTarefasNegocio tarefa(ListaTarefasNegocio.get(i)->Identificador());
        tarefa.SQL_PegaDados();
        const int modo = modoDe(ListaTarefasNegocio.get(i)->EnviarEmail());
        // podeEnviarEmail runs only for the mailing modes, so the missing-server warning appears
        // only when some task actually asks for e-mail.
        if ((modo == AvisarEEnviar || modo == Enviar) && podeEnviarEmail())
            TEmailLembrete::enviar(tarefa, fUsuario, modo);
        if (modo == Avisar || modo == AvisarEEnviar) {
            abrirTarefa(tarefa.Identificador());
            mostrarBalao(tarefa);
        }
    }
}

void TLembretes::abrirTarefa(const QString& idTarefa)
{
    auto* form = new TfrCadastroTarefaNegocio(QString(), idTarefa, fUsuario);
    form->setWindowFlag(Qt::WindowStaysOnTopHint);
    form->setModal(false);
    // The form has no parent; WA_DeleteOnClose frees it when it closes.
    form->setAttribute(Qt::WA_DeleteOnClose);
    connect(form, &QDialog::finished, this, &TLembretes::onFormClose);
    form->show();
}

void TLembretes::onFormClose()
{
    if (!fAoFecharTarefa)
        return;
    // Falhar ao refazer a lista não pode atrapalhar quem fechou a tarefa.
    try {
        // Exceptions from the callback are swallowed, so a failure there does not escape the
        // dialog's finished signal.
        fAoFecharTarefa();
    } catch (const std::exception&) {
    }
}

bool TLembretes::podeEnviarEmail()
{
    // Only the existence of the per-login SMTP file is checked; its contents are not read here.
    if (QFileInfo::exists(TServidorSMPT::arquivoDoLogin(fUsuario.Login())))
        return true;
    if (!fAvisouSemServidor) {
        fAvisouSemServidor = true;
        TDialogos::mensagem("Há tarefas que pedem aviso por e-mail, mas o servidor SMTP desta conta não está "
                            "configurado (Cadastro > Base > Servidor SMTP). Os e-mails de lembrete não serão "
                            "enviados nesta sessão.",
                            fJanela);
    }
    return false;
}

void TLembretes::mostrarBalao(const TTarefasNegocio& tarefa)
{
    // The balloon is shown only while the window is hidden and a tray icon exists.
    if (fJanela->isVisible() || !fIcone)
        return;
    TNegocio negocio;
    negocio.setIdentificador(tarefa.IdNegocio());
    negocio.SQL_PegaDados();
    // The text reads "dd/MM/yy HH:mm - business title", under the title "Tramelo".
    fIcone->showMessage("Tramelo", tarefa.DataHoraEfetiva().toString("dd/MM/yy HH:mm") + " - " + negocio.Titulo(),
                        QSystemTrayIcon::Information);
}
