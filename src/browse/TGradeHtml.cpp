/*
 * Implements the view side of the HTML grid over TGradeHtmlModelo. Most calls forward to the model
 * and then re-apply to the view what a model reset makes it lose: spans and per-row heights. Most
 * mutating calls check emAtualizacao(); inside a batch only the model changes, and the outermost
 * finalizarAtualizacao runs aplicarEstrutura once. Mouse tracking keeps fLinhaSobMouse, which the
 * delegate reads to paint the hover row. An event filter catches right-clicks on the header
 * viewport and groups by the clicked column.
 */
#include "browse/TGradeHtml.h"

#include "browse/TGradeHtmlDelegate.h"

#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace {
constexpr int AlturaCabecalho = 22;
}

TGradeHtml::TGradeHtml(QWidget* parent)
    : QTableView(parent), fModelo(new TGradeHtmlModelo(this))
{
    // The model needs the font before building any cell document, since documents and text heights
    // are made with it.
    fModelo->setFonte(font());
    setModel(fModelo);
    // The delegate constructor passes a null parent, so setParent(this) is what gives the grid
    // ownership of it.
    fDelegate = new TGradeHtmlDelegate(this, fModelo);
    fDelegate->setParent(this);
    setItemDelegate(fDelegate);

    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Per-pixel scrolling suits rows whose heights can differ a lot once they are adjusted to
    // their text.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    verticalHeader()->hide();
    // Heights change only through aplicarAlturaLinha, never by user drag. The minimum of 1 lets
    // small fixed or adjusted heights take effect.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(22);

    horizontalHeader()->setFixedHeight(AlturaCabecalho);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    // Mouse presses on the header arrive at its viewport, not the header widget itself, so the
    // filter goes there.
    horizontalHeader()->viewport()->installEventFilter(this);

    // A column width change re-wraps only the adjusted rows. During a batch this is skipped
    // because finalizarAtualizacao recomputes every row anyway.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!emAtualizacao())
            aplicarAlturasAjustadas();
    });
    // Connected after setModel because setModel replaces the selection model. A cleared current
    // index is reported as -1.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) { emit linhaAtualMudou(atual.isValid() ? atual.row() : -1); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& indice) { emit linhaDuploClique(indice.row()); });
}

TGradeHtml::~TGradeHtml() = default;

void TGradeHtml::setColunas(const QStringList& cabecalhos)
{
    // Unhides every column first, so a column hidden by grouping does not stay hidden once the
    // column set changes. The model drops the grouping in setColunas.
    for (int coluna = 0; coluna < columnCount(); ++coluna)
        setColumnHidden(coluna, false);
    fModelo->setColunas(cabecalhos);
    if (!emAtualizacao())
        aplicarEstrutura();
}

int TGradeHtml::columnCount() const
{
    return fModelo->columnCount();
}

QString TGradeHtml::cabecalho(int coluna) const
{
    return fModelo->cabecalho(coluna);
}

void TGradeHtml::setAlinhamentoColuna(int coluna, Qt::Alignment alinhamento)
{
    fModelo->setAlinhamentoColuna(coluna, alinhamento);
}

int TGradeHtml::rowCount() const
{
    return fModelo->rowCount();
}

void TGradeHtml::setRowCount(int linhas)
{
    fModelo->setLinhas(linhas);
}

int TGradeHtml::adicionarLinha()
{
    // The new row is appended at the end, also after any group rows, and its index is returned,
    // e.g. 5 rows give index 5.
    setRowCount(rowCount() + 1);
    return rowCount() - 1;
}

void TGradeHtml::removerLinha(int linha)
{
    fModelo->removerLinha(linha);
}

void TGradeHtml::limpar()
{
    // The group column is read before the model reset sets it to -1, so it can be shown again.
    const int grupo = colunaGrupo();
    fModelo->limpar();
    if (grupo >= 0)
        setColumnHidden(grupo, false);
    // The hovered row no longer exists after clearing.
    marcarLinhaSobMouse(-1);
    if (!emAtualizacao())
        aplicarEstrutura();
}

