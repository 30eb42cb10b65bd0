/*
 * Builds the HTML fragments for each summary row. Text coming from records goes through html,
 * which escapes it with TGradeNavegador::escapar and turns line breaks into <br>. Dates are
 * written as dd/MM/yyyy, and task times as dd/MM/yy HH:mm.
 */
#include "browse/resumo/TLinhasResumo.h"

#include "browse/TGradeNavegador.h"
#include "model/TNegocio.h"
#include "model/TNegocioConstantes.h"
#include "model/TPessoa.h"
#include "model/TTarefasNegocio.h"
#include "util/TConversorRtf.h"

QString TLinhasResumo::html(const QString& texto)
{
    QString linhas = TGradeNavegador::escapar(texto);
    // "\r\n" must be replaced before a lone '\r', or a Windows break would become two <br>. For
    // example, "a\r\nb" becomes "a\nb" and then "a<br>b".
    linhas.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    linhas.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return linhas.replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

QString TLinhasResumo::data(const QDate& data)
{
    return data.toString("dd/MM/yyyy");
}

QString TLinhasResumo::cabecalho(const TPessoa& pessoa)
{
    // No space is put between the name and "(", so the line reads "Ana(Grupo - ...".
    return "<b>Nome:</b> " + html(pessoa.Nome()) + "(" + html(pessoa.Grupo()->Nome()) + " - "
        + html(pessoa.TipoPessoa()->Nome()) + " - " + html(pessoa.TipoStatus()->Nome()) + ")"
        + " <b>Data:</b> " + data(pessoa.DataNascimentoFundacao());
}

QString TLinhasResumo::observacao(const QString& texto)
{
    return "<b></b>" + html(texto);
}

QString TLinhasResumo::negocio(const TNegocio& negocio)
{
    return "<b>" + data(negocio.DataIniciar()) + "</b> a <b>" + data(negocio.DataTerminar()) + "</b> - (" +
        html(negocio.Titulo()) + ") " + negocio.ValorNegocio().textoExibicao() + " - " +
        TNegocioConstantes::retornaAndamento(negocio.Etapas()) + " " +
        TNegocioConstantes::retornaResultado(negocio.Resultado()) + TNegocioConstantes::retornaNota(negocio.Nota()) +
        "<br>" + html(negocio.Observacao());
}

QString TLinhasResumo::historico(const QDate& data, const QString& tipo, const QByteArray& rtf)
{
    return "<b>" + TLinhasResumo::data(data) + "</b> - (" + html(tipo) + ") " + html(TConversorRtf::textoPlano(rtf));
}

QString TLinhasResumo::tarefa(const TTarefasNegocio& tarefa)
{
    return "<b>" + tarefa.DataHoraEfetiva().toString("dd/MM/yy HH:mm") + "</b> - (" +
        TNegocioConstantes::retornaStatusTarefa(tarefa.Status()) + ") " +
        html(TConversorRtf::textoPlano(tarefa.Texto()));
}

QString TLinhasResumo::interesses(const QStringList& nomes)
{
    QStringList escapados;
    for (const QString& nome : nomes)
        escapados << html(nome);
    // Each name is escaped before joining, and a trailing space is always added. ["A","B"] gives
    // "A - B ", while an empty list gives " ".
    return escapados.join(" - ") + " ";
}
