/*
 * Modal dialog that creates a contact or edits an existing one, with tabs of detail frames. The
 * constructor builds the widgets, then FormCreate binds the type combos, restores remembered
 * choices, loads the contact or starts a blank one, creates the frames and applies the read-only
 * rule. Every edit, in the fields, combos or frames, goes to OnAtualizou and enables Save, and an
 * enabled Save is the pending-change flag that reject checks. salvar validates, looks for similar
 * contacts when the contact is new, copies the fields into Pessoa and hands the insert and the
 * tabs to gravarComAbas; its outcome decides between reload, staying open and accept.
 */
#include "forms/pessoa/TfrCadastroPessoa.h"

#include "forms/TConferencias.h"
#include "forms/TLembrancaTela.h"
#include "forms/TLimiteTexto.h"
#include "forms/TPecasEditor.h"
#include "forms/anexo/TframesArquivos.h"
#include "forms/base/TfrCadastroTipos.h"
#include "forms/historico/TframesHistoricos.h"
#include "forms/pessoa/TCaixaTipo.h"
#include "forms/pessoa/TfrAvisoDuplicado.h"
#include "forms/pessoa/TGravacaoComAbas.h"
#include "forms/pessoa/TframeEnderecosPessoa.h"
#include "forms/pessoa/TframeServicoProdutoPessoa.h"
#include "forms/pessoa/TframesPessoa.h"
#include "db/TDataModuleGeral.h"
#include "model/TBuscaDuplicados.h"
#include "model/TUsuario.h"
#include "util/TDialogos.h"
#include "util/TDigitacaoData.h"
#include "util/TUtils.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// Index of "Somente Leitura" in cmbbxVisibilidade, whose item order (0 Pública, 1 Privada, 2
// Somente Leitura) is also the number stored in the contact's Visibilidade.
constexpr int kVisibilidadeSomenteLeitura = 2;
constexpr int kLarguraDesejada = 1060;
const char* const kDicaCaixas = "Selecione e pressione F3 para alterar/inserir dados!";
const char* const kDicaVisibilidade =
    "Pública: Todos podem ver e alterar os dados do contato.\r"
    "Privada: Apenas o login que cadastrou pode ver/alterar o contato\r"
    "Somente Leitura: Todos podem ver mas apenas o login que cadastrou a pessoa pode alterá-lo.";
const char* const kDicaData =
    "O campo data pode servir para a data de nascimento ou data de fundação de uma empresa ou para, por exemplo, "
    "armazenar a data que um contato tornou-se seu cliente.";
// Contato sem data: o seletor mostra vazio no seu menor valor (a "data zero").
const QDate kDataVazia(1899, 12, 30);
}

// An empty id is what FormCreate takes to mean a new contact.
TfrCadastroPessoa::TfrCadastroPessoa(const TUsuario& usuario, QWidget* parent)
    : TfrCadastroPessoa(QString(), usuario, parent)
{
}

TfrCadastroPessoa::TfrCadastroPessoa(const QString& _pIdPessoa, const TUsuario& usuario, QWidget* parent)
    : QDialog(parent),
      fUsuario(usuario),
      id_Pessoa(_pIdPessoa)
{
    // montarTela must come first: FormCreate binds and fills the widgets it creates.
    montarTela();
    FormCreate();
}

TfrCadastroPessoa::~TfrCadastroPessoa()
{
    // The four combos' choices and the tab state are written to the dialog's settings file, where
    // FormCreate and showEvent read them back the next time.
    TLembrancaTela::gravar(arquivoConfiguracao(), {cmbbxGrupos, cmbbxTipoPessoa, cmbbxStatusPessoa, cmbbxVisibilidade},
                           PageControl1);
}

QString TfrCadastroPessoa::arquivoConfiguracao() const
{
    // The file is named after objectName, "frCadastroPessoa", so every instance of this dialog
    // shares one file.
    return TUtils::AppDataFile(objectName());
}

