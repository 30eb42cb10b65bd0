/*
 * Implements the profile dialog: a combo of profiles, "+" to insert, Alterar to rename, the Delete
 * key on the combo to remove, and a table with one row per permission position. Insert, rename and
 * delete write to the database first, and then carregarPerfis rebuilds the combo from
 * ListaTipoPerfil and shows the chosen profile's permissions, so the combo index matches the list
 * index. Permissions are a string with one character per position: mostrarPermissoes spreads it
 * over the value column, and Button1Click joins that column back, validates it, saves it and
 * accepts the dialog.
 */
#include "forms/usuario/TfrCadastroPerfil.h"

#include "forms/usuario/TControle.h"
#include "util/TDialogos.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Column 0 holds the read-only position label and column 1 the editable value.
constexpr int kColunaValor = 1;
constexpr int kLarguraNome = 45;  // PERFIS.NOME

const char* const kAvisoExclusao = "Excluindo o perfil selecionado!\rTodos os usuários pertencentes a esse perfil "
                                   "serão deletados.\rDeseja continuar?";
}

TfrCadastroPerfil::TfrCadastroPerfil(QWidget* parent)
    : QDialog(parent)
{
    // montarTela must run first, because loading the profiles writes into the table cells it
    // creates.
    montarTela();
    FormCreate();
}

void TfrCadastroPerfil::montarTela()
{
    setObjectName("frCadastroPerfil");
    setWindowTitle("Cadastro de Perfil");
    setModal(true);

    cmbbxListaTipoPerfil = TControle::criar<QComboBox>("cmbbxListaTipoPerfil", this);
    cmbbxListaTipoPerfil->setToolTip("Selecione o perfil e tecle delete para deletá-lo!");
    cmbbxListaTipoPerfil->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The filter lets this dialog catch Delete on the combo before the combo handles the key
    // itself.
    cmbbxListaTipoPerfil->installEventFilter(this);
    btnInserir = TControle::botaoMais("btnInserir", this);
    btnAlterar = TControle::criar<QPushButton>("btnAlterar", this);
    btnAlterar->setText("Alterar");

    ValueListEditor1 = TControle::criar<QTableWidget>("ValueListEditor1", this);
    ValueListEditor1->setColumnCount(2);
    // One row per permission position: row 0 is position 1, row 16 is position 17.
    ValueListEditor1->setRowCount(TTipoPerfil::kTotalPosicoes);
    ValueListEditor1->setHorizontalHeaderLabels({"Função", "Permissão(0=não : 1=sim)"});
    ValueListEditor1->verticalHeader()->hide();
    ValueListEditor1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 10);
    ValueListEditor1->setSelectionMode(QAbstractItemView::SingleSelection);
    ValueListEditor1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    ValueListEditor1->setAlternatingRowColors(true);
    ValueListEditor1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ValueListEditor1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int linha = 0; linha < TTipoPerfil::kTotalPosicoes; ++linha) {
        // rotuloPosicao counts from 1, hence linha + 1.
        auto* funcao = new QTableWidgetItem(TTipoPerfil::rotuloPosicao(linha + 1));
        // With only ItemIsEnabled set, the label cell can be neither edited nor selected.
        funcao->setFlags(Qt::ItemIsEnabled);
        ValueListEditor1->setItem(linha, 0, funcao);
        auto* valor = new QTableWidgetItem;
        valor->setTextAlignment(Qt::AlignCenter);
        // mostrarPermissoes and Button1Click call item(linha, kColunaValor) directly, so every row
        // needs this item.
        ValueListEditor1->setItem(linha, kColunaValor, valor);
    }
    ValueListEditor1->resizeColumnsToContents();
    ValueListEditor1->horizontalHeader()->setStretchLastSection(true);
    ValueListEditor1->setColumnWidth(0, ValueListEditor1->columnWidth(0) + 16);
    // Todas as posições à vista, sem rolagem.
    const int moldura = 2 * ValueListEditor1->frameWidth();
    // Height is the row total plus the header plus the top and bottom frame; with the scrollbars
    // off, anything smaller would hide rows.
    ValueListEditor1->setFixedHeight(ValueListEditor1->verticalHeader()->length()
                                     + ValueListEditor1->horizontalHeader()->sizeHint().height() + moldura);
    ValueListEditor1->setMinimumWidth(ValueListEditor1->columnWidth(0)
                                      + ValueListEditor1->horizontalHeader()->sectionSizeHint(kColunaValor) + moldura);

    Button1 = TControle::criar<QPushButton>("Button1", this);
    Button1->setText("Aplicar");
    // With autoDefault off, neither button becomes the dialog's default, so Enter pressed
    // elsewhere does not trigger them.
    for (QPushButton* botao : {btnAlterar, Button1})
        botao->setAutoDefault(false);

    auto* perfil = new QGridLayout;
    perfil->addWidget(new QLabel("Tipo de Perfil", this), 0, 0, 1, 3);
    perfil->addWidget(cmbbxListaTipoPerfil, 1, 0);
    perfil->addWidget(btnInserir, 1, 1);
    perfil->addWidget(btnAlterar, 1, 2);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(Button1);
    auto* tela = new QVBoxLayout(this);
    tela->setContentsMargins(12, 12, 12, 12);
    tela->setSpacing(10);
    tela->addLayout(perfil);
    tela->addWidget(ValueListEditor1);
    tela->addLayout(rodape);
    // SetFixedSize locks the dialog to its layout's size hint, so the user cannot resize it.
    tela->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmbbxListaTipoPerfil, &QComboBox::currentIndexChanged, this, &TfrCadastroPerfil::cmbbxListaTipoPerfilChange);
    connect(btnInserir, &QPushButton::clicked, this, &TfrCadastroPerfil::btnInserirClick);
    connect(btnAlterar, &QPushButton::clicked, this, &TfrCadastroPerfil::btnAlterarClick);
    connect(Button1, &QPushButton::clicked, this, &TfrCadastroPerfil::Button1Click);
}

