/*
 * Base widget for the browsers. It stacks a bar holding three search panels over an HTML grid,
 * with an optional footer below, and adds a popup menu whose insert item is gated by a profile
 * permission. Subclasses build it in order: bar, panels, grid, layout, then menus, because each
 * later step uses the widgets made before it. A search runs as pesquisar or listar, then
 * prepararPesquisa, then opening the shared qryConsulta, then AjustaTamanho, which reads the rows
 * back through resultadoDaPesquisa. The visible panel is saved to the board's file on destruction
 * and restored by mostrarPainelLembrado.
 */
#include "browse/TNavegador.h"

#include "db/TDataModuleGeral.h"
#include "browse/TControlesNavegador.h"
#include "browse/TGradeHtml.h"
#include "model/TPessoa.h"
#include "model/TUsuario.h"
#include "util/TDialogos.h"
#include "util/TFormatos.h"
#include "util/TUtils.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

using C = TControlesNavegador;

TNavegador::TNavegador(TUsuario* usuario, const char* nomeDoQuadro, int posicao, QWidget* parent)
    : QWidget(parent), fUsuario(usuario), fNomeDoQuadro(nomeDoQuadro), fPosicao(posicao)
{
    setObjectName(nomeDoQuadro);
}

TNavegador::~TNavegador()
{
    // Writes the visible panel's name to the board's config file so that mostrarPainelLembrado can
    // show it again next time.
    fPaineis->lembrar(arquivoDoQuadro());
    // With this check, destruction still completes when the data module no longer exists.
    if (DataModuleGeral)
        DataModuleGeral->qryConsulta.fechar();
}

QString TNavegador::arquivoDoQuadro() const
{
    return TUtils::AppDataFile(fNomeDoQuadro);
}

void TNavegador::criarBarra()
{
    pnlMostrando = C::criar<QFrame>("pnlMostrando", this);
    pnlMostrando->setFrameShape(QFrame::StyledPanel);
    pnlMostrando->setToolTip("Clique com o botão direito para trocar a forma de pesquisa");
}

void TNavegador::criarGrade(const QStringList& colunas)
{
    StringGrid1 = C::criar<TGradeHtml>("StringGrid1", this);
    StringGrid1->setColunas(colunas);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Filtering the viewport catches its resizes, which happen when the scrollbar appears or
    // disappears even if the browser itself keeps its size.
    StringGrid1->viewport()->installEventFilter(this);
}

void TNavegador::dispor(QWidget* rodape)
{
    auto* barra = new QVBoxLayout(pnlMostrando);
    barra->setContentsMargins(8, 6, 8, 6);
    // All three panels share the bar, and TPaineisPesquisa keeps only one of them visible.
    for (QFrame* painel : {pnl00, pnl01, pnl02})
        barra->addWidget(painel);

    auto* tela = new QVBoxLayout(this);
    tela->setContentsMargins(4, 4, 4, 4);
    tela->setSpacing(4);
    tela->addWidget(pnlMostrando);
    // Stretch 1 gives the grid all the spare height, while the bar and the footer keep their
    // natural sizes.
    tela->addWidget(StringGrid1, 1);
    if (rodape)
        tela->addWidget(rodape);
}

QLineEdit* TNavegador::criarCaixaDeTexto(const QString& marcador, int maximo, QWidget* pai)
{
    Edit1 = C::criar<QLineEdit>("Edit1", pai);
    Edit1->setPlaceholderText(marcador);
    Edit1->setToolTip(marcador);
    Edit1->setClearButtonEnabled(true);
    Edit1->setMaxLength(maximo);
    return Edit1;
}

void TNavegador::montarMenus(const std::array<TPaineisPesquisa::Item, 3>& itens, const TPaineisPesquisa::Item& novo)
{
    PopupMenu1 = C::criar<QMenu>("PopupMenu1", this);
    ppmnNovo = itemDoMenu(novo.nome, novo.texto);

    // pnl00 to pnl02 must exist by now, because TPaineisPesquisa stores these pointers and hooks
    // their right-click menus.
    fPaineis = new TPaineisPesquisa(this, pnlMostrando, {pnl00, pnl01, pnl02}, itens);
    connect(fPaineis, &TPaineisPesquisa::escolhido, this, &TNavegador::ppmnuOutrosClick);
    connect(fPaineis, &TPaineisPesquisa::mudou, this, &TNavegador::painelPesquisaMudou);

    connect(StringGrid1, &TGradeHtml::linhaDuploClique, this, &TNavegador::StringGrid1DblClick);
    connect(StringGrid1, &TGradeHtml::cliqueDireitoLinha, this, &TNavegador::StringGrid1MouseDown);
    connect(StringGrid1, &TGradeHtml::teclaPressionada, this, &TNavegador::StringGrid1KeyDown);
    connect(ppmnNovo, &QAction::triggered, this, &TNavegador::ppmnNovoClick);
}

