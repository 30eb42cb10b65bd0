/*
 * Dialog to create or edit a business task. montarTela builds the fields, mostrarTarefa copies the
 * task into them, ligarEventos hooks the live updates, and conferir copies the fields back into
 * the task. Each of the three combo boxes stores its chosen index in the task as a numeric string,
 * and escolherPeloCodigo turns that string back into an index on load. The "Você será avisado"
 * line is recomputed from the date and the "Avisar Antes" choice whenever either one changes.
 */
#include "forms/tarefa/TfrCadastroTarefaNegocio.h"

#include "browse/resumo/TfrDadosNegocio.h"
#include "forms/TConferencias.h"
#include "forms/texto/TframeEditorRTF.h"
#include "mail/TServidorSMPT.h"
#include "mail/TfrServidorSMPT.h"
#include "model/TNegocioConstantes.h"
#include "model/TUsuario.h"
#include "util/TDigitacaoData.h"
#include "util/TDialogos.h"

#include <QDateTimeEdit>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const char* const kNome = "frCadastroTarefaNegocio";
const char* const kTitulo = "Cadastro de Tarefas";
const char* const kFormatoAviso = "dd/MM/yy HH:mm";

// Código gravado → posição na lista; código que não é número conta como 0, posição fora
// da lista deixa a lista sem escolha.
void escolherPeloCodigo(TCaixaTipo* lista, const QString& codigo)
{
    // For example, " 2 " selects index 2, "abc" becomes 0 and selects the first item, and "9" on a
    // six-item list selects nothing (-1).
    const int posicao = codigo.trimmed().toInt();
    lista->setCurrentIndex(posicao >= 0 && posicao < lista->count() ? posicao : -1);
}
}

TfrCadastroTarefaNegocio::TfrCadastroTarefaNegocio(const QString& pIDNegocio, const QString& pIDTarefa,
                                                   const TUsuario& usuario, QWidget* parent)
    : TfrDetalhe(kNome, kTitulo, usuario, parent),
      Tarefa(std::make_unique<TTarefasNegocio>(pIDTarefa.trimmed()))
{
    montarTela();
    preselecionarCaixas();
    Tarefa->setIdNegocio(pIDNegocio);
    // The current date and time is the default; when a task is loaded, mostrarTarefa replaces it.
    edtData->setDateTime(QDateTime::currentDateTime());
    // Only a non-blank task id is read from the database; a blank id keeps the task as just built.
    if (!pIDTarefa.trimmed().isEmpty()) {
        Tarefa->SQL_PegaDados();
        mostrarTarefa();
    }
    ligarEventos();
}

TfrCadastroTarefaNegocio::TfrCadastroTarefaNegocio(const QString& pIDNegocio, const TUsuario& usuario,
                                                   QWidget* parent)
    : TfrCadastroTarefaNegocio(pIDNegocio, QString(), usuario, parent)
{
}

TfrCadastroTarefaNegocio::TfrCadastroTarefaNegocio(const TTarefasNegocio& pTarefa, const TUsuario& usuario,
                                                   QWidget* parent)
    : TfrDetalhe(kNome, kTitulo, usuario, parent),
      Tarefa(std::make_unique<TTarefasNegocio>())
{
    // Fills this dialog's own TTarefasNegocio from pTarefa through Assign; no database read
    // happens on this path.
    Tarefa->Assign(pTarefa);
    montarTela();
    mostrarTarefa();
    ligarEventos();
}

void TfrCadastroTarefaNegocio::montarTela()
{
    pnlInfoDataHora = new QLabel(this);
    pnlInfoDataHora->setObjectName("pnlInfoDataHora");
    pnlInfoDataHora->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    barra()->insertWidget(0, pnlInfoDataHora);
    btnVerNegocio = new QPushButton("Ver Negócio", this);
    btnVerNegocio->setObjectName("btnVerNegocio");
    btnVerNegocio->setAutoDefault(false);
    barra()->addWidget(btnVerNegocio);
    connect(btnVerNegocio, &QPushButton::clicked, this, &TfrCadastroTarefaNegocio::btnVerNegocioClick);

    edtData = new QDateTimeEdit(this);
    edtData->setObjectName("edtData");
    edtData->setDisplayFormat("dd/MM/yy HH:mm");
    edtData->setCalendarPopup(true);
    TDigitacaoData::instalar(edtData);
    adicionarCampo("Data", edtData);

    // Each entry binds a reference to one of the combo-box members, so assigning l.lista in the
    // loop sets that member.
    const struct {
        TCaixaTipo*& lista;
        const char* nome;
        const char* rotulo;
        QStringList itens;
    } listas[] = {
        {cmbxAvisaAntes, "cmbxAvisaAntes", "Avisar Antes",
         {"Na hora definida", "30 minutos antes", "1 hora antes", "2 horas antes", "1 dia antes", "2 dias antes"}},
        {cmbxStatus, "cmbxStatus", "Status", TNegocioConstantes::StatusTarefas()},
        {cmbxEnviarEmail, "cmbxEnviarEmail", "Aviso/E-mail",
         {"Apenas avisar", "Avisar e enviar e-mail", "Apenas enviar e-mail"}},
    };
    for (const auto& l : listas) {
        l.lista = new TCaixaTipo(l.nome, this);
        l.lista->addItems(l.itens);
        // Each list starts with no choice, so conferir can tell an untouched list (-1) from a
        // chosen first item.
        l.lista->setCurrentIndex(-1);
        adicionarListaLembrada(l.lista, l.rotulo);
    }

    pnlEditor = new QWidget(this);
    pnlEditor->setObjectName("pnlEditor");
    pnlEditor->setMinimumHeight(300);
    auto* painel = new QVBoxLayout(pnlEditor);
    painel->setContentsMargins(0, 0, 0, 0);
    FrameEditorRTF = new TframeEditorRTF(pnlEditor);
    painel->addWidget(FrameEditorRTF);
    adicionarLinhaInteira(pnlEditor);
    fixarTamanho(680);

    // Without the insert permission, the save button stays off; conferir checks the same
    // permission again.
    btnSalvar->setEnabled(usuario().SQL_EPermitido(PermissoesTarefas::Inserir));
}

