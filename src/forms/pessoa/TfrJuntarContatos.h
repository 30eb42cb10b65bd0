#pragma once
#include "model/TPessoa.h"

#include <QDialog>
#include <memory>

class QButtonGroup;
class QRadioButton;
class QTableWidget;
class TUsuario;

// "Juntar contatos": os dois lado a lado; o usuário escolhe o que fica e, campo a campo,
// o valor que vale. Tudo o que é do outro passa ao que fica e o outro é excluído.
class TfrJuntarContatos : public QDialog {
    Q_OBJECT
public:
    TfrJuntarContatos(const QString& idA, const QString& idB, const TUsuario& usuario, QWidget* parent = nullptr);
    ~TfrJuntarContatos() override;

private slots:
    void rbFicaClick();
    void btnJuntarClick();

private:
    void mostrarCampos();
    void mostrarDetalhes();
    bool ficaA() const;

    const TUsuario& fUsuario;
    TPessoa fA;
    TPessoa fB;
    QRadioButton* rbFicaA;
    QRadioButton* rbFicaB;
    QTableWidget* tblCampos;
    QList<QButtonGroup*> fEscolhas;  // uma por campo: botão 0 = valor de A, 1 = de B
};
