/*
 * Runs the shared base-type dialog. The constructor builds the button bar and a multi-select list,
 * and the subclass's FormCreate fills the list from its own records. Insert and update ask for a
 * name (and a color on colored types), reject names already listed regardless of case, write to
 * the database and reload. Delete on the list asks for confirmation with a usage count, then
 * deletes every selected record. modoSeletor adds a hint and an Ok button so the dialog can return
 * the chosen row; each reload rebuilds the rows so that row i shows record i.
 */
#include "forms/base/TfrCadastroTiposBase.h"

#include "forms/base/TBotoesCadastro.h"
#include "forms/base/TDelegateLinhaTipo.h"
#include "forms/base/TfrNomeCor.h"
#include "model/TTipoNomeado.h"
#include "model/TUsuario.h"
#include "util/TDialogos.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kPosicaoTiposBase = 9;  // "Inserir/Alterar Tipos Base"
const char* const kRegistroExistente = "Registro já existente";

// A exclusão nunca falha e quem usa o registro fica sem ele: a pergunta diz quantos
// registros de cada lugar o usam ("2 contato(s) e 1 negócio(s)").
QString perguntaExclusao(const QList<TTipoNomeado*>& registros)
{
    // Uses are added position by position over all selected records; for example, {2,0} and {0,1}
    // give {2,1}. The labels come from the first record's description.
    QList<int> totais;
    for (const TTipoNomeado* registro : registros) {
        const QList<int> usos = registro->SQL_ContaUsos();
        totais.resize(usos.size());
        for (int i = 0; i < usos.size(); ++i)
            totais[i] += usos[i];
    }
    QStringList quem;
    for (int i = 0; i < totais.size(); ++i)
        if (totais[i] > 0)
            quem << QString("%1 %2").arg(totais[i]).arg(registros.first()->descricao().usos[i].registros);
    if (quem.isEmpty())
        return "Deseja excluir o(s) registro(s) selecionado(s)?";
    // Three parts join as "a, b e c"; a single part stands alone.
    const QString lista = quem.size() == 1 ? quem.first() : quem.mid(0, quem.size() - 1).join(", ") + " e " + quem.last();
    const QString frase = registros.size() == 1 ? "Este registro é usado por %1. Excluir mesmo assim?"
                                                : "Os registros selecionados são usados por %1. Excluir mesmo assim?";
    return frase.arg(lista);
}
}

TfrCadastroTiposBase::TfrCadastroTiposBase(const char* nomeForm, const QString& titulo, const TUsuario& usuario,
                                           QWidget* parent)
    : QDialog(parent),
      fPermitido(usuario.SQL_EPermitido(kPosicaoTiposBase))
{
    setObjectName(nomeForm);
    setWindowTitle(titulo);
    // FormCreate is not called here because the pure virtual hooks are not yet reachable from the
    // base constructor.
    montarTela();
}

void TfrCadastroTiposBase::montarTela()
{
    setModal(true);

    const auto novos = TBotoesCadastro::criar(this);
    btnInsert = novos.btnInsert;
    btnUpdate = novos.btnUpdate;

    lstbxTipos = new QListWidget(this);
    lstbxTipos->setObjectName("lstbxTipos");
    // Extended selection lets Delete remove several rows at once; the other actions use a single
    // selected row.
    lstbxTipos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Uniform sizes fit the delegate, whose rows all have the same height.
    lstbxTipos->setUniformItemSizes(true);
    QFont fonte("Tahoma");
    fonte.setPixelSize(13);
    lstbxTipos->setFont(fonte);
    lstbxTipos->setItemDelegate(new TDelegateLinhaTipo(lstbxTipos));
    lstbxTipos->setMinimumSize(340, 380);
    // Key presses on the list reach eventFilter first, which handles Delete.
    lstbxTipos->installEventFilter(this);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnInsert);
    botoes->addWidget(btnUpdate);
    botoes->addStretch();
    auto* tela = new QVBoxLayout(this);
    tela->addLayout(botoes);
    tela->addWidget(lstbxTipos);
    // Borda fixa: o diálogo fica do tamanho do seu conteúdo.
    tela->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(lstbxTipos, btnInsert);
    setTabOrder(btnInsert, btnUpdate);
    lstbxTipos->setFocus();

    connect(btnInsert, &QPushButton::clicked, this, &TfrCadastroTiposBase::btnInsertClick);
    connect(btnUpdate, &QPushButton::clicked, this, &TfrCadastroTiposBase::btnUpdateClick);
    connect(lstbxTipos, &QListWidget::itemDoubleClicked, this, &TfrCadastroTiposBase::lstbxTiposDblClick);
}

void TfrCadastroTiposBase::FormCreate()
{
    btnInsert->setEnabled(fPermitido);
    btnUpdate->setEnabled(fPermitido);
    recarregar();
}

void TfrCadastroTiposBase::recarregar()
{
    const TStringList& textos = carregarLista();
    const bool colorido = temCor();
    lstbxTipos->clear();
    for (int i = 0; i < textos.count(); ++i) {
        auto* linha = new QListWidgetItem(textos.texto(i), lstbxTipos);
        if (colorido) {
            // A background is set only for colored types with a valid color, and the delegate
            // fills only rows that carry one.
            const QColor cor = TCores::paraQColor(registro(i)->Cor());
            if (cor.isValid())
                linha->setBackground(cor);
        }
    }
}

