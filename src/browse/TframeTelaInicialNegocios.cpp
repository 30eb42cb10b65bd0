/*
 * Behaviour of the deals browser. prepararPesquisa maps each Pesquisa code to a TPesquisaNegocios
 * preparer that sets up the shared DataModuleGeral->qryConsulta for the session user.
 * AjustaTamanho fills the grid and the value total from the result, then sizes the columns. The
 * grid and menu handlers check permission with recusar and read the deal and contact ids from the
 * row. They then open the editor hook, the deal summary, or delete the deal. After a change they
 * call refazPesquisa so the grid reflects the database.
 */
#include "browse/TframeTelaInicialNegocios.h"

#include "db/TDataModuleGeral.h"
#include "browse/TGradeHtml.h"
#include "browse/TGradeNavegador.h"
#include "browse/TIdentificadorDono.h"
#include "browse/TListagemNegocios.h"
#include "browse/TPesquisaNegocios.h"
#include "browse/resumo/TfrDadosNegocio.h"
#include "model/TNegocio.h"
#include "model/TNegocioConstantes.h"
#include "model/TUsuario.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>

namespace {

const char* const kSemPermissaoNovo = "Você não tem premissão para inserir novos negócios!";
const char* const kSemPermissaoAlterar = "Você não tem premissão para inserir/alterar negócios!";
const char* const kSemPermissaoDeletar = "Você não tem premissão para deletar negócios!";
const char* const kSemPermissaoResumo = "Você não tem premissão para ver o negócio completo!";

} // namespace

// The widgets and their connections are built by montarTela before FormCreate runs.
TframeTelaInicialNegocios::TframeTelaInicialNegocios(TUsuario* usuario, QWidget* parent)
    : TNavegadorNegocios(usuario, "frameTelaInicialNegocios", PermissoesNavegador::Negocios, parent)
{
    montarTela();
    FormCreate();
}

TframeTelaInicialNegocios::~TframeTelaInicialNegocios() = default;

// These three searches read the date edits when the query is prepared, not the value carried by
// the signal.
void TframeTelaInicialNegocios::fazConsultaDataFinalizarAte() { pesquisar(DataFinalizarAte); }
void TframeTelaInicialNegocios::fazConsultaDataIniciarAPartirDe() { pesquisar(DataIniciarAPartirDe); }
void TframeTelaInicialNegocios::fazConsultaDataIniciarFinalizar() { pesquisar(DataIniciarFinalizar); }

// The period and result are stored before pesquisar because prepararPesquisa reads them back in
// the ResultadoEntreDatas case. fPeriodo is also the source for EntreDatas.
void TframeTelaInicialNegocios::fazConsultaResultadoEntreDatas(int resultado, const QDate& de, const QDate& ate)
{
    fResultado = resultado;
    fPeriodo = {de, ate};
    pesquisar(ResultadoEntreDatas);
}

// Each case prepares the same qryConsulta with the user's id. A code that matches no case leaves
// the query as it was.
void TframeTelaInicialNegocios::prepararPesquisa(int pesquisa)
{
    TConsulta& q = DataModuleGeral->qryConsulta;
    const QString idUsuario = fUsuario->Identificador();
    switch (pesquisa) {
    case Todos:
        TPesquisaNegocios::prepararTodos(q, idUsuario);
        break;
    case Texto:
        TPesquisaNegocios::prepararTexto(q, idUsuario, fConsulta);
        break;
    case DataFinalizarAte:
        TPesquisaNegocios::prepararTerminarAte(q, idUsuario, edtDataTerminarAte->date());
        break;
    case DataIniciarAPartirDe:
        TPesquisaNegocios::prepararIniciarAPartirDe(q, idUsuario, edtDataIniciarAPartirde->date());
        break;
    case DataIniciarFinalizar:
        // Same preparer as EntreDatas, but fed from the two date edits instead of the stored
        // fPeriodo.
        TPesquisaNegocios::prepararEntreDatas(q, idUsuario, edtData_01->date(), edtData_02->date());
        break;
    case EntreDatas:
        TPesquisaNegocios::prepararEntreDatas(q, idUsuario, fPeriodo.de, fPeriodo.ate);
        break;
    case EntreValores:
        TPesquisaNegocios::prepararEntreValores(q, idUsuario, fValor1, fValor2);
        break;
    case VariosCampos:
        // The combo indexes are passed straight through as the stage and result codes.
        TPesquisaNegocios::prepararEtapaResultado(q, idUsuario, cmbbxAndamento->currentIndex(),
                                                  cmbbxResultado->currentIndex());
        break;
    case ResultadoEntreDatas:
        TPesquisaNegocios::prepararResultadoEntreDatas(q, idUsuario, fResultado, fPeriodo.de, fPeriodo.ate);
        break;
    }
}

// TListagemNegocios fills the grid and accumulates the total of the values it lists. The status
// bar therefore always matches the rows shown.
void TframeTelaInicialNegocios::AjustaTamanho()
{
    TListagemNegocios listagem(*StringGrid1);
    // Sem resultado a soma é zero: o total da pesquisa anterior ficaria na barra
    // como se fosse dos negócios que não aparecem.
    listagem.preencher(resultadoDaPesquisa());
    pnlValores->setText("Valor total dos negócios visualizados " + listagem.total().textoExibicao());
    Resize();
}

