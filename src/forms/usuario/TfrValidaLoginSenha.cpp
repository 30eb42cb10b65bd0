/*
 * Login dialog: the combo lists the active accounts, the password is checked once against the
 * database, and the dialog closes with mrOk, mrAbort or a cancel. The constructor runs montarTela
 * (widgets, layout, button and timer wiring) before FormCreate (fills the accounts, restores the
 * remembered login, starts the Caps Lock poll). The combo's change signal is connected only after
 * FormCreate, so FormCreate applies the chosen account itself. Every close that goes through done
 * stops the poll and writes the combo's current text to an INI file, which FormCreate reads on the
 * next opening.
 */
#include "forms/TCentroTela.h"
#include "forms/usuario/TfrValidaLoginSenha.h"

#include "forms/usuario/TControle.h"
#include "forms/usuario/TSenhaOculta.h"
#include "mail/TSendMailTolmek.h"
#include "mail/TSuporte.h"
#include "util/TDialogos.h"
#include "util/TUtils.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// INI section name; it has the same text as the key used beside it, and FormCreate and done both
// read it from here.
const char* const kSecaoLogin = "edtLogin";
}

TfrValidaLoginSenha::TfrValidaLoginSenha(QWidget* parent, const TCapsLock& capsLock)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      fCapsLock(capsLock)
{
    montarTela();
    FormCreate();
    // Connected after FormCreate, so the setCurrentIndex in FormCreate emits nothing that reaches
    // edtLoginChange.
    connect(edtLogin, &QComboBox::currentIndexChanged, this, &TfrValidaLoginSenha::edtLoginChange);
    TCentroTela::centralizar(this);
}

// Static, so the read in FormCreate and the write in done always use the same file.
QString TfrValidaLoginSenha::arquivoConfiguracao()
{
    return TUtils::AppDataFile("frValidaLoginSenha");
}

void TfrValidaLoginSenha::montarTela()
{
    setObjectName("frValidaLoginSenha");
    setWindowTitle("Autenticação");
    setModal(true);

    lblTitulo = TControle::criar<QLabel>("lblTitulo", this);
    QFont fonteTitulo("Tahoma");
    fonteTitulo.setPixelSize(27);
    fonteTitulo.setStyleStrategy(QFont::PreferAntialias);
    lblTitulo->setFont(fonteTitulo);
    lblTitulo->setAlignment(Qt::AlignCenter);

    Label2 = TControle::criar<QLabel>("Label2", this);
    Label2->setText("Login");
    edtLogin = TControle::criar<QComboBox>("edtLogin", this);
    edtLogin->setMinimumContentsLength(28);
    Label2->setBuddy(edtLogin);
    Label5 = TControle::criar<QLabel>("Label5", this);
    Label5->setText("Senha");
    edtSenha = TControle::criar<QLineEdit>("edtSenha", this);
    TSenhaOculta::aplicar(edtSenha);
    Label5->setBuddy(edtSenha);

    btnEfeutaLogin = TControle::criar<QPushButton>("btnEfeutaLogin", this);
    btnEfeutaLogin->setText("Ok");
    btnEsqueciMinhaSenha = TControle::criar<QPushButton>("btnEsqueciMinhaSenha", this);
    btnEsqueciMinhaSenha->setText("Esqueci minha senha");
    // "Ok" é o botão padrão: Enter em qualquer campo confere.
    for (QPushButton* botao : {btnEfeutaLogin, btnEsqueciMinhaSenha}) {
        // With autoDefault off on both, focusing "Esqueci minha senha" does not take the default
        // role; the width adds 24 px around the text's hint.
        botao->setAutoDefault(false);
        botao->setMinimumWidth(botao->sizeHint().width() + 24);
    }
    btnEfeutaLogin->setDefault(true);

    tmrVerificaCapsLock = TControle::criar<QTimer>("tmrVerificaCapsLock", this);
    // Caps Lock is polled every 500 ms; FormCreate also runs one check at once, so the label is
    // right before the first tick.
    tmrVerificaCapsLock->setInterval(500);

    auto* campos = new QVBoxLayout;
    campos->setSpacing(4);
    campos->addWidget(Label2);
    campos->addWidget(edtLogin);
    campos->addSpacing(8);
    campos->addWidget(Label5);
    campos->addWidget(edtSenha);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnEsqueciMinhaSenha);
    botoes->addStretch();
    botoes->addWidget(btnEfeutaLogin);
    auto* tela = new QVBoxLayout(this);
    tela->setContentsMargins(24, 16, 24, 18);
    tela->setSpacing(14);
    tela->addWidget(lblTitulo);
    tela->addLayout(campos);
    tela->addLayout(botoes);
    // SetFixedSize makes the dialog take the layout's size hint and stay that size.
    tela->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(edtLogin, edtSenha);
    setTabOrder(edtSenha, btnEfeutaLogin);
    setTabOrder(btnEfeutaLogin, btnEsqueciMinhaSenha);

    connect(btnEfeutaLogin, &QPushButton::clicked, this, &TfrValidaLoginSenha::btnEfeutaLoginClick);
    connect(btnEsqueciMinhaSenha, &QPushButton::clicked, this, &TfrValidaLoginSenha::btnEsqueciMinhaSenhaClick);
    connect(tmrVerificaCapsLock, &QTimer::timeout, this, &TfrValidaLoginSenha::tmrVerificaCapsLockTimer);
}

