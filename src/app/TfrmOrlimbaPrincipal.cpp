/*
 * Builds and runs the program's main window. The constructor creates the menus, tabs, status bar
 * and tray icon, and installs the global exception and reconnection-notice handlers, which the
 * destructor removes again. FormCreate must then run the first-user registration and the login,
 * load the user, apply permissions and styles, and start the reminders. The first showEvent builds
 * the navigators through FormShow. Every menu action is made by the item helper and wired to a
 * member handler, and many handlers just open a modal form. The last open tabs, the contact
 * display mode and the closing time are kept in the INI file named by arquivoConfiguracao: they
 * are read at start and written by the destructor.
 */
#include "app/TfrmOrlimbaPrincipal.h"

#include "app/TAplicacao.h"
#include "app/TAvisoReconexao.h"
#include "app/TLancador.h"
#include "app/TLembretes.h"
#include "app/TVerificadorAtualizacao.h"
#include "app/TfrSobre.h"
#include "mail/TRelatorioErro.h"
#include "mail/TSuporte.h"
#include "browse/TframeTelaInicial.h"
#include "browse/TframeTelaInicialNegocioTarefas.h"
#include "browse/painel/TframePainel.h"
#include "db/EConexaoPerdida.h"
#include "db/TReconexao.h"
#include "forms/base/TfrCadastroTipos.h"
#include "forms/importacao/TfrImportarContatos.h"
#include "forms/base/TfrListaEnderecos.h"
#include "forms/pessoa/TfrContatosDuplicados.h"
#include "forms/usuario/TfrCadastroPerfil.h"
#include "forms/usuario/TfrCadastroUsuario.h"
#include "forms/usuario/TfrGerenciaUsuarios.h"
#include "forms/usuario/TfrValidaLoginSenha.h"
#include "mail/TfrServidorSMPT.h"
#include "model/TUsuario.h"
#include "util/TConversaWhatsApp.h"
#include "util/TDialogos.h"
#include "util/TEstilos.h"
#include "util/TFormatos.h"
#include "util/TRelogio.h"
#include "util/TUtils.h"

#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

// Set by the constructor, and cleared by the destructor only while it still points at that
// instance.
TfrmOrlimbaPrincipal* frmOrlimbaPrincipal = nullptr;

// Recursos numa biblioteca estática precisam ser registrados à mão.
static void registrarRecursos() { Q_INIT_RESOURCE(tramelo); }

namespace {
const char* const kTextoStatus = "Tramelo, seu CRM simples e descomplicado!   ";
}

TfrmOrlimbaPrincipal::TfrmOrlimbaPrincipal(const QString& pastaPrograma, QWidget* pai)
    : QMainWindow(pai)
    , fPastaPrograma(pastaPrograma)
    , fUsuario(std::make_unique<TUsuario>())
{
    // Assigned before the rest of construction, so the global is already valid during the calls
    // below.
    frmOrlimbaPrincipal = this;
    // Must come before setWindowIcon, which loads the icon from the registered resource path.
    registrarRecursos();
    setObjectName("frmOrlimbaPrincipal");
    setWindowTitle("Tramelo");
    setWindowIcon(QIcon(":/tramelo/tramelo.png"));
    resize(1100, 720);
    // criarMenus must run before the display-mode check below, because it creates grupoExibicao.
    criarMenus();
    criarAbas();
    criarBarraDeStatus();
    criarIconeDeNotificacao();
    // The handler captures this. The destructor resets it to empty so that no later exception
    // calls into a destroyed window.
    TAplicacao::setTratadorExcecao([this](const std::exception& erro) { ApplicationEvents1Exception(erro); });
    fAvisoReconexao = std::make_unique<TAvisoReconexao>();
    // The lambda holds a raw pointer to the object owned by fAvisoReconexao. The destructor clears
    // the handler in its body, which runs before that unique_ptr member is destroyed.
    TReconexao::setAviso([aviso = fAvisoReconexao.get()](const QString& texto) { aviso->mostrar(texto); });

    // Forma de exibição: 1, 2 e 3 marcam o seu item; qualquer outro valor, o primeiro.
    const int forma = exibicaoContatos();
    // Positions equal the tags set in criarMenus. A missing key is an empty string, so toInt gives
    // 0 and the first item is checked; a stored 3 checks "Nome", and a stored 7 falls back to
    // index 0.
    const QList<QAction*> modos = grupoExibicao->actions();
    modos.at(forma >= 1 && forma <= 3 ? forma : 0)->setChecked(true);
}

