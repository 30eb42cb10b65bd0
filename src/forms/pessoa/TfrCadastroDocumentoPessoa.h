#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include "forms/pessoa/TfrDetalhe.h"
#include "model/TDocumentoPessoa.h"

#include <memory>

class QLineEdit;

// "Cadastro de Documento": tipo e número de um documento do contato, conferido pelo
// dígito verificador quando o tipo é CPF, CNPJ, PIS, RENAVAM ou CNH.
class TfrCadastroDocumentoPessoa : public TfrDetalhe {
    Q_OBJECT
public:
    using Registro = TDocumentoPessoa;

    TfrCadastroDocumentoPessoa(const QString& pIDPessoa, const TUsuario& usuario, QWidget* parent = nullptr);
    TfrCadastroDocumentoPessoa(const TDocumentoPessoa& pDocumento, const TUsuario& usuario, QWidget* parent = nullptr);
    ~TfrCadastroDocumentoPessoa() override;

    const TDocumentoPessoa& registro() const { return *DocumentoPessoa; }

protected:
    bool conferir() override;

private slots:
    void edtNumeroChange();

private:
    void montarTela();

    std::unique_ptr<TDocumentoPessoa> DocumentoPessoa;
    TListaTipoDocumento ListaTipoDocumento;
    QString idPessoa;

    TCaixaTipo* cmbbxListaTipoDocumento;
    QLineEdit* edtNumero;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