void TfrCadastroPerfil::FormCreate()
{
    // An empty id states no preference, so the first profile is chosen.
    carregarPerfis(QString());
}

void TfrCadastroPerfil::carregarPerfis(const QString& idEscolhido)
{
    // Signals are blocked while the combo is rebuilt, so clear, addItems and setCurrentIndex don't
    // call cmbbxListaTipoPerfilChange midway; the mostrarPermissoes call at the end takes its
    // place.
    const QSignalBlocker bloqueio(cmbbxListaTipoPerfil);
    cmbbxListaTipoPerfil->clear();
    const TStringList& perfis = ListaTipoPerfil.strings();
    cmbbxListaTipoPerfil->addItems(perfis.textos());
    // Starts at the first profile, or -1 for an empty list. The loop then picks the index whose
    // identifier matches, for example id "7" at index 2 gives 2. If an identifier repeats, the
    // last match wins.
    int escolhido = perfis.count() > 0 ? 0 : -1;
    for (int i = 0; i < ListaTipoPerfil.count(); ++i)
        if (!idEscolhido.isEmpty() && ListaTipoPerfil.getTipoStatus(i)->Identificador() == idEscolhido)
            escolhido = i;
    cmbbxListaTipoPerfil->setCurrentIndex(escolhido);
    mostrarPermissoes(perfilEscolhido());
}

TTipoPerfil* TfrCadastroPerfil::perfilEscolhido() const
{
    const int i = cmbbxListaTipoPerfil->currentIndex();
    return i < 0 ? nullptr : ListaTipoPerfil.getTipoStatus(i);
}

