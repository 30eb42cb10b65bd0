/*
 * Edits one address in a modal dialog. The constructor copies the record, builds the widgets and
 * fills them, and the first show restores the last UF for new addresses. Enter in the CEP field is
 * caught by the event filter and replaces street, district, city and UF with the CEP service's
 * answer. Ok copies the fields back, turning the combo row into a state code through sSiglas, and
 * then inserts or updates according to tipoOp. The UF shown at destruction is written to the file
 * that the next first show reads.
 */
#include "forms/base/TfrCadastroEndereco.h"

#include "model/TConsultaCep.h"
#include "model/TUsuario.h"
#include "util/TDialogos.h"
#include "util/TUtils.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kPosicaoTiposBase = 9;  // "Inserir/Alterar Tipos Base"

// One UF entry: the combo text and the two-letter code stored on the record. Both come from the
// same row of kEstados.
struct Estado {
    const char* item;
    const char* sigla;
};

// Bahia e Distrito Federal têm dois brancos antes do traço: é o texto que fica gravado
// no arquivo de configuração, e precisa continuar casando.
constexpr Estado kEstados[] = {
    {"Acre - AC", "AC"},           {"Alagoas - AL", "AL"},
    {"Amapá - AP", "AP"},          {"Amazonas - AM", "AM"},
    {"Bahia  - BA", "BA"},         {"Ceará - CE", "CE"},
    {"Distrito Federal  - DF", "DF"}, {"Espírito Santo - ES", "ES"},
    {"Goiás - GO", "GO"},          {"Maranhão - MA", "MA"},
    {"Mato Grosso - MT", "MT"},    {"Mato Grosso do Sul - MS", "MS"},
    {"Minas Gerais - MG", "MG"},   {"Pará - PA", "PA"},
    {"Paraíba - PB", "PB"},        {"Paraná - PR", "PR"},
    {"Pernambuco - PE", "PE"},     {"Piauí - PI", "PI"},
    {"Rio de Janeiro - RJ", "RJ"}, {"Rio Grande do Norte - RN", "RN"},
    {"Rio Grande do Sul - RS", "RS"}, {"Rondônia - RO", "RO"},
    {"Roraima - RR", "RR"},        {"Santa Catarina - SC", "SC"},
    {"São Paulo - SP", "SP"},      {"Sergipe - SE", "SE"},
    {"Tocantins - TO", "TO"},
};

// A consulta bloqueia a tela até a resposta: o cursor de espera mostra isso.
class CursorDeEspera {
public:
    // Sets the wait cursor for the lifetime of the object, so it is restored both on normal return
    // and when an exception leaves the scope.
    CursorDeEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorDeEspera() { QApplication::restoreOverrideCursor(); }
};
}

QStringList TfrCadastroEndereco::estados()
{
    QStringList itens;
    // Decoded as UTF-8 because several names carry accented letters.
    for (const Estado& e : kEstados)
        itens << QString::fromUtf8(e.item);
    return itens;
}

QString TfrCadastroEndereco::arquivoConfiguracao()
{
    // The same file is read in FormShow and written in the destructor.
    return TUtils::AppDataFile("frCadastroEndereco");
}

TfrCadastroEndereco::TfrCadastroEndereco(const TUsuario& usuario, const TEndereco* pEndereco, QWidget* parent)
    : QDialog(parent)
{
    // sSiglas follows kEstados order, so combo row i and sSiglas[i] name the same state. It must
    // be filled before selecionarSigla runs below.
    for (const Estado& e : kEstados)
        sSiglas << e.sigla;
    if (pEndereco)
        endereco.Assign(*pEndereco);
    montarTela();
    edtLogradouro->setText(endereco.Logradouro());
    edtBairro->setText(endereco.Bairro());
    edtCidade->setText(endereco.Cidade());
    edtCEP->setText(endereco.CEP());
    selecionarSigla(endereco.Estado());
    FormCreate(usuario);
}

TfrCadastroEndereco::~TfrCadastroEndereco()
{
    // Remembers the UF text shown at close, whether the dialog was accepted or not.
    TUtils::SetIniValue(arquivoConfiguracao(), "edtEstados", "edtEstados", edtEstados->currentText());
}

