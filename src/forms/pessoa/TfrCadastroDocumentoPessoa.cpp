/*
 * Detail dialog for one person's document, with a type box and a number field. The first
 * constructor starts a new record for the given person id and preselects the boxes; the second
 * copies an existing document and fills the fields from it. While the user types, CPF and CNPJ
 * numbers are rewritten through TUtils. conferir copies the chosen type into the record and checks
 * the number and its digits, and only then writes the value and person id.
 */
#include "forms/pessoa/TfrCadastroDocumentoPessoa.h"

#include "forms/base/TfrCadastroTipos.h"
#include "util/TDialogos.h"
#include "util/TUtils.h"

#include <QLineEdit>
#include <QPushButton>

TfrCadastroDocumentoPessoa::TfrCadastroDocumentoPessoa(const QString& pIDPessoa, const TUsuario& usuario,
                                                       QWidget* parent)
    : TfrDetalhe("frCadastroDocumentoPessoa", "Cadastro de Documento", usuario, parent),
      DocumentoPessoa(std::make_unique<TDocumentoPessoa>(pIDPessoa)),
      idPessoa(pIDPessoa)
{
    montarTela();
    // Only new records preselect; when editing, the stored type is selected instead.
    preselecionarCaixas();
}

TfrCadastroDocumentoPessoa::TfrCadastroDocumentoPessoa(const TDocumentoPessoa& pDocumento, const TUsuario& usuario,
                                                       QWidget* parent)
    : TfrDetalhe("frCadastroDocumentoPessoa", "Cadastro de Documento", usuario, parent),
      DocumentoPessoa(std::make_unique<TDocumentoPessoa>())
{
    DocumentoPessoa->Assign(pDocumento);
    // The person id comes from the copied record, because this constructor takes no id.
    idPessoa = DocumentoPessoa->IdPessoa();
    montarTela();
    cmbbxListaTipoDocumento->selecionarTexto(DocumentoPessoa->TipoDocumento()->Nome());
    edtNumero->setText(DocumentoPessoa->Valor());
}

TfrCadastroDocumentoPessoa::~TfrCadastroDocumentoPessoa() = default;

void TfrCadastroDocumentoPessoa::montarTela()
{
    // The box is bound to ListaTipoDocumento and to the record's type object, and
    // TfrCadastroTiposDocumentos is the registry that F3 opens.
    cmbbxListaTipoDocumento = novaCaixa<TfrCadastroTiposDocumentos>(
        "cmbbxListaTipoDocumento", "Tipo de Documento", ListaTipoDocumento, DocumentoPessoa->TipoDocumento());
    edtNumero = new QLineEdit(this);
    edtNumero->setObjectName("edtNumero");
    // The field holds at most 45 characters.
    edtNumero->setMaxLength(45);
    adicionarCampo("Número/Valor", edtNumero);

    setTabOrder(cmbbxListaTipoDocumento, edtNumero);
    setTabOrder(edtNumero, btnSalvar);
    fixarTamanho(440);

    connect(edtNumero, &QLineEdit::textChanged, this, &TfrCadastroDocumentoPessoa::edtNumeroChange);
}

void TfrCadastroDocumentoPessoa::edtNumeroChange()
{
    const TTipoNomeado* tipo = cmbbxListaTipoDocumento->selecionado();
    if (!tipo)
        return;
    // A máscara só vale para o nome exato, como gravado; a conferência ignora maiúsculas.
    QString mascarado;
    // The comparison is case-sensitive, so a type named "cpf" gets no mask.
    if (tipo->Nome() == "CPF")
        mascarado = TUtils::SomenteNumerosCPF(edtNumero->text());
    else if (tipo->Nome() == "CNPJ")
        mascarado = TUtils::SomenteNumerosCNPJ(edtNumero->text());
    else
        return;
    // setText runs only when the text actually changes, so when this slot is triggered again it
    // finds nothing to change and stops.
    if (mascarado != edtNumero->text())
        edtNumero->setText(mascarado);
    // The cursor goes to the end, so typing continues after any mask characters.
    edtNumero->end(false);
}

bool TfrCadastroDocumentoPessoa::conferir()
{
    // copiarEscolha both checks the choice and copies it into the record; false means no type is
    // chosen.
    if (!copiarEscolha(cmbbxListaTipoDocumento, DocumentoPessoa->TipoDocumento())) {
        TDialogos::mensagem("Você precisa escolher o tipo de documento!", this);
        cmbbxListaTipoDocumento->setFocus();
        return false;
    }
    if (edtNumero->text().isEmpty()) {
        TDialogos::mensagem("Você precisa informar o número do documento!", this);
        return false;
    }
    // Validation sees only the digits, so mask characters do not affect it; an empty result means
    // the number is valid.
    const QString invalido = TUtils::DocumentoInvalido(DocumentoPessoa->TipoDocumento()->Nome(),
                                                       TUtils::SomenteNumeros(edtNumero->text()));
    if (!invalido.isEmpty()) {
        TDialogos::mensagem(invalido, this);
        edtNumero->setFocus();
        return false;
    }
    // The text is stored as typed, including any mask.
    DocumentoPessoa->setValor(edtNumero->text());
    DocumentoPessoa->setIdPessoa(idPessoa);
    return true;
}
