/*
 * Builds the reminder e-mail for a task: loads the task's deal by identifier, formats the subject
 * and three HTML body lines, and hands them, with the SMTP settings file tied to the user's login,
 * to a sending object created with new and not kept. assunto and corpo take already loaded
 * objects, so they can be used without sending.
 */
#include "mail/TEmailLembrete.h"

#include "mail/TSendMailTolmek.h"
#include "mail/TServidorSMPT.h"
#include "model/TNegocio.h"
#include "model/TNegocioConstantes.h"
#include "model/TTarefasNegocio.h"
#include "model/TUsuario.h"
#include "util/TUtils.h"

#include <QBuffer>

namespace {
// Two-digit year and 24-hour time; subject and first body line use the same text.
QString horaDaTarefa(const TTarefasNegocio& tarefa)
{
    return tarefa.DataHoraEfetiva().toString("dd/MM/yy HH:mm");
}
}

QString TEmailLembrete::assunto(const TTarefasNegocio& tarefa, const TNegocio& negocio)
{
    return negocio.Titulo() + ' ' + horaDaTarefa(tarefa);
}

QStringList TEmailLembrete::corpo(const TTarefasNegocio& tarefa, const TNegocio& negocio, int modo)
{
    // QBuffer needs a non-const QByteArray, hence the copy; StreamToString then reads it as a
    // stream.
    QByteArray texto = tarefa.Texto();
    QBuffer fluxo(&texto);
    fluxo.open(QIODevice::ReadOnly);
    // modo 1 ends the second line with "<hr><br>"; any other value puts "</b>" before it.
    return {
        "Dara e Hora da tarefa: <b>" + horaDaTarefa(tarefa) + "</b><br>",
        "Valor: <b>" + negocio.ValorNegocio().textoExibicao() + "</b>" + " Andamento: "
            + TNegocioConstantes::retornaAndamento(negocio.Etapas()) + " Resultado: "
            + TNegocioConstantes::retornaResultado(negocio.Resultado()) + " Status: "
            + TNegocioConstantes::retornaStatusTarefa(tarefa.Status()) + ' '
            + TNegocioConstantes::retornaNota(negocio.Nota()) + (modo == 1 ? "<hr><br>" : "</b><hr><br>"),
        // Texto do usuário num e-mail HTML: "<" e "&" aparecem como digitados.
        TUtils::StreamToString(fluxo).toHtmlEscaped(),
    };
}

void TEmailLembrete::enviar(const TTarefasNegocio& tarefa, const TUsuario& usuario, int modo)
{
    TNegocio negocio;
    // Only the identifier is set; SQL_PegaDados fills title, value, stage and the rest before
    // corpo and assunto read them.
    negocio.setIdentificador(tarefa.IdNegocio());
    negocio.SQL_PegaDados();
    // The recipient is the user's own e-mail, sent through the SMTP settings saved for that login.
    new TSendMailTolmek(TServidorSMPT::arquivoDoLogin(usuario.Login()), {usuario.Email()},
                        corpo(tarefa, negocio, modo), assunto(tarefa, negocio));
}
