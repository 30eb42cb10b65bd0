#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include <QDialog>

#include "forms/usuario/TCapsLock.h"
#include "model/TUsuario.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// "Autenticação": escolha da conta e senha, com uma única tentativa.
class TfrValidaLoginSenha : public QDialog {
    Q_OBJECT
public:
    // Resultados de exec().
    enum Resultado {
        mrCancel = QDialog::Rejected,  // fechada pelo usuário
        mrOk = QDialog::Accepted,      // senha conferida: Usuario() traz login e identificador
        mrAbort = 3,                   // senha errada, ou a conta foi bloqueada nesse meio tempo
    };

    explicit TfrValidaLoginSenha(QWidget* parent = nullptr, const TCapsLock& capsLock = TCapsLock());

    const TUsuario& Usuario() const { return fUsuario; }

    // Fecha com o resultado e lembra a conta escolhida para a próxima vez.
    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* evento) override;

private slots:
    void edtLoginChange();
    void btnEfeutaLoginClick();
    void btnEsqueciMinhaSenhaClick();
    void tmrVerificaCapsLockTimer();

private:
    void montarTela();
    void FormCreate();
    TUsuario* contaEscolhida() const;
    static QString arquivoConfiguracao();

    QLabel* lblTitulo;
    QLabel* Label2;
    QComboBox* edtLogin;
    QLabel* Label5;
    QLineEdit* edtSenha;
    QPushButton* btnEfeutaLogin;
    QPushButton* btnEsqueciMinhaSenha;
    QTimer* tmrVerificaCapsLock;

    TListaUsuario ListaUsuarios;
    TUsuario fUsuario;
    TCapsLock fCapsLock;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