// The datafim written here is read back by FormCreate on the next start. It tells the reminders
// which tasks fell due while the program was closed. The tab indices are restored by FormShow.
TfrmOrlimbaPrincipal::~TfrmOrlimbaPrincipal()
{
    const QString arq = arquivoConfiguracao();
    TUtils::SetIniValue(arq, "datafim", "datafim", TFormatos::textoDataHora(TRelogio::agora()));
    TUtils::SetIniValue(arq, "PageControl1", "PageControl1", QString::number(PageControl1->currentIndex()));
    TUtils::SetIniValue(arq, "PageControl2", "PageControl2", QString::number(PageControl2->currentIndex()));
    TAplicacao::setTratadorExcecao({});
    TReconexao::setAviso({});
    // The check keeps a newer main window's pointer from being wiped by an older one that is being
    // destroyed.
    if (frmOrlimbaPrincipal == this)
        frmOrlimbaPrincipal = nullptr;
}

// One INI file per window, located by TUtils::AppDataFile. All of this window's saved settings go
// through it.
QString TfrmOrlimbaPrincipal::arquivoConfiguracao() const
{
    return TUtils::AppDataFile("frmOrlimbaPrincipal");
}

// The object name matters: aplicarPermissoes finds "mmPerfil" by that name. With a null tratador
// nothing is connected, and the caller wires the action itself, as the export and display-mode
// actions do.
QAction* TfrmOrlimbaPrincipal::item(QMenu* menu, const char* nome, const QString& texto,
                                    void (TfrmOrlimbaPrincipal::*tratador)())
{
    QAction* a = menu->addAction(texto);
    a->setObjectName(nome);
    if (tratador)
        connect(a, &QAction::triggered, this, tratador);
    return a;
}

// The form lives on the stack and exec blocks until it closes. The logged user is passed by
// reference. fUsuario exists from the constructor on, so the menus can bind these handlers before
// login.
template <class TForm>
void TfrmOrlimbaPrincipal::abrirFormulario()
{
    TForm form(*fUsuario, this);
    form.exec();
}

