#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include <QMainWindow>
#include <QString>
#include <QSystemTrayIcon>
#include <initializer_list>
#include <utility>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class TLembretes;
class QTabWidget;
class QWidget;
class TGradeHtml;
class TNavegador;
class TAvisoReconexao;
class TUsuario;
class TframeTelaInicial;
class TframeTelaInicialNegocioTarefas;
class TframeTelaInicialNegocios;
class TframePainel;

// Janela principal: diálogo de entrada (primeiro usuário e login), abas dos
// navegadores, menus por permissão, vida na área de notificação e o tratador geral
// de erros.
class TfrmOrlimbaPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmOrlimbaPrincipal(const QString& pastaPrograma, QWidget* pai = nullptr);
    ~TfrmOrlimbaPrincipal() override;

    // Primeiro usuário, login e o restante do início. false: o programa termina.
    bool FormCreate();
    // Encerramento pedido de fora (SIGTERM, SIGINT): sai dos laços de eventos, também
    // dos modais, sem perguntar; o destrutor grava datafim e as abas.
    void encerrar();

    TUsuario* Usuario() const { return fUsuario.get(); }
    QString arquivoConfiguracao() const;
    void guardaInfoExibicaoContatos(int sValor);
    int exibicaoContatos() const;
    void getAllStyles();
    void criaAtalho2(bool fazer);
    void ApplicationEvents1Exception(const std::exception& erro);

    // Pedido de outra instância para mostrar a janela: antes de o início (primeiro
    // usuário, login) terminar, só traz à frente o diálogo aberto.
    void mostrarAPedido();
    // Maximizada e à frente: duplo clique no ícone, "Abrir" e pedido de outra instância.
    void restaurarJanela();
    // Ícone de notificação: só o duplo clique age (restaura); o menu de contexto é do Qt.
    void TrayIcon1Activated(QSystemTrayIcon::ActivationReason motivo);
    // O balão nunca aparece com a janela à vista; true quando apareceu.
    bool mostrarBalao(const QString& texto);

    TframeTelaInicial* FrameTelaInicial = nullptr;
    // Só existe para quem pode ver negócios.
    TframeTelaInicialNegocios* FrameTelaInicialNegocios = nullptr;
    // Também só para quem pode ver negócios; o lembrete repete a pesquisa dele
    // (refazPesquisa) quando a tarefa aberta se fecha.
    TframeTelaInicialNegocioTarefas* FrameTelaInicialNegocioTarefas = nullptr;
    // Também só para quem pode ver negócios.
    TframePainel* FramePainel = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QTabWidget* PageControl2 = nullptr;
    QWidget* tabMostraPessoa = nullptr;
    QWidget* tabNegociosTarefas = nullptr;
    QWidget* tabNegocios = nullptr;
    QWidget* tabTarefas = nullptr;
    QWidget* tabPainel = nullptr;
    QSystemTrayIcon* TrayIcon1 = nullptr;
    // Os lembretes das tarefas, ligados depois do login.
    TLembretes* Lembretes = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void criarMenus();
    void criarAbas();
    void criarBarraDeStatus();
    void criarIconeDeNotificacao();
    QAction* item(QMenu* menu, const char* nome, const QString& texto, void (TfrmOrlimbaPrincipal::*tratador)() = nullptr);
    void aplicarPermissoes();
    void esconderNaAreaDeNotificacao();
    bool cadastrarPrimeiroUsuario();
    // Resultado do login: 1 OK, 2 recusado, 0 cancelado; idUsuario do login aceito.
    int autenticar(QString& idUsuario);

    void FormShow();
    // Cria, mostra como modal e libera um formulário que recebe o usuário logado.
    template <class TForm>
    void abrirFormulario();
    QActionGroup* itensPesquisa(QMenu* menu, std::initializer_list<std::pair<const char*, const char*>> itens);
    void ligarPesquisas(QActionGroup* grupo, TNavegador* navegador);
    void mostrarNavegador(QWidget* aba, TNavegador* navegador, QActionGroup* pesquisas);
    void criarNavegadorContatos();
    void criarNavegadorNegocios();
    void criarNavegadorTarefas();
    // O painel leva cada clique num gráfico ao navegador que lista aqueles registros.
    void criarPainel();
    void mostrarAba(QWidget* aba);
    void onMudaStatus(QAction* itemEstilo);
    void ExibicaoContatosClick(QAction* itemModo);
    // Editor de contato (id vazio: novo); true quando gravou.
    bool editarPessoa(const QString& idPessoa);
    // Editor de negócio do contato (idNegocio vazio: novo); true quando gravou.
    bool editarNegocio(const QString& idNegocio, const QString& idPessoa);
    // Tarefa do negócio (idTarefa vazio: nova); true quando gravou.
    bool editarTarefa(const QString& idNegocio, const QString& idTarefa);
    void mnPessoaClick();
    void mnImportarContatosClick();
    void mnContatosDuplicadosClick();
    void SaudacaoWhatsApp1Click();
    void NovoNegcio1Click();
    void mnNovosUsuariosClick();
    void mmPerfilClick();
    void mnAlterarMeusDadosClick();
    // Exportações: a grade de um navegador em planilha; telefones e e-mails de
    // todos os contatos em texto separado por TAB.
    void salvar(const TGradeHtml& grade, const QString& titulo);
    void Salvarcontatoscomo1Click();
    void Salvarnegcioscomo1Click();
    void Salvartarefasexibidas1Click();
    void WhatsAoo1Click(QAction* Sender);
    void SaveFile(const QStringList& sTexto, const QString& sFileName);
    void Sair1Click();
    // Cópias de segurança (posição 1)
    void criarMenuCopias(QMenu* cadastro);
    void aplicarPermissaoCopias();
    // true (e o aviso) quando o perfil não administra.
    bool recusarCopias();
    void mnFazerCopiaClick();
    void mnRestaurarCopiaClick();
    void restaurarNaBaseEmbarcada(const QString& arquivo);
    void restaurarNoServidor(const QString& arquivo);
    // Restaura a cópia arquivo em baseNova com a janela de andamento; true quando terminou.
    bool restaurarComAndamento(const QString& texto, const QString& arquivo, const QString& baseNova);
    void mnLevarServidorClick();
    void mnCopiaAutomaticaClick();
    // No fechamento aceito: a cópia automática, uma vez por dia.
    void fazerCopiaAutomaticaDoDia();
    void IniciarcomWindowsClick();
    void mnuFixarBarraTarefasClick();
    void Verificaratualizao1Click();
    void Manual1Click();
    void Sobre1Click();

    QString fPastaPrograma;
    std::unique_ptr<TUsuario> fUsuario;
    std::unique_ptr<TAvisoReconexao> fAvisoReconexao;

    bool fFechando = false;
    // O início (FormCreate) terminou com um usuário.
    bool fIniciada = false;

    QMenu* mnBase = nullptr;
    QMenu* mnUsurios = nullptr;
    QMenu* itemVisual = nullptr;
    QMenu* mnCopiaSeguranca = nullptr;
    QAction* mnLevarServidor = nullptr;
    QAction* mnCopiaAutomatica = nullptr;
    QAction* mnPessoa = nullptr;
    QAction* mnImportarContatos = nullptr;
    QAction* mnContatosDuplicados = nullptr;
    QAction* mnAlterarMeusDados = nullptr;
    QAction* IniciarcomWindows = nullptr;
    QActionGroup* grupoExibicao = nullptr;
    QActionGroup* grupoEstilos = nullptr;
    QActionGroup* grupoPesquisaContatos = nullptr;
    QActionGroup* grupoPesquisaNegocios = nullptr;
    QActionGroup* grupoPesquisaTarefas = nullptr;
    QLabel* lblEmail = nullptr;
    QLabel* lblStatus = nullptr;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};

// A janela principal em execução (os navegadores e formulários chegam nela por aqui).
extern TfrmOrlimbaPrincipal* frmOrlimbaPrincipal;
