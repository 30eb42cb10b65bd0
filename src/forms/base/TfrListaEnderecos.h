#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include "model/TEndereco.h"

#include <QDialog>

class QKeyEvent;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TStringList;
class TUsuario;

// "Lista de Endereços": a base de endereços, com busca por CEP e por logradouro,
// inclusão, alteração e exclusão. Também serve de seletor: o duplo clique numa linha
// fecha com OK e Endereco() é o endereço escolhido.
class TfrListaEnderecos : public QDialog {
    Q_OBJECT
public:
    explicit TfrListaEnderecos(const TUsuario& usuario, QWidget* parent = nullptr);

    // Endereço escolhido pelo duplo clique (pertence à lista do diálogo: copie com
    // Assign antes de destruí-lo); nullptr se nenhum.
    const TEndereco* Endereco() const { return endereco; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private slots:
    void edtLocalizaCEPKeyPress();
    void edtLocalizaLogradouroKeyPress();
    void btnInsertClick();
    void btnUpdateClick();
    void ValueListEditor1DblClick(int linha);

private:
    QLineEdit* edtLocalizaCEP;
    QLineEdit* edtLocalizaLogradouro;
    QPushButton* btnInsert;
    QPushButton* btnUpdate;
    QTableWidget* ValueListEditor1;

    const TUsuario& fUsuario;
    const bool fPermitido;
    TListaEndereco listaEnderecos;
    TEndereco* endereco = nullptr;

    void montarTela();
    void FormCreate();
    bool ValueListEditor1KeyDown(QKeyEvent* evento);
    // Mostra as entradas "CEP=endereço": linha r é o item r da lista.
    void mostrar(const TStringList& entradas);
    void mostrarTodos();
    int linhaSelecionada() const;
    // Abre o cadastro (novo quando pEndereco é nulo); true quando confirmado.
    bool abrirCadastro(const TEndereco* pEndereco);
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