// Object names are set exactly as written because other code looks actions up by name. Changing
// one silently breaks those lookups.
void TfrmOrlimbaPrincipal::criarMenus()
{
    QMenu* cadastro = menuBar()->addMenu("&Cadastro");
    cadastro->setObjectName("Cadastro1");
    mnBase = cadastro->addMenu("Base");
    mnBase->setObjectName("mnBase");
    QMenu* telefones = mnBase->addMenu("Telefones");
    item(telefones, "iposdeTelefones1", "Tipos de Telefones", &TfrmOrlimbaPrincipal::abrirFormulario<TfrCadastroTiposTelefones>);
    item(telefones, "Operadoras1", "Operadoras", &TfrmOrlimbaPrincipal::abrirFormulario<TfrCadastroTiposOperadoras>);
    item(telefones, "SaudacaoWhatsApp1", "Saudação do WhatsApp...", &TfrmOrlimbaPrincipal::SaudacaoWhatsApp1Click);
    QMenu* enderecos = mnBase->addMenu("Endereços");
    item(enderecos, "iposdeEndereos1", "Tipos de Endereços", &TfrmOrlimbaPrincipal::abrirFormulario<TfrCadastroTiposEnderecos>);
    item(enderecos, "Endereosbase1", "Endereços Base", &TfrmOrlimbaPrincipal::abrirFormulario<TfrListaEnderecos>);
    item(mnBase->addMenu("Mídias Sociais"), "iposdeMdiasSociais1", "Tipos de Mídias Sociais",
         &TfrmOrlimbaPrincipal::abrirFormulario<TfrCadastroTiposHPMidiasSociais>);
    item(mnBase->addMenu("Pessoas"), "iposdePessoas1", "Tipos de Pessoas",
         &TfrmOrlimbaPrincipal::abrirFormulario<TfrCadastroTiposPessoas>);
    item(mnBase, "Grupos1", "Grupos", &TfrmOrlimbaPrincipal::abrirFormulario<TfrCadastroGrupos>);
    item(mnBase->addMenu("Produtos e/ou Serviços"), "iposdeServioseouProdutos1", "Tipos de Serviços e/ou Produtos",
         &TfrmOrlimbaPrincipal::abrirFormulario<TfrCadastroTiposServicosProdutos>);
    item(mnBase->addMenu("Documentos"), "iposdeDocumentos1", "Tipos de Documentos",
         &TfrmOrlimbaPrincipal::abrirFormulario<TfrCadastroTiposDocumentos>);
    mnBase->addSeparator();
    item(mnBase->addMenu("Histórico"), "iposdeHistricos1", "Tipos de Históricos",
         &TfrmOrlimbaPrincipal::abrirFormulario<TfrCadastroTipoHistoricos>);
    item(mnBase->addMenu("Status"), "iposdeStatus1", "Tipos de Status", &TfrmOrlimbaPrincipal::abrirFormulario<TfrCadastroTipoStatus>);
    mnBase->addSeparator();
    item(mnBase, "ServidorSMTP1", "Servidor SMTP", &TfrmOrlimbaPrincipal::abrirFormulario<TfrServidorSMPT>);
    cadastro->addSeparator();
    // The actions kept in members are the ones aplicarPermissoes enables or disables after login.
    mnPessoa = item(cadastro, "mnPessoa", "Nova Pessoa", &TfrmOrlimbaPrincipal::mnPessoaClick);
    item(cadastro, "NovoNegcio1", "Novo Negócio", &TfrmOrlimbaPrincipal::NovoNegcio1Click);
    mnImportarContatos = item(cadastro, "mnImportarContatos", "Importar contatos...",
                              &TfrmOrlimbaPrincipal::mnImportarContatosClick);
    mnContatosDuplicados = item(cadastro, "mnContatosDuplicados", "Contatos duplicados...",
                                &TfrmOrlimbaPrincipal::mnContatosDuplicadosClick);
    cadastro->addSeparator();
    mnUsurios = cadastro->addMenu("Usuários");
    mnUsurios->setObjectName("mnUsurios");
    item(mnUsurios, "mnNovosUsuarios", "Novos Usuários", &TfrmOrlimbaPrincipal::mnNovosUsuariosClick);
    item(mnUsurios, "GerenciarUsurios1", "Gerenciar Usuários", &TfrmOrlimbaPrincipal::abrirFormulario<TfrGerenciaUsuarios>);
    mnUsurios->addSeparator();
    item(mnUsurios, "mmPerfil", "Perfil", &TfrmOrlimbaPrincipal::mmPerfilClick);
    criarMenuCopias(cadastro);
    cadastro->addSeparator();
    mnAlterarMeusDados = item(cadastro, "mnAlterarMeusDados", "Alterar Meus Dados",
                              &TfrmOrlimbaPrincipal::mnAlterarMeusDadosClick);
    cadastro->addSeparator();
    QMenu* exportar = cadastro->addMenu("Exportar");
    exportar->setObjectName("Exportar1");
    QMenu* exportarTelefones = exportar->addMenu("Telefones");
    // All three export actions go to the same handler. The triggered signal does not say which
    // action fired, so each lambda passes its own action, and the handler tells them apart by
    // data: WhatsApp 1, Celulares 2, E-mails 3.
    const struct {
        QMenu* menu;
        const char* nome;
        const char* texto;
        int tag;
    } canais[] = {{exportarTelefones, "Celulares1", "Celulares", 2},
                  {exportarTelefones, "WhatsAoo1", "WhatsApp", 1},
                  {exportar, "Emails1", "E-mails", 3}};
    for (const auto& c : canais) {
        QAction* canal = item(c.menu, c.nome, c.texto);
        canal->setData(c.tag);
        connect(canal, &QAction::triggered, this, [this, canal] { WhatsAoo1Click(canal); });
    }
    cadastro->addSeparator();
    item(cadastro, "Salvarcontatoscomo1", "Salvar Contatos Exibidos", &TfrmOrlimbaPrincipal::Salvarcontatoscomo1Click);
    item(cadastro, "Salvarnegcioscomo1", "Salvar Negócios Exibidos", &TfrmOrlimbaPrincipal::Salvarnegcioscomo1Click);
    item(cadastro, "Salvartarefasexibidas1", "Salvar Tarefas Exibidas", &TfrmOrlimbaPrincipal::Salvartarefasexibidas1Click);
    cadastro->addSeparator();
    item(cadastro, "Sair1", "Sair", &TfrmOrlimbaPrincipal::Sair1Click);

    QMenu* exibir = menuBar()->addMenu("&Exibir");
    exibir->setObjectName("Exibir1");
    QMenu* contatos = exibir->addMenu("Contatos");
    QMenu* exibirContatos = contatos->addMenu("Exibir");
    // The group makes the four checkable modes mutually exclusive. Each mode's tag (0 to 3) is
    // also its position in the group, and that tag is the value stored under
    // exibicao_contatos/forma.
    grupoExibicao = new QActionGroup(this);
    const struct {
        const char* nome;
        const char* texto;
    } modos[] = {{"NomeTelefoneEmail1", "Nome + Telefone(s) + E-mail(s)"},
                 {"NomeTelefone1", "Nome + Telefone(s)"},
                 {"NomeEmail1", "Nome + E-mail(s)"},
                 {"Nome1", "Nome"}};
    for (int tag = 0; tag < 4; ++tag) {
        QAction* a = item(exibirContatos, modos[tag].nome, QString::fromUtf8(modos[tag].texto));
        a->setCheckable(true);
        a->setData(tag);
        grupoExibicao->addAction(a);
    }
    // The modes get no per-action handler. This one group connection receives the action that was
    // chosen.
    connect(grupoExibicao, &QActionGroup::triggered, this, &TfrmOrlimbaPrincipal::ExibicaoContatosClick);
    // The three search groups are kept in members so the navigators built later in FormShow can be
    // linked to them.
    grupoPesquisaContatos = itensPesquisa(contatos->addMenu("Pesquisa"),
                                          {{"mnuPesquisaNome", "Nome, e-mail, telefones, documentos, etc."},
                                           {"mnuPesquisaDatas", "Datas, interesse produtos/seviços, status, grupos."},
                                           {"mnuPesquisaAniversariantes", "Aniversariantes"}});
    grupoPesquisaNegocios = itensPesquisa(exibir->addMenu("Negócios")->addMenu("Pesquisa"),
                                          {{"ppmnuNomeNegocio", "Título, valor, nome, e-mail, telefones, documentos, etc."},
                                           {"ppmnuDataNegocio", "Datas do negócio"},
                                           {"ppmnuCompleta", "Etapa + resultado, valor do negócio"}});
    grupoPesquisaTarefas = itensPesquisa(exibir->addMenu("Tarefas")->addMenu("Pesquisa"),
                                         {{"ppmnuNomeTarefa", "Contato, título, valor, observação, texto da tarefa, etc."},
                                          {"ppmnuDataTarefa", "Datas da tarefa"},
                                          {"ppmnuCompletaTarefa", "Etapa + resultado + status, valor do negócio"}});

    QMenu* ajuda = menuBar()->addMenu("&Ajuda");
    ajuda->setObjectName("Ajuda1");
    // No Linux não há "Windows" a iniciar: o texto diz o que o item faz aqui.
    IniciarcomWindows = item(ajuda, "IniciarcomWindows", "Iniciar com o sistema",
                             &TfrmOrlimbaPrincipal::IniciarcomWindowsClick);
    // Its checked state is loaded from TUtils::iniciaComWindwos in FormShow, not here.
    IniciarcomWindows->setCheckable(true);
    // The Visual menu and grupoEstilos start empty. getAllStyles fills them after login, because
    // the checked item depends on the user's saved style.
    itemVisual = ajuda->addMenu("Visual");
    itemVisual->setObjectName("itemVisual");
    grupoEstilos = new QActionGroup(this);
    item(ajuda, "mnuFixarBarraTarefas", "Fixar/Desafixar da barra de tarefas",
         &TfrmOrlimbaPrincipal::mnuFixarBarraTarefasClick);
    ajuda->addSeparator();
    item(ajuda, "Verificaratualizao1", "Verificar atualização", &TfrmOrlimbaPrincipal::Verificaratualizao1Click);
    ajuda->addSeparator();
    item(ajuda, "Manual1", "Manual", &TfrmOrlimbaPrincipal::Manual1Click);
    ajuda->addSeparator();
    item(ajuda, "Sobre1", "Sobre", &TfrmOrlimbaPrincipal::Sobre1Click);
}