void TGradeHtml::setCelula(int linha, int coluna, const QString& html)
{
    fModelo->setCelula(linha, coluna, html);
    // Only this row's height can depend on the new text.
    if (!emAtualizacao())
        aplicarAlturaLinha(linha);
}

QString TGradeHtml::celula(int linha, int coluna) const
{
    return fModelo->celula(linha, coluna);
}

QString TGradeHtml::textoPlano(int linha, int coluna) const
{
    return fModelo->textoPlano(linha, coluna);
}

QList<QStringList> TGradeHtml::textosPlanos() const
{
    // Row 0 of the result holds the headers, so grid row n is at index n+1. The hidden grouped
    // column is included too.
    QList<QStringList> linhas;
    QStringList cabecalhos;
    for (int coluna = 0; coluna < columnCount(); ++coluna)
        cabecalhos << cabecalho(coluna);
    linhas << cabecalhos;
    for (int linha = 0; linha < rowCount(); ++linha) {
        QStringList textos;
        for (int coluna = 0; coluna < columnCount(); ++coluna)
            textos << textoPlano(linha, coluna);
        linhas << textos;
    }
    return linhas;
}

void TGradeHtml::mesclar(int linha, int coluna, int extensao)
{
    // Invalid cells are ignored. The model clamps the span, so setSpan uses the stored value; e.g.
    // extension 5 at column 2 of 4 columns spans 2.
    if (!fModelo->valida(linha, coluna))
        return;
    fModelo->setExtensao(linha, coluna, extensao);
    if (!emAtualizacao()) {
        setSpan(linha, coluna, 1, fModelo->extensao(linha, coluna));
        aplicarAlturaLinha(linha);
    }
}

int TGradeHtml::extensao(int linha, int coluna) const
{
    return fModelo->extensao(linha, coluna);
}

void TGradeHtml::setForma(int linha, int coluna, Forma forma, const QColor& cor)
{
    fModelo->setForma(linha, coluna, forma, cor);
    if (!emAtualizacao())
        aplicarAlturaLinha(linha);
}

TGradeHtml::Forma TGradeHtml::forma(int linha, int coluna) const
{
    return fModelo->forma(linha, coluna);
}

QColor TGradeHtml::corForma(int linha, int coluna) const
{
    return fModelo->corForma(linha, coluna);
}

int TGradeHtml::alturaPadrao() const
{
    return verticalHeader()->defaultSectionSize();
}

void TGradeHtml::setAlturaPadrao(int altura)
{
    verticalHeader()->setDefaultSectionSize(altura);
    if (!emAtualizacao())
        aplicarEstrutura();
}

void TGradeHtml::setAlturaLinha(int linha, int altura)
{
    // Fixa stores the height itself in valorAltura; Ajustada stores the margin in that same field,
    // which alturaAjustada adds to the text height.
    fModelo->setModoAltura(linha, TGradeHtmlModelo::ModoAltura::Fixa, altura);
    if (!emAtualizacao())
        aplicarAlturaLinha(linha);
}

void TGradeHtml::ajustarAlturaLinha(int linha, int margem)
{
    fModelo->setModoAltura(linha, TGradeHtmlModelo::ModoAltura::Ajustada, margem);
    if (!emAtualizacao())
        aplicarAlturaLinha(linha);
}

void TGradeHtml::setObjetoLinha(int linha, std::unique_ptr<QObject> objeto)
{
    fModelo->setObjeto(linha, std::move(objeto));
}

int TGradeHtml::linhaAtual() const
{
    const QModelIndex atual = currentIndex();
    return atual.isValid() ? atual.row() : -1;
}

void TGradeHtml::selecionarLinha(int linha)
{
    // Any out-of-range row, -1 included, clears both the current index and the selection.
    if (linha < 0 || linha >= rowCount()) {
        selectionModel()->clearCurrentIndex();
        clearSelection();
        return;
    }
    int coluna = 0;
    // Starts at the first visible column so the current index does not land on the hidden group
    // column. It stops at the last column even if that one is hidden.
    while (coluna < columnCount() - 1 && isColumnHidden(coluna))
        ++coluna;
    setCurrentIndex(fModelo->index(linha, coluna));
    scrollTo(currentIndex());
}