void TfrCadastroPessoa::montarTela()
{
    setObjectName("frCadastroPessoa");
    setWindowTitle("Cadastro de Pessoa");
    setModal(true);

    btnSalvarPessoa = TPecasEditor::botaoSalvar(this);

    cmbbxGrupos = new TCaixaTipo("cmbbxGrupos", this);
    cmbbxTipoPessoa = new TCaixaTipo("cmbbxTipoPessoa", this);
    cmbbxStatusPessoa = new TCaixaTipo("cmbbxStatusPessoa", this);
    for (TCaixaTipo* caixa : {cmbbxGrupos, cmbbxTipoPessoa, cmbbxStatusPessoa})
        caixa->setToolTip(kDicaCaixas);
    cmbbxVisibilidade = new TCaixaTipo("cmbbxVisibilidade", this);
    // The item order sets the stored visibility value: salvar writes the index as text, and
    // mostrarPessoa parses it back.
    cmbbxVisibilidade->addItems({"Pública", "Privada", "Somente Leitura"});
    // The tooltip text uses '\r' between lines; Qt needs '\n' to break them.
    cmbbxVisibilidade->setToolTip(QString(kDicaVisibilidade).replace('\r', '\n'));

    edtNome = new QLineEdit(this);
    edtNome->setObjectName("edtNome");
    edtNome->setMaxLength(255);
    edtDate = new QDateEdit(this);
    edtDate->setObjectName("edtDate");
    edtDate->setDisplayFormat("dd/MM/yyyy");
    edtDate->setCalendarPopup(true);
    edtDate->setMinimumDate(kDataVazia);
    // QDateEdit shows specialValueText when the date equals the minimum, so the sentinel date
    // appears as a single blank space.
    edtDate->setSpecialValueText(" ");
    edtDate->setToolTip(kDicaData);
    edtDate->setMinimumWidth(130);
    TDigitacaoData::instalar(edtDate);
    edtObs = TPecasEditor::observacao(this);
    PageControl1 = TPecasEditor::abas(this);

    auto* topo = TPecasEditor::grade();
    topo->addWidget(TPecasEditor::legenda("Grupo", cmbbxGrupos, this), 0, 0);
    topo->addWidget(TPecasEditor::legenda("Tipo de Pessoa", cmbbxTipoPessoa, this), 0, 1);
    topo->addWidget(TPecasEditor::legenda("Status Pessoa", cmbbxStatusPessoa, this), 0, 2);
    topo->addWidget(TPecasEditor::legenda("Visibilidade", cmbbxVisibilidade, this), 0, 3);
    topo->addWidget(cmbbxGrupos, 1, 0);
    topo->addWidget(cmbbxTipoPessoa, 1, 1);
    topo->addWidget(cmbbxStatusPessoa, 1, 2);
    topo->addWidget(cmbbxVisibilidade, 1, 3);
    // Column 4 stretches and pushes the save button in column 5 to the right edge.
    topo->setColumnStretch(4, 1);
    topo->addWidget(btnSalvarPessoa, 1, 5);
    for (int coluna = 0; coluna < 4; ++coluna)
        topo->setColumnMinimumWidth(coluna, 190);

    auto* dados = TPecasEditor::grade();
    dados->addWidget(TPecasEditor::legenda("Nome", edtNome, this), 0, 0);
    dados->addWidget(TPecasEditor::legenda("Data", edtDate, this), 0, 1);
    dados->addWidget(edtNome, 1, 0);
    dados->addWidget(edtDate, 1, 1);
    dados->addWidget(TPecasEditor::legenda("Observação:", edtObs, this), 2, 0, 1, 2);
    dados->addWidget(edtObs, 3, 0, 1, 2);
    dados->addWidget(new TLimiteTexto(edtObs, 500, this), 4, 0, 1, 2);  // PESSOAS.OBSERVACAO
    dados->setColumnStretch(0, 1);

    auto* tela = TPecasEditor::corpo(this);
    tela->addLayout(topo);
    tela->addLayout(dados);
    tela->addWidget(PageControl1, 1);

    // The size is fixed only after all the layouts are in place, so it measures the finished
    // dialog.
    setFixedSize(TPecasEditor::tamanho(this, kLarguraDesejada));

    setTabOrder(cmbbxGrupos, cmbbxTipoPessoa);
    setTabOrder(cmbbxTipoPessoa, cmbbxStatusPessoa);
    setTabOrder(cmbbxStatusPessoa, cmbbxVisibilidade);
    setTabOrder(cmbbxVisibilidade, edtNome);
    setTabOrder(edtNome, edtDate);
    setTabOrder(edtDate, edtObs);
    setTabOrder(edtObs, PageControl1);
    setTabOrder(PageControl1, btnSalvarPessoa);
    edtNome->setFocus();

    connect(btnSalvarPessoa, &QPushButton::clicked, this, &TfrCadastroPessoa::btnSalvarPessoaClick);
    connect(edtNome, &QLineEdit::textChanged, this, &TfrCadastroPessoa::OnAtualizou);
    connect(edtObs, &QTextEdit::textChanged, this, &TfrCadastroPessoa::OnAtualizou);
    connect(edtDate, &QDateEdit::dateChanged, this, &TfrCadastroPessoa::OnAtualizou);
    for (TCaixaTipo* caixa : {cmbbxGrupos, cmbbxTipoPessoa, cmbbxStatusPessoa, cmbbxVisibilidade}) {
        // Changing the index enables Save.
        connect(caixa, &QComboBox::currentIndexChanged, this, &TfrCadastroPessoa::OnAtualizou);
        // Closing the list also counts as a change, even when the index did not move.
        connect(caixa, &TCaixaTipo::fechouLista, this, &TfrCadastroPessoa::OnAtualizou);
    }
}

