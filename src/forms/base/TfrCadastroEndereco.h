#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include "model/TTipoOperacao.h"
#include "model/TEndereco.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;
class TUsuario;

// "Cadastro de Endereço": um endereço da base, digitado ou trazido do serviço de CEP
// (Enter no campo CEP). Lembra a última UF para os próximos endereços novos.
class TfrCadastroEndereco : public QDialog {
    Q_OBJECT
public:
    // pEndereco nulo: endereço novo. O registro é copiado; o original não muda.
    TfrCadastroEndereco(const TUsuario& usuario, const TEndereco* pEndereco, QWidget* parent = nullptr);
    ~TfrCadastroEndereco() override;

    // Definido pelo chamador antes de exibir: incluir ou alterar ao confirmar.
    void setTipoOp(TTipoOperacao valor) { tipoOp = valor; }
    TTipoOperacao TipoOp() const { return tipoOp; }
    // O registro como ficou (gravado quando o diálogo fechou com OK).
    const TEndereco& Endereco() const { return endereco; }

    // Os 27 itens da UF, na ordem da lista.
    static QStringList estados();

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private slots:
    void btnOkClick();

private:
    QLineEdit* edtLogradouro;
    QLineEdit* edtBairro;
    QLineEdit* edtCidade;
    QComboBox* edtEstados;
    QLineEdit* edtCEP;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    QStringList sSiglas;
    TEndereco endereco;
    TTipoOperacao tipoOp = tpInsert;
    bool fExibido = false;

    void montarTela();
    void FormCreate(const TUsuario& usuario);
    void FormShow();
    void edtCEPKeyPress();
    void selecionarSigla(const QString& sigla);
    static QString arquivoConfiguracao();
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
