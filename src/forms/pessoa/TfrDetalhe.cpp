/*
 * Base dialog for one contact detail. The constructor builds a top panel, with a free bar to the
 * left of "Ok", and a form layout below it. Subclasses add rows through the adicionar* helpers,
 * call preselecionarCaixas for a new detail and call fixarTamanho once every row exists. Boxes
 * registered in fCaixas save their shown text on destruction to a settings file named after the
 * dialog, and preselecionarCaixas reads it back. "Ok" accepts only when the subclass's conferir
 * passes.
 */
#include "forms/pessoa/TfrDetalhe.h"

#include "model/TTipoNomeado.h"
#include "util/TUtils.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const char* const kDicaCaixa = "Pressione F3 para inserri novos tipos!";
}

TfrDetalhe::TfrDetalhe(const char* nomeForm, const QString& titulo, const TUsuario& usuario, QWidget* parent)
    : QDialog(parent),
      fUsuario(usuario)
{
    // The object name also names the settings file, so dialogs created with the same nomeForm
    // share their remembered choices.
    setObjectName(nomeForm);
    setWindowTitle(titulo);
    setModal(true);

    auto* painel = new QFrame(this);
    painel->setObjectName("pnlTopo");
    painel->setFrameShape(QFrame::StyledPanel);
    fBarra = new QHBoxLayout;
    fBarra->setContentsMargins(0, 0, 0, 0);
    // Mantém o "Ok" à direita quando nada mais ocupa a barra.
    fBarra->addStretch();
    btnSalvar = new QPushButton("Ok", painel);
    btnSalvar->setObjectName("btnSalvar");
    // As the default button, Enter in any field triggers "Ok" and therefore conferir.
    btnSalvar->setDefault(true);
    btnSalvar->setMinimumWidth(90);
    btnSalvar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* topo = new QHBoxLayout(painel);
    topo->setContentsMargins(8, 6, 8, 6);
    // Stretch 1 gives all spare width to the bar, so the fixed-size "Ok" stays at the right.
    topo->addLayout(fBarra, 1);
    topo->addWidget(btnSalvar);

    fCampos = new QFormLayout;
    fCampos->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    fCampos->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fCampos->setHorizontalSpacing(10);
    fCampos->setVerticalSpacing(8);
    fCampos->setContentsMargins(12, 4, 12, 4);

    auto* tela = new QVBoxLayout(this);
    tela->setContentsMargins(8, 8, 8, 12);
    tela->setSpacing(10);
    tela->addWidget(painel);
    tela->addLayout(fCampos);
    tela->addStretch();

    connect(btnSalvar, &QPushButton::clicked, this, &TfrDetalhe::btnSalvarClick);
}

TfrDetalhe::~TfrDetalhe()
{
    // Aceito ou cancelado, novo ou existente: o próximo detalhe novo começa daqui.
    const QString arquivo = arquivoConfiguracao();
    // Section and key are both the box's object name, so each box needs a distinct name within the
    // dialog; otherwise one box overwrites another's value.
    for (const TCaixaTipo* caixa : fCaixas)
        TUtils::SetIniValue(arquivo, caixa->objectName(), caixa->objectName(), caixa->currentText());
}

QString TfrDetalhe::arquivoConfiguracao() const
{
    // One file per dialog object name.
    return TUtils::AppDataFile(objectName());
}

void TfrDetalhe::adicionarCaixa(TCaixaTipo* caixa, const QString& rotulo, TTipoNomeado* destino, QWidget* aoLado)
{
    caixa->setToolTip(kDicaCaixa);
    fCaixas.append(caixa);
    adicionarCampo(rotulo, caixa, aoLado);
    // Each index change copies the choice into destino at once. With no item chosen, copiarEscolha
    // returns false and destino keeps its previous value. destino must stay valid for as long as
    // the box can emit.
    connect(caixa, &QComboBox::currentIndexChanged, this, [caixa, destino] { copiarEscolha(caixa, destino); });
}

void TfrDetalhe::adicionarCampo(const QString& rotulo, QWidget* campo, QWidget* aoLado)
{
    auto* legenda = new QLabel(rotulo, this);
    // The buddy makes the label's mnemonic move focus to the field.
    legenda->setBuddy(campo);
    if (!aoLado) {
        fCampos->addRow(legenda, campo);
        return;
    }
    auto* linha = new QHBoxLayout;
    linha->setSpacing(10);
    // Only the field stretches; aoLado keeps its own size.
    linha->addWidget(campo, 1);
    linha->addWidget(aoLado);
    fCampos->addRow(legenda, linha);
}

void TfrDetalhe::adicionarListaLembrada(TCaixaTipo* caixa, const QString& rotulo)
{
    // Unlike adicionarCaixa, this sets no tooltip and connects no copy into a record, so the
    // subclass reads this box itself.
    fCaixas.append(caixa);
    adicionarCampo(rotulo, caixa);
}

void TfrDetalhe::adicionarLinhaInteira(QWidget* campo)
{
    fCampos->addRow(campo);
}

void TfrDetalhe::preselecionarCaixas()
{
    const QString arquivo = arquivoConfiguracao();
    for (TCaixaTipo* caixa : fCaixas)
        caixa->selecionarTexto(TUtils::GetIniValue(arquivo, caixa->objectName(), caixa->objectName()));
}

bool TfrDetalhe::copiarEscolha(const TCaixaTipo* caixa, TTipoNomeado* destino)
{
    const TTipoNomeado* escolhido = caixa->selecionado();
    if (!escolhido)
        return false;
    // Assign copies the chosen type into the record's own type object; the box's item is never
    // referenced by the record.
    destino->Assign(*escolhido);
    return true;
}

void TfrDetalhe::fixarTamanho(int largura)
{
    setFixedWidth(largura);
    // The height comes from the layout's size hint at call time, so rows added after this call
    // would not fit.
    setFixedHeight(sizeHint().height());
}

void TfrDetalhe::btnSalvarClick()
{
    // When conferir fails, the dialog stays open.
    if (conferir())
        accept();
}