void TfrCadastroPessoa::FormCreate()
{
    // Each type combo gets its source list and the type registration form, which the tooltip says
    // F3 opens.
    cmbbxGrupos->ligar(TCaixaTipo::daLista(ListaGrupos), TCaixaTipo::cadastro<TfrCadastroGrupos>(fUsuario));
    cmbbxTipoPessoa->ligar(TCaixaTipo::daLista(ListaTipoPessoa),
                           TCaixaTipo::cadastro<TfrCadastroTiposPessoas>(fUsuario));
    cmbbxStatusPessoa->ligar(TCaixaTipo::daLista(ListaStaus), TCaixaTipo::cadastro<TfrCadastroTipoStatus>(fUsuario));

    // Remembered choices are restored before the contact loads: a new contact starts with the last
    // group, type, status and visibility used, while mostrarPessoa overrides them for an existing
    // one.
    TLembrancaTela::restaurarCaixas(arquivoConfiguracao(),
                                    {cmbbxGrupos, cmbbxTipoPessoa, cmbbxStatusPessoa, cmbbxVisibilidade});

    if (!id_Pessoa.isEmpty()) {
        Pessoa = std::make_unique<TPessoa>(id_Pessoa);
        Pessoa->setIdentificador(id_Pessoa);
        Pessoa->SQL_PegaDados();
        mostrarPessoa();
    } else {
        // Sem data: começar em hoje fazia todo contato novo fazer aniversário hoje.
        Pessoa = std::make_unique<TPessoa>();
        // setDate fires dateChanged here, just as the restore above fires currentIndexChanged;
        // Save is disabled again at the end.
        edtDate->setDate(kDataVazia);
    }

    // The frames are created only after Pessoa exists, because each one needs its Identificador.
    criarFrames();
    // The read-only rule needs both the visibility shown by mostrarPessoa and the frames created
    // just above.
    aplicarSomenteLeitura();
    // All the setup above emitted change signals; disabling Save last makes the dialog open with
    // no pending change.
    btnSalvarPessoa->setEnabled(false);
}

