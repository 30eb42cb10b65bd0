/*
 * Builds the account fields that the user registration and management dialogs share, as children
 * of the given screen, and keeps the profile list that feeds the profile combo. A dialog lays the
 * text fields out with montarFormulario and places the combo and its "+" itself. It fills the
 * fields from an account with mostrar, validates on save with conferir, and copies them back with
 * copiarPara once conferir has returned true. The combo's index is also the index into
 * ListaTipoPerfil, so the combo must be filled only from that list.
 */
#include "forms/usuario/TCamposUsuario.h"

#include "forms/usuario/TControle.h"
#include "forms/usuario/TSenhaOculta.h"
#include "forms/usuario/TfrCadastroPerfil.h"
#include "model/TUsuario.h"
#include "util/TDialogos.h"
#include "util/TUtils.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

// The widgets are built in the initializer list because the members are const pointers; TControle
// gives each one its control name as objectName.
TCamposUsuario::TCamposUsuario(QWidget* tela)
    : QObject(tela),
      cmbbxTipoPerfil(TControle::criar<QComboBox>("cmbbxTipoPerfil", tela)),
      btnNovoPerfil(TControle::botaoMais("btnNovoPerfil", tela)),
      edtLogin(TControle::criar<QLineEdit>("edtLogin", tela)),
      edtNome(TControle::criar<QLineEdit>("edtNome", tela)),
      edtEmail(TControle::criar<QLineEdit>("edtEmail", tela)),
      edtSenha(TControle::criar<QLineEdit>("edtSenha", tela)),
      edtConfirmaSenha(TControle::criar<QLineEdit>("edtConfirmaSenha", tela)),
      fTela(tela)
{
    setObjectName("CamposUsuario");
    cmbbxTipoPerfil->setMinimumContentsLength(20);
    edtLogin->setMaxLength(45);
    edtNome->setMaxLength(255);
    edtEmail->setMaxLength(255);
    TSenhaOculta::aplicar(edtSenha);
    TSenhaOculta::aplicar(edtConfirmaSenha);
    edtSenha->setMaxLength(45);
    edtConfirmaSenha->setMaxLength(45);
    connect(btnNovoPerfil, &QPushButton::clicked, this, &TCamposUsuario::btnNovoPerfilClick);
    // At construction the combo text is empty, so selecionarPerfil maps it to index -1 and no
    // profile starts out chosen.
    carregarPerfis();
}

void TCamposUsuario::carregarPerfis()
{
    // The current text is saved before clear() wipes it, so a reload (for example after "+" adds a
    // profile) keeps the same choice while a profile with that name is still listed.
    const QString escolhido = cmbbxTipoPerfil->currentText();
    cmbbxTipoPerfil->clear();
    cmbbxTipoPerfil->addItems(ListaTipoPerfil.strings().textos());
    selecionarPerfil(escolhido);
}

// A blank or whitespace-only name clears the choice (index -1), and findText also returns -1 for a
// name not in the list; in both cases perfilEscolhido then returns nullptr.
void TCamposUsuario::selecionarPerfil(const QString& nome)
{
    // Como nas listas da VCL, o nome é procurado sem distinguir maiúsculas.
    cmbbxTipoPerfil->setCurrentIndex(
        nome.trimmed().isEmpty() ? -1 : cmbbxTipoPerfil->findText(nome.trimmed(), Qt::MatchFixedString));
}

TTipoPerfil* TCamposUsuario::perfilEscolhido() const
{
    // This relies on the combo items being in ListaTipoPerfil's order, which carregarPerfis
    // ensures by filling the combo from that list.
    const int i = cmbbxTipoPerfil->currentIndex();
    return i < 0 ? nullptr : ListaTipoPerfil.getTipoStatus(i);
}

void TCamposUsuario::mostrar(const TUsuario& usuario)
{
    edtLogin->setText(usuario.Login());
    edtNome->setText(usuario.Nome());
    edtEmail->setText(usuario.Email());
    // The profile is matched by name, not identifier, so it appears chosen only if a profile with
    // that name is in the loaded list.
    selecionarPerfil(usuario.TipoPerfil()->Nome());
}

// The checks run in a fixed order and stop at the first failure, so the user sees one message at a
// time: profile, login, login in use, name, e-mail, e-mail format, password, confirmation, match.
bool TCamposUsuario::conferir(Brancos brancos, const LoginEmUso& loginEmUso) const
{
    // With Aparar, a login of "   " counts as empty; with Manter it passes this check.
    const auto vazio = [brancos](const QLineEdit* edit) {
        return (brancos == Brancos::Aparar ? edit->text().trimmed() : edit->text()).isEmpty();
    };
    // Shows the message over the screen, moves focus to the offending field and yields false, so
    // each check can return it directly.
    const auto falha = [this](const QString& texto, QWidget* foco) {
        TDialogos::mensagem(texto, fTela);
        foco->setFocus();
        return false;
    };
    if (!perfilEscolhido())
        return falha("Você precisa escolher um tipo de perfil!", cmbbxTipoPerfil);
    if (vazio(edtLogin))
        return falha("Você precisa informar o login!", edtLogin);
    // The callback gets the untrimmed login text.
    if (loginEmUso(edtLogin->text()))
        return falha("Login já utilizado!", edtLogin);
    if (vazio(edtNome))
        return falha("Você precisa informar o nome do usuário!", edtNome);
    if (vazio(edtEmail))
        return falha("Você precisa informar um e-mail!", edtEmail);
    if (!TUtils::ValidaEmail(edtEmail->text()))
        return falha("Você precisa informar um e-mail válido!", edtEmail);
    if (vazio(edtSenha))
        return falha("Você precisa informar uma senha!", edtSenha);
    if (vazio(edtConfirmaSenha))
        return falha("Você precisa confirmar a senha!", edtConfirmaSenha);
    // When the two differ, focus goes to the password field rather than the confirmation.
    if (edtConfirmaSenha->text() != edtSenha->text())
        return falha("O campo senha e contra senha devem ser iguais!", edtSenha);
    return true;
}

void TCamposUsuario::copiarPara(TUsuario& usuario) const
{
    usuario.setNome(edtNome->text());
    usuario.setLogin(edtLogin->text());
    usuario.setEmail(edtEmail->text());
    usuario.setSenha(edtSenha->text());
    // Assign copies the chosen profile into the account's own profile object instead of keeping a
    // pointer into ListaTipoPerfil.
    usuario.TipoPerfil()->Assign(*perfilEscolhido());
}

void TCamposUsuario::btnNovoPerfilClick()
{
    // Reloads only on Accepted, so a new profile shows up while the current choice is kept by
    // name.
    TfrCadastroPerfil perfis(fTela);
    if (perfis.exec() == QDialog::Accepted)
        carregarPerfis();
}

QFormLayout* TCamposUsuario::montarFormulario() const
{
    // The returned layout has no parent: the caller must add it to a layout, which then owns it.
    // The profile row is left out because each screen places it differently.
    auto* campos = new QFormLayout;
    campos->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    campos->addRow("Login", edtLogin);
    campos->addRow("Nome", edtNome);
    campos->addRow("E-mail", edtEmail);
    campos->addRow("Senha", edtSenha);
    campos->addRow("Confirma Senha", edtConfirmaSenha);
    return campos;
}
