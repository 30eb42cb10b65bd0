#include "browse/TframeTelaInicialNegocios.h"

#include "db/TDataModuleGeral.h"
#include "browse/TGradeHtml.h"
#include "browse/TGradeNavegador.h"
#include "browse/TIdentificadorDono.h"
#include "browse/TListagemNegocios.h"
#include "browse/TPesquisaNegocios.h"
#include "browse/resumo/TfrDadosNegocio.h"
#include "model/TNegocio.h"
#include "model/TUsuario.h"
#include "util/TEditDinheiro.h"
#include "util/TRelogio.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

const char* const kSemPermissaoNovo = "Você não tem premissão para inserir novos negócios!";
const char* const kSemPermissaoAlterar = "Você não tem premissão para inserir/alterar negócios!";
const char* const kSemPermissaoDeletar = "Você não tem premissão para deletar negócios!";
const char* const kSemPermissaoResumo = "Você não tem premissão para ver o negócio completo!";

} // namespace

TframeTelaInicialNegocios::TframeTelaInicialNegocios(TUsuario* usuario, QWidget* parent)
    : TNavegador(usuario, "frameTelaInicialNegocios", parent)
{
    montarTela();
    FormCreate();
}

TframeTelaInicialNegocios::~TframeTelaInicialNegocios() = default;

void TframeTelaInicialNegocios::FormCreate()
{
    fazConsultaNome();
    mostrarPainelLembrado();
    ajustarPeriodos();
}

// Mês e semana correntes nos seletores, sem disparar pesquisa.
void TframeTelaInicialNegocios::ajustarPeriodos()
{
    const QDate hoje = TRelogio::hoje();
    const TPeriodoNegocios mes = TPeriodoNegocios::mes(hoje);
    const TPeriodoNegocios semana = TPeriodoNegocios::semana(hoje);
    const struct {
        QDateEdit* seletor;
        QDate data;
    } datas[] = {{edtData_01, mes.de}, {edtData_02, mes.ate}, {edtDataIniciarAPartirde, semana.de},
                 {edtDataTerminarAte, semana.ate}};
    for (const auto& d : datas) {
        const QSignalBlocker bloqueio(d.seletor);
        d.seletor->setDate(d.data);
    }
}

void TframeTelaInicialNegocios::fazConsultaDataFinalizarAte() { pesquisar(DataFinalizarAte); }
void TframeTelaInicialNegocios::fazConsultaDataIniciarAPartirDe() { pesquisar(DataIniciarAPartirDe); }
void TframeTelaInicialNegocios::fazConsultaDataIniciarFinalizar() { pesquisar(DataIniciarFinalizar); }
void TframeTelaInicialNegocios::fazConsultaVariosCampos() { pesquisar(VariosCampos); }

void TframeTelaInicialNegocios::fazConsultaEntreDatas(const QDate& sData1, const QDate& sData2)
{
    fPeriodo = {sData1, sData2};
    pesquisar(EntreDatas);
}

void TframeTelaInicialNegocios::fazConsultaEntreValores(const TDinheiro& sValor1, const TDinheiro& sValor2)
{
    fValor1 = sValor1;
    fValor2 = sValor2;
    pesquisar(EntreValores);
}

void TframeTelaInicialNegocios::prepararPesquisa(int pesquisa)
{
    TConsulta& q = DataModuleGeral->qryConsulta;
    const QString idUsuario = fUsuario->Identificador();
    switch (Pesquisa(pesquisa)) {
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
        TPesquisaNegocios::prepararEntreDatas(q, idUsuario, edtData_01->date(), edtData_02->date());
        break;
    case EntreDatas:
        TPesquisaNegocios::prepararEntreDatas(q, idUsuario, fPeriodo.de, fPeriodo.ate);
        break;
    case EntreValores:
        TPesquisaNegocios::prepararEntreValores(q, idUsuario, fValor1, fValor2);
        break;
    case VariosCampos:
        TPesquisaNegocios::prepararEtapaResultado(q, idUsuario, cmbbxAndamento->currentIndex(),
                                                  cmbbxResultado->currentIndex());
        break;
    }
}

void TframeTelaInicialNegocios::AjustaTamanho()
{
    TListagemNegocios listagem(*StringGrid1);
    // Sem resultado a soma é zero: o total da pesquisa anterior ficaria na barra
    // como se fosse dos negócios que não aparecem.
    listagem.preencher(resultadoDaPesquisa());
    pnlValores->setText("Valor total dos negócios visualizados " + listagem.total().textoExibicao());
    Resize();
}

