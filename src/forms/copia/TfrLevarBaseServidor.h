#pragma once
#include "db/copia/TServicoFirebird.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Levar a base para um servidor...": pede servidor, porta, base no servidor e a senha
// do SYSDBA, leva a base embarcada para lá (TMudancaParaServidor) e diz como as outras
// estações passam a usá-la.
class TfrLevarBaseServidor : public QDialog {
    Q_OBJECT
public:
    TfrLevarBaseServidor(const TLocalServico& embarcado, const QString& baseEmbarcada, QWidget* pai = nullptr);

    QLineEdit* edtServidor = nullptr;
    QLineEdit* edtPorta = nullptr;
    QLineEdit* edtBanco = nullptr;
    QLineEdit* edtSenha = nullptr;
    QPushButton* btnLevar = nullptr;
    QPushButton* btnCancelar = nullptr;

private:
    void btnLevarClick();

    TLocalServico fEmbarcado;
    QString fBaseEmbarcada;
};
