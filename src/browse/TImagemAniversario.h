#pragma once
#include <QLabel>

// Imagem clicável de bolo de aniversário dos painéis de pesquisa: só aparece
// quando alguém faz aniversário hoje, e o clique lista os aniversariantes.
class TImagemAniversario : public QLabel {
    Q_OBJECT
public:
    explicit TImagemAniversario(QWidget* parent = nullptr);

signals:
    void clicado();

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    static QPixmap desenharBolo(int lado, qreal escala);
};
