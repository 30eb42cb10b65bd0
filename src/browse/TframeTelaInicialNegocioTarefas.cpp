/*
 * Runs the "Tarefas" tab: the fazConsulta* methods and the date handlers store the search's values
 * in members (fStatus, fPeriodo, fSomenteNegocio) and call pesquisar or listar, which come back
 * through prepararPesquisa to fill the shared qryConsulta from TPesquisaTarefas. AjustaTamanho
 * draws one row per task and resets the column widths. Each row carries a TIdentificadorDono whose
 * owner id is the deal, so grid actions can find the task, its deal and, by loading the deal, its
 * contact. Editors are reached through hooks set by the main window, and a search is repeated only
 * when they report a save.
 */
#include "browse/resumo/TfrDadosNegocio.h"
#include "browse/TframeTelaInicialNegocioTarefas.h"

#include "browse/TGradeHtml.h"
#include "browse/TGradeNavegador.h"
#include "browse/TIdentificadorDono.h"
#include "browse/TListagemTarefas.h"
#include "browse/TPesquisaTarefas.h"
#include "db/TDataModuleGeral.h"
#include "model/TNegocio.h"
#include "model/TTarefasNegocio.h"
#include "model/TUsuario.h"

#include "util/TFormatos.h"
#include <QAction>
#include <QComboBox>
#include <QDateEdit>

namespace {

const char* const kSemPermissaoAlterar = "Você não tem premissão para inserir/alterar tarefas para um negócio!";
const char* const kSemPermissaoDeletar = "Você não tem premissão para deletar tarefas de um negócio!";
// "a partir de" e "até" deixam o outro lado aberto por 500 anos.
constexpr int kQuinhentosAnos = 6000; // em meses

} // namespace

TframeTelaInicialNegocioTarefas::TframeTelaInicialNegocioTarefas(TUsuario* usuario, QWidget* parent)
    : TNavegadorNegocios(usuario, "frameTelaInicialNegocioTarefas", PermissoesNavegador::Tarefas, parent)
{
    montarTela();
    FormCreate();
}

TframeTelaInicialNegocioTarefas::~TframeTelaInicialNegocioTarefas() = default;

void TframeTelaInicialNegocioTarefas::fazConsultaStatusEntreDatas(int status, const QDate& de, const QDate& ate)
{
    // Stored before pesquisar, because prepararPesquisa reads these members when it is called
    // back.
    fStatus = status;
    fPeriodo = {de, ate};
    pesquisar(StatusEntreDatas);
}

void TframeTelaInicialNegocioTarefas::fazConsultaSomenteNegocio(const QString& idNegocio)
{
    fConsulta.clear();
    fSomenteNegocio = idNegocio;
    // listar with kSomenteNegocio shows the listing without making it the current search, so
    // refazPesquisa still repeats the earlier one.
    listar(kSomenteNegocio);
}

void TframeTelaInicialNegocioTarefas::prepararPesquisa(int pesquisa)
{
    TConsulta& q = DataModuleGeral->qryConsulta;
    const QString idUsuario = fUsuario->Identificador();
    switch (pesquisa) {
    case Todos:
        TPesquisaTarefas::prepararTodos(q, idUsuario);
        break;
    case Texto:
        TPesquisaTarefas::prepararTexto(q, idUsuario, fConsulta);
        break;
    case kSomenteNegocio:
        TPesquisaTarefas::prepararSomenteNegocio(q, idUsuario, fSomenteNegocio);
        break;
    case EntreDatas:
        TPesquisaTarefas::prepararEntreDatas(q, idUsuario, fPeriodo.de, fPeriodo.ate);
        break;
    case EntreValores:
        TPesquisaTarefas::prepararEntreValores(q, idUsuario, fValor1, fValor2);
        break;
    case StatusEntreDatas:
        TPesquisaTarefas::prepararStatusEntreDatas(q, idUsuario, fStatus, fPeriodo.de, fPeriodo.ate);
        break;
    case VariosCampos:
        TPesquisaTarefas::prepararVariosCampos(q, idUsuario, cmbbxAndamento->currentIndex(),
                                               cmbbxResultado->currentIndex(), cmbxStatus->currentIndex());
        break;
    }
}

void TframeTelaInicialNegocioTarefas::AjustaTamanho()
{
    TListagemTarefas(*StringGrid1).preencher(resultadoDaPesquisa());
    // The widths are set again after each fill.
    Resize();
}

void TframeTelaInicialNegocioTarefas::Resize()
{
    TGradeNavegador::larguras(*StringGrid1, {30, 20, 10, 10, 30});
}

QString TframeTelaInicialNegocioTarefas::idTarefaDaLinha(int linha) const
{
    return TGradeNavegador::idDaLinha(*StringGrid1, linha);
}