QAction* TNavegador::itemDoMenu(const char* nome, const char* texto)
{
    QAction* item = PopupMenu1->addAction(texto);
    item->setObjectName(nome);
    return item;
}

void TNavegador::mostrarPainelLembrado()
{
    fPaineis->mostrarLembrado(arquivoDoQuadro());
}

void TNavegador::ppmnuOutrosClick(int tag)
{
    // The browser is disabled around the switch and enabled again after mostrar has emitted mudou.
    setEnabled(false);
    fPaineis->mostrar(tag);
    setEnabled(true);
}

int TNavegador::painelVisivel() const
{
    return fPaineis->visivel();
}

void TNavegador::fazConsultaNome()
{
    fConsulta.clear();
    pesquisar(Todos);
}

void TNavegador::fazConsultaNome(const QString& sNome)
{
    fConsulta = sNome;
    pesquisar(Texto);
}

void TNavegador::pesquisar(int pesquisa)
{
    fTipoPesquisa = pesquisa;
    // fTipoPesquisa is the search that refazPesquisa repeats; calling listar alone only changes
    // what is shown.
    listar(pesquisa);
}

void TNavegador::listar(int pesquisa)
{
    fPesquisaListada = pesquisa;
    prepararPesquisa(pesquisa);
    DataModuleGeral->qryConsulta.abrir();
    // Marking the result pending lets the next resultadoDaPesquisa, called from AjustaTamanho,
    // read this result instead of running the query again.
    fResultadoPendente = true;
    AjustaTamanho();
}

// A consulta só anda para a frente e é dividida com os outros navegadores:
// sem um resultado novo à espera, a pesquisa listada roda de novo.
TConsulta& TNavegador::resultadoDaPesquisa()
{
    TConsulta& q = DataModuleGeral->qryConsulta;
    // If the result was already read, or another browser closed the shared query, fPesquisaListada
    // is prepared and reopened. For example, a second AjustaTamanho with no new listar reruns the
    // same search.
    if (!fResultadoPendente || !q.aberta()) {
        prepararPesquisa(fPesquisaListada);
        q.abrir();
    }
    // The flag is cleared on both paths, so the next read queries again unless a new listar comes
    // first.
    fResultadoPendente = false;
    return q;
}

void TNavegador::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    Resize();
}

// A barra de rolagem que aparece ou some muda a área útil da grade.
bool TNavegador::eventFilter(QObject* objeto, QEvent* evento)
{
    if (StringGrid1 && objeto == StringGrid1->viewport() && evento->type() == QEvent::Resize)
        Resize();
    // The event is always passed on, so the viewport still handles its own resize.
    return QWidget::eventFilter(objeto, evento);
}

bool TNavegador::permitido() const
{
    return fUsuario->SQL_EPermitido(fPosicao);
}

bool TNavegador::recusar(const char* mensagem)
{
    return recusar(mensagem, fPosicao);
}

bool TNavegador::recusar(const char* mensagem, int posicao)
{
    // When permission is granted, no message is shown and false lets the caller go on.
    if (fUsuario->SQL_EPermitido(posicao))
        return false;
    TDialogos::mensagem(mensagem, this);
    return true;
}

void TNavegador::abrirMenuDaGrade(int linha, const QString& legendaNovo, const QPoint& posicaoGlobal)
{
    ARow = linha;
    StringGrid1->selecionarLinha(linha);
    // An empty caption means the row has no record; the row is selected, but no menu opens.
    if (legendaNovo.isEmpty())
        return;
    // Without the browser's permission, the insert item is still shown but disabled.
    ppmnNovo->setEnabled(permitido());
    ppmnNovo->setText(TFormatos::legenda(legendaNovo));
    PopupMenu1->popup(posicaoGlobal);
}

QString TNavegador::legendaNovoNegocio(const QString& idPessoa)
{
    if (idPessoa.isEmpty())
        return QString();
    TPessoa pessoa(idPessoa);
    // Loads the person record only to get the name for the caption.
    pessoa.SQL_PegaDados();
    return "Novo negócio para \"" + pessoa.Nome() + "\"";
}

bool TNavegador::confirmarExclusao(const QString& pergunta)
{
    const auto resposta = TDialogos::pergunta("Aviso", pergunta, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                                              this, QMessageBox::Warning);
    // Only an explicit Yes confirms; No is the default button, so pressing Enter declines.
    return resposta == QMessageBox::Yes;
}
