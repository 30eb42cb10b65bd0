#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include <QDialog>

class QLabel;
class QPushButton;

// Janelinha "Conectando a …" com "Cancelar", mostrada enquanto a base abre.
class TfrConectando : public QDialog {
    Q_OBJECT
public:
    TfrConectando(const QString& destino, QWidget* parent = nullptr);

signals:
    void cancelado();

private:
    void btnCancelarClick();

    QLabel* lblDestino;
    QPushButton* btnCancelar;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
