// Abas dos navegadores da janela principal: criação, itens "Pesquisa" espelhados
// e os editores que cada navegador abre.
#include "app/TfrmOrlimbaPrincipal.h"

#include "browse/TframeTelaInicial.h"
#include "browse/TframeTelaInicialNegocioTarefas.h"
#include "browse/TframeTelaInicialNegocios.h"
#include "browse/painel/TframePainel.h"
#include "browse/painel/TDadosPainel.h"
#include "forms/negocio/TfrCadastroNegocio.h"
#include "forms/pessoa/TfrCadastroPessoa.h"
#include "forms/tarefa/TfrCadastroTarefaNegocio.h"
#include "model/TTarefasNegocio.h"
#include "model/TUsuario.h"

#include <QActionGroup>
#include <QLayout>
#include <QMenu>
#include <QTabWidget>

// Itens de pesquisa de um navegador, na ordem dos painéis. Só agem depois que o
// navegador existe (ligarPesquisas).
QActionGroup* TfrmOrlimbaPrincipal::itensPesquisa(QMenu* menu, std::initializer_list<std::pair<const char*, const char*>> itens)
{
    auto* grupo = new QActionGroup(this);
    int tag = 0;
    for (const auto& [nome, texto] : itens) {
        QAction* pesquisa = item(menu, nome, texto);
        pesquisa->setData(tag++);
        pesquisa->setCheckable(true);
        grupo->addAction(pesquisa);
    }
    return grupo;
}

// Os itens trocam o painel do navegador e ficam marcados conforme o painel que ele mostra.
void TfrmOrlimbaPrincipal::ligarPesquisas(QActionGroup* grupo, TNavegador* navegador)
{
    for (QAction* pesquisa : grupo->actions())
        connect(pesquisa, &QAction::triggered, navegador,
                [navegador, pesquisa] { navegador->ppmnuOutrosClick(pesquisa->data().toInt()); });
    const auto marcar = [grupo](int tag) { grupo->actions().at(tag)->setChecked(true); };
    connect(navegador, &TNavegador::painelPesquisaMudou, grupo, marcar);
    marcar(navegador->painelVisivel());
}

// O navegador já listou ao nascer: aqui só se ajustam as colunas (as alturas das
// linhas acompanham as larguras). Listar de novo repetiria a pesquisa.
void TfrmOrlimbaPrincipal::mostrarNavegador(QWidget* aba, TNavegador* navegador, QActionGroup* pesquisas)
{
    aba->layout()->addWidget(navegador);
    ligarPesquisas(pesquisas, navegador);
    navegador->show();
    navegador->Resize();
}

void TfrmOrlimbaPrincipal::criarNavegadorContatos()
{
    FrameTelaInicial = new TframeTelaInicial(fUsuario.get(), tabMostraPessoa);
    FrameTelaInicial->setEditorPessoa([this](const QString& idPessoa) { return editarPessoa(idPessoa); });
    // O negócio novo de um contato aparece também na lista de negócios; o navegador de
    // negócios refaz a própria pesquisa quando é ele quem abre o editor.
    FrameTelaInicial->setEditorNegocio([this](const QString& idPessoa) {
        const bool gravou = editarNegocio(QString(), idPessoa);
        if (gravou && FrameTelaInicialNegocios)
            FrameTelaInicialNegocios->refazPesquisa();
        return gravou;
    });
    mostrarNavegador(tabMostraPessoa, FrameTelaInicial, grupoPesquisaContatos);
}

void TfrmOrlimbaPrincipal::criarNavegadorNegocios()
{
    FrameTelaInicialNegocios = new TframeTelaInicialNegocios(fUsuario.get(), tabNegocios);
    FrameTelaInicialNegocios->setEditorNegocio(
        [this](const QString& idNegocio, const QString& idPessoa) { return editarNegocio(idNegocio, idPessoa); });
    mostrarNavegador(tabNegocios, FrameTelaInicialNegocios, grupoPesquisaNegocios);
}

void TfrmOrlimbaPrincipal::criarNavegadorTarefas()
{
    FrameTelaInicialNegocioTarefas = new TframeTelaInicialNegocioTarefas(fUsuario.get(), tabTarefas);
    FrameTelaInicialNegocioTarefas->setEditorTarefa(
        [this](const QString& idNegocio, const QString& idTarefa) { return editarTarefa(idNegocio, idTarefa); });
    FrameTelaInicialNegocioTarefas->setEditorPessoa([this](const QString& idPessoa) { return editarPessoa(idPessoa); });
    mostrarNavegador(tabTarefas, FrameTelaInicialNegocioTarefas, grupoPesquisaTarefas);
}

void TfrmOrlimbaPrincipal::criarPainel()
{
    FramePainel = new TframePainel(fUsuario.get(), tabPainel);
    tabPainel->layout()->addWidget(FramePainel);
    connect(FramePainel, &TframePainel::negociosAbertosPedidos, this, [this](int etapa) {
        mostrarAba(tabNegocios);
        FrameTelaInicialNegocios->fazConsultaEtapaResultado(etapa, TDadosPainel::kAguardando);
    });
    connect(FramePainel, &TframePainel::negociosDoMesPedidos, this,
            [this](int resultado, const QDate& de, const QDate& ate) {
                mostrarAba(tabNegocios);
                FrameTelaInicialNegocios->fazConsultaResultadoEntreDatas(resultado, de, ate);
            });
    connect(FramePainel, &TframePainel::tarefasPedidas, this, [this](int status, const QDate& de, const QDate& ate) {
        mostrarAba(tabTarefas);
        FrameTelaInicialNegocioTarefas->fazConsultaStatusEntreDatas(status, de, ate);
    });
    connect(FramePainel, &TframePainel::aniversariantesPedidos, this, [this] {
        mostrarAba(tabMostraPessoa);
        FrameTelaInicial->fazConsultaAniversariantesDoDia();
    });
}

// A aba de fora e, nos negócios e tarefas, a de dentro.
void TfrmOrlimbaPrincipal::mostrarAba(QWidget* aba)
{
    if (aba == tabNegocios || aba == tabTarefas) {
        PageControl2->setCurrentWidget(aba);
        aba = tabNegociosTarefas;
    }
    PageControl1->setCurrentWidget(aba);
}

bool TfrmOrlimbaPrincipal::editarPessoa(const QString& idPessoa)
{
    std::unique_ptr<TfrCadastroPessoa> cadastro = idPessoa.isEmpty()
        ? std::make_unique<TfrCadastroPessoa>(*fUsuario, this)
        : std::make_unique<TfrCadastroPessoa>(idPessoa, *fUsuario, this);
    return cadastro->exec() == QDialog::Accepted;
}

bool TfrmOrlimbaPrincipal::editarNegocio(const QString& idNegocio, const QString& idPessoa)
{
    return TfrCadastroNegocio::editar(*fUsuario, idNegocio, idPessoa, this);
}

// O "Cadastro de Tarefas" aberto por um navegador só edita; quem abriu grava no OK.
bool TfrmOrlimbaPrincipal::editarTarefa(const QString& idNegocio, const QString& idTarefa)
{
    TfrCadastroTarefaNegocio cadastro(idNegocio, idTarefa, *fUsuario, this);
    if (cadastro.exec() != QDialog::Accepted)
        return false;
    TTarefasNegocio tarefa;
    tarefa.Assign(cadastro.registro());
    tarefa.SQL_Insert();
    return true;
}