// O que falta para "Acompanhamento" e "Negócio Fechado" numa tela de 1024 pontos sai do
// nome e do título.
void TframeTelaInicialNegocios::Resize()
{
    // Returns the widest rendered width among the given HTML samples, measured with the grid's own
    // font via larguraDoHtml.
    const auto maisLargo = [this](const QStringList& htmls) {
        int largura = 0;
        for (const QString& html : htmls)
            largura = qMax(largura, TGradeNavegador::larguraDoHtml(*StringGrid1, html));
        return largura;
    };
    QStringList etapas;
    // Every stage and result label is measured, from code 0 to the list size minus one, so the
    // column fits the longest one that could appear.
    for (int i = 0; i < TNegocioConstantes::Etapas().size(); ++i)
        etapas << TNegocio::retornaEtapas(QString::number(i));
    QStringList resultados;
    for (int i = 0; i < TNegocioConstantes::Resultados().size(); ++i)
        resultados << TNegocio::retornaResultado(QString::number(i));
    const int data = maisLargo({"00/00/0000"});
    // For each column, the first list is its share in percent and the second its minimum width.
    // Columns 0 and 1 get minimum 0, so only their percentage applies. The one date sample sets
    // the minimum for both date columns.
    TGradeNavegador::larguras(*StringGrid1, {30, 20, 10, 10, 10, 10, 10},
                              {0, 0, maisLargo({"R$ 999.999.999,99"}), data, data, maisLargo(etapas),
                               maisLargo(resultados)});
}

QString TframeTelaInicialNegocios::idNegocioDaLinha(int linha) const
{
    return TGradeNavegador::idDaLinha(*StringGrid1, linha);
}

QString TframeTelaInicialNegocios::idPessoaDaLinha(int linha) const
{
    // When the row's object is not a TIdentificadorDono (no deal on the row), the contact id comes
    // back empty.
    const auto* identificador = StringGrid1->objetoLinha<TIdentificadorDono>(linha);
    return identificador ? identificador->IdentificadorDono() : QString();
}

void TframeTelaInicialNegocios::abrirEditor(const QString& idNegocio, const QString& idPessoa)
{
    // Does nothing when no editor hook was set. The search reruns only when the editor reports it
    // closed with OK.
    if (fEditorNegocio && fEditorNegocio(idNegocio, idPessoa))
        refazPesquisa();
}

// A new deal needs a contact. It is allowed only when the current row holds a deal, and an empty
// idNegocio tells the editor to create one for that row's contact.
void TframeTelaInicialNegocios::btnAddPessoaClick()
{
    if (recusar(kSemPermissaoNovo))
        return;
    const QString idPessoa = idPessoaDaLinha(StringGrid1->linhaAtual());
    if (!idNegocioDaLinha(StringGrid1->linhaAtual()).isEmpty())
        abrirEditor(QString(), idPessoa);
}

void TframeTelaInicialNegocios::StringGrid1DblClick(int linha)
{
    if (recusar(kSemPermissaoAlterar))
        return;
    const QString idNegocio = idNegocioDaLinha(linha);
    if (!idNegocio.isEmpty())
        abrirEditor(idNegocio, idPessoaDaLinha(linha));
}

// The menu gets a "new deal" caption only for rows holding a deal; otherwise the caption is empty.
void TframeTelaInicialNegocios::StringGrid1MouseDown(int linha, const QPoint& posicaoGlobal)
{
    const bool temNegocio = !idNegocioDaLinha(linha).isEmpty();
    abrirMenuDaGrade(linha, temNegocio ? legendaNovoNegocio(idPessoaDaLinha(linha)) : QString(), posicaoGlobal);
}

void TframeTelaInicialNegocios::ppmnNovoClick()
{
    if (recusar(kSemPermissaoAlterar))
        return;
    // Uses ARow, not the current row as btnAddPessoaClick does.
    if (!idNegocioDaLinha(ARow).isEmpty())
        abrirEditor(QString(), idPessoaDaLinha(ARow));
}

void TframeTelaInicialNegocios::Vernegciocompleto1Click()
{
    if (recusar(kSemPermissaoResumo))
        return;
    const QString idNegocio = idNegocioDaLinha(StringGrid1->linhaAtual());
    if (!idNegocio.isEmpty())
        TfrDadosNegocio::mostrar(idNegocio, this);
}

// Only the Delete key acts. A row without a deal is ignored before the permission check, so no
// refusal message appears for it.
void TframeTelaInicialNegocios::StringGrid1KeyDown(int tecla)
{
    if (tecla != Qt::Key_Delete)
        return;
    const int linha = StringGrid1->linhaAtual();
    const QString idNegocio = idNegocioDaLinha(linha);
    if (idNegocio.isEmpty() || recusar(kSemPermissaoDeletar))
        return;
    TNegocio negocio(idNegocio);
    // Loads the deal so the confirmation can quote its title.
    negocio.SQL_PegaDados();
    if (!confirmarExclusao("Deseja excluir o negócio \"" + negocio.Titulo() + "\" agora?"))
        return;
    // After the delete, the row is dropped from the grid and the search rerun, so the grid and
    // total reflect the database.
    negocio.SQL_Delete();
    StringGrid1->removerLinha(linha);
    refazPesquisa();
}
