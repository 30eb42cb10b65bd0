#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include "forms/pessoa/TfrDetalhe.h"
#include "model/TTelefone.h"

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Cadastro de Telefone": tipo, operadora, número (formatado enquanto se digita) e
// WhatsApp de um telefone do contato.
class TfrCadastroTelefone : public TfrDetalhe {
    Q_OBJECT
public:
    using Registro = TTelefone;

    // Telefone novo do contato pIDPessoa.
    TfrCadastroTelefone(const QString& pIDPessoa, const TUsuario& usuario, QWidget* parent = nullptr);
    // Cópia de um telefone existente.
    TfrCadastroTelefone(const TTelefone& pTelefone, const TUsuario& usuario, QWidget* parent = nullptr);
    ~TfrCadastroTelefone() override;

    const TTelefone& registro() const { return *Telefone; }

protected:
    bool conferir() override;

private slots:
    void edtNumeroChange();
    void Button1Click();

private:
    void montarTela();

    std::unique_ptr<TTelefone> Telefone;
    TListaTipoTelefone ListaTipoTelefone;
    TListaTipoOperadora ListaTipoOperadora;

    TCaixaTipo* cmbbxListaTipoTelefone;
    TCaixaTipo* cmbbxListaTipoOperadora;
    QCheckBox* chckWhatsApp;
    QLabel* lblDDD;
    QLineEdit* edtDDD;
    QLineEdit* edtNumero;
    QPushButton* Button1;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