void TfrCadastroPessoa::mostrarPessoa()
{
    edtNome->setText(Pessoa->Nome());
    edtObs->setPlainText(Pessoa->Observacao());
    bool numero = false;
    const int visibilidade = Pessoa->Visibilidade().toInt(&numero);
    // The stored text must be a number from 0 to 2: "2" selects Somente Leitura, while "" or "7"
    // leaves no selection, which salvar then refuses.
    cmbbxVisibilidade->setCurrentIndex(numero && visibilidade >= 0 && visibilidade <= 2 ? visibilidade : -1);
    cmbbxGrupos->selecionarTexto(Pessoa->Grupo()->Nome());
    cmbbxTipoPessoa->selecionarTexto(Pessoa->TipoPessoa()->Nome());
    cmbbxStatusPessoa->selecionarTexto(Pessoa->TipoStatus()->Nome());
    const QDate data = Pessoa->DataNascimentoFundacao();
    // A null stored date is shown as the blank sentinel.
    edtDate->setDate(data.isValid() ? data : kDataVazia);
}

void TfrCadastroPessoa::criarFrames()
{
    const QString id = Pessoa->Identificador();
    frameEnderecosPessoa = new TframeEnderecosPessoa(id, fUsuario);
    frameHPMidiasSociaisPessoa = new TFrameHPMidiasSociaisPessoa(id, fUsuario);
    auto* telefones = new TframeTelefonesPessoa(id, fUsuario);
    // The phone frame reads the name through a lambda at the moment of the call, so it sees the
    // name as typed, not as loaded.
    telefones->setNomeContato([this] { return edtNome->text(); });
    frameTelefonesPessoa = telefones;
    frameServicoProdutoPessoa = new TframeServicoProdutoPessoa(id, fUsuario);
    frameDocumentosPessoa = new TframeDocumentosPessoa(id, fUsuario);
    frameArquivosPessoa = new TframeArquivosPessoa(id, fUsuario);
    frameHistoricosPessoa = new TframeHistoricosPessoa(id, fUsuario);

    // This table sets the tab order on screen; it lists the frames in the same order as abas(),
    // which is the saving order.
    const struct {
        const char* nome;
        const char* titulo;
        TframeDetalhes* frame;
    } abas[] = {
        {"tabDocumentos", "Documentos", frameDocumentosPessoa},
        {"tabEnderecosPessoa", "Endereços", frameEnderecosPessoa},
        {"tabMidiasSociais", "E-mails/Redes Sociais/Páginas/Blogs", frameHPMidiasSociaisPessoa},
        {"tabTelefones", "Telefones", frameTelefonesPessoa},
        {"tabInteresses", "Interesse Produtos/Serviços", frameServicoProdutoPessoa},
        {"tabArquivos", "Arquivos", frameArquivosPessoa},
        {"tabHistorico", "Histórico", frameHistoricosPessoa},
    };
    for (const auto& aba : abas) {
        TPecasEditor::adicionarAba(PageControl1, aba.nome, aba.titulo, aba.frame);
        // Changes inside any tab also enable Save.
        connect(aba.frame, &TframeDetalhes::OnAtualizou, this, &TfrCadastroPessoa::OnAtualizou);
    }
}

