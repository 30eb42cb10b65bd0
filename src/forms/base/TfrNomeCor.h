#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include "util/TCores.h"

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// "Nome e Cor": nome e cor de exibição de um status ou tipo de histórico.
// Um clique na amostra ou no rótulo "Cor" abre o seletor de cores.
class TfrNomeCor : public QDialog {
    Q_OBJECT
public:
    explicit TfrNomeCor(QWidget* parent = nullptr);

    QString Nome() const;
    void setNome(const QString& valor);
    void setLarguraNome(int largura);
    TColor Cor() const { return fCor; }
    void setCor(TColor valor);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QLineEdit* edtNome;
    QFrame* PaintBox1;
    QLabel* Label2;
    QPushButton* Button2;
    QPushButton* Button1;
    TColor fCor = TCores::clBtnFace;

    void montarTela();
    void pintarAmostra();
    void PaintBox1Click();
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
