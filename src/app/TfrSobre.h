#pragma once
#include <QDialog>

// Caixa "Sobre": nome e versão; um clique em qualquer ponto fecha.
class TfrSobre : public QDialog {
    Q_OBJECT
public:
    explicit TfrSobre(QWidget* pai = nullptr);

protected:
    void mousePressEvent(QMouseEvent* evento) override;
};
