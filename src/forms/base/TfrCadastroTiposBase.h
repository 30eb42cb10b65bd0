#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include "util/TCores.h"

#include <QDialog>

class QKeyEvent;
class QListWidget;
class QPushButton;
class TStringList;
class TTipoNomeado;
class TUsuario;

// Diálogo comum dos dez cadastros base: lista os valores em ordem de nome, insere,
// altera (com cor nos tipos coloridos) e exclui. Também serve de seletor: o duplo
// clique fecha com OK e o registro da linha é o valor escolhido.
class TfrCadastroTiposBase : public QDialog {
    Q_OBJECT
public:
    // Registro da linha selecionada (pertence à lista do diálogo; copie antes de destruí-lo).
    // nullptr quando nenhuma linha está selecionada.
    TTipoNomeado* escolhido() const;
    // Aberto para escolher um registro: diz como escolher e ganha o botão "Ok".
    void modoSeletor();

protected:
    TfrCadastroTiposBase(const char* nomeForm, const QString& titulo, const TUsuario& usuario, QWidget* parent);

    // O descendente chama no seu construtor, quando a lista dele já existe.
    void FormCreate();

    // O que muda de um cadastro para outro: a lista e o tipo de registro.
    virtual TStringList& carregarLista() = 0;
    virtual TTipoNomeado* registro(int i) const = 0;
    virtual TTipoNomeado* novoRegistro() = 0;
    virtual bool temCor() const = 0;
    virtual int larguraNome() const = 0;  // o nome digitado para aí

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private slots:
    void btnInsertClick();
    void btnUpdateClick();
    void lstbxTiposDblClick();
    void btnOkClick();

private:
    QPushButton* btnInsert;
    QPushButton* btnUpdate;
    QListWidget* lstbxTipos;
    QPushButton* btnOk = nullptr;
    const bool fPermitido;

    void montarTela();
    // true quando a tecla foi tratada aqui (Delete).
    bool lstbxTiposKeyDown(QKeyEvent* evento);
    // Relê a lista da base e refaz as linhas (linha i = item i da lista).
    void recarregar();
    // Relê a lista e procura o nome sem distinguir maiúsculas.
    // linhaIgnorada: o registro que está sendo alterado.
    bool existe(const QString& nome, int linhaIgnorada = -1);
    // Pede nome (e cor nos tipos coloridos); false quando cancelado ou vazio.
    bool pedirValor(const QString& titulo, QString& nome, TColor& cor);
    int linhaSelecionada() const;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
