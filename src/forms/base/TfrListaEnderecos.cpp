/*
 * Lists addresses in a two-column table of CEP and address, and filters them by CEP or street when
 * Enter is pressed in the search fields. It opens TfrCadastroEndereco to add or edit an address.
 * Delete removes the selected address after confirmation. A double click stores that row's address
 * in endereco and closes the dialog as accepted, and each successful change reloads the full list.
 */
#include "forms/base/TfrListaEnderecos.h"

#include "forms/base/TBotoesCadastro.h"
#include "forms/base/TfrCadastroEndereco.h"
#include "model/TUsuario.h"
#include "util/TDialogos.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int kPosicaoTiposBase = 9;  // "Inserir/Alterar Tipos Base"
}

TfrListaEnderecos::TfrListaEnderecos(const TUsuario& usuario, QWidget* parent)
    : QDialog(parent),
      fUsuario(usuario),
      fPermitido(usuario.SQL_EPermitido(kPosicaoTiposBase))
{
    // montarTela must come first, because FormCreate fills the table and enables buttons that
    // montarTela creates.
    montarTela();
    FormCreate();
}

void TfrListaEnderecos::montarTela()
{
    setObjectName("frListaEnderecos");
    setWindowTitle("Lista de Endereços");
    setModal(true);
    resize(720, 460);

    edtLocalizaCEP = new QLineEdit(this);
    edtLocalizaCEP->setObjectName("edtLocalizaCEP");
    edtLocalizaCEP->setToolTip("Informe o CEP e tecle enter.");
    edtLocalizaCEP->setPlaceholderText("Localiza por CEP (tecle ENTER)");
    edtLocalizaCEP->setFixedWidth(230);
    edtLocalizaLogradouro = new QLineEdit(this);
    edtLocalizaLogradouro->setObjectName("edtLocalizaLogradouro");
    edtLocalizaLogradouro->setToolTip("Informe o logradouro e tecle enter.");
    edtLocalizaLogradouro->setPlaceholderText("Localiza por logradouro (tecle ENTER)");
    edtLocalizaLogradouro->setMinimumWidth(260);

    const auto botoes = TBotoesCadastro::criar(this);
    btnInsert = botoes.btnInsert;
    btnUpdate = botoes.btnUpdate;

    // Starts with zero rows; mostrar sets the row count on each fill.
    ValueListEditor1 = new QTableWidget(0, 2, this);
    ValueListEditor1->setObjectName("ValueListEditor1");
    ValueListEditor1->setHorizontalHeaderLabels({"CEP", "Endereço"});
    ValueListEditor1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Single selection means edit and delete act on one row.
    ValueListEditor1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are read-only, so all changes go through the edit dialog.
    ValueListEditor1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ValueListEditor1->setAlternatingRowColors(true);
    ValueListEditor1->verticalHeader()->hide();
    ValueListEditor1->verticalHeader()->setDefaultSectionSize(22);
    ValueListEditor1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ValueListEditor1->horizontalHeader()->setStretchLastSection(true);
    ValueListEditor1->horizontalHeader()->setHighlightSections(false);
    ValueListEditor1->setColumnWidth(0, 110);
    // Delete on the table is caught in eventFilter.
    ValueListEditor1->installEventFilter(this);

    auto* barra = new QHBoxLayout;
    barra->addWidget(edtLocalizaCEP);
    barra->addWidget(edtLocalizaLogradouro, 1);
    barra->addSpacing(12);
    barra->addWidget(btnInsert);
    barra->addWidget(btnUpdate);
    auto* tela = new QVBoxLayout(this);
    tela->addLayout(barra);
    tela->addWidget(ValueListEditor1, 1);

    setTabOrder(ValueListEditor1, edtLocalizaCEP);
    setTabOrder(edtLocalizaCEP, edtLocalizaLogradouro);
    setTabOrder(edtLocalizaLogradouro, btnInsert);
    setTabOrder(btnInsert, btnUpdate);
    ValueListEditor1->setFocus();

    // returnPressed fires on Enter, so searching needs no button.
    connect(edtLocalizaCEP, &QLineEdit::returnPressed, this, &TfrListaEnderecos::edtLocalizaCEPKeyPress);
    connect(edtLocalizaLogradouro, &QLineEdit::returnPressed, this,
            &TfrListaEnderecos::edtLocalizaLogradouroKeyPress);
    connect(btnInsert, &QPushButton::clicked, this, &TfrListaEnderecos::btnInsertClick);
    connect(btnUpdate, &QPushButton::clicked, this, &TfrListaEnderecos::btnUpdateClick);
    connect(ValueListEditor1, &QTableWidget::cellDoubleClicked, this, &TfrListaEnderecos::ValueListEditor1DblClick);
}

