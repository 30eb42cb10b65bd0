/*
 * Dialog that edits one phone of a contact, built on TfrDetalhe: type, operator, number and a
 * WhatsApp flag. Each constructor gives it its own TTelefone, either new for pIDPessoa or a copy
 * of an existing phone shown in the fields. Every edit of the number is reformatted through
 * TUtils::SomenteNumerosTelefone, and the "Não sei" button opens a web page to look up the
 * operator. conferir copies type and operator, checks them and the number, then writes DD, number
 * and WhatsApp into the record, which the caller reads through registro().
 */
#include "forms/pessoa/TfrCadastroTelefone.h"

#include "forms/base/TfrCadastroTipos.h"
#include "forms/pessoa/TPaginasWeb.h"
#include "util/TDialogos.h"
#include "util/TUtils.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrCadastroTelefone::TfrCadastroTelefone(const QString& pIDPessoa, const TUsuario& usuario, QWidget* parent)
    : TfrDetalhe("frCadastroTelefone", "Cadastro de Telefone", usuario, parent),
      Telefone(std::make_unique<TTelefone>(pIDPessoa))
{
    montarTela();
    preselecionarCaixas();
}

TfrCadastroTelefone::TfrCadastroTelefone(const TTelefone& pTelefone, const TUsuario& usuario, QWidget* parent)
    : TfrDetalhe("frCadastroTelefone", "Cadastro de Telefone", usuario, parent),
      Telefone(std::make_unique<TTelefone>())
{
    // Assign runs before montarTela, which hands the record's type and operator objects to
    // novaCaixa.
    Telefone->Assign(pTelefone);
    montarTela();
    cmbbxListaTipoTelefone->selecionarTexto(Telefone->TipoTelefone()->Nome());
    cmbbxListaTipoOperadora->selecionarTexto(Telefone->TipoOperadora()->Nome());
    edtDDD->setText(Telefone->DD());
    edtNumero->setText(Telefone->Numero());
    // Any stored value other than "S" shows the box unchecked.
    chckWhatsApp->setChecked(Telefone->WhatsApp() == "S");
}

TfrCadastroTelefone::~TfrCadastroTelefone() = default;

void TfrCadastroTelefone::montarTela()
{
    cmbbxListaTipoTelefone = novaCaixa<TfrCadastroTiposTelefones>("cmbbxListaTipoTelefone", "Tipo de Telefone",
                                                                    ListaTipoTelefone, Telefone->TipoTelefone());

    // O DDD fica oculto: os números novos trazem o DDD junto.
    lblDDD = new QLabel("DDD", this);
    lblDDD->setObjectName("lblDDD");
    lblDDD->hide();
    edtDDD = new QLineEdit(this);
    edtDDD->setObjectName("edtDDD");
    edtDDD->setMaxLength(2);
    // The hidden DDD field is still filled above and written back in conferir, so an existing
    // phone keeps its DD unchanged and a new one gets an empty DD.
    edtDDD->hide();

    edtNumero = new QLineEdit(this);
    edtNumero->setObjectName("edtNumero");
    edtNumero->setMaxLength(16);
    edtNumero->setPlaceholderText("(00)00000-0000");
    chckWhatsApp = new QCheckBox("WhatsApp", this);
    chckWhatsApp->setObjectName("chckWhatsApp");
    adicionarCampo("Número", edtNumero, chckWhatsApp);

    Button1 = new QPushButton("Não sei", this);
    Button1->setObjectName("Button1");
    Button1->setToolTip("Clique aqui para identificar a operadora em uma página web.");
    Button1->setAutoDefault(false);
    // Button1 is handed to novaCaixa together with the operator combo.
    cmbbxListaTipoOperadora = novaCaixa<TfrCadastroTiposOperadoras>(
        "cmbbxListaTipoOperadora", "Operadora", ListaTipoOperadora, Telefone->TipoOperadora(), Button1);

    setTabOrder(cmbbxListaTipoTelefone, edtNumero);
    setTabOrder(edtNumero, chckWhatsApp);
    setTabOrder(chckWhatsApp, cmbbxListaTipoOperadora);
    setTabOrder(cmbbxListaTipoOperadora, Button1);
    setTabOrder(Button1, btnSalvar);
    fixarTamanho(460);

    connect(edtNumero, &QLineEdit::textChanged, this, &TfrCadastroTelefone::edtNumeroChange);
    connect(Button1, &QPushButton::clicked, this, &TfrCadastroTelefone::Button1Click);
}

void TfrCadastroTelefone::edtNumeroChange()
{
    const QString formatado = TUtils::SomenteNumerosTelefone(edtNumero->text());
    // setText emits textChanged again; comparing first stops the slot from calling itself once the
    // text is already formatted.
    if (formatado != edtNumero->text())
        edtNumero->setText(formatado);
    // The cursor moves to the end after every edit, reformatted or not, so typing in the middle of
    // the number puts it back at the end.
    edtNumero->end(false);
}

void TfrCadastroTelefone::Button1Click()
{
    TPaginasWeb::abrirPortabilidade();
}

bool TfrCadastroTelefone::conferir()
{
    // Whether a type was chosen is judged from the copied type's Identificador, not from
    // copiarEscolha's result.
    copiarEscolha(cmbbxListaTipoTelefone, Telefone->TipoTelefone());
    if (Telefone->TipoTelefone()->Identificador().isEmpty()) {
        TDialogos::mensagem("Você precisa escolher o tipo de telefone!", this);
        return false;
    }
    copiarEscolha(cmbbxListaTipoOperadora, Telefone->TipoOperadora());
    if (Telefone->TipoOperadora()->Identificador().isEmpty()) {
        TDialogos::mensagem("Você precisa escolher a operadora!", this);
        return false;
    }
    // The text here has already been formatted by edtNumeroChange.
    if (edtNumero->text().isEmpty()) {
        TDialogos::mensagem("Você precisa informar o número do telefone!", this);
        return false;
    }
    // Type and operator were copied into the record above, even when a later check fails; DD,
    // number and WhatsApp ("S" or "N") are written only once every check passes.
    Telefone->setDD(edtDDD->text());
    Telefone->setNumero(edtNumero->text());
    Telefone->setWhatsApp(chckWhatsApp->isChecked() ? "S" : "N");
    return true;
}
