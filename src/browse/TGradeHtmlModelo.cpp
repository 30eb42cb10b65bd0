/*
 * Holds the grid's data as a vector of rows, each with cells, a height mode and value, an owned
 * object, an insertion order and a group flag. Plain text and documents are served to the view and
 * delegate, with documents cached by cell version. Between iniciarLote and terminarLote a single
 * model reset is open, and all row-insert, row-remove, reset and dataChanged signals are
 * suppressed. Grouping reorders the rows into blocks with inserted group rows, and ungrouping
 * sorts them back by ordem.
 */
#include "browse/TGradeHtmlModelo.h"

#include "browse/TDocumentoCelula.h"

#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace {

bool semMarcacao(const QString& html)
{
    // Text with no '<' or '&' cannot carry markup or entities, so it can be used without building
    // a document.
    return !html.contains(QLatin1Char('<')) && !html.contains(QLatin1Char('&'));
}

} // namespace

TGradeHtmlModelo::TGradeHtmlModelo(QObject* parent)
    : QAbstractTableModel(parent), fDocumentos(4000)
{
}

TGradeHtmlModelo::~TGradeHtmlModelo() = default;

int TGradeHtmlModelo::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : static_cast<int>(fLinhas.size());
}

int TGradeHtmlModelo::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : static_cast<int>(fCabecalhos.size());
}

QVariant TGradeHtmlModelo::data(const QModelIndex& indice, int papel) const
{
    if (papel != Qt::DisplayRole || !valida(indice.row(), indice.column()))
        return {};
    // The delegate paints from documents, so DisplayRole only exposes the plain text.
    return textoPlano(indice.row(), indice.column());
}

QVariant TGradeHtmlModelo::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao != Qt::Horizontal || secao < 0 || secao >= fCabecalhos.size())
        return {};
    switch (papel) {
    case Qt::DisplayRole:
        return fCabecalhos.at(secao);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::FontRole: {
        QFont negrito = fFonte;
        negrito.setBold(true);
        return negrito;
    }
    default:
        return {};
    }
}