// leftJustified pads but never cuts: with 17 positions "1101" becomes "1101" plus 13 zeros, and a
// longer string has only its first 17 characters read. With no profile chosen, every value cell is
// blanked.
void TfrCadastroPerfil::mostrarPermissoes(const TTipoPerfil* perfil)
{
    // Cadeia curta (perfil novo ou de versão com menos posições) vale "0" no que falta.
    const QString permissoes = perfil ? perfil->PERMISSOES().leftJustified(TTipoPerfil::kTotalPosicoes, '0') : QString();
    for (int linha = 0; linha < TTipoPerfil::kTotalPosicoes; ++linha)
        ValueListEditor1->item(linha, kColunaValor)->setText(perfil ? QString(permissoes.at(linha)) : QString());
}

void TfrCadastroPerfil::cmbbxListaTipoPerfilChange()
{
    mostrarPermissoes(perfilEscolhido());
}

bool TfrCadastroPerfil::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only Delete on the combo is consumed; every other key and event goes on to the default
    // handling.
    if (objeto == cmbbxListaTipoPerfil && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Delete) {
            cmbbxListaTipoPerfilKeyDown(tecla);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TfrCadastroPerfil::cmbbxListaTipoPerfilKeyDown(int tecla)
{
    TTipoPerfil* perfil = perfilEscolhido();
    // Nothing happens when the list is empty and no profile is chosen.
    if (tecla != Qt::Key_Delete || !perfil)
        return;
    if (TDialogos::pergunta("Aviso", kAvisoExclusao, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, this,
                            QMessageBox::Warning)
        != QMessageBox::Ok)
        return;
    // O banco apaga em cascata as contas do perfil.
    perfil->SQL_Delete();
    // The deleted profile cannot be kept, so the first remaining profile is chosen.
    carregarPerfis(QString());
}

void TfrCadastroPerfil::btnInserirClick()
{
    QString nome;
    // A cancelled input dialog leaves the database untouched.
    if (!TDialogos::entrada("Inserindo perfil", "Nome", nome, this, kLarguraNome))
        return;
    // carregarPerfis selects by Identificador(), so the new profile ends up chosen only if
    // SQL_Insert has filled in that identifier; otherwise the first profile is chosen.
    TTipoPerfil novo(QString(), nome);
    novo.SQL_Insert();
    carregarPerfis(novo.Identificador());
}

void TfrCadastroPerfil::btnAlterarClick()
{
    TTipoPerfil* perfil = perfilEscolhido();
    if (!perfil)
        return;
    QString nome = perfil->Nome();
    if (!TDialogos::entrada("Alterando nome do perfil", "Nome", nome, this, kLarguraNome))
        return;
    // The rename is made on the list's own object, then the list is reloaded and the profile is
    // chosen again by identifier.
    perfil->setNome(nome);
    perfil->SQL_Update();
    carregarPerfis(perfil->Identificador());
}

void TfrCadastroPerfil::Button1Click()
{
    TTipoPerfil* perfil = perfilEscolhido();
    if (!perfil)
        return;
    // Cada posição é uma letra da cadeia: uma célula vazia ou com dois caracteres
    // deslocaria todas as seguintes. Só "0" ou "1"; nada é gravado antes de tudo conferido.
    QString permissoes;
    for (int linha = 0; linha < TTipoPerfil::kTotalPosicoes; ++linha) {
        // Trimmed, so " 1 " is accepted as "1"; "", "2" or "11" stop the save.
        const QString valor = ValueListEditor1->item(linha, kColunaValor)->text().trimmed();
        if (valor != "0" && valor != "1") {
            TDialogos::mensagem("A permissão \"" + ValueListEditor1->item(linha, 0)->text()
                                    + "\" precisa ser 0 (não permitido) ou 1 (permitido).",
                                this);
            // Puts the cursor on the bad value cell so the user can correct it right away.
            ValueListEditor1->setCurrentCell(linha, kColunaValor);
            return;
        }
        permissoes += valor;
    }
    perfil->setPERMISSOES(permissoes);
    perfil->SQL_Update();
    // Only a successful save closes the dialog; insert, rename and delete leave it open.
    accept();
}