void TfrCadastroEndereco::montarTela()
{
    setObjectName("frCadastroEndereco");
    setWindowTitle("Cadastro de Endereço");
    setModal(true);

    const auto criarEdit = [this](const char* nome) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(nome);
        return edit;
    };
    edtCEP = criarEdit("edtCEP");
    // Cinco dígitos obrigatórios, traço fixo, três opcionais.
    edtCEP->setInputMask("99999-000;_");
    edtCEP->setMaxLength(9);
    edtCEP->setToolTip("Informe o CEP e tecle ENTER!");
    edtCEP->setPlaceholderText("Informe o CEP e tecle ENTER!");
    edtCEP->setFixedWidth(110);
    // Routes the CEP field's key presses through eventFilter, which catches Enter.
    edtCEP->installEventFilter(this);
    edtLogradouro = criarEdit("edtLogradouro");
    edtLogradouro->setMinimumWidth(360);
    edtBairro = criarEdit("edtBairro");
    edtCidade = criarEdit("edtCidade");
    // ENDERECOS.LOGRADOURO, BAIRRO e CIDADE
    for (QLineEdit* edit : {edtLogradouro, edtBairro, edtCidade})
        edit->setMaxLength(100);
    edtEstados = new QComboBox(this);
    edtEstados->setObjectName("edtEstados");
    edtEstados->addItems(estados());
    edtEstados->setCurrentIndex(0);

    btnOk = new QPushButton("Ok", this);
    btnOk->setObjectName("btnOk");
    btnCancel = new QPushButton("Cancelar", this);
    btnCancel->setObjectName("btnCancel");
    // "Ok" é o botão padrão; no campo CEP, Enter consulta o CEP (o filtro consome a tecla).
    for (QPushButton* botao : {btnOk, btnCancel})
        botao->setAutoDefault(false);
    // With autoDefault off, focusing Cancel does not move the default, so Enter outside the CEP
    // field presses Ok.
    btnOk->setDefault(true);

    auto* linhaCep = new QHBoxLayout;
    linhaCep->addWidget(edtCEP);
    linhaCep->addStretch();
    auto* campos = new QFormLayout;
    campos->addRow("CEP", linhaCep);
    campos->addRow("Logradouro", edtLogradouro);
    campos->addRow("Bairro", edtBairro);
    campos->addRow("Cidade", edtCidade);
    campos->addRow("UF", edtEstados);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancel);
    auto* tela = new QVBoxLayout(this);
    tela->addLayout(campos);
    tela->addSpacing(8);
    tela->addLayout(botoes);
    tela->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(edtCEP, edtLogradouro);
    setTabOrder(edtLogradouro, edtBairro);
    setTabOrder(edtBairro, edtCidade);
    setTabOrder(edtCidade, edtEstados);
    setTabOrder(edtEstados, btnOk);
    setTabOrder(btnOk, btnCancel);
    edtCEP->setFocus();

    connect(btnOk, &QPushButton::clicked, this, &TfrCadastroEndereco::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrCadastroEndereco::FormCreate(const TUsuario& usuario)
{
    // Without permission at this position both Ok and Cancel are disabled, so nothing can be
    // saved.
    const bool permitido = usuario.SQL_EPermitido(kPosicaoTiposBase);
    btnOk->setEnabled(permitido);
    btnCancel->setEnabled(permitido);
}

void TfrCadastroEndereco::showEvent(QShowEvent* evento)
{
    // FormShow runs once, on the first show. By then the caller has had the chance to call
    // setTipoOp, which the constructor cannot see.
    QDialog::showEvent(evento);
    if (!fExibido) {
        fExibido = true;
        FormShow();
    }
}

void TfrCadastroEndereco::FormShow()
{
    // Only new addresses get the remembered UF. A text not in the list gives index -1, which
    // leaves the combo without a selection; btnOkClick then refuses to save.
    if (tipoOp == tpInsert)
        edtEstados->setCurrentIndex(
            edtEstados->findText(TUtils::GetIniValue(arquivoConfiguracao(), "edtEstados", "edtEstados")));
    // The CEP field takes the application's tooltip background and text colors.
    QPalette paleta = edtCEP->palette();
    paleta.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
    paleta.setColor(QPalette::Text, QApplication::palette().color(QPalette::ToolTipText));
    edtCEP->setPalette(paleta);
}

void TfrCadastroEndereco::selecionarSigla(const QString& sigla)
{
    // The code is trimmed and uppercased before lookup, so " sp" selects São Paulo. An unknown
    // code gives -1 and clears the combo selection.
    edtEstados->setCurrentIndex(sSiglas.indexOf(sigla.trimmed().toUpper()));
}

void TfrCadastroEndereco::edtCEPKeyPress()
{
    TEndereco consultado;
    try {
        CursorDeEspera espera;
        // When EConsultaCep is thrown, espera leaves scope first, so the cursor is already
        // restored by the time the message is shown.
        consultado.getEndereco(edtCEP->text());
    } catch (const EConsultaCep& erro) {
        // O que já está na tela fica como está.
        TDialogos::mensagem(erro.mensagem(), this);
        return;
    }
    edtLogradouro->setText(consultado.Logradouro());
    edtBairro->setText(consultado.Bairro());
    edtCidade->setText(consultado.Cidade());
    selecionarSigla(consultado.Estado());
}

bool TfrCadastroEndereco::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == edtCEP && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Both the main Return key and the keypad Enter trigger the lookup. Returning true keeps
        // the key from reaching the field and the default Ok button.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            edtCEPKeyPress();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TfrCadastroEndereco::btnOkClick()
{
    // Sem UF o endereço ficaria gravado sem estado: pede a escolha e mantém o diálogo aberto.
    if (edtEstados->currentIndex() < 0) {
        TDialogos::mensagem("Selecione a UF do endereço!", this);
        edtEstados->setFocus();
        return;
    }
    endereco.setLogradouro(edtLogradouro->text());
    endereco.setBairro(edtBairro->text());
    endereco.setCidade(edtCidade->text());
    // The row index maps to the two-letter code; for example, row 24 ("São Paulo - SP") stores
    // "SP".
    endereco.setEstado(sSiglas.at(edtEstados->currentIndex()));
    endereco.setCEP(edtCEP->text());
    // tipoOp chooses between SQL_Insert and SQL_Update. The dialog closes as accepted only after
    // that call returns.
    if (tipoOp == tpInsert)
        endereco.SQL_Insert();
    else
        endereco.SQL_Update();
    accept();
}