QString TframeTelaInicialNegocioTarefas::idNegocioDaLinha(int linha) const
{
    // Rows with no attached object, or one of another type, give an empty deal id.
    const auto* identificador = StringGrid1->objetoLinha<TIdentificadorDono>(linha);
    return identificador ? identificador->IdentificadorDono() : QString();
}

QString TframeTelaInicialNegocioTarefas::idPessoaDaLinha(int linha) const
{
    const QString idNegocio = idNegocioDaLinha(linha);
    if (idNegocio.isEmpty())
        return QString();
    // Loads the deal from the database on each call to read its contact id.
    TNegocio negocio(idNegocio);
    negocio.SQL_PegaDados();
    return negocio.IdPessoa();
}

void TframeTelaInicialNegocioTarefas::abrirEditor(const QString& idNegocio, const QString& idTarefa)
{
    // Nothing opens without a deal; the search is repeated only when the editor reports that the
    // task was saved.
    if (!idNegocio.isEmpty() && fEditorTarefa && fEditorTarefa(idNegocio, idTarefa))
        refazPesquisa();
}

void TframeTelaInicialNegocioTarefas::edtDataChange()
{
    fazConsultaEntreDatas(edtData_01->date(), edtData_02->date());
}

void TframeTelaInicialNegocioTarefas::edtDataIniciarAPartirdeChange()
{
    const QDate de = edtDataIniciarAPartirde->date();
    fazConsultaEntreDatas(de, de.addMonths(kQuinhentosAnos));
}

void TframeTelaInicialNegocioTarefas::edtDataTerminarAteChange()
{
    const QDate ate = edtDataTerminarAte->date();
    fazConsultaEntreDatas(ate.addMonths(-kQuinhentosAnos), ate);
}

void TframeTelaInicialNegocioTarefas::btnAddPessoaClick()
{
    // An empty task id makes the editor open a new task for the current row's deal.
    abrirEditor(idNegocioDaLinha(StringGrid1->linhaAtual()), QString());
}

void TframeTelaInicialNegocioTarefas::StringGrid1DblClick(int linha)
{
    const QString idTarefa = idTarefaDaLinha(linha);
    if (!idTarefa.isEmpty())
        abrirEditor(idNegocioDaLinha(linha), idTarefa);
}

void TframeTelaInicialNegocioTarefas::StringGrid1MouseDown(int linha, const QPoint& posicaoGlobal)
{
    const QString idNegocio = idNegocioDaLinha(linha);
    QString legendaNovo;
    // The deal is loaded only for its title; with no deal the caption stays empty and the "ver
    // somente" item keeps its previous text.
    if (!idNegocio.isEmpty()) {
        TNegocio negocio(idNegocio);
        negocio.SQL_PegaDados();
        const QString titulo = '"' + negocio.Titulo() + '"';
        legendaNovo = "Novo tarefa para " + titulo;
        Versomentetarefasdestenegcio1->setText(TFormatos::legenda("ver somente tarefas de " + titulo));
    }
    abrirMenuDaGrade(linha, legendaNovo, posicaoGlobal);
}

void TframeTelaInicialNegocioTarefas::ppmnNovoClick()
{
    if (recusar(kSemPermissaoAlterar))
        return;
    // ARow is the row the popup menu was opened on.
    abrirEditor(idNegocioDaLinha(ARow), QString());
}

void TframeTelaInicialNegocioTarefas::Vernegciocompleto1Click()
{
    const QString idNegocio = idNegocioDaLinha(StringGrid1->linhaAtual());
    if (!idNegocio.isEmpty())
        TfrDadosNegocio::mostrar(idNegocio, this);
}

void TframeTelaInicialNegocioTarefas::Versomentetarefasdestenegcio1Click()
{
    const QString idNegocio = idNegocioDaLinha(StringGrid1->linhaAtual());
    if (!idNegocio.isEmpty())
        fazConsultaSomenteNegocio(idNegocio);
}

void TframeTelaInicialNegocioTarefas::Cadastrodocontato1Click()
{
    const QString idPessoa = idPessoaDaLinha(StringGrid1->linhaAtual());
    if (!idPessoa.isEmpty() && fEditorPessoa && fEditorPessoa(idPessoa))
        refazPesquisa();
}

void TframeTelaInicialNegocioTarefas::StringGrid1KeyDown(int tecla)
{
    // Permission is checked only for the Delete key, before any row is read.
    if (tecla != Qt::Key_Delete || recusar(kSemPermissaoDeletar))
        return;
    const int linha = StringGrid1->linhaAtual();
    const QString idTarefa = idTarefaDaLinha(linha);
    if (idTarefa.isEmpty() || !confirmarExclusao("Deseja excluir a tarefa selecionada agora?"))
        return;
    TTarefasNegocio(idTarefa).SQL_Delete();
    // The row is removed at once, so the deleted task leaves the grid even before the search is
    // repeated.
    StringGrid1->removerLinha(linha);
    refazPesquisa();
}