// The tabs are created as empty containers with zero-margin vertical layouts, which receive the
// navigators later. The order of addTab fixes the saved indices: PageControl1 has 0 Contatos, 1
// Negócios/Tarefas and 2 Painel; PageControl2 has 0 Negócios and 1 Tarefas.
void TfrmOrlimbaPrincipal::criarAbas()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    tabMostraPessoa = new QWidget;
    tabMostraPessoa->setObjectName("tabMostraPessoa");
    // The new layout installs itself on the tab, so layout() on the next line returns it.
    new QVBoxLayout(tabMostraPessoa);
    tabMostraPessoa->layout()->setContentsMargins(0, 0, 0, 0);
    tabNegociosTarefas = new QWidget;
    tabNegociosTarefas->setObjectName("tabNegociosTarefas");
    auto* layoutNegocios = new QVBoxLayout(tabNegociosTarefas);
    layoutNegocios->setContentsMargins(0, 0, 0, 0);
    PageControl2 = new QTabWidget(tabNegociosTarefas);
    PageControl2->setObjectName("PageControl2");
    layoutNegocios->addWidget(PageControl2);
    tabNegocios = new QWidget;
    tabNegocios->setObjectName("tabNegocios");
    tabTarefas = new QWidget;
    tabTarefas->setObjectName("tabTarefas");
    for (QWidget* aba : {tabNegocios, tabTarefas}) {
        new QVBoxLayout(aba);
        aba->layout()->setContentsMargins(0, 0, 0, 0);
    }
    PageControl2->addTab(tabNegocios, "Negócios");
    PageControl2->addTab(tabTarefas, "Tarefas");
    PageControl1->addTab(tabMostraPessoa, "Contatos");
    PageControl1->addTab(tabNegociosTarefas, "Negócios/Tarefas dos Negócios");
    tabPainel = new QWidget;
    tabPainel->setObjectName("tabPainel");
    new QVBoxLayout(tabPainel);
    tabPainel->layout()->setContentsMargins(0, 0, 0, 0);
    PageControl1->addTab(tabPainel, "Painel");
    setCentralWidget(PageControl1);
}

