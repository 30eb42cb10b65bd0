/*
 * Detail dialog for a person's address. A clickable panel picks the base address through
 * TfrListaEnderecos, and the type, principal flag, number, PO box and coordinates are edited
 * beside it. The map tool button opens the address map when clicked and, through its menu, the
 * coordinate map. The record in EnderecoPessoa gets the base address as soon as it is picked, and
 * the other fields only in conferir after the checks pass.
 */
#include "forms/pessoa/TfrCadastroEnderecoPessoa.h"

#include "forms/base/TfrCadastroTipos.h"
#include "forms/base/TfrListaEnderecos.h"
#include "forms/pessoa/TPaginasWeb.h"
#include "util/TDialogos.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

namespace {
// Shown while no base address is chosen, and again when the chooser does not return one.
const char* const kEscolhaEnderecoBase = "Clique aqui para escolher o endereço base!";
}

TfrCadastroEnderecoPessoa::TfrCadastroEnderecoPessoa(const QString& pIDPessoa, const TUsuario& usuario,
                                                     QWidget* parent)
    : TfrDetalhe("frCadastroEnderecoPessoa", "Endereço do Contato", usuario, parent),
      EnderecoPessoa(std::make_unique<TEnderecoPessoa>(pIDPessoa))
{
    montarTela();
    // Only new records preselect the boxes; when editing, they are set from the record.
    preselecionarCaixas();
}

TfrCadastroEnderecoPessoa::TfrCadastroEnderecoPessoa(const TEnderecoPessoa& pEndereco, const TUsuario& usuario,
                                                     QWidget* parent)
    : TfrDetalhe("frCadastroEnderecoPessoa", "Endereço do Contato", usuario, parent),
      EnderecoPessoa(std::make_unique<TEnderecoPessoa>())
{
    // The copy is made before montarTela so that the type box binds to the copied type object.
    EnderecoPessoa->Assign(pEndereco);
    montarTela();
    cmbbxListaTipoEndereco->selecionarTexto(EnderecoPessoa->TipoEndereco()->Nome());
    edtNumero->setText(EnderecoPessoa->Numero());
    edtCaixaPostal->setText(EnderecoPessoa->CaixaPostal());
    edtLatitude->setText(EnderecoPessoa->Latitude());
    edtLongitude->setText(EnderecoPessoa->Longitude());
    // The flag is stored as "S" or "N"; any other value shows as unchecked.
    chckEnderecoPrincipal->setChecked(EnderecoPessoa->Principal() == "S");
    pnlEnderecoBase->setText(textoEnderecoBase(*EnderecoPessoa->Endereco()));
}

TfrCadastroEnderecoPessoa::~TfrCadastroEnderecoPessoa() = default;

QString TfrCadastroEnderecoPessoa::textoEnderecoBase(const TEndereco& endereco)
{
    // Order shown: CEP, then "->", then street, district, city and state separated by " - ".
    return endereco.CEP() + " -> " + endereco.Logradouro() + " - " + endereco.Bairro() + " - " + endereco.Cidade()
        + " - " + endereco.Estado();
}