void TfrCadastroPessoa::aplicarSomenteLeitura()
{
    // The rule applies only to a Somente Leitura contact that has an owner; public, private, or
    // ownerless contacts keep every control as it is.
    if (cmbbxVisibilidade->currentIndex() != kVisibilidadeSomenteLeitura || Pessoa->IdUsuario().isEmpty())
        return;
    // Only the logged user who owns the contact keeps editing; for everyone else the controls are
    // disabled and the text fields made read-only.
    const bool permitido = fUsuario.Identificador() == Pessoa->IdUsuario();
    for (QWidget* controle : std::initializer_list<QWidget*>{btnSalvarPessoa, edtDate, cmbbxGrupos, cmbbxTipoPessoa,
                                                            cmbbxStatusPessoa, cmbbxVisibilidade})
        controle->setEnabled(permitido);
    // O dono recebe os botões das abas liberados, seja qual for o seu perfil.
    for (TframeDetalhes* frame : {static_cast<TframeDetalhes*>(frameEnderecosPessoa), frameHPMidiasSociaisPessoa,
                                  frameTelefonesPessoa, frameDocumentosPessoa,
                                  frameServicoProdutoPessoa, frameArquivosPessoa, frameHistoricosPessoa})
        frame->liberarEdicao(permitido);
    // Read-only instead of disabled, so the name and note can still be selected and copied.
    edtNome->setReadOnly(!permitido);
    edtObs->setReadOnly(!permitido);
}

void TfrCadastroPessoa::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Spontaneous shows come from the window system, for example restoring a minimized window; the
    // remembered tab is restored only on the first, programmatic show.
    if (evento->spontaneous())
        return;
    TLembrancaTela::restaurarAba(arquivoConfiguracao(), PageControl1);
}

void TfrCadastroPessoa::OnAtualizou()
{
    btnSalvarPessoa->setEnabled(true);
}

bool TfrCadastroPessoa::salvar()
{
    // Each row pairs a failing condition with its message and the widget concerned.
    const bool passou = TConferencias::passam({
        {cmbbxGrupos->currentIndex() < 0, "Você precisa escolher um grupo", cmbbxGrupos},
        {cmbbxTipoPessoa->currentIndex() < 0, "Você precisa definir o tipo da pessoa", cmbbxTipoPessoa},
        {cmbbxStatusPessoa->currentIndex() < 0, "Você precisa definir o status da pessoa", cmbbxStatusPessoa},
        {cmbbxVisibilidade->currentIndex() < 0, "Você precisa definir a visibilidade da pessoa", cmbbxVisibilidade},
        // O nome grava-se aparado: só de espaços, ficaria um contato sem nome.
        {edtNome->text().trimmed().isEmpty(), "Você precisa informar o nome da pessoa", edtNome},
    }, this);
    // The duplicate search runs only after the basic checks pass.
    if (!passou || !conferirParecidos())
        return false;

    // Quem grava passa a ser o dono do contato.
    Pessoa->setIdUsuario(fUsuario.Identificador());
    Pessoa->setNome(edtNome->text());
    // The blank sentinel becomes a null QDate, so a contact without a date is stored without one.
    Pessoa->setDataNascimentoFundacao(edtDate->date() == kDataVazia ? QDate() : edtDate->date());
    Pessoa->setObservacao(edtObs->toPlainText());
    Pessoa->Grupo()->Assign(*cmbbxGrupos->selecionado());
    Pessoa->TipoStatus()->Assign(*cmbbxStatusPessoa->selecionado());
    Pessoa->TipoPessoa()->Assign(*cmbbxTipoPessoa->selecionado());
    // Stored as "0", "1" or "2", the same text mostrarPessoa parses.
    Pessoa->setVisibilidade(QString::number(cmbbxVisibilidade->currentIndex()));
    // gravarComAbas receives the contact's Versao and id, a label for its messages, the insert as
    // a lambda, and the tabs in saving order.
    const auto desfecho = gravarComAbas(Pessoa->Versao(), Pessoa->Identificador(), "Este contato",
                                        [this] { Pessoa->SQL_Insert(); }, abas(), this);
    // On Recarregar the dialog shows the stored data again and stays open, because the outcome is
    // not Gravado.
    if (desfecho == TDesfechoGravacao::Recarregar)
        recarregar();
    if (desfecho != TDesfechoGravacao::Gravado)
        return false;

    // Clears the pending-change flag before closing with Accepted.
    btnSalvarPessoa->setEnabled(false);
    accept();
    return true;
}

