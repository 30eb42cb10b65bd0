#pragma once
#include <QWidget>

class QLabel;

// Aviso pequeno, por cima das janelas, enquanto a conexão com a base é refeita. Não é
// modal nem toma o foco: some sozinho quando a reconexão termina.
class TAvisoReconexao : public QWidget {
    Q_OBJECT
public:
    TAvisoReconexao();
    // Texto vazio: esconde.
    void mostrar(const QString& texto);

private:
    QLabel* lblAviso;
};