// The e-mail label sits on the left. The status label has stretch factor 1, takes the remaining
// width and is right-aligned inside it.
void TfrmOrlimbaPrincipal::criarBarraDeStatus()
{
    lblEmail = new QLabel(TSuporte::email(), this);
    lblEmail->setObjectName("lblEmail");
    lblStatus = new QLabel(kTextoStatus, this);
    lblStatus->setObjectName("Panel3");
    lblStatus->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusBar()->addWidget(lblEmail);
    statusBar()->addWidget(lblStatus, 1);
}

int TfrmOrlimbaPrincipal::exibicaoContatos() const
{
    // A missing file or key gives 0, which the constructor maps to the first display mode.
    return TUtils::GetIniValue(arquivoConfiguracao(), "exibicao_contatos", "forma").toInt();
}

void TfrmOrlimbaPrincipal::guardaInfoExibicaoContatos(int sValor)
{
    TUtils::SetIniValue(arquivoConfiguracao(), "exibicao_contatos", "forma", QString::number(sValor));
}

bool TfrmOrlimbaPrincipal::cadastrarPrimeiroUsuario()
{
    return TfrCadastroUsuario::cadastrarPrimeiroUsuario(this);
}

// raise brings the main window forward before the modal login opens over it. The dialog result
// maps to 1 for mrOk, when idUsuario is filled, 2 for mrAbort, and 0 for anything else, such as
// closing the dialog. In the last two cases idUsuario is left untouched.
int TfrmOrlimbaPrincipal::autenticar(QString& idUsuario)
{
    TfrValidaLoginSenha login(this);
    raise();
    switch (login.exec()) {
    case TfrValidaLoginSenha::mrOk:
        idUsuario = login.Usuario().Identificador();
        return 1;
    case TfrValidaLoginSenha::mrAbort:
        return 2;
    default:
        return 0;
    }
}

