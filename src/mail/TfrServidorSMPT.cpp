/*
 * Dialog that loads the user's SMTP settings into editable fields and validates them. It then
 * either saves them to the login's INI file or sends a test message to the user's own address.
 * Both buttons go through camposValidos and then servidorDosCampos, so saving and testing use the
 * same values.
 */
#include "mail/TfrServidorSMPT.h"

#include "mail/TSendMailTolmek.h"
#include "mail/TServidorSMPT.h"
#include "model/TUsuario.h"
#include "util/TDialogos.h"
#include "util/TUtils.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const char* const kDica = "Exemplo de configuração para o Gmail:\n"
                          "Servidor SMTP: smtp.gmail.com\n"
                          "Login: seu e-mail. (seu e-mail completo).\n"
                          "Senha: sua senha.\n"
                          "Porta: 587.\n"
                          "Deixe marcado o campo conexão segura.";

template <class T>
T* criar(const char* nome, QWidget* pai)
{
    T* w = new T(pai);
    w->setObjectName(nome);
    return w;
}
}

TfrServidorSMPT::TfrServidorSMPT(const TUsuario& usuario, QWidget* parent)
    : QDialog(parent),
      fArquivo(TServidorSMPT::arquivoDoLogin(usuario.Login())),
      fEmailUsuario(usuario.Email())
{
    // fArquivo is already set from the login, so FormCreate can read it. The widgets must exist
    // before FormCreate fills them.
    montarTela();
    FormCreate();
}

void TfrServidorSMPT::montarTela()
{
    // Object names are what the error report records as the active or last window.
    setObjectName("frServidorSMPT");
    setWindowTitle("Servidor SMTP");
    setModal(true);

    // criar parents each widget to the dialog, which therefore owns and deletes them.
    edtServidor = criar<QLineEdit>("edtServidor", this);
    edtLogin = criar<QLineEdit>("edtLogin", this);
    edtSenha = criar<QLineEdit>("edtSenha", this);
    edtSenha->setEchoMode(QLineEdit::Password);
    edtSenha->setStyleSheet("lineedit-password-character: 42;");  // "*"
    edtPorta = criar<QLineEdit>("edtPorta", this);
    edtPorta->setInputMask("99999");
    for (QLineEdit* edit : {edtServidor, edtLogin, edtSenha, edtPorta})
        edit->setToolTip(kDica);
    chcSSL = criar<QCheckBox>("chcSSL", this);
    chcSSL->setText("Conexão segura");
    btnCarregar = criar<QPushButton>("btnCarregar", this);
    btnCarregar->setText("Ok");
    // As the default button, Ok is triggered by Enter in any field, taking the save path.
    btnCarregar->setDefault(true);
    btnTestar = criar<QPushButton>("btnTestar", this);
    btnTestar->setText("Testar");
    AdvPanel2 = criar<QLabel>("AdvPanel2", this);
    AdvPanel2->setText("Caso você não tenha essas informações entre em contato com seu provedor.");
    AdvPanel2->setWordWrap(true);
    AdvPanel2->setFrameShape(QFrame::Panel);
    AdvPanel2->setAlignment(Qt::AlignCenter);

    auto* campos = new QFormLayout;
    campos->addRow("Servidor SMTP", edtServidor);
    campos->addRow("Login ou e-mail", edtLogin);
    campos->addRow("Senha", edtSenha);
    campos->addRow("Porta", edtPorta);
    campos->addRow(QString(), chcSSL);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnTestar);
    botoes->addWidget(btnCarregar);
    auto* tela = new QVBoxLayout(this);
    tela->addLayout(campos);
    tela->addLayout(botoes);
    tela->addWidget(AdvPanel2);

    connect(btnCarregar, &QPushButton::clicked, this, &TfrServidorSMPT::btnCarregarClick);
    connect(btnTestar, &QPushButton::clicked, this, &TfrServidorSMPT::btnTestarClick);
}

void TfrServidorSMPT::FormCreate()
{
    QString motivoSenhaVazia;
    const TServidorSMPT servidor = TServidorSMPT::lerParaEditar(fArquivo, motivoSenhaVazia);
    edtServidor->setText(servidor.Servidor());
    edtLogin->setText(servidor.Login());
    edtSenha->setText(servidor.Senha());
    chcSSL->setChecked(servidor.SSL());
    // rightJustified pads to two digits, so port 5 shows as "05" while 587 stays "587".
    edtPorta->setText(QString::number(servidor.Porta()).rightJustified(2, '0'));
    // The warning comes after the fields are filled, so the dialog shows the other settings with
    // only the password blank.
    if (!motivoSenhaVazia.isEmpty())
        TDialogos::mensagem(motivoSenhaVazia, this);
}

bool TfrServidorSMPT::camposValidos()
{
    // Shows the text, moves focus when a field is given, and returns false, so each check ends in
    // one return.
    const auto falha = [this](const QString& texto, QLineEdit* foco) {
        TDialogos::mensagem(texto, this);
        if (foco)
            foco->setFocus();
        return false;
    };
    const QString login = edtLogin->text().trimmed();
    if (edtServidor->text().trimmed().isEmpty())
        return falha("Servidor SMTP inválido!", edtServidor);
    // An empty login fails. A login without "@", such as "ana", passes, while "ana@x" must also
    // pass ValidaEmail.
    if (login.isEmpty())
        return falha("Login inválido!", edtLogin);
    // Login sem "@" (nome de usuário simples) é aceito.
    if (login.contains('@') && !TUtils::ValidaEmail(login))
        return falha("Login inválido!", edtLogin);
    // The password is not trimmed: spaces count, and only an empty field fails.
    if (edtSenha->text().isEmpty())
        return falha("Senha inválida!", edtSenha);
    bool portaInteira = false;
    edtPorta->text().trimmed().toInt(&portaInteira);
    // The port failure passes no field, so focus does not move.
    if (!portaInteira)
        return falha("Porta inválida!", nullptr);
    return true;
}

TServidorSMPT TfrServidorSMPT::servidorDosCampos() const
{
    TServidorSMPT servidor;
    servidor.setServidor(edtServidor->text().trimmed());
    servidor.setLogin(edtLogin->text().trimmed());
    // Trimming matches camposValidos for every field except the password, which is used as typed.
    servidor.setSenha(edtSenha->text());
    servidor.setSSL(chcSSL->isChecked());
    bool ok = false;
    const int porta = edtPorta->text().trimmed().toInt(&ok);
    servidor.setPorta(ok ? porta : TServidorSMPT::kPortaPadrao);
    return servidor;
}

void TfrServidorSMPT::btnCarregarClick()
{
    if (!camposValidos())
        return;
    // Saves only after validation; a failed check leaves the file untouched and the dialog open.
    servidorDosCampos().gravar(fArquivo);
    TDialogos::mensagem("Servidor Configurado!", this);
    accept();
}

void TfrServidorSMPT::btnTestarClick()
{
    if (!camposValidos())
        return;
    // Uses the values on screen, not the saved file, so settings can be tried before Ok. The
    // sender thread reports its own failure later, in a box shown after this one.
    new TSendMailTolmek(servidorDosCampos(), {fEmailUsuario}, {"<bhr>TESTE<hr>"}, "Tramelo - Teste servidor SMTP");
    TDialogos::mensagem("Caso você não receba nenhuma mensagem de erro após alguns instante verifique a conta de e-mail "
                            + fEmailUsuario + " para onde o e-mail de testes foi enviado\r"
                            + "Verifique também a caixa de lixo eletrônico(SPAM).",
                        this);
}
