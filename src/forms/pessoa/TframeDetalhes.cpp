/*
 * Base widget for a detail tab. montarTela builds the buttons ("+", plus "Alterar" when the
 * description allows it) and a view: a key/value table when tituloChave is set, otherwise a plain
 * list. Subclasses supply the lists and the incluir/alterar/excluir/gravar operations, and call
 * FormCreate once their list exists. Including or altering redraws the view from memory, sets
 * fMudouAlgo and emits OnAtualizou. Delete, caught by the event filter, confirms and calls
 * excluir. persisteInfos writes every item through gravar.
 */
#include "forms/pessoa/TframeDetalhes.h"

#include "model/TStringList.h"
#include "model/TUsuario.h"
#include "util/TDialogos.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Row height for both view kinds; table rows get 2 more pixels.
constexpr int kAlturaLinha = 20;
}

TframeDetalhes::TframeDetalhes(const TDescricaoFrame& descricao, const QString& pidDono, const TUsuario& usuario,
                               QWidget* parent)
    : QWidget(parent),
      fDescricao(descricao),
      fIdDono(pidDono),
      fUsuario(usuario)
{
    setObjectName(descricao.nomeFrame);
    montarTela();
}

TframeDetalhes::~TframeDetalhes() = default;

void TframeDetalhes::montarTela()
{
    btnNovo = new QPushButton("+", this);
    btnNovo->setObjectName("btnNovo");
    // Width is twice the button's height.
    btnNovo->setFixedWidth(btnNovo->sizeHint().height() * 2);
    fBotoes = new QHBoxLayout;
    fBotoes->setContentsMargins(0, 0, 0, 0);
    fBotoes->addStretch();
    fBotoes->addWidget(btnNovo);
    // "Alterar" exists for key/value lists or when alteraListaSimples is set; otherwise it stays
    // nullptr, and every later use checks for that.
    if (fDescricao.tituloChave || fDescricao.alteraListaSimples) {
        btnAlterar = new QPushButton("Alterar", this);
        btnAlterar->setObjectName("btnAlterar");
        fBotoes->addWidget(btnAlterar);
    }
    if (fDescricao.tituloChave)
        fVisao = criarListaChaveValor();
    else
        fVisao = criarListaSimples();
    // O Enter dos campos do editor não pode acionar estes botões.
    for (QPushButton* botao : findChildren<QPushButton*>()) {
        // Only buttons created so far are found here; buttons added later go through
        // adicionarBotao, which does the same.
        botao->setAutoDefault(false);
        botao->setDefault(false);
    }
    // The filter lets Delete be handled here before the view sees it.
    fVisao->installEventFilter(this);

    auto* tela = new QVBoxLayout(this);
    tela->setContentsMargins(6, 6, 6, 6);
    tela->setSpacing(6);
    tela->addLayout(fBotoes);
    tela->addWidget(fVisao, 1);

    connect(btnNovo, &QPushButton::clicked, this, &TframeDetalhes::btnNovoClick);
    if (btnAlterar)
        connect(btnAlterar, &QPushButton::clicked, this, &TframeDetalhes::btnAlterarClick);
    connect(fVisao, &QAbstractItemView::doubleClicked, this, &TframeDetalhes::ValueListEditor1DblClick);
}

void TframeDetalhes::adicionarBotao(QPushButton* botao)
{
    botao->setAutoDefault(false);
    botao->setDefault(false);
    fBotoes->addWidget(botao);
}

QTableWidget* TframeDetalhes::criarListaChaveValor()
{
    auto* lista = new QTableWidget(0, 2, this);
    lista->setObjectName("ValueListEditor1");
    lista->setHorizontalHeaderLabels({fDescricao.tituloChave, fDescricao.tituloValor});
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    // No in-place editing: every change goes through alterar.
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setAlternatingRowColors(true);
    lista->setWordWrap(false);
    lista->verticalHeader()->hide();
    lista->verticalHeader()->setDefaultSectionSize(kAlturaLinha + 2);
    lista->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    lista->horizontalHeader()->setStretchLastSection(true);
    lista->horizontalHeader()->setHighlightSections(false);
    lista->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lista->setColumnWidth(0, fDescricao.larguraChave);
    lista->setColumnWidth(1, fDescricao.larguraValor);
    return lista;
}

QListWidget* TframeDetalhes::criarListaSimples()
{
    auto* lista = new QListWidget(this);
    lista->setObjectName(fDescricao.nomeListaSimples);
    // Several rows can be selected, but only the current row (linhaAtual) is used.
    lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lista->setUniformItemSizes(true);
    return lista;
}

void TframeDetalhes::FormCreate()
{
    // The initial load from the database is followed by clearing fMudouAlgo, so loading does not
    // count as a change.
    AtualizaInfo();
    fMudouAlgo = false;
    liberarEdicao(fUsuario.SQL_EPermitido(fDescricao.posicao));
}