Qt::ItemFlags TGradeHtmlModelo::flags(const QModelIndex& indice) const
{
    return indice.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void TGradeHtmlModelo::iniciarLote()
{
    // A repeated call is ignored so only one beginResetModel is ever open.
    if (fEmLote)
        return;
    beginResetModel();
    fEmLote = true;
}

void TGradeHtmlModelo::terminarLote()
{
    if (!fEmLote)
        return;
    fEmLote = false;
    endResetModel();
}

void TGradeHtmlModelo::iniciarReestruturacao()
{
    // Inside a batch the already-open reset covers the change, so no second reset is begun.
    if (!fEmLote)
        beginResetModel();
}

void TGradeHtmlModelo::terminarReestruturacao()
{
    if (!fEmLote)
        endResetModel();
}

void TGradeHtmlModelo::avisarCelula(int linha, int coluna)
{
    if (!fEmLote)
        emit dataChanged(index(linha, coluna), index(linha, coluna));
}

void TGradeHtmlModelo::esquecerDocumentos()
{
    fDocumentos.clear();
}

void TGradeHtmlModelo::setColunas(const QStringList& cabecalhos)
{
    iniciarReestruturacao();
    // Group rows go first, while fColunaGrupo and their full-width spans still match the old
    // columns.
    retirarLinhasGrupo();
    fCabecalhos = cabecalhos;
    fAlinhamentos.assign(cabecalhos.size(), Qt::AlignLeft);
    for (Linha& linha : fLinhas) {
        linha.celulas.resize(cabecalhos.size());
        for (auto& celula : linha.celulas)
            celula.extensao = 1;
    }
    // Documents bake in the column alignment, which was just reset, so the cache is dropped.
    esquecerDocumentos();
    terminarReestruturacao();
}

QString TGradeHtmlModelo::cabecalho(int coluna) const
{
    return fCabecalhos.value(coluna);
}

void TGradeHtmlModelo::setAlinhamentoColuna(int coluna, Qt::Alignment alinhamento)
{
    if (coluna < 0 || coluna >= columnCount())
        return;
    // Only horizontal flags are kept; vertical centring is done by the delegate.
    fAlinhamentos[coluna] = alinhamento & Qt::AlignHorizontal_Mask;
    esquecerDocumentos();
    if (!fEmLote && rowCount() > 0)
        emit dataChanged(index(0, coluna), index(rowCount() - 1, coluna));
}

void TGradeHtmlModelo::setFonte(const QFont& fonte)
{
    fFonte = fonte;
    fAlturas.setFonte(fonte);
    esquecerDocumentos();
}

TGradeHtmlModelo::Linha TGradeHtmlModelo::novaLinha()
{
    Linha linha;
    linha.celulas.resize(fCabecalhos.size());
    // ordem keeps growing, giving each row a position that retirarLinhasGrupo uses to restore the
    // original order.
    linha.ordem = ++fUltimaOrdem;
    return linha;
}

void TGradeHtmlModelo::setLinhas(int quantidade)
{
    const int atual = rowCount();
    // A negative count is treated as 0. Shrinking destroys the removed rows and the objects they
    // own.
    quantidade = std::max(0, quantidade);
    if (quantidade > atual) {
        if (!fEmLote)
            beginInsertRows({}, atual, quantidade - 1);
        while (rowCount() < quantidade)
            fLinhas.push_back(novaLinha());
        if (!fEmLote)
            endInsertRows();
    } else if (quantidade < atual) {
        if (!fEmLote)
            beginRemoveRows({}, quantidade, atual - 1);
        fLinhas.resize(quantidade);
        if (!fEmLote)
            endRemoveRows();
    }
}

void TGradeHtmlModelo::removerLinha(int linha)
{
    if (linha < 0 || linha >= rowCount())
        return;
    if (!fEmLote)
        beginRemoveRows({}, linha, linha);
    fLinhas.erase(fLinhas.begin() + linha);
    if (!fEmLote)
        endRemoveRows();
}

void TGradeHtmlModelo::limpar()
{
    iniciarReestruturacao();
    fLinhas.clear();
    fColunaGrupo = -1;
    esquecerDocumentos();
    terminarReestruturacao();
}

bool TGradeHtmlModelo::valida(int linha, int coluna) const
{
    return linha >= 0 && linha < rowCount() && coluna >= 0 && coluna < columnCount();
}

void TGradeHtmlModelo::setCelula(int linha, int coluna, const QString& html)
{
    if (!valida(linha, coluna))
        return;
    Celula& celula = fLinhas[linha].celulas[coluna];
    celula.html = html;
    // documento looks documents up by versao, so changing it here is what keeps the old text's
    // document from being reused.
    celula.versao = novaVersao();
    avisarCelula(linha, coluna);
}

QString TGradeHtmlModelo::celula(int linha, int coluna) const
{
    return valida(linha, coluna) ? fLinhas[linha].celulas[coluna].html : QString();
}

QString TGradeHtmlModelo::textoPlano(int linha, int coluna) const
{
    if (!valida(linha, coluna))
        return {};
    const QString& html = fLinhas[linha].celulas[coluna].html;
    if (semMarcacao(html))
        return html.simplified();
    // A width of -1 and no wrapping are enough to extract the text.
    return documento(linha, coluna, -1, false)->toPlainText();
}

void TGradeHtmlModelo::setExtensao(int linha, int coluna, int extensao)
{
    if (!valida(linha, coluna))
        return;
    // Example: with 4 columns, column 2 and extension 5 give 2, and extension 0 gives 1.
    fLinhas[linha].celulas[coluna].extensao = std::clamp(extensao, 1, columnCount() - coluna);
    avisarCelula(linha, coluna);
}

int TGradeHtmlModelo::extensao(int linha, int coluna) const
{
    return valida(linha, coluna) ? fLinhas[linha].celulas[coluna].extensao : 1;
}

bool TGradeHtmlModelo::coberta(int linha, int coluna) const
{
    if (!valida(linha, coluna))
        return false;
    const auto& celulas = fLinhas[linha].celulas;
    // A cell is covered when an earlier cell's span reaches it; e.g. column 0 with span 3 covers
    // columns 1 and 2.
    for (int anterior = 0; anterior < coluna; ++anterior)
        if (anterior + celulas[anterior].extensao > coluna)
            return true;
    return false;
}

void TGradeHtmlModelo::setForma(int linha, int coluna, Forma forma, const QColor& cor)
{
    if (!valida(linha, coluna))
        return;
    Celula& celula = fLinhas[linha].celulas[coluna];
    celula.forma = forma;
    celula.cor = cor;
    avisarCelula(linha, coluna);
}

TGradeHtmlModelo::Forma TGradeHtmlModelo::forma(int linha, int coluna) const
{
    return valida(linha, coluna) ? fLinhas[linha].celulas[coluna].forma : Forma::Nenhuma;
}

QColor TGradeHtmlModelo::corForma(int linha, int coluna) const
{
    return valida(linha, coluna) ? fLinhas[linha].celulas[coluna].cor : QColor();
}

void TGradeHtmlModelo::setModoAltura(int linha, ModoAltura modo, int valor)
{
    if (linha < 0 || linha >= rowCount())
        return;
    fLinhas[linha].modo = modo;
    // Negative heights or margins become 0.
    fLinhas[linha].valorAltura = std::max(0, valor);
}

TGradeHtmlModelo::ModoAltura TGradeHtmlModelo::modoAltura(int linha) const
{
    return linha >= 0 && linha < rowCount() ? fLinhas[linha].modo : ModoAltura::Padrao;
}

int TGradeHtmlModelo::valorAltura(int linha) const
{
    return linha >= 0 && linha < rowCount() ? fLinhas[linha].valorAltura : 0;
}

int TGradeHtmlModelo::alturaTexto(int linha, int coluna, int largura) const
{
    if (!valida(linha, coluna))
        return 0;
    // When fAlturas yields a height, it is used without building a document.
    if (const auto rapida = fAlturas.altura(fLinhas[linha].celulas[coluna].html, largura))
        return *rapida;
    // Rounded up so a fractional document height does not cut the last line.
    return static_cast<int>(std::ceil(documento(linha, coluna, largura, true)->size().height()));
}

void TGradeHtmlModelo::setObjeto(int linha, std::unique_ptr<QObject> objeto)
{
    // Assigning the unique_ptr destroys any previous object of that row.
    if (linha >= 0 && linha < rowCount())
        fLinhas[linha].objeto = std::move(objeto);
}

QObject* TGradeHtmlModelo::objeto(int linha) const
{
    return linha >= 0 && linha < rowCount() ? fLinhas[linha].objeto.get() : nullptr;
}

bool TGradeHtmlModelo::ehLinhaGrupo(int linha) const
{
    return linha >= 0 && linha < rowCount() && fLinhas[linha].grupo;
}

void TGradeHtmlModelo::retirarLinhasGrupo()
{
    if (fColunaGrupo < 0)
        return;
    // Group rows are dropped, then a stable sort by ordem restores the pre-grouping order. Rows
    // added while grouped have larger ordem, so they end up last.
    fLinhas.erase(std::remove_if(fLinhas.begin(), fLinhas.end(), [](const Linha& l) { return l.grupo; }),
                  fLinhas.end());
    std::stable_sort(fLinhas.begin(), fLinhas.end(),
                     [](const Linha& a, const Linha& b) { return a.ordem < b.ordem; });
    fColunaGrupo = -1;
}

void TGradeHtmlModelo::desagrupar()
{
    if (fColunaGrupo < 0)
        return;
    iniciarReestruturacao();
    retirarLinhasGrupo();
    terminarReestruturacao();
}

void TGradeHtmlModelo::agrupar(int coluna)
{
    if (coluna < 0 || coluna >= columnCount() || coluna == fColunaGrupo)
        return;
    iniciarReestruturacao();
    retirarLinhasGrupo();

    // As linhas sem objeto logo abaixo de uma linha com objeto (as listas de
    // telefones de um contato, por exemplo) pertencem a ela e a acompanham.
    struct Bloco {
        QString chave;
        QString html;
        std::vector<Linha> linhas;
    };
    std::vector<Bloco> blocos;
    for (int i = 0; i < rowCount(); ++i) {
        Linha& linha = fLinhas[i];
        // A row without an object continues the block when that block starts with an object row.
        // So A (object), B and C (none) form one block, while an object-less row at the top stays
        // alone.
        const bool continua = !linha.objeto && !blocos.empty() && blocos.back().linhas.front().objeto;
        // The key is read from fLinhas[i] before the row is moved out just below.
        if (!continua)
            blocos.push_back({textoPlano(i, coluna), linha.celulas[coluna].html, {}});
        blocos.back().linhas.push_back(std::move(linha));
    }
    // The stable sort keeps the original order among blocks with equal keys.
    std::stable_sort(blocos.begin(), blocos.end(), [](const Bloco& a, const Bloco& b) {
        return QString::localeAwareCompare(a.chave, b.chave) < 0;
    });

    fLinhas.clear();
    for (std::size_t i = 0; i < blocos.size(); ++i) {
        // Equal keys are adjacent after sorting, so a group row is inserted whenever the key
        // changes. It shows the first block's HTML in bold in cell 0, spanning every column.
        if (i == 0 || blocos[i].chave != blocos[i - 1].chave) {
            Linha grupo = novaLinha();
            grupo.grupo = true;
            grupo.celulas[0].html = QStringLiteral("<b>") + blocos[i].html + QStringLiteral("</b>");
            grupo.celulas[0].versao = novaVersao();
            grupo.celulas[0].extensao = columnCount();
            fLinhas.push_back(std::move(grupo));
        }
        for (Linha& linha : blocos[i].linhas)
            fLinhas.push_back(std::move(linha));
    }
    fColunaGrupo = coluna;
    terminarReestruturacao();
}

QTextDocument* TGradeHtmlModelo::documento(int linha, int coluna, int largura, bool quebrar) const
{
    // No bounds check: callers must pass a valid cell.
    const Celula& celula = fLinhas[linha].celulas[coluna];
    QTextDocument* doc = fDocumentos.object(celula.versao);
    if (!doc) {
        // release hands the document to the cache, which owns it from here on.
        doc = TDocumentoCelula::novo(celula.html, fFonte, fAlinhamentos[coluna]).release();
        fDocumentos.insert(celula.versao, doc);
    }
    const auto modo = quebrar ? QTextOption::WordWrap : QTextOption::NoWrap;
    // The same document serves measuring and painting at different widths. Wrap mode and width are
    // set only when they differ, since each change forces a relayout.
    if (doc->defaultTextOption().wrapMode() != modo) {
        QTextOption opcao = doc->defaultTextOption();
        opcao.setWrapMode(modo);
        doc->setDefaultTextOption(opcao);
    }
    if (doc->textWidth() != largura)
        doc->setTextWidth(largura);
    return doc;
}