bool TfrmOrlimbaPrincipal::FormCreate()
{
    // With no users in the database, someone must register the first user before any login can
    // succeed. Giving up on that ends the program.
    if (TUsuario::SQL_TotalUsuarios() == 0) {
        raise();
        if (!cadastrarPrimeiroUsuario())
            return false;
    }
    QString idUsuario;
    switch (autenticar(idUsuario)) {
    case 1:
        break;
    case 2:
        // Shown as a critical message with only OK. After it the program ends.
        TDialogos::pergunta("Tramelo", "Login/Senha inválidos ou login bloqueado!", QMessageBox::Ok,
                            QMessageBox::Ok, this, QMessageBox::Critical);
        return false;
    default:
        // A cancelled login hides the tray icon before returning false.
        TrayIcon1->hide();
        return false;
    }
    // The identifier must be set before SQL_PegaDados, which loads the rest of the user. The title
    // then reads the name, the login and the profile name in parentheses.
    fUsuario->setIdentificador(idUsuario);
    fUsuario->SQL_PegaDados();
    setWindowTitle(fUsuario->Nome() + " " + fUsuario->Login() + " (" + fUsuario->TipoPerfil()->Nome() + ")");
    // The order matters. Permissions and styles both read the loaded user, and getAllStyles
    // applies the user's saved style. criaAtalho2(false) does nothing.
    aplicarPermissoes();
    getAllStyles();
    TFormatos::aplicar();
    criaAtalho2(false);
    // Antes de a janela aparecer: os lembretes que venceram com o programa fechado.
    Lembretes = new TLembretes(*fUsuario, this, TrayIcon1);
    // Each frame is refreshed only if it exists, since the business frames exist only for users
    // allowed to see business. The panel is refreshed only while it is visible.
    Lembretes->setAoFecharTarefa([this] {
        if (FrameTelaInicialNegocioTarefas)
            FrameTelaInicialNegocioTarefas->refazPesquisa();
        if (FramePainel && FramePainel->isVisible())
            FramePainel->atualizar();
    });
    // This is the previous run's closing time, written by the destructor.
    Lembretes->iniciar(
        TFormatos::lerDataHora(TUtils::GetIniValue(arquivoConfiguracao(), "datafim", "datafim")));
    // Only after a completed start may fazerCopiaAutomaticaDoDia run at closing.
    fIniciada = true;
    return true;
}

// Each action is enabled by its own permission code. Code 1 covers the users menu, the profile and
// the backup menu. Code 2 covers new contact, contact import and duplicate contacts, which
// mnContatosDuplicadosClick checks again. Whole menus are switched through their menuAction.
void TfrmOrlimbaPrincipal::aplicarPermissoes()
{
    mnUsurios->menuAction()->setEnabled(fUsuario->SQL_EPermitido(1));
    // Found by the object name given in criarMenus. Renaming that action would make this lookup
    // return null.
    findChild<QAction*>("mmPerfil")->setEnabled(fUsuario->SQL_EPermitido(1));
    mnAlterarMeusDados->setEnabled(fUsuario->SQL_EPermitido(8));
    mnBase->menuAction()->setEnabled(fUsuario->SQL_EPermitido(9));
    mnPessoa->setEnabled(fUsuario->SQL_EPermitido(2));
    mnImportarContatos->setEnabled(fUsuario->SQL_EPermitido(2));
    aplicarPermissaoCopias();
    mnContatosDuplicados->setEnabled(fUsuario->SQL_EPermitido(2));
}