bool TfrCadastroPessoa::conferirParecidos()
{
    // Só o contato novo: um existente já passou por aqui quando nasceu.
    if (!id_Pessoa.isEmpty())
        return true;
    // The search uses what is in the tabs now, before anything is saved: the name, every document,
    // the e-mail type media and every phone.
    TDadosDuplicidade dados;
    dados.idPessoa = Pessoa->Identificador();
    dados.nome = edtNome->text();
    const auto& documentos = static_cast<TframeDocumentosPessoa*>(frameDocumentosPessoa)->lista();
    for (int i = 0; i < documentos.count(); ++i)
        dados.documentos.append({documentos.get(i)->TipoDocumento()->Identificador(), documentos.get(i)->Valor()});
    const auto& midias = static_cast<TFrameHPMidiasSociaisPessoa*>(frameHPMidiasSociaisPessoa)->lista();
    for (int i = 0; i < midias.count(); ++i) {
        // The type name is trimmed and uppercased, so " email " counts; these are the same two
        // spellings the media dialog treats as e-mail.
        const QString tipo = midias.get(i)->TipoHPMidiaSocial()->Nome().trimmed().toUpper();
        if (tipo == "EMAIL" || tipo == "E-MAIL")
            dados.emails << midias.get(i)->URL();
    }
    const auto& telefones = static_cast<TframeTelefonesPessoa*>(frameTelefonesPessoa)->lista();
    for (int i = 0; i < telefones.count(); ++i)
        dados.telefones.append({telefones.get(i)->DD(), telefones.get(i)->Numero()});

    const QList<TContatoParecido> parecidos =
        TBuscaDuplicados(DataModuleGeral->FDQuery2, fUsuario.Identificador()).parecidos(dados);
    if (parecidos.isEmpty())
        return true;
    TfrAvisoDuplicado aviso(parecidos, this);
    aviso.exec();
    // After the existing contact's nested dialog closes, this returns false, so nothing is saved
    // yet.
    if (aviso.escolha() == TfrAvisoDuplicado::Escolha::AbrirExistente) {
        // O contato novo continua na tela, com o que foi digitado, para depois do existente.
        TfrCadastroPessoa existente(aviso.idEscolhido(), fUsuario, this);
        existente.exec();
    }
    // Saving continues only on SalvarMesmoAssim.
    return aviso.escolha() == TfrAvisoDuplicado::Escolha::SalvarMesmoAssim;
}

QList<TframeDetalhes*> TfrCadastroPessoa::abas() const
{
    return {frameDocumentosPessoa, frameEnderecosPessoa, frameHPMidiasSociaisPessoa, frameTelefonesPessoa,
            frameServicoProdutoPessoa, frameArquivosPessoa, frameHistoricosPessoa};
}

void TfrCadastroPessoa::recarregar()
{
    // Reloading discards the edits: it reads the contact again, refreshes the fields and has each
    // tab refresh through AtualizaInfo.
    Pessoa->SQL_PegaDados();
    mostrarPessoa();
    for (TframeDetalhes* aba : abas())
        aba->AtualizaInfo();
    // A outra estação pode ter mudado a visibilidade.
    aplicarSomenteLeitura();
    // Refilling the fields fired OnAtualizou, so Save is disabled last.
    btnSalvarPessoa->setEnabled(false);
}

void TfrCadastroPessoa::btnSalvarPessoaClick()
{
    // The result is not needed: on failure salvar has already left the dialog open.
    salvar();
}

void TfrCadastroPessoa::reject()
{
    // An enabled Save means unsaved changes.
    if (btnSalvarPessoa->isEnabled()) {
        const auto resposta = TDialogos::pergunta("Aviso", "Deseja salvar a(s) alteração(ões) realizada(s)?",
                                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, this,
                                                  QMessageBox::Warning);
        if (resposta == QMessageBox::Yes) {
            // Só fecha se gravou; uma conferência que falhou deixa a tela aberta.
            salvar();
            return;
        }
    }
    // With nothing pending, or after a No answer, the dialog closes without saving.
    QDialog::reject();
}
