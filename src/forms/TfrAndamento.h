#pragma once
#include "util/TGuardaSinaisFilhos.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;
class QPushButton;
struct TAndamento;

// "Aguarde": o andamento de um trabalho demorado feito noutra thread, em bytes, com
// "Cancelar". Fechar a janela também pede o cancelamento; ela só some quando quem a
// abriu vê o trabalho parar.
class TfrAndamento : public QDialog {
    Q_OBJECT
public:
    TfrAndamento(const QString& texto, TAndamento& andamento, QWidget* parent = nullptr);

    void reject() override;

private slots:
    void btnCancelarClick();

private:
    void atualizar();

    TAndamento& fAndamento;
    QLabel* lblAndamento;
    QProgressBar* pbAndamento;
    QPushButton* btnCancelar;
    QTimer fRelogio;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
