/*
 * Dialog that edits one e-mail, web page or social media record of a contact, built on TfrDetalhe.
 * Each constructor gives it its own THPMidiasSociais: a new one tied to pIDPessoa, with the type
 * combo preselected, or a copy of an existing record, whose type, URL and note fill the fields.
 * conferir copies the chosen type into the record, checks the fields, and writes URL and note only
 * when every check passes. The caller reads the result through registro().
 */
#include "forms/pessoa/TfrCadastroHPMidiasSociaisPessoa.h"

#include "forms/base/TfrCadastroTipos.h"
#include "util/TDialogos.h"
#include "util/TUtils.h"

#include <QLineEdit>
#include <QPushButton>

TfrCadastroHPMidiasSociaisPessoa::TfrCadastroHPMidiasSociaisPessoa(const QString& pIDPessoa, const TUsuario& usuario,
                                                                   QWidget* parent)
    : TfrDetalhe("frCadastroHPMidiasSociaisPessoa", "Cadastro Midia Social/E-mail", usuario, parent),
      HPMidiasSociais(std::make_unique<THPMidiasSociais>(pIDPessoa))
{
    montarTela();
    preselecionarCaixas();
}

TfrCadastroHPMidiasSociaisPessoa::TfrCadastroHPMidiasSociaisPessoa(const THPMidiasSociais& pHPMidiasSociais,
                                                                   const TUsuario& usuario, QWidget* parent)
    : TfrDetalhe("frCadastroHPMidiasSociaisPessoa", "Cadastro Midia Social/E-mail", usuario, parent),
      HPMidiasSociais(std::make_unique<THPMidiasSociais>())
{
    // Assign runs before montarTela because novaCaixa is handed the record's TipoHPMidiaSocial, so
    // the combo and the selection below both see the copied type.
    HPMidiasSociais->Assign(pHPMidiasSociais);
    montarTela();
    cmbbxListaTipoMidia->selecionarTexto(HPMidiasSociais->TipoHPMidiaSocial()->Nome());
    edtURL->setText(HPMidiasSociais->URL());
    edtObservacao->setText(HPMidiasSociais->Observacao());
}

TfrCadastroHPMidiasSociaisPessoa::~TfrCadastroHPMidiasSociaisPessoa() = default;

void TfrCadastroHPMidiasSociaisPessoa::montarTela()
{
    cmbbxListaTipoMidia = novaCaixa<TfrCadastroTiposHPMidiasSociais>(
        "cmbbxListaTipoMidia", "Tipo de Mídia", ListaTipoHPMidiaSocial, HPMidiasSociais->TipoHPMidiaSocial());
    edtURL = new QLineEdit(this);
    edtURL->setObjectName("edtURL");
    edtURL->setMaxLength(255);
    adicionarCampo("Url / E-mail", edtURL);
    edtObservacao = new QLineEdit(this);
    edtObservacao->setObjectName("edtObservacao");
    edtObservacao->setMaxLength(500);
    adicionarCampo("Observação", edtObservacao);

    // Tab goes from the type combo through URL and note to the save button that TfrDetalhe
    // provides.
    setTabOrder(cmbbxListaTipoMidia, edtURL);
    setTabOrder(edtURL, edtObservacao);
    setTabOrder(edtObservacao, btnSalvar);
    fixarTamanho(520);
}

bool TfrCadastroHPMidiasSociaisPessoa::tipoEmail(const QString& nomeTipo)
{
    // A base entregue chama o tipo de "EMAIL" (o nome que a exportação de e-mails
    // procura); conferir só "E-MAIL" deixaria esses endereços sem conferência.
    const QString nome = nomeTipo.toUpper();
    // The name is uppercased but not trimmed, so "e-mail" and "Email" match, while " EMAIL" with a
    // leading space does not.
    return nome == "E-MAIL" || nome == "EMAIL";
}

bool TfrCadastroHPMidiasSociaisPessoa::conferir()
{
    // copiarEscolha returns false when no type is chosen; focus then goes back to the combo.
    if (!copiarEscolha(cmbbxListaTipoMidia, HPMidiasSociais->TipoHPMidiaSocial())) {
        TDialogos::mensagem("Você precisa escolher uma tipo para a mídia!", this);
        cmbbxListaTipoMidia->setFocus();
        return false;
    }
    // The text is not trimmed, so a URL made only of spaces passes this check.
    if (edtURL->text().isEmpty()) {
        TDialogos::mensagem("Você precisa informar a url/e-mail!", this);
        return false;
    }
    // This tests the type just copied at the step above, so the check follows the current combo
    // choice, not the type the record was opened with.
    if (tipoEmail(HPMidiasSociais->TipoHPMidiaSocial()->Nome()) && !TUtils::ValidaEmail(edtURL->text())) {
        TDialogos::mensagem("Você precisa informar um e-mail válido!", this);
        return false;
    }
    // URL and note are written only after all checks pass, so a failed conferir leaves them as
    // they were.
    HPMidiasSociais->setURL(edtURL->text());
    HPMidiasSociais->setObservacao(edtObservacao->text());
    return true;
}
