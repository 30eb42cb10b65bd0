/*
 * Caps a multi-line editor's text at fLargura code points and shows the count in this label. The
 * two public constructors take the document from a QTextEdit or QPlainTextEdit and pass it to the
 * private one, which connects the document's contentsChange signal to documentoMudou. On each
 * change the text is measured in code points, any excess is cut from what just arrived, and the
 * label is refreshed from the text that remains.
 */
#include "forms/TLimiteTexto.h"

#include "db/TConsulta.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {
int caracteres(const QString& texto)
{
    // Counts code points rather than UTF-16 units, so a letter followed by one character outside
    // the Basic Multilingual Plane has size 3 but counts as 2.
    return int(texto.toUcs4().size());
}
}

TLimiteTexto::TLimiteTexto(QTextEdit* campo, int largura, QWidget* pai)
    : TLimiteTexto(campo, campo->document(), largura, pai)
{
}

TLimiteTexto::TLimiteTexto(QPlainTextEdit* campo, int largura, QWidget* pai)
    : TLimiteTexto(campo, campo->document(), largura, pai)
{
}

TLimiteTexto::TLimiteTexto(QWidget* campo, QTextDocument* documento, int largura, QWidget* pai)
    : QLabel(pai), fDocumento(documento), fLargura(largura)
{
    setObjectName("lblLimite" + campo->objectName());
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    campo->setToolTip(QString("Até %1 caracteres.").arg(largura));
    connect(documento, &QTextDocument::contentsChange, this,
            [this](int posicao, int, int acrescentados) { documentoMudou(posicao, acrescentados); });
    mostrarContagem(caracteres(documento->toPlainText()));
}

// Do que acabou de entrar fica só o começo que cabe, como no campo de uma linha;
// o texto que já estava não muda.
void TLimiteTexto::documentoMudou(int posicao, int acrescentados)
{
    const QString texto = fDocumento->toPlainText();
    const int excesso = caracteres(texto) - fLargura;
    if (excesso > 0) {
        int inicioCorte = TConsulta::inicio(texto, fLargura).size();
        int fimCorte = texto.size();
        const int fimEntrada = qMin(posicao + acrescentados, int(texto.size()));
        const QString entrou = texto.mid(posicao, fimEntrada - posicao);
        // Example: with a limit of 10 and eight characters present, pasting four at position 8
        // gives an excess of 2, so the first 2 pasted characters stay and positions 10 to 12 are
        // removed. When the new text is shorter than the excess, everything past the limit is cut.
        if (caracteres(entrou) >= excesso) {
            inicioCorte = posicao + TConsulta::inicio(entrou, caracteres(entrou) - excesso).size();
            fimCorte = fimEntrada;
        }
        QTextCursor cursor(fDocumento);
        cursor.setPosition(inicioCorte);
        cursor.setPosition(fimCorte, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    // A remoção feita aqui dentro não avisa de novo: a contagem sai do texto final.
    mostrarContagem(caracteres(fDocumento->toPlainText()));
}

void TLimiteTexto::mostrarContagem(int contados)
{
    setText(QString("%1 de %2 caracteres").arg(contados).arg(fLargura));
}
