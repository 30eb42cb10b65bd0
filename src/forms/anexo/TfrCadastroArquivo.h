#pragma once
#include "forms/pessoa/TfrDetalhe.h"
#include "model/TArquivo.h"
#include "util/TGuardaSinaisFilhos.h"

#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Cadastro de Arquivo": anexa um arquivo do disco, ou muda título e observação de um
// anexo que já existe (o conteúdo de um anexo nunca é trocado: "..." fica travado).
class TfrCadastroArquivo : public TfrDetalhe {
    Q_OBJECT
public:
    using Registro = TArquivo;

    explicit TfrCadastroArquivo(const TUsuario& usuario, QWidget* parent = nullptr);
    TfrCadastroArquivo(const TArquivo& _arquivo, const TUsuario& usuario, QWidget* parent = nullptr);

    const TArquivo& registro() const { return *Arquivo; }

protected:
    bool conferir() override;

private slots:
    void Button1Click();

private:
    void montarTela(bool existente);

    std::unique_ptr<TArquivo> Arquivo;
    QLineEdit* edtTitulo;
    QLineEdit* edtFileName;
    QPushButton* Button1;
    QPlainTextEdit* mmObservacao;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