void TfrCadastroTarefaNegocio::mostrarTarefa()
{
    FrameEditorRTF->carregarRtf(Tarefa->Texto());
    edtData->setDateTime(Tarefa->DataHoraEfetiva());
    // The saved codes are indexes, so "1" selects "30 minutos antes".
    escolherPeloCodigo(cmbxAvisaAntes, Tarefa->Avisado());
    escolherPeloCodigo(cmbxStatus, Tarefa->Status());
    escolherPeloCodigo(cmbxEnviarEmail, Tarefa->EnviarEmail());
}

// Depois de mostrada a tarefa: a conferência do canal só vale para o que o usuário muda.
void TfrCadastroTarefaNegocio::ligarEventos()
{
    // Called once here so the line shows the time for the loaded or default values before any
    // change.
    AvisaAviso();
    connect(edtData, &QDateTimeEdit::dateTimeChanged, this, &TfrCadastroTarefaNegocio::AvisaAviso);
    connect(cmbxAvisaAntes, &QComboBox::currentIndexChanged, this, &TfrCadastroTarefaNegocio::AvisaAviso);
    connect(cmbxEnviarEmail, &QComboBox::currentIndexChanged, this, &TfrCadastroTarefaNegocio::cmbxEnviarEmailChange);
}

void TfrCadastroTarefaNegocio::AvisaAviso()
{
    const QDateTime aviso = TNegocioConstantes::retornaDataHoraAExibir(cmbxAvisaAntes->currentIndex(),
                                                                       edtData->dateTime());
    // kFormatoAviso matches edtData's display format, so the warning reads the same way as the
    // field.
    pnlInfoDataHora->setText("  Você será avisado: " + aviso.toString(kFormatoAviso));
}

void TfrCadastroTarefaNegocio::cmbxEnviarEmailChange()
{
    // Index 0 ("Apenas avisar") and no choice (-1) need no SMTP server.
    if (cmbxEnviarEmail->currentIndex() <= 0)
        return;
    // If a login file already exists for this user's login, the server counts as configured and
    // nothing is asked.
    if (QFileInfo::exists(TServidorSMPT::arquivoDoLogin(usuario().Login())))
        return;
    TDialogos::mensagem("Para usar a funcionalidade de envio de e-mail você precisa configurar o servidor smtp de "
                        "envio de e-mail",
                        this);
    TfrServidorSMPT servidor(usuario(), this);
    // Cancelling the server dialog falls back to "Apenas avisar"; accepting it keeps the e-mail
    // choice.
    if (servidor.exec() != QDialog::Accepted)
        cmbxEnviarEmail->setCurrentIndex(0);
}

void TfrCadastroTarefaNegocio::btnVerNegocioClick()
{
    TfrDadosNegocio::mostrar(Tarefa->IdNegocio(), this);
}

bool TfrCadastroTarefaNegocio::conferir()
{
    // Without the insert permission, this returns false and shows no message.
    if (!usuario().SQL_EPermitido(PermissoesTarefas::Inserir))
        return false;
    // Each entry is a failing condition, its message and the widget it points to; any list left at
    // -1 fails the check.
    const bool passou = TConferencias::passam(
        {
            {cmbxAvisaAntes->currentIndex() < 0, "Você precisa escolher um item no campo avisar antes.",
             cmbxAvisaAntes},
            {cmbxStatus->currentIndex() < 0, "Você precisa escolher o status desse lembrete.", cmbxStatus},
            {cmbxEnviarEmail->currentIndex() < 0, "Você precisa escolher a forma de aviso.", cmbxEnviarEmail},
        },
        this);
    if (!passou)
        return false;
    Tarefa->setDataHoraEfetiva(edtData->dateTime());
    // The warning time comes from the same index and date that AvisaAviso shows, so what is saved
    // matches what the user saw.
    Tarefa->setDataHoraAviso(
        TNegocioConstantes::retornaDataHoraAExibir(cmbxAvisaAntes->currentIndex(), edtData->dateTime()));
    // Each code is saved as the index text, for example index 2 becomes "2", which
    // escolherPeloCodigo reads back on load.
    Tarefa->setEnviarEmail(QString::number(cmbxEnviarEmail->currentIndex()));
    Tarefa->setStatus(QString::number(cmbxStatus->currentIndex()));
    Tarefa->setAvisado(QString::number(cmbxAvisaAntes->currentIndex()));
    Tarefa->setIdUsuario(usuario().Identificador());
    Tarefa->setTexto(FrameEditorRTF->rtf());
    // Aberta por um lembrete, por cima de tudo: ninguém mais grava a tarefa.
    if (windowFlags() & Qt::WindowStaysOnTopHint)
        Tarefa->SQL_Insert();
    return true;
}
