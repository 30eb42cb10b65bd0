/*
 * Shows groups of contacts that look alike and lets the user merge two of them. listar asks
 * TIndiceDuplicados for the groups, keeps them in fGrupos and rebuilds the tree: one top-level row
 * per group, with one child row per contact carrying its id. escolhidos turns the selection into
 * exactly two ids or none. btnJuntarClick checks permission and selection, then opens
 * TfrJuntarContatos. After an accepted merge, listar runs again so the merged contacts disappear.
 */
#include "forms/pessoa/TfrContatosDuplicados.h"

#include "db/TDataModuleGeral.h"
#include "forms/pessoa/TfrJuntarContatos.h"
#include "model/TIndiceDuplicados.h"
#include "model/TUsuario.h"
#include "util/TDialogos.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Only child rows carry an id under this role; group rows have none.
constexpr int kPapelId = Qt::UserRole;
}

TfrContatosDuplicados::TfrContatosDuplicados(const TUsuario& usuario, QWidget* parent)
    : QDialog(parent),
      fUsuario(usuario)
{
    setObjectName("frContatosDuplicados");
    setWindowTitle("Contatos duplicados");
    auto* layout = new QVBoxLayout(this);
    lblTotal = new QLabel(this);
    lblTotal->setObjectName("lblTotal");
    layout->addWidget(lblTotal);

    trvGrupos = new QTreeWidget(this);
    trvGrupos->setObjectName("trvGrupos");
    trvGrupos->setColumnCount(2);
    trvGrupos->setHeaderLabels({"Contatos", "Por quê"});
    trvGrupos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    trvGrupos->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    trvGrupos->header()->resizeSection(0, 320);
    layout->addWidget(trvGrupos);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto* btnJuntar = new QPushButton("Juntar...", this);
    btnJuntar->setObjectName("btnJuntar");
    auto* btnFechar = new QPushButton("Fechar", this);
    btnFechar->setObjectName("btnFechar");
    botoes->addWidget(btnJuntar);
    botoes->addWidget(btnFechar);
    layout->addLayout(botoes);
    connect(btnJuntar, &QPushButton::clicked, this, &TfrContatosDuplicados::btnJuntarClick);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    // A double-click goes through the same slot: double-clicking a two-contact group merges it at
    // once, while other rows fall through to the selection message.
    connect(trvGrupos, &QTreeWidget::itemDoubleClicked, this, &TfrContatosDuplicados::btnJuntarClick);
    resize(820, 560);
    listar();
}

void TfrContatosDuplicados::listar()
{
    // The groups are recomputed for the current user on every call, and clear() then drops every
    // old row together with its stored id.
    fGrupos = TIndiceDuplicados(DataModuleGeral->qryConsulta, fUsuario.Identificador()).grupos();
    trvGrupos->clear();
    for (const TGrupoDuplicados& grupo : fGrupos) {
        QStringList nomes;
        for (const TContatoParecido& contato : grupo.contatos)
            nomes << contato.nome;
        // The group row joins the names with " / " (for example "Ana / Ana Silva") and puts the
        // reasons, joined with ", ", in the second column.
        auto* item = new QTreeWidgetItem(trvGrupos, {nomes.join(" / "), grupo.motivos.join(", ")});
        for (const TContatoParecido& contato : grupo.contatos) {
            auto* filho = new QTreeWidgetItem(item, {contato.nome});
            filho->setData(0, kPapelId, contato.idPessoa);
        }
    }
    lblTotal->setText(fGrupos.isEmpty() ? QString("Nenhum contato duplicado.")
                                        : QString("%1 grupo(s) de contatos parecidos.").arg(fGrupos.size()));
}

QStringList TfrContatosDuplicados::escolhidos() const
{
    const QList<QTreeWidgetItem*> selecionados = trvGrupos->selectedItems();
    // First case: a single top-level row whose group has exactly two contacts. A group of three
    // does not qualify, because the user must then pick two of its children.
    if (selecionados.size() == 1 && !selecionados.first()->parent() && selecionados.first()->childCount() == 2)
        return {selecionados.first()->child(0)->data(0, kPapelId).toString(),
                selecionados.first()->child(1)->data(0, kPapelId).toString()};
    // Second case: two child rows of the same group. The first parent() test keeps two group rows
    // out, since their null parents would otherwise compare equal.
    if (selecionados.size() == 2 && selecionados.at(0)->parent() && selecionados.at(0)->parent() == selecionados.at(1)->parent())
        return {selecionados.at(0)->data(0, kPapelId).toString(), selecionados.at(1)->data(0, kPapelId).toString()};
    // Anything else gives an empty list, for example three children or children from two groups;
    // the caller reports this as a bad selection.
    return {};
}

void TfrContatosDuplicados::btnJuntarClick()
{
    if (!fUsuario.SQL_EPermitido(2)) {
        TDialogos::mensagem("Você não tem premissão para inserir/alterar pessoas!", this);
        return;
    }
    const QStringList ids = escolhidos();
    if (ids.size() != 2) {
        TDialogos::mensagem("Selecione um grupo de dois contatos, ou dois contatos do mesmo grupo, para juntar.", this);
        return;
    }
    // The first id becomes side A, which the merge dialog preselects as the contact that stays.
    TfrJuntarContatos juntar(ids.at(0), ids.at(1), fUsuario, this);
    // A cancelled merge leaves the tree untouched.
    if (juntar.exec() == QDialog::Accepted)
        listar();
}