void TGradeHtml::agrupar(int coluna)
{
    // Also ignores -1, which is what the header's logicalIndexAt gives for a click outside any
    // section.
    if (coluna < 0 || coluna >= columnCount() || coluna == colunaGrupo())
        return;
    // Rows move during regrouping, so the current row is found again by its object. The pointer
    // stays valid because rows are moved, not copied, and keep their unique_ptr.
    QObject* objetoAtual = objetoLinha(linhaAtual());
    const int anterior = colunaGrupo();
    fModelo->agrupar(coluna);
    if (anterior >= 0)
        setColumnHidden(anterior, false);
    setColumnHidden(coluna, true);
    aplicarEstrutura();
    // Each object belongs to one row, so at most one row matches. A current row without an object
    // is not reselected.
    for (int linha = 0; objetoAtual && linha < rowCount(); ++linha)
        if (objetoLinha(linha) == objetoAtual)
            selecionarLinha(linha);
    emit agrupamentoMudou(coluna);
}

void TGradeHtml::desagrupar()
{
    const int anterior = colunaGrupo();
    if (anterior < 0)
        return;
    QObject* objetoAtual = objetoLinha(linhaAtual());
    fModelo->desagrupar();
    setColumnHidden(anterior, false);
    aplicarEstrutura();
    for (int linha = 0; objetoAtual && linha < rowCount(); ++linha)
        if (objetoLinha(linha) == objetoAtual)
            selecionarLinha(linha);
    emit agrupamentoMudou(-1);
}

int TGradeHtml::colunaGrupo() const
{
    return fModelo->colunaGrupo();
}

bool TGradeHtml::ehLinhaGrupo(int linha) const
{
    return fModelo->ehLinhaGrupo(linha);
}

void TGradeHtml::iniciarAtualizacao()
{
    // A nesting counter: only the outermost call freezes painting and opens the model's single
    // reset.
    if (fNivelAtualizacao++ > 0)
        return;
    setUpdatesEnabled(false);
    fModelo->iniciarLote();
}

void TGradeHtml::finalizarAtualizacao()
{
    // A finalize with no open batch is ignored. Only the call that brings the level back to 0 ends
    // the reset, rebuilds spans and heights, and repaints.
    if (fNivelAtualizacao == 0 || --fNivelAtualizacao > 0)
        return;
    fModelo->terminarLote();
    aplicarEstrutura();
    setUpdatesEnabled(true);
}

void TGradeHtml::keyPressEvent(QKeyEvent* evento)
{
    // Emitted before the default handling, so listeners see the key before navigation moves the
    // current row.
    emit teclaPressionada(evento->key());
    QTableView::keyPressEvent(evento);
}

void TGradeHtml::mousePressEvent(QMouseEvent* evento)
{
    // The base handler runs first, so the right-clicked row is already current when
    // cliqueDireitoLinha is emitted.
    QTableView::mousePressEvent(evento);
    const QModelIndex indice = indexAt(evento->position().toPoint());
    if (evento->button() == Qt::RightButton && indice.isValid())
        emit cliqueDireitoLinha(indice.row(), evento->globalPosition().toPoint());
}

void TGradeHtml::mouseMoveEvent(QMouseEvent* evento)
{
    const QModelIndex indice = indexAt(evento->position().toPoint());
    // Below the last row the index is invalid and the hover mark is cleared.
    marcarLinhaSobMouse(indice.isValid() ? indice.row() : -1);
    QTableView::mouseMoveEvent(evento);
}

void TGradeHtml::leaveEvent(QEvent* evento)
{
    marcarLinhaSobMouse(-1);
    QTableView::leaveEvent(evento);
}

// Ao rolar com a roda o mouse fica parado, mas a linha sob ele muda.
void TGradeHtml::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // Only needed while a row is hovered; rowAt gives -1 when the cursor is past the last row.
    if (fLinhaSobMouse >= 0)
        marcarLinhaSobMouse(rowAt(viewport()->mapFromGlobal(QCursor::pos()).y()));
}

