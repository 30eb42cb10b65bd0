/*
 * Saves, deletes and reads task rows in TAREFAS through FDQuery1, and lists a deal's tasks. The
 * same lerLinha fills an object both for a single lookup and for each row of the list query. The
 * display text is built from the task's set time and its RTF text turned into plain text.
 */
#include "model/TTarefasNegocio.h"

#include "db/TDataModuleGeral.h"
#include "util/TUtils.h"

#include <QBuffer>

TTarefasNegocio::TTarefasNegocio(const QString& pIDTarefa)
{
    fIdentificador = pIDTarefa;
}

void TTarefasNegocio::SQL_Insert()
{
    // Runs before any parameter is bound, so the identifier is read only after the base step.
    TTipoBase::SQL_Insert();
    TConsulta& q = DataModuleGeral->FDQuery1;
    // UPDATE OR INSERT keyed on ID_TAREFA covers both new and existing tasks, so SQL_Update just
    // forwards here. DATA_HORA_AVISO is written as the object holds it; nothing here derives it
    // from the set time.
    q.novoSql("UPDATE OR INSERT INTO TAREFAS(ID_TAREFA, ID_NEGOCIO, ID_USUARIO, DATA_HORA_AVISO, DATA_HORA_EFETIVA, "
              "AVISADO, ENVIAR_EMAIL, TEXTO, STATUS) VALUES(:ID_TAREFA, :ID_NEGOCIO, :ID_USUARIO, :DATA_HORA_AVISO, "
              ":DATA_HORA_EFETIVA, :AVISADO, :ENVIAR_EMAIL, :TEXTO, :STATUS)");
    q.setId("ID_TAREFA", fIdentificador);
    q.setId("ID_NEGOCIO", fIdNegocio);
    q.setId("ID_USUARIO", fidUsuario);
    q.setDataHora("DATA_HORA_AVISO", fDataHoraAviso);
    q.setDataHora("DATA_HORA_EFETIVA", fDataHoraEfetiva);
    q.setTexto("AVISADO", fAvisado, 1);
    q.setTexto("ENVIAR_EMAIL", fEnviarEmail, 2);
    q.setBlob("TEXTO", fTexto);
    q.setTexto("STATUS", fStatus, 1);
    q.executar();
}

void TTarefasNegocio::SQL_Delete()
{
    TTipoBase::SQL_Delete();
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("DELETE FROM TAREFAS WHERE ID_TAREFA = :ID_TAREFA");
    // Mesmo corte da gravação: a chave apagada é a que foi gravada.
    q.setId("ID_TAREFA", fIdentificador);
    q.executar();
}

void TTarefasNegocio::lerLinha(const TCamposLinha& q)
{
    // The owner identifier inherited from the base is neither read from the row nor saved, so it
    // keeps whatever value it had.
    fIdentificador = q.campoTexto("ID_TAREFA");
    fIdNegocio = q.campoTexto("ID_NEGOCIO");
    fidUsuario = q.campoTexto("ID_USUARIO");
    fDataHoraAviso = q.campoDataHora("DATA_HORA_AVISO");
    fDataHoraEfetiva = q.campoDataHora("DATA_HORA_EFETIVA");
    fAvisado = q.campoTexto("AVISADO");
    fEnviarEmail = q.campoTexto("ENVIAR_EMAIL");
    // O texto da linha substitui sempre o da memória, mesmo vazio: o objeto reaproveitado
    // para outra tarefa não pode ficar com o texto da anterior.
    fTexto = q.campoBlob("TEXTO");
    fStatus = q.campoTexto("STATUS");
}

void TTarefasNegocio::SQL_PegaDados()
{
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("SELECT * FROM TAREFAS WHERE ID_TAREFA = :ID_TAREFA");
    q.setId("ID_TAREFA", fIdentificador);
    q.abrir();
    // At most one row matches the key.
    for (; !q.eof(); q.proximo())
        lerLinha(q);
    q.fechar();
}

void TTarefasNegocio::Assign(const TTipoBase& Source)
{
    const auto& origem = mesmaClasse<TTarefasNegocio>(*this, Source);
    fIdentificador = origem.fIdentificador;
    fIdentificadorDono = origem.fIdentificadorDono;
    fDataHoraAviso = origem.fDataHoraAviso;
    fDataHoraEfetiva = origem.fDataHoraEfetiva;
    fIdNegocio = origem.fIdNegocio;
    fidUsuario = origem.fidUsuario;
    fAvisado = origem.fAvisado;
    fEnviarEmail = origem.fEnviarEmail;
    fStatus = origem.fStatus;
    fTexto = origem.fTexto;
}

QString TTarefasNegocio::textoExibicao() const
{
    // QBuffer needs a modifiable byte array, so a copy is wrapped; this keeps fTexto untouched in
    // this const method.
    QByteArray conteudo = fTexto;
    QBuffer fluxo(&conteudo);
    fluxo.open(QIODevice::ReadOnly);
    // When the set time is invalid, the date part is empty and the result starts with "=".
    return fDataHoraEfetiva.toString("dd/MM/yy hh:mm") + "=" + TUtils::StreamToString(fluxo);
}

TStringList& TListaTarefasNegocio::strings()
{
    clear();
    TConsulta& q = DataModuleGeral->FDQuery1;
    // Ordered by the set time, which gives the earliest-first order the list promises.
    q.novoSql("SELECT * FROM TAREFAS WHERE ID_NEGOCIO = :ID_NEGOCIO ORDER BY DATA_HORA_EFETIVA");
    q.setId("ID_NEGOCIO", idNegocio);
    q.abrir();
    for (; !q.eof(); q.proximo())
        addItem()->lerLinha(q);
    q.fechar();
    return stringsLista();
}

TStringList& TListaTarefasNegocio::stringsLista()
{
    // Rebuilds the display texts from the items already in memory without running a query, for
    // callers that changed items after loading.
    return montarStrings([](const TTarefasNegocio& t) { return t.textoExibicao(); });
}