// Rebuilt from scratch each time it is called, so repeated calls do not pile up entries. The data
// holds the style's position in TEstilos::nomes.
void TfrmOrlimbaPrincipal::getAllStyles()
{
    itemVisual->clear();
    for (QAction* a : grupoEstilos->actions())
        grupoEstilos->removeAction(a);
    const QStringList nomes = TEstilos::nomes();
    for (int i = 0; i < nomes.size(); ++i) {
        QAction* a = itemVisual->addAction(nomes[i]);
        a->setCheckable(true);
        a->setData(i);
        grupoEstilos->addAction(a);
        connect(a, &QAction::triggered, this, [this, a] { onMudaStatus(a); });
        // The style whose name matches the user's saved style is applied and checked at once. If
        // no name matches, nothing is checked and no style is applied here.
        if (nomes[i] == fUsuario->Estilo())
            onMudaStatus(a);
    }
}

// Applies the style to the whole application, checks its item (the exclusive group unchecks the
// others) and records the name on the user object.
void TfrmOrlimbaPrincipal::onMudaStatus(QAction* itemEstilo)
{
    TUtils::setEstilo(itemEstilo->text());
    itemEstilo->setChecked(true);
    fUsuario->setEstilo(itemEstilo->text());
}

void TfrmOrlimbaPrincipal::criaAtalho2(bool fazer)
{
    // Só alterna com fazer; sem ele, apenas consulta (nada a fazer aqui).
    if (fazer)
        TLancador::alternar();
}

// FrameTelaInicial stays null until FormShow has created the contacts navigator. So later shows,
// such as restoring from the tray, skip the setup, and a setup that failed before that point is
// tried again on the next show.
void TfrmOrlimbaPrincipal::showEvent(QShowEvent* evento)
{
    QMainWindow::showEvent(evento);
    if (!FrameTelaInicial)
        FormShow();
}

void TfrmOrlimbaPrincipal::FormShow()
{
    try {
        criarNavegadorContatos();
        // Permission 16 decides whether the business and task navigators and the panel are built
        // at all. The tabs that would hold them are hidden to match.
        const bool veNegocios = fUsuario->SQL_EPermitido(16);
        if (veNegocios) {
            criarNavegadorNegocios();
            criarNavegadorTarefas();
            criarPainel();
        }
        PageControl1->setTabVisible(PageControl1->indexOf(tabNegociosTarefas), veNegocios);
        PageControl1->setTabVisible(PageControl1->indexOf(tabPainel), veNegocios);
        IniciarcomWindows->setChecked(TUtils::iniciaComWindwos());
        const QString arq = arquivoConfiguracao();
        // Só uma aba que o perfil mostra: a de negócios escondida deixaria a janela vazia.
        const int aba = TUtils::GetIniValue(arq, "PageControl1", "PageControl1").toInt();
        if (PageControl1->isTabVisible(aba))
            PageControl1->setCurrentIndex(aba);
        // This index is not checked for visibility: both inner tabs are always present, and they
        // are only reachable when their parent tab is visible.
        PageControl2->setCurrentIndex(TUtils::GetIniValue(arq, "PageControl2", "PageControl2").toInt());
    } catch (const std::exception&) {
        // A janela fica usável com o que já foi criado.
    }
}

// The flag marks this close as requested from outside. exit(0) ends the event loop, modal loops
// included.
void TfrmOrlimbaPrincipal::encerrar()
{
    fFechando = true;
    QCoreApplication::exit(0);
}
void TfrmOrlimbaPrincipal::ApplicationEvents1Exception(const std::exception& erro)
{
    // Conexão caída não é defeito a relatar: o texto diz o que houve e o que fazer. A que
    // chega enquanto a reconexão espera (um relógio) fica calada: o aviso já está na tela.
    if (const auto* queda = dynamic_cast<const EConexaoPerdida*>(&erro)) {
        if (!TReconexao::emAndamento())
            TDialogos::mensagem(queda->mensagem(), QApplication::activeWindow());
        return;
    }
    // Every other exception is turned into an error report, which the user is offered to send.
    TRelatorioErro::daExcecao(erro).oferecer();
}