void TfrCadastroEnderecoPessoa::montarTela()
{
    pnlEnderecoBase = new QLabel(kEscolhaEnderecoBase, this);
    // Plain text, so address fields are never read as markup.
    pnlEnderecoBase->setTextFormat(Qt::PlainText);
    pnlEnderecoBase->setObjectName("pnlEnderecoBase");
    pnlEnderecoBase->setToolTip("Clique para adicionar o endereço base!");
    pnlEnderecoBase->setCursor(Qt::PointingHandCursor);
    pnlEnderecoBase->setFrameShape(QFrame::StyledPanel);
    pnlEnderecoBase->setFrameShadow(QFrame::Sunken);
    pnlEnderecoBase->setAutoFillBackground(true);
    pnlEnderecoBase->setBackgroundRole(QPalette::Base);
    pnlEnderecoBase->setMargin(6);
    pnlEnderecoBase->setWordWrap(true);
    // A QLabel has no click signal; eventFilter turns a left-button release on it into
    // pnlFundoClick.
    pnlEnderecoBase->installEventFilter(this);
    // A stretch factor of 1 lets the panel take the bar's free width.
    barra()->addWidget(pnlEnderecoBase, 1);

    chckEnderecoPrincipal = new QCheckBox("Endereço Principal", this);
    chckEnderecoPrincipal->setObjectName("chckEnderecoPrincipal");
    cmbbxListaTipoEndereco = novaCaixa<TfrCadastroTiposEnderecos>("cmbbxListaTipoEndereco", "Tipo de Endereço",
                                                                    ListaTipoEndereco, EnderecoPessoa->TipoEndereco(),
                                                                    chckEnderecoPrincipal);
    edtNumero = new QLineEdit(this);
    edtNumero->setObjectName("edtNumero");
    // The number allows up to 10 characters; the other text fields allow 45.
    edtNumero->setMaxLength(10);
    adicionarCampo("Número", edtNumero);
    edtCaixaPostal = new QLineEdit(this);
    edtCaixaPostal->setObjectName("edtCaixaPostal");
    edtCaixaPostal->setMaxLength(45);
    adicionarCampo("Caixa Postal", edtCaixaPostal);
    edtLatitude = new QLineEdit(this);
    edtLatitude->setObjectName("edtLatitude");
    edtLatitude->setMaxLength(45);
    adicionarCampo("Latitude", edtLatitude);

    // The menu is parented to this dialog; the members only keep its pointers.
    const auto mapas = TPaginasWeb::criarMenuMapas(this);
    PopupMenu1 = mapas.PopupMenu1;
    ppmnVisualizarEndereco = mapas.ppmnVisualizarEndereco;
    ppmnVisualizarCoordenadas = mapas.ppmnVisualizarCoordenadas;
    Button1 = new QToolButton(this);
    Button1->setObjectName("Button1");
    Button1->setText("Google Maps");
    // In this mode the main part emits clicked and the arrow opens the menu.
    Button1->setPopupMode(QToolButton::MenuButtonPopup);
    Button1->setMenu(PopupMenu1);
    Button1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Button1->setMinimumWidth(120);
    edtLongitude = new QLineEdit(this);
    edtLongitude->setObjectName("edtLongitude");
    edtLongitude->setMaxLength(45);
    // The map button is placed beside the longitude field.
    adicionarCampo("Longitude", edtLongitude, Button1);

    setTabOrder(cmbbxListaTipoEndereco, chckEnderecoPrincipal);
    setTabOrder(chckEnderecoPrincipal, edtNumero);
    setTabOrder(edtNumero, edtCaixaPostal);
    setTabOrder(edtCaixaPostal, edtLatitude);
    setTabOrder(edtLatitude, edtLongitude);
    setTabOrder(edtLongitude, Button1);
    setTabOrder(Button1, btnSalvar);
    fixarTamanho(600);

    // A plain click and the first menu action do the same thing: open the map by address.
    connect(Button1, &QToolButton::clicked, this, &TfrCadastroEnderecoPessoa::ppmnVisualizarEnderecoClick);
    connect(ppmnVisualizarEndereco, &QAction::triggered, this,
            &TfrCadastroEnderecoPessoa::ppmnVisualizarEnderecoClick);
    connect(ppmnVisualizarCoordenadas, &QAction::triggered, this,
            &TfrCadastroEnderecoPessoa::ppmnVisualizarCoordenadasClick);
}

void TfrCadastroEnderecoPessoa::pnlFundoClick()
{
    TfrListaEnderecos lista(usuario(), this);
    // On success the chosen address is copied into the record's own Endereco object and shown;
    // otherwise the panel goes back to the prompt.
    if (lista.exec() == QDialog::Accepted && lista.Endereco()) {
        EnderecoPessoa->Endereco()->Assign(*lista.Endereco());
        pnlEnderecoBase->setText(textoEnderecoBase(*EnderecoPessoa->Endereco()));
    } else {
        pnlEnderecoBase->setText(kEscolhaEnderecoBase);
    }
}

void TfrCadastroEnderecoPessoa::ppmnVisualizarEnderecoClick()
{
    // Uses the record's base address and the number as typed, even before conferir copies the
    // number into the record.
    TPaginasWeb::abrirMapaEndereco(*EnderecoPessoa->Endereco(), edtNumero->text());
}

void TfrCadastroEnderecoPessoa::ppmnVisualizarCoordenadasClick()
{
    // The fields are passed as typed; urlMapaCoordenadas trims them and turns commas into points.
    TPaginasWeb::abrirMapaCoordenadas(edtLatitude->text(), edtLongitude->text());
}

bool TfrCadastroEnderecoPessoa::conferir()
{
    // An empty Identificador means no base address has been chosen yet.
    if (EnderecoPessoa->Endereco()->Identificador().isEmpty()) {
        TDialogos::mensagem("Você precisa escolher uma endereço base!", this);
        return false;
    }
    // copiarEscolha checks the choice and copies it into the record's type.
    if (!copiarEscolha(cmbbxListaTipoEndereco, EnderecoPessoa->TipoEndereco())) {
        TDialogos::mensagem("Você precisa escolher o tipo de endereço!", this);
        cmbbxListaTipoEndereco->setFocus();
        return false;
    }
    if (edtNumero->text().isEmpty()) {
        TDialogos::mensagem("Você precisa informar o número do endereço!", this);
        return false;
    }
    // The remaining fields are copied only after all three checks pass.
    EnderecoPessoa->setNumero(edtNumero->text());
    EnderecoPessoa->setCaixaPostal(edtCaixaPostal->text());
    EnderecoPessoa->setPrincipal(chckEnderecoPrincipal->isChecked() ? "S" : "N");
    EnderecoPessoa->setLatitude(edtLatitude->text());
    EnderecoPessoa->setLongitude(edtLongitude->text());
    return true;
}

bool TfrCadastroEnderecoPessoa::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only a left-button release on the panel counts; every other event goes to TfrDetalhe.
    if (objeto == pnlEnderecoBase && evento->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        pnlFundoClick();
        // Returning true consumes the release, so the label does not handle it further.
        return true;
    }
    return TfrDetalhe::eventFilter(objeto, evento);
}
