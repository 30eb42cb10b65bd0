/*
 * Implements the user registration dialog in three modes, chosen by how it is built. New account
 * has no Usuario; own data loads Usuario by identifier; first account is new-account mode with the
 * profile fixed. The shared fields come from TCamposUsuario. btnSalvarClick picks the save path by
 * whether Usuario exists, and both paths validate through conferir before writing and call
 * accept() only after the database call.
 */
#include "forms/TCentroTela.h"
#include "forms/usuario/TfrCadastroUsuario.h"

#include "forms/usuario/TCamposUsuario.h"
#include "forms/usuario/TControle.h"
#include "model/TUsuario.h"
#include "util/TDialogos.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrCadastroUsuario::TfrCadastroUsuario(QWidget* parent)
    : QDialog(parent)
{
    montarTela();
    FormCreate();
}

TfrCadastroUsuario::TfrCadastroUsuario(const QString& idUsuario, QWidget* parent)
    : QDialog(parent),
      Usuario(std::make_unique<TUsuario>())
{
    // The account is loaded before FormCreate runs, so its data can be shown.
    Usuario->setIdentificador(idUsuario);
    Usuario->SQL_PegaDados();
    montarTela();
    FormCreate();
}

TfrCadastroUsuario::~TfrCadastroUsuario() = default;

bool TfrCadastroUsuario::cadastrarPrimeiroUsuario(QWidget* parent)
{
    // Built in new-account mode, then switched to first-account mode before it is centered and
    // shown.
    TfrCadastroUsuario cadastro(parent);
    cadastro.modoPrimeiroUsuario();
    TCentroTela::centralizar(&cadastro);
    return cadastro.exec() == QDialog::Accepted;
}

void TfrCadastroUsuario::montarTela()
{
    setObjectName("frCadastroUsuario");
    setWindowTitle("Cadastro de Usuário");
    setModal(true);

    // TCamposUsuario creates its widgets with this dialog as parent, so the layouts below can
    // place them.
    fCampos = new TCamposUsuario(this);
    Panel1 = TControle::criar<QFrame>("Panel1", this);
    Panel1->setFrameShape(QFrame::StyledPanel);
    btnSalvar = TControle::criar<QPushButton>("btnSalvar", this);
    btnSalvar->setText("Salvar");
    // As the default button, Salvar is triggered by Enter in any field.
    btnSalvar->setDefault(true);

    auto* perfil = new QHBoxLayout(Panel1);
    perfil->setContentsMargins(10, 8, 10, 8);
    perfil->addWidget(new QLabel("Perfil", Panel1));
    perfil->addWidget(fCampos->cmbbxTipoPerfil, 1);
    perfil->addWidget(fCampos->btnNovoPerfil);

    QFormLayout* campos = fCampos->montarFormulario();
    fCampos->edtNome->setMinimumWidth(300);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(btnSalvar);

    auto* tela = new QVBoxLayout(this);
    tela->setContentsMargins(12, 12, 12, 12);
    tela->setSpacing(12);
    tela->addWidget(Panel1);
    tela->addLayout(campos);
    tela->addLayout(rodape);
    tela->setSizeConstraint(QLayout::SetFixedSize);

    // Tab follows the visual order, from the profile row down to Salvar.
    setTabOrder(fCampos->cmbbxTipoPerfil, fCampos->btnNovoPerfil);
    setTabOrder(fCampos->btnNovoPerfil, fCampos->edtLogin);
    setTabOrder(fCampos->edtLogin, fCampos->edtNome);
    setTabOrder(fCampos->edtNome, fCampos->edtEmail);
    setTabOrder(fCampos->edtEmail, fCampos->edtSenha);
    setTabOrder(fCampos->edtSenha, fCampos->edtConfirmaSenha);
    setTabOrder(fCampos->edtConfirmaSenha, btnSalvar);

    connect(btnSalvar, &QPushButton::clicked, this, &TfrCadastroUsuario::btnSalvarClick);
}

void TfrCadastroUsuario::FormCreate()
{
    // In new-account mode every field stays blank and the profile panel stays enabled.
    if (!Usuario)
        return;
    fCampos->mostrar(*Usuario);
    // The profile panel (combo and "+") is enabled only when the account holds permission 1.
    Panel1->setEnabled(Usuario->SQL_EPermitido(1));
}

void TfrCadastroUsuario::modoPrimeiroUsuario()
{
    setWindowTitle("Cadastro do Primeiro Usuário");
    // Sem o perfil "Administrador" nada fica escolhido e a conta não se grava.
    fCampos->selecionarPerfil("Administrador");
    // Both controls are disabled so the user cannot change the choice made above.
    fCampos->cmbbxTipoPerfil->setEnabled(false);
    fCampos->btnNovoPerfil->setEnabled(false);
}

void TfrCadastroUsuario::btnSalvarClick()
{
    // Usuario exists only when the dialog is built with an identifier, which selects the own-data
    // path.
    if (Usuario)
        salvarMeusDados();
    else
        salvarContaNova();
}

void TfrCadastroUsuario::salvarContaNova()
{
    // The check uses the single-argument SQL_LoginExistente, with no account identifier.
    if (!fCampos->conferir(TCamposUsuario::Brancos::Aparar,
                           [](const QString& login) { return TUsuario::SQL_LoginExistente(login); }))
        return;
    TUsuario novo;
    fCampos->copiarPara(novo);
    novo.SQL_Insert();
    accept();
}

void TfrCadastroUsuario::salvarMeusDados()
{
    QString senhaAtual;
    // The current password is asked for first; a cancel or a mismatch returns without saving and
    // leaves the dialog open.
    if (!TDialogos::entradaSenha("Informe sua senha atual", "Senha", senhaAtual, this))
        return;
    if (senhaAtual != Usuario->Senha()) {
        TDialogos::mensagem("Senha informada não é igual a senha atual!", this);
        return;
    }
    const QString idUsuario = Usuario->Identificador();
    // This SQL_LoginExistente overload also receives the account's identifier, unlike the
    // new-account check.
    if (!fCampos->conferir(TCamposUsuario::Brancos::Aparar, [idUsuario](const QString& login) {
            return TUsuario::SQL_LoginExistente(idUsuario, login);
        }))
        return;
    fCampos->copiarPara(*Usuario);
    // Accepted only after the update, so Accepted always means saved.
    Usuario->SQL_Update();
    accept();
}
