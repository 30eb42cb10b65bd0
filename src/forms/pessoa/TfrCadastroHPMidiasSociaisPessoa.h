#pragma once
#include "forms/pessoa/TfrDetalhe.h"
#include "model/THPMidiasSociais.h"

#include <memory>

class QLineEdit;

// "Cadastro Midia Social/E-mail": e-mail, página, blog ou rede social do contato.
class TfrCadastroHPMidiasSociaisPessoa : public TfrDetalhe {
    Q_OBJECT
public:
    using Registro = THPMidiasSociais;

    TfrCadastroHPMidiasSociaisPessoa(const QString& pIDPessoa, const TUsuario& usuario, QWidget* parent = nullptr);
    TfrCadastroHPMidiasSociaisPessoa(const THPMidiasSociais& pHPMidiasSociais, const TUsuario& usuario,
                                     QWidget* parent = nullptr);
    ~TfrCadastroHPMidiasSociaisPessoa() override;

    const THPMidiasSociais& registro() const { return *HPMidiasSociais; }

protected:
    bool conferir() override;

private:
    void montarTela();
    // Tipos cujo endereço tem de ser um e-mail válido.
    static bool tipoEmail(const QString& nomeTipo);

    std::unique_ptr<THPMidiasSociais> HPMidiasSociais;
    TListaTipoHPMidiaSocial ListaTipoHPMidiaSocial;

    TCaixaTipo* cmbbxListaTipoMidia;
    QLineEdit* edtURL;
    QLineEdit* edtObservacao;
};