void TfrListaEnderecos::FormCreate()
{
    mostrarTodos();
    btnInsert->setEnabled(fPermitido);
    btnUpdate->setEnabled(fPermitido);
}

void TfrListaEnderecos::mostrar(const TStringList& entradas)
{
    ValueListEditor1->clearContents();
    // Rows are sized to the entries before filling, so no rows remain from a longer previous list.
    ValueListEditor1->setRowCount(entradas.count());
    for (int r = 0; r < entradas.count(); ++r) {
        const QString entrada = entradas.texto(r);
        // Each entry is split at its first '=': "01001-000=Rua A" gives CEP "01001-000" and
        // address "Rua A". With no '=', indexOf returns -1 and both columns show the whole entry.
        const int igual = entrada.indexOf('=');
        ValueListEditor1->setItem(r, 0, new QTableWidgetItem(entrada.left(igual)));
        ValueListEditor1->setItem(r, 1, new QTableWidgetItem(entrada.mid(igual + 1)));
    }
}

void TfrListaEnderecos::mostrarTodos()
{
    mostrar(listaEnderecos.strings());
}

int TfrListaEnderecos::linhaSelecionada() const
{
    // Single selection means at most one row; the result is -1 when none is selected.
    const QModelIndexList linhas = ValueListEditor1->selectionModel()->selectedRows();
    return linhas.isEmpty() ? -1 : linhas.first().row();
}

void TfrListaEnderecos::edtLocalizaCEPKeyPress()
{
    // The search text is handed to the list before asking it for the filtered strings.
    listaEnderecos.cepALocalizar = edtLocalizaCEP->text();
    mostrar(listaEnderecos.stringsByCEP());
}

void TfrListaEnderecos::edtLocalizaLogradouroKeyPress()
{
    listaEnderecos.logradouroALocalizar = edtLocalizaLogradouro->text();
    mostrar(listaEnderecos.stringsByLogradouro());
}

bool TfrListaEnderecos::abrirCadastro(const TEndereco* pEndereco)
{
    TfrCadastroEndereco cadastro(fUsuario, pEndereco, this);
    // Set before exec, so the dialog's first show sees the mode.
    cadastro.setTipoOp(pEndereco ? tpUpdate : tpInsert);
    // True only when the dialog closed with Ok, which is when it saved.
    return cadastro.exec() == QDialog::Accepted;
}

void TfrListaEnderecos::btnInsertClick()
{
    // The table is reloaded in full only after a save.
    if (abrirCadastro(nullptr))
        mostrarTodos();
}

void TfrListaEnderecos::btnUpdateClick()
{
    const int linha = linhaSelecionada();
    if (linha < 0)
        return;
    // The table row is used as the index into listaEnderecos.
    if (abrirCadastro(listaEnderecos.getEndereco(linha)))
        mostrarTodos();
}

bool TfrListaEnderecos::ValueListEditor1KeyDown(QKeyEvent* evento)
{
    if (evento->key() != Qt::Key_Delete)
        return false;
    const int linha = linhaSelecionada();
    // Without permission, a selected row or any address, Delete is swallowed silently.
    if (!fPermitido || linha < 0 || listaEnderecos.count() == 0)
        return true;
    const auto resposta = TDialogos::pergunta("Aviso", "Deseja excluir o(s) registro(s) selecionado(s)?",
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, this,
                                              QMessageBox::Warning);
    if (resposta == QMessageBox::Yes) {
        listaEnderecos.getEndereco(linha)->SQL_Delete();
        // Reloads the full list, which drops any search filter.
        mostrarTodos();
    }
    return true;
}

void TfrListaEnderecos::ValueListEditor1DblClick(int linha)
{
    // Rejects rows outside the list before reading from it.
    if (linha < 0 || linha >= listaEnderecos.count())
        return;
    // Keeps the pointer returned by getEndereco so the caller can read it after accept.
    endereco = listaEnderecos.getEndereco(linha);
    accept();
}

bool TfrListaEnderecos::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == ValueListEditor1 && evento->type() == QEvent::KeyPress
        && ValueListEditor1KeyDown(static_cast<QKeyEvent*>(evento)))
        return true;
    return QDialog::eventFilter(objeto, evento);
}