void TframeDetalhes::liberarEdicao(bool permitido)
{
    btnNovo->setEnabled(permitido);
    if (btnAlterar)
        btnAlterar->setEnabled(permitido);
}

void TframeDetalhes::AtualizaInfo()
{
    // Rereads from the database, whereas AtualizaInfoLista redraws the in-memory list.
    mostrar(listaDoBanco());
}

void TframeDetalhes::AtualizaInfoLista()
{
    mostrar(listaDaMemoria());
}

void TframeDetalhes::mostrar(const TStringList& linhas)
{
    // The current row is saved before clearing, so it can be restored afterwards.
    const int anterior = linhaAtual();
    if (auto* tabela = qobject_cast<QTableWidget*>(fVisao)) {
        tabela->clearContents();
        tabela->setRowCount(linhas.count());
        for (int r = 0; r < linhas.count(); ++r) {
            const QString linha = linhas.texto(r);
            // Splits at the first '=': "Casa=123" gives "Casa" and "123", "a=b=c" gives "a" and
            // "b=c", and a line without '=' becomes a key with an empty value.
            const int igual = linha.indexOf('=');
            tabela->setItem(r, 0, new QTableWidgetItem(igual < 0 ? linha : linha.left(igual)));
            tabela->setItem(r, 1, new QTableWidgetItem(igual < 0 ? QString() : linha.mid(igual + 1)));
        }
    } else {
        auto* lista = static_cast<QListWidget*>(fVisao);
        lista->clear();
        for (int r = 0; r < linhas.count(); ++r)
            (new QListWidgetItem(linhas.texto(r), lista))->setSizeHint(QSize(0, kAlturaLinha));
    }
    // Como na grade original, sempre há uma linha corrente quando a lista tem itens.
    if (linhas.count() > 0) {
        // Clamped: a previous row 5 with 3 lines becomes row 2, and no previous row (-1) becomes
        // row 0.
        const int linha = qBound(0, anterior, linhas.count() - 1);
        fVisao->setCurrentIndex(fVisao->model()->index(linha, 0));
    }
}

int TframeDetalhes::linhaAtual() const
{
    const QModelIndex atual = fVisao->currentIndex();
    return atual.isValid() ? atual.row() : -1;
}

void TframeDetalhes::houveMudanca()
{
    // The view is redrawn before the signal, so listeners already see the new list.
    AtualizaInfoLista();
    fMudouAlgo = true;
    emit OnAtualizou();
}

void TframeDetalhes::btnNovoClick()
{
    if (incluir())
        houveMudanca();
}

void TframeDetalhes::btnAlterarClick()
{
    const int linha = linhaAtual();
    // Does nothing on an empty list or when no row is current.
    if (quantidade() == 0 || linha < 0)
        return;
    if (alterar(linha))
        houveMudanca();
}

void TframeDetalhes::ValueListEditor1DblClick()
{
    // "+" being enabled stands for edit permission here, since liberarEdicao enables both buttons
    // together.
    if (btnAlterar && btnNovo->isEnabled())
        btnAlterarClick();
}

bool TframeDetalhes::ValueListEditor1KeyDown(QKeyEvent* evento)
{
    // Other keys go on to the view.
    if (evento->key() != Qt::Key_Delete)
        return false;
    const int linha = linhaAtual();
    // A permissão é conferida de novo: o editor do contato pode ter liberado "+" ao dono dele.
    if (!btnNovo->isEnabled() || !fUsuario.SQL_EPermitido(fDescricao.posicao) || quantidade() == 0 || linha < 0)
        return true;
    const auto resposta = TDialogos::pergunta("Aviso", "Deseja excluir o registro selecionado?",
                                              QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton, this,
                                              QMessageBox::Warning);
    if (resposta != QMessageBox::Ok)
        return true;
    // Deleting neither sets fMudouAlgo nor emits OnAtualizou; it only redraws from memory.
    excluir(linha);
    AtualizaInfoLista();
    return true;
}

void TframeDetalhes::persisteInfos(bool inteiros)
{
    // Skips an empty list. Otherwise it writes only when something changed, when gravaSempre is
    // set, or when inteiros is requested.
    if (quantidade() == 0 || (!fMudouAlgo && !fDescricao.gravaSempre && !inteiros))
        return;
    // Every item is written, changed or not.
    for (int i = 0; i < quantidade(); ++i)
        gravar(i);
}

bool TframeDetalhes::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only key presses on the view are inspected; the keys handled here are consumed.
    if (objeto == fVisao && evento->type() == QEvent::KeyPress
        && ValueListEditor1KeyDown(static_cast<QKeyEvent*>(evento)))
        return true;
    return QWidget::eventFilter(objeto, evento);
}
