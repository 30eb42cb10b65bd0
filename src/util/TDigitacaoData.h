#pragma once
#include <QObject>
#include <QString>

class QDateTimeEdit;
class QKeyEvent;

// Digitação de datas só com algarismos: ao entrar no campo (clique ou Tab), o primeiro
// algarismo recomeça pelo dia, onde quer que esteja o cursor, e os seguintes vão
// preenchendo mês, ano e hora. O QDateTimeEdit sozinho ignora o que se digita depois
// de um clique, e com o texto especial de "sem data" não aceita nada.
// Uma data incompleta ou impossível é recusada ao sair do campo, com aviso; o campo
// volta ao valor que tinha.
class TDigitacaoData : public QObject {
    Q_OBJECT
public:
    static void instalar(QDateTimeEdit* campo);

    static QString mensagemInvalida();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    explicit TDigitacaoData(QDateTimeEdit* campo);
    bool teclaPressionada(QKeyEvent* tecla);
    void mostrarDigitado();
    bool conferirAoSair();
    int algarismosDoFormato() const;

    QDateTimeEdit* fCampo;
    QString fDigitado;
    bool fRecomecar = true;
    bool fAvisando = false;
};