void TfrValidaLoginSenha::FormCreate()
{
    // contaEscolhida turns the combo index straight into ListaUsuarios.getUsuario(i), so these
    // texts must keep the list's order.
    edtLogin->addItems(ListaUsuarios.stringsAllUsuarioAtvios().textos());
    const QString lembrado = TUtils::GetIniValue(arquivoConfiguracao(), kSecaoLogin, "edtLogin");
    // findText with MatchFixedString ignores case; a remembered login that is no longer listed
    // gives -1, as does an empty saved value, and nothing is chosen.
    edtLogin->setCurrentIndex(lembrado.isEmpty() ? -1 : edtLogin->findText(lembrado, Qt::MatchFixedString));
    // Called by hand because the change signal is not connected yet.
    if (contaEscolhida())
        edtLoginChange();
    lblTitulo->setText("Tramelo");
    tmrVerificaCapsLockTimer();
    tmrVerificaCapsLock->start();
}

void TfrValidaLoginSenha::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Brought to the front with focus; the password field gets it when an account is already
    // chosen.
    raise();
    activateWindow();
    if (contaEscolhida())
        edtSenha->setFocus();
    else
        edtLogin->setFocus();
}

TUsuario* TfrValidaLoginSenha::contaEscolhida() const
{
    // Index -1 (nothing chosen) gives nullptr, and every caller checks for it.
    const int i = edtLogin->currentIndex();
    return i < 0 ? nullptr : ListaUsuarios.getUsuario(i);
}

void TfrValidaLoginSenha::edtLoginChange()
{
    const TUsuario* conta = contaEscolhida();
    if (!conta)
        return;
    // The style is read from fUsuario right after its login is set, so choosing an account
    // previews that account's style.
    fUsuario.setLogin(conta->Login());
    // Estilo fora da lista de estilos não dá erro: fica o atual.
    TUtils::setEstilo(fUsuario.getEstilo());
}

void TfrValidaLoginSenha::btnEfeutaLoginClick()
{
    const TUsuario* conta = contaEscolhida();
    if (!conta) {
        TDialogos::mensagem("Por favor, selecione um login na lista de logins!", this);
        return;
    }
    QString idUsuario;
    // Only one attempt: a failed check closes the dialog with mrAbort instead of letting the user
    // retry.
    if (!TUsuario::SQL_ValidaUsuarioSenha(conta->Login(), edtSenha->text(), idUsuario)) {
        done(mrAbort);
        return;
    }
    // The identifier is set only here, so Usuario() carries one only after mrOk.
    fUsuario.setIdentificador(idUsuario);
    done(mrOk);
}

void TfrValidaLoginSenha::btnEsqueciMinhaSenhaClick()
{
    const TUsuario* escolhida = contaEscolhida();
    if (!escolhida) {
        TDialogos::mensagem("Por favor, selecione um login na lista de logins!", this);
        edtLogin->setFocus();
        return;
    }
    // A fresh object loaded by identifier, so name, e-mail and password come from the database
    // rather than the list entry.
    TUsuario conta;
    conta.setIdentificador(escolhida->Identificador());
    conta.SQL_PegaDados();
    const QString suporte = TSuporte::email();
    TDialogos::mensagem("A senha do usuário \"" + conta.Nome() + "\" será enviada para o e-mail \"" + conta.Email()
                            + "\"\rCaso você não tenha mais acesso a esse e-mail entre em contato com \"" + suporte
                            + "\"",
                        this);
    // A thread de envio se libera sozinha e mostra ela mesma uma falha de envio.
    // Só para o dono da conta; o texto da conta vai escapado no HTML do e-mail.
    new TSendMailTolmek(TSuporte::servidor(), {conta.Email()},
                       {"Caro(a) usuário(a) " + conta.Nome().toHtmlEscaped() + "<br>",
                        "seu login é " + conta.Login().toHtmlEscaped() + " e sua senha é "
                            + conta.Senha().toHtmlEscaped()},
                       "Tramelo - Informações sobre login e senha!");
}

void TfrValidaLoginSenha::tmrVerificaCapsLockTimer()
{
    // Estado desconhecido (sem LED de teclado) fica como desligado: só "Senha".
    Label5->setText(fCapsLock.estado() == TCapsLock::Estado::Ligado ? "Senha (Caps Lock)" : "Senha");
}

void TfrValidaLoginSenha::done(int resultado)
{
    // Stopped first, so no label update runs after the dialog is done.
    tmrVerificaCapsLock->stop();
    QDialog::done(resultado);
    // Depois de fechar: se o arquivo não se grava, o erro vai ao tratador geral e o
    // resultado do login não se perde.
    TUtils::SetIniValue(arquivoConfiguracao(), kSecaoLogin, "edtLogin", edtLogin->currentText());
}
