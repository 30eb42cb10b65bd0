#include "util/TDigitacaoData.h"

#include "util/TDialogos.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

namespace {
bool letraNumerica(QChar c)
{
    return QStringLiteral("dMyHhms").contains(c);
}
}

TDigitacaoData::TDigitacaoData(QDateTimeEdit* campo) : QObject(campo), fCampo(campo) {}

void TDigitacaoData::instalar(QDateTimeEdit* campo)
{
    campo->installEventFilter(new TDigitacaoData(campo));
}

QString TDigitacaoData::mensagemInvalida()
{
    return "Data inválida. Digite só os algarismos do dia, do mês e do ano (por exemplo 01061999 "
           "para 01/06/1999).";
}

int TDigitacaoData::algarismosDoFormato() const
{
    int total = 0;
    for (QChar c : fCampo->displayFormat())
        total += letraNumerica(c) ? 1 : 0;
    return total;
}

bool TDigitacaoData::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto != fCampo)
        return false;
    switch (evento->type()) {
    case QEvent::FocusIn:
        fRecomecar = true;
        fDigitado.clear();
        return false;
    case QEvent::KeyPress:
        return teclaPressionada(static_cast<QKeyEvent*>(evento));
    case QEvent::FocusOut:
        conferirAoSair();
        return false;
    default:
        return false;
    }
}

bool TDigitacaoData::teclaPressionada(QKeyEvent* tecla)
{
    const QString texto = tecla->text();
    const bool algarismo = texto.size() == 1 && texto.at(0).isDigit();
    if (algarismo) {
        if (fRecomecar || fDigitado.size() >= algarismosDoFormato())
            fDigitado.clear();
        fRecomecar = false;
        fDigitado += texto;
        mostrarDigitado();
        return true;
    }
    if (tecla->key() == Qt::Key_Backspace && !fDigitado.isEmpty()) {
        fDigitado.chop(1);
        mostrarDigitado();
        return true;
    }
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
        return !conferirAoSair();
    // Apagar com o campo ainda não digitado limpa a data, quando o campo aceita ficar sem ela.
    if ((tecla->key() == Qt::Key_Backspace || tecla->key() == Qt::Key_Delete) && !fCampo->specialValueText().isEmpty()) {
        fCampo->setDateTime(fCampo->minimumDateTime());
        return true;
    }
    return false;
}

// Mostra o que já foi digitado na máscara do formato ("01/06/19"); a data do campo só
// muda quando todos os algarismos formam uma data válida.
void TDigitacaoData::mostrarDigitado()
{
    const QString formato = fCampo->displayFormat();
    QString mostrado;
    int usados = 0;
    for (QChar c : formato) {
        if (usados == fDigitado.size())
            break;
        mostrado += letraNumerica(c) ? fDigitado.at(usados++) : c;
    }
    if (usados == algarismosDoFormato()) {
        QDateTime lida = QDateTime::fromString(mostrado, formato);
        // Ano com dois algarismos é deste século, não de 1900.
        if (formato.contains("yy") && !formato.contains("yyyy"))
            lida = lida.addYears(100);
        if (lida.isValid() && lida >= fCampo->minimumDateTime() && lida <= fCampo->maximumDateTime()) {
            fCampo->setDateTime(lida);
            fDigitado.clear();
            fRecomecar = true;
            return;
        }
    }
    QLineEdit* texto = fCampo->findChild<QLineEdit*>();
    // Sem sinais: o QDateTimeEdit corrigiria o texto parcial para a data mais próxima.
    const QSignalBlocker bloqueio(texto);
    texto->setText(mostrado);
    texto->setCursorPosition(mostrado.size());
}

bool TDigitacaoData::conferirAoSair()
{
    if (fDigitado.isEmpty() || fAvisando)
        return true;
    fDigitado.clear();
    fRecomecar = true;
    fCampo->setDateTime(fCampo->dateTime()); // devolve o texto do valor que o campo tem
    fAvisando = true;
    TDialogos::mensagem(mensagemInvalida(), fCampo->window());
    fAvisando = false;
    QTimer::singleShot(0, fCampo, [campo = fCampo] { campo->setFocus(Qt::OtherFocusReason); });
    return false;
}