void TGradeHtml::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::FontChange) {
        // Documents are rebuilt with the new font, and only adjusted rows change height with it.
        fModelo->setFonte(font());
        if (!emAtualizacao())
            aplicarAlturasAjustadas();
    }
    QTableView::changeEvent(evento);
}

bool TGradeHtml::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == horizontalHeader()->viewport() && evento->type() == QEvent::MouseButtonPress) {
        const auto* clique = static_cast<QMouseEvent*>(evento);
        if (clique->button() == Qt::RightButton)
            agrupar(horizontalHeader()->logicalIndexAt(clique->position().toPoint()));
    }
    return QTableView::eventFilter(objeto, evento);
}

void TGradeHtml::marcarLinhaSobMouse(int linha)
{
    // Repaints nothing if the row did not change. Otherwise it repaints the full-width strip of
    // the old and new rows, skipping -1.
    if (linha == fLinhaSobMouse)
        return;
    for (int antiga : {fLinhaSobMouse, linha})
        if (antiga >= 0)
            viewport()->update(0, rowViewportPosition(antiga), viewport()->width(), rowHeight(antiga));
    fLinhaSobMouse = linha;
}

// Depois de um reset a vista esquece as mesclas, mas guarda as alturas antigas
// por posição: as duas coisas são refeitas para todas as linhas.
void TGradeHtml::aplicarEstrutura()
{
    // All spans are cleared and rebuilt from the model, row by row, together with each row's
    // height.
    clearSpans();
    for (int linha = 0; linha < rowCount(); ++linha) {
        for (int coluna = 0; coluna < columnCount(); ++coluna)
            if (fModelo->extensao(linha, coluna) > 1)
                setSpan(linha, coluna, 1, fModelo->extensao(linha, coluna));
        aplicarAlturaLinha(linha);
    }
}

void TGradeHtml::aplicarAlturaLinha(int linha)
{
    if (linha < 0 || linha >= rowCount())
        return;
    int altura = alturaPadrao();
    switch (fModelo->modoAltura(linha)) {
    case TGradeHtmlModelo::ModoAltura::Fixa:
        altura = fModelo->valorAltura(linha);
        break;
    case TGradeHtmlModelo::ModoAltura::Ajustada:
        altura = alturaAjustada(linha);
        break;
    case TGradeHtmlModelo::ModoAltura::Padrao:
        break;
    }
    // Sets the height only when it differs, avoiding a relayout of the rows below.
    if (rowHeight(linha) != altura)
        setRowHeight(linha, altura);
}

void TGradeHtml::aplicarAlturasAjustadas()
{
    // Only adjusted rows depend on column widths or the font.
    for (int linha = 0; linha < rowCount(); ++linha)
        if (fModelo->modoAltura(linha) == TGradeHtmlModelo::ModoAltura::Ajustada)
            aplicarAlturaLinha(linha);
}

int TGradeHtml::larguraExtensao(int coluna, int extensao) const
{
    int largura = 0;
    for (int c = coluna; c < coluna + extensao; ++c)
        largura += columnWidth(c);
    return largura;
}

// A maior altura entre as células visíveis da linha, cada uma quebrada na
// largura da sua mescla.
int TGradeHtml::alturaAjustada(int linha) const
{
    // Starts at 1 so an empty row keeps a positive height. Example: the tallest cell measures 30
    // and the margin is 4, so the row gets 34.
    int altura = 1;
    for (int coluna = 0; coluna < columnCount(); ++coluna) {
        // Covered cells are drawn by the first cell of their span, so they are not measured.
        if (fModelo->coberta(linha, coluna))
            continue;
        // The marker indent is subtracted exactly as the delegate does when painting, so the
        // measured wrap width matches the painted one.
        const int recuo = fModelo->forma(linha, coluna) == Forma::Nenhuma ? 0 : TGradeHtmlDelegate::RecuoForma;
        const int largura = larguraExtensao(coluna, fModelo->extensao(linha, coluna)) - recuo;
        // A width of zero or less, e.g. a column narrower than the 18-pixel indent, is skipped.
        if (largura > 0)
            altura = std::max(altura, fModelo->alturaTexto(linha, coluna, largura));
    }
    return altura + fModelo->valorAltura(linha);
}