bool TfrCadastroTiposBase::existe(const QString& nome, int linhaIgnorada)
{
    const TStringList& textos = carregarLista();
    for (int i = 0; i < textos.count(); ++i)
        if (i != linhaIgnorada && textos.texto(i).compare(nome, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

int TfrCadastroTiposBase::linhaSelecionada() const
{
    QListWidgetItem* atual = lstbxTipos->currentItem();
    // The current item counts only while it is selected. With extended selection it can be current
    // but unselected, and then the first selected row is used.
    if (atual && atual->isSelected())
        return lstbxTipos->row(atual);
    const QList<QListWidgetItem*> selecionadas = lstbxTipos->selectedItems();
    return selecionadas.isEmpty() ? -1 : lstbxTipos->row(selecionadas.first());
}

TTipoNomeado* TfrCadastroTiposBase::escolhido() const
{
    const int linha = linhaSelecionada();
    return linha < 0 ? nullptr : registro(linha);
}

bool TfrCadastroTiposBase::pedirValor(const QString& titulo, QString& nome, TColor& cor)
{
    if (temCor()) {
        TfrNomeCor dialogo(this);
        dialogo.setLarguraNome(larguraNome());
        dialogo.setNome(nome);
        dialogo.setCor(cor);
        // Cancel on the color dialog returns before nome and cor change.
        if (dialogo.exec() != QDialog::Accepted)
            return false;
        nome = dialogo.Nome();
        cor = dialogo.Cor();
    } else if (!TDialogos::entrada(titulo, "valor", nome, this, larguraNome())) {
        return false;
    }
    // Input that is only whitespace counts as a cancel, so nothing is inserted or renamed.
    nome = nome.trimmed();
    return !nome.isEmpty();
}

void TfrCadastroTiposBase::btnInsertClick()
{
    QString nome;
    // Starting color offered for a new colored record.
    TColor cor = TCores::clBtnFace;
    if (!pedirValor("Inserindo", nome, cor))
        return;
    if (existe(nome)) {
        TDialogos::mensagem(kRegistroExistente, this);
        return;
    }
    // The record is added to the list before SQL_Insert, and recarregar then rebuilds the rows.
    TTipoNomeado* novo = novoRegistro();
    novo->setNome(nome);
    if (temCor())
        novo->setCor(cor);
    novo->SQL_Insert();
    recarregar();
}

void TfrCadastroTiposBase::btnUpdateClick()
{
    const int linha = linhaSelecionada();
    if (linha < 0)
        return;
    const QString textoLinha = lstbxTipos->item(linha)->text();
    // Colored types start from the record's name and color. Other types start from the row text,
    // and cor goes unused.
    QString nome = temCor() ? registro(linha)->Nome() : textoLinha;
    TColor cor = temCor() ? registro(linha)->Cor() : TCores::clNone;
    if (!pedirValor("Alterando", nome, cor))
        return;
    // O próprio registro não conta como repetido: mudar só a cor ou só maiúsculas e
    // minúsculas do nome é permitido.
    if (existe(nome, linha)) {
        TDialogos::mensagem(kRegistroExistente, this);
        return;
    }
    TTipoNomeado* alterado = registro(linha);
    alterado->setNome(nome);
    if (temCor())
        alterado->setCor(cor);
    alterado->SQL_Update();
    recarregar();
}

void TfrCadastroTiposBase::lstbxTiposDblClick()
{
    accept();
}

void TfrCadastroTiposBase::modoSeletor()
{
    auto* dica = new QLabel("Dê um duplo clique no item desejado, ou selecione-o e clique em \"Ok\".", this);
    dica->setObjectName("lblComoEscolher");
    dica->setWordWrap(true);
    btnOk = new QPushButton("Ok", this);
    btnOk->setObjectName("btnOk");
    btnOk->setDefault(true);
    // Starts enabled only when a selected current item exists; after that, any selection enables
    // it.
    btnOk->setEnabled(lstbxTipos->currentItem() && lstbxTipos->currentItem()->isSelected());
    // montarTela installed a QVBoxLayout on the dialog, so the cast matches. The hint goes just
    // above the list.
    auto* tela = static_cast<QVBoxLayout*>(layout());
    tela->insertWidget(tela->indexOf(lstbxTipos), dica);
    auto* linhaOk = new QHBoxLayout;
    linhaOk->addStretch();
    linhaOk->addWidget(btnOk);
    tela->addLayout(linhaOk);
    connect(btnOk, &QPushButton::clicked, this, &TfrCadastroTiposBase::btnOkClick);
    connect(lstbxTipos, &QListWidget::itemSelectionChanged, btnOk,
            [this] { btnOk->setEnabled(!lstbxTipos->selectedItems().isEmpty()); });
}

void TfrCadastroTiposBase::btnOkClick()
{
    // Without a selected row, Ok does nothing and the dialog stays open.
    if (escolhido())
        accept();
}

bool TfrCadastroTiposBase::lstbxTiposKeyDown(QKeyEvent* evento)
{
    if (evento->key() != Qt::Key_Delete)
        return false;
    // Delete is consumed even when nothing is done, so the list never receives it.
    if (!fPermitido || linhaSelecionada() < 0)
        return true;
    QList<TTipoNomeado*> selecionados;
    // All records are gathered first, so the question counts every one of them before any is
    // deleted.
    for (const QModelIndex& indice : lstbxTipos->selectionModel()->selectedRows())
        selecionados << registro(indice.row());
    const auto resposta = TDialogos::pergunta("Aviso", perguntaExclusao(selecionados),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, this,
                                              QMessageBox::Warning);
    if (resposta != QMessageBox::Yes)
        return true;
    for (TTipoNomeado* selecionado : selecionados)
        selecionado->SQL_Delete();
    recarregar();
    return true;
}

bool TfrCadastroTiposBase::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == lstbxTipos && evento->type() == QEvent::KeyPress)
        return lstbxTiposKeyDown(static_cast<QKeyEvent*>(evento)) || QDialog::eventFilter(objeto, evento);
    return QDialog::eventFilter(objeto, evento);
}