void TfrmOrlimbaPrincipal::ExibicaoContatosClick(QAction* itemModo)
{
    itemModo->setChecked(true);
    // Stores the mode's tag (0 to 3), which the constructor reads back on the next start. Then the
    // contact search reruns so the list shows the new columns.
    guardaInfoExibicaoContatos(itemModo->data().toInt());
    if (FrameTelaInicial)
        FrameTelaInicial->fazConsultaNome();
}

void TfrmOrlimbaPrincipal::mnContatosDuplicadosClick()
{
    // Checked again here, besides the menu's enabled state.
    if (!fUsuario->SQL_EPermitido(2)) {
        TDialogos::mensagem("Você não tem premissão para inserir/alterar pessoas!", this);
        return;
    }
    TfrContatosDuplicados duplicados(*fUsuario, this);
    duplicados.exec();
    // The contact list is refreshed after the dialog closes, whatever happened inside it.
    if (FrameTelaInicial)
        FrameTelaInicial->refazPesquisa();
}

void TfrmOrlimbaPrincipal::SaudacaoWhatsApp1Click()
{
    TConversaWhatsApp::configurar(this);
}

void TfrmOrlimbaPrincipal::mnPessoaClick()
{
    // An empty id opens the editor for a new contact. The list is refreshed only when something
    // was saved.
    if (editarPessoa(QString()) && FrameTelaInicial)
        FrameTelaInicial->refazPesquisa();
}

void TfrmOrlimbaPrincipal::mnImportarContatosClick()
{
    if (TfrImportarContatos::executar(*fUsuario, this) && FrameTelaInicial)
        FrameTelaInicial->refazPesquisa();
}

void TfrmOrlimbaPrincipal::NovoNegcio1Click()
{
    // The menu item only explains where a business is created. It opens no form.
    TDialogos::mensagem("Para cadastrar negócio para um contato, por favor, localize um contato na aba \"contatos\" "
                        "e clique com o direito do mouse sobre ele",
                        this);
}

void TfrmOrlimbaPrincipal::mnNovosUsuariosClick()
{
    // Opens the user form without an id, so it starts with a new user.
    TfrCadastroUsuario form(this);
    form.exec();
}


void TfrmOrlimbaPrincipal::mmPerfilClick()
{
    TfrCadastroPerfil form(this);
    form.exec();
}

void TfrmOrlimbaPrincipal::mnAlterarMeusDadosClick()
{
    // Opens the user form on the logged user's own identifier.
    TfrCadastroUsuario form(fUsuario->Identificador(), this);
    form.exec();
}


void TfrmOrlimbaPrincipal::Sair1Click()
{
    // close() goes through the normal close-event path, unlike encerrar, which leaves the event
    // loop directly.
    close();
}

void TfrmOrlimbaPrincipal::IniciarcomWindowsClick()
{
    QApplication::processEvents();
    TUtils::iniciarComWindows(IniciarcomWindows->isChecked());
}

void TfrmOrlimbaPrincipal::mnuFixarBarraTarefasClick()
{
    // Passing true is what actually toggles; criaAtalho2(false) does nothing.
    criaAtalho2(true);
}

void TfrmOrlimbaPrincipal::Verificaratualizao1Click()
{
    // The wait cursor covers the blocking check. It is restored before the result message, so the
    // dialog shows the normal cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString resultado = TVerificadorAtualizacao::verificar(fPastaPrograma, QApplication::applicationVersion());
    QApplication::restoreOverrideCursor();
    TDialogos::mensagem(resultado, this);
}

void TfrmOrlimbaPrincipal::Manual1Click()
{
    // The path is concatenated as is, so fPastaPrograma must end with a separator.
    TUtils::openURL(fPastaPrograma + "Manual/Manual.pdf");
}

void TfrmOrlimbaPrincipal::Sobre1Click()
{
    TfrSobre sobre(this);
    sobre.exec();
}
