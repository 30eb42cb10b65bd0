/*
 * Implements the user management dialog: a combo of accounts with name and e-mail labels, the
 * shared account fields plus a blocked checkbox, and Salvar. Usuario is a working copy: choosing
 * an account copies the list entry into it and fills the fields. Salvar validates the fields,
 * copies them back, sets the blocked flag, updates the database and accepts. The combo index is
 * also the index into ListaUsuarios, and "+" opens TfrCadastroUsuario and then reloads the combo.
 */
#include "forms/usuario/TfrGerenciaUsuarios.h"

#include "forms/usuario/TCamposUsuario.h"
#include "forms/usuario/TControle.h"
#include "forms/usuario/TfrCadastroUsuario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrGerenciaUsuarios::TfrGerenciaUsuarios(const TUsuario& usuarioLogado, QWidget* parent)
    : QDialog(parent)
{
    // The logged user's identifier is stored in the list before FormCreate fills the combo from
    // it.
    ListaUsuarios.idUsuario = usuarioLogado.Identificador();
    montarTela();
    FormCreate();
}

void TfrGerenciaUsuarios::montarTela()
{
    setObjectName("frGerenciaUsuarios");
    setWindowTitle("Gerência de Usuários");
    setModal(true);

    auto* Panel1 = TControle::criar<QFrame>("Panel1", this);
    Panel1->setFrameShape(QFrame::StyledPanel);
    cmbbxUsuarios = TControle::criar<QComboBox>("cmbbxUsuarios", Panel1);
    btnNovoUsuario = TControle::botaoMais("btnNovoUsuario", Panel1);
    lblNome = TControle::criar<QLabel>("lblNome", Panel1);
    // Plain text, so a name that contains markup is shown literally.
    lblNome->setTextFormat(Qt::PlainText);
    lblNome->setText("Nome:");
    lblEmail = TControle::criar<QLabel>("lblEmail", Panel1);
    lblEmail->setText("E-mail:");
    for (QLabel* info : {lblNome, lblEmail})
        info->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* topo = new QGridLayout(Panel1);
    topo->setContentsMargins(10, 8, 10, 8);
    topo->addWidget(new QLabel("Usuários", Panel1), 0, 0);
    topo->addWidget(cmbbxUsuarios, 0, 1);
    topo->addWidget(btnNovoUsuario, 0, 2);
    topo->addWidget(lblNome, 1, 1, 1, 2);
    topo->addWidget(lblEmail, 2, 1, 1, 2);
    topo->setColumnStretch(1, 1);

    fCampos = new TCamposUsuario(this);
    chckbxBloqueado = TControle::criar<QCheckBox>("chckbxBloqueado", this);
    chckbxBloqueado->setText("Usuário Bloqueado");
    btnSalvar = TControle::criar<QPushButton>("btnSalvar", this);
    btnSalvar->setText("Salvar");
    btnSalvar->setDefault(true);

    auto* perfil = new QHBoxLayout;
    perfil->addWidget(fCampos->cmbbxTipoPerfil, 1);
    perfil->addWidget(fCampos->btnNovoPerfil);
    QFormLayout* campos = fCampos->montarFormulario();
    // Unlike in the registration dialog, the profile row goes inside the form, after the password
    // fields.
    campos->addRow("Perfil", perfil);
    // The empty label keeps the checkbox in the field column.
    campos->addRow(QString(), chckbxBloqueado);
    fCampos->edtNome->setMinimumWidth(320);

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

    setTabOrder(cmbbxUsuarios, btnNovoUsuario);
    setTabOrder(btnNovoUsuario, fCampos->edtLogin);
    setTabOrder(fCampos->edtLogin, fCampos->edtNome);
    setTabOrder(fCampos->edtNome, fCampos->edtEmail);
    setTabOrder(fCampos->edtEmail, fCampos->edtSenha);
    setTabOrder(fCampos->edtSenha, fCampos->edtConfirmaSenha);
    // Tab runs from the account combo through the text fields, then to profile, blocked and
    // Salvar, following the form's row order.
    setTabOrder(fCampos->edtConfirmaSenha, fCampos->cmbbxTipoPerfil);
    setTabOrder(fCampos->cmbbxTipoPerfil, fCampos->btnNovoPerfil);
    setTabOrder(fCampos->btnNovoPerfil, chckbxBloqueado);
    setTabOrder(chckbxBloqueado, btnSalvar);

    connect(cmbbxUsuarios, &QComboBox::currentIndexChanged, this, &TfrGerenciaUsuarios::cmbbxUsuariosChange);
    connect(btnNovoUsuario, &QPushButton::clicked, this, &TfrGerenciaUsuarios::btnNovoUsuarioClick);
    connect(btnSalvar, &QPushButton::clicked, this, &TfrGerenciaUsuarios::btnSalvarClick);
}

void TfrGerenciaUsuarios::FormCreate()
{
    carregarUsuarios();
}

void TfrGerenciaUsuarios::carregarUsuarios()
{
    // Signals are blocked so the rebuild does not fire cmbbxUsuariosChange. After a reload the
    // fields keep showing the current working copy.
    const QSignalBlocker bloqueio(cmbbxUsuarios);
    cmbbxUsuarios->clear();
    cmbbxUsuarios->addItems(ListaUsuarios.stringsAllUsuariosMenos1().textos());
    // Chooses the account held in Usuario again; for example, after a user is added the account
    // being edited stays chosen. Before any choice Usuario's identifier is empty, so the combo
    // ends at -1 and the fields stay blank.
    int escolhido = -1;
    for (int i = 0; i < ListaUsuarios.count(); ++i)
        if (!Usuario.Identificador().isEmpty() && ListaUsuarios.getUsuario(i)->Identificador() == Usuario.Identificador())
            escolhido = i;
    cmbbxUsuarios->setCurrentIndex(escolhido);
}

void TfrGerenciaUsuarios::cmbbxUsuariosChange()
{
    const int i = cmbbxUsuarios->currentIndex();
    // At index -1 (empty combo or nothing chosen), the working copy and the fields are left as
    // they are.
    if (i < 0)
        return;
    // Assign copies the entry into the dialog's own object, and the edits are made there.
    Usuario.Assign(*ListaUsuarios.getUsuario(i));
    fCampos->mostrar(Usuario);
    lblNome->setText(Usuario.Nome() + " (" + Usuario.Login() + ")");
    lblEmail->setText(Usuario.Email());
    // Bloqueado is text, and only "1" checks the box.
    chckbxBloqueado->setChecked(Usuario.Bloqueado() == "1");
}

void TfrGerenciaUsuarios::btnNovoUsuarioClick()
{
    TfrCadastroUsuario cadastro(this);
    // Reloads only when the new account was actually saved.
    if (cadastro.exec() == QDialog::Accepted)
        carregarUsuarios();
}

void TfrGerenciaUsuarios::btnSalvarClick()
{
    const QString idUsuario = Usuario.Identificador();
    // With Manter, whitespace-only fields count as filled here, unlike in registration.
    if (!fCampos->conferir(TCamposUsuario::Brancos::Manter, [idUsuario](const QString& login) {
            return TUsuario::SQL_LoginExistente(idUsuario, login);
        }))
        return;
    fCampos->copiarPara(Usuario);
    Usuario.setBloqueado(chckbxBloqueado->isChecked() ? "1" : "0");
    // Sem conta escolhida o identificador é vazio e nenhuma linha muda.
    Usuario.SQL_Update();
    // Usuario is read back from the database after the update.
    Usuario.SQL_PegaDados();
    accept();
}