void TframeTelaInicialNegocios::refazPesquisa()
{
    try {
        const QString lembrado = idNegocioDaLinha(StringGrid1->linhaAtual());
        switch (fTipoPesquisa) {
        case EntreDatas:
            fazConsultaEntreDatas(edtData_01->date(), edtData_02->date());
            break;
        case EntreValores:
            fazConsultaEntreValores(valorDe(edtValor_In), valorDe(edtValor_Out));
            break;
        default:
            pesquisar(fTipoPesquisa);
        }
        TGradeNavegador::selecionarIdentificador(*StringGrid1, lembrado);
    } catch (const std::exception&) {
        // Repetir a pesquisa é um conforto depois de gravar: uma falha aqui não
        // deve desfazer o que o usuário acabou de salvar.
    }
}

void TframeTelaInicialNegocios::Resize()
{
    const int largura = StringGrid1->viewport()->width();
    const int fracoes[] = {30, 20, 10, 10, 10, 10, 10};
    for (int coluna = 0; coluna < 7; ++coluna)
        StringGrid1->setColumnWidth(coluna, largura * fracoes[coluna] / 100);
}

bool TframeTelaInicialNegocios::eventFilter(QObject* objeto, QEvent* evento)
{
    // Enter no "De" procura só aquele valor.
    if (objeto == edtValor_In && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            edtValor_InEnter();
            return true;
        }
    }
    return TNavegador::eventFilter(objeto, evento);
}

QString TframeTelaInicialNegocios::idNegocioDaLinha(int linha) const
{
    return TGradeNavegador::idDaLinha(*StringGrid1, linha);
}

QString TframeTelaInicialNegocios::idPessoaDaLinha(int linha) const
{
    const auto* identificador = StringGrid1->objetoLinha<TIdentificadorDono>(linha);
    return identificador ? identificador->IdentificadorDono() : QString();
}

void TframeTelaInicialNegocios::abrirEditor(const QString& idNegocio, const QString& idPessoa)
{
    if (fEditorNegocio && fEditorNegocio(idNegocio, idPessoa))
        refazPesquisa();
}

TDinheiro TframeTelaInicialNegocios::valorDe(const TEditDinheiro* campo)
{
    TDinheiro valor;
    if (!campo->valor(valor))
        valor = TDinheiro();
    return valor;
}

void TframeTelaInicialNegocios::Edit1KeyPress()
{
    fazConsultaNome(Edit1->text());
}

void TframeTelaInicialNegocios::periodoClick(TPeriodoNegocios::Botao botao)
{
    const TPeriodoNegocios periodo = TPeriodoNegocios::doBotao(botao, TRelogio::hoje());
    fazConsultaEntreDatas(periodo.de, periodo.ate);
}

// Pesquisa a cada valor completo digitado; um texto pela metade ("1.2") espera.
void TframeTelaInicialNegocios::edtValorChange()
{
    TDinheiro de, ate;
    if (edtValor_In->valor(de) && edtValor_Out->valor(ate))
        fazConsultaEntreValores(de, ate);
}

void TframeTelaInicialNegocios::edtValor_InEnter()
{
    TDinheiro valor;
    if (edtValor_In->valor(valor))
        fazConsultaEntreValores(valor, valor);
}

void TframeTelaInicialNegocios::btnAddNegocioClick()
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

void TframeTelaInicialNegocios::StringGrid1MouseDown(int linha, const QPoint& posicaoGlobal)
{
    const bool temNegocio = !idNegocioDaLinha(linha).isEmpty();
    abrirMenuDaGrade(linha, temNegocio ? idPessoaDaLinha(linha) : QString(), posicaoGlobal);
}

void TframeTelaInicialNegocios::ppmnNovoNegocioClick()
{
    if (recusar(kSemPermissaoAlterar))
        return;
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

void TframeTelaInicialNegocios::StringGrid1KeyDown(int tecla)
{
    if (tecla != Qt::Key_Delete)
        return;
    const int linha = StringGrid1->linhaAtual();
    const QString idNegocio = idNegocioDaLinha(linha);
    if (idNegocio.isEmpty() || recusar(kSemPermissaoDeletar))
        return;
    TNegocio negocio(idNegocio);
    negocio.SQL_PegaDados();
    if (!confirmarExclusao("o negócio", negocio.Titulo()))
        return;
    negocio.SQL_Delete();
    StringGrid1->removerLinha(linha);
    refazPesquisa();
}
