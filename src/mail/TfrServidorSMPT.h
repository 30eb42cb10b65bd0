#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TServidorSMPT;
class TUsuario;

// "Servidor SMTP": configuração de envio de e-mail do usuário logado, gravada no
// arquivo Servidor_<login>.ini, e o envio de uma mensagem de teste.
class TfrServidorSMPT : public QDialog {
    Q_OBJECT
public:
    // Uma senha gravada ilegível abre vazia, com uma mensagem que diz por quê.
    explicit TfrServidorSMPT(const TUsuario& usuario, QWidget* parent = nullptr);

private slots:
    void btnCarregarClick();
    void btnTestarClick();

private:
    QLineEdit* edtServidor;
    QLineEdit* edtLogin;
    QLineEdit* edtSenha;
    QLineEdit* edtPorta;
    QCheckBox* chcSSL;
    QPushButton* btnCarregar;
    QPushButton* btnTestar;
    QLabel* AdvPanel2;

    void montarTela();
    void FormCreate();
    // Confere os campos na ordem; na primeira falha avisa, põe o foco e devolve false.
    bool camposValidos();
    TServidorSMPT servidorDosCampos() const;

    QString fArquivo;
    QString fEmailUsuario;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
