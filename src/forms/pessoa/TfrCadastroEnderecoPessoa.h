#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include "forms/pessoa/TfrDetalhe.h"
#include "model/TEnderecoPessoa.h"

#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

// "Endereço do Contato": um endereço da base (escolhido clicando no painel de cima)
// com número, caixa postal, coordenadas, tipo e se é o principal; abre o mapa do
// endereço ou das coordenadas digitadas.
class TfrCadastroEnderecoPessoa : public TfrDetalhe {
    Q_OBJECT
public:
    using Registro = TEnderecoPessoa;

    TfrCadastroEnderecoPessoa(const QString& pIDPessoa, const TUsuario& usuario, QWidget* parent = nullptr);
    TfrCadastroEnderecoPessoa(const TEnderecoPessoa& pEndereco, const TUsuario& usuario, QWidget* parent = nullptr);
    ~TfrCadastroEnderecoPessoa() override;

    const TEnderecoPessoa& registro() const { return *EnderecoPessoa; }

protected:
    bool conferir() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private slots:
    void pnlFundoClick();
    void ppmnVisualizarEnderecoClick();
    void ppmnVisualizarCoordenadasClick();

private:
    void montarTela();
    // "CEP -> logradouro - bairro - cidade - estado"
    static QString textoEnderecoBase(const TEndereco& endereco);

    std::unique_ptr<TEnderecoPessoa> EnderecoPessoa;
    TListaTipoEndereco ListaTipoEndereco;

    QLabel* pnlEnderecoBase;
    TCaixaTipo* cmbbxListaTipoEndereco;
    QCheckBox* chckEnderecoPrincipal;
    QLineEdit* edtNumero;
    QLineEdit* edtCaixaPostal;
    QLineEdit* edtLatitude;
    QLineEdit* edtLongitude;
    QToolButton* Button1;
    QMenu* PopupMenu1;
    QAction* ppmnVisualizarEndereco;
    QAction* ppmnVisualizarCoordenadas;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
