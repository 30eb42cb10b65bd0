/*
 * Turns web addresses in a QTextEdit into anchors whose href is the address text. mudouConteudo
 * gathers edits into one pending range, and a queued marcarPendente call handles that range,
 * passing the typing cursor so a word still being typed is left alone. marcarTudo marks the whole
 * document with no cursor. Both paths end in marcarTrecho, which rescans whole blocks and merges a
 * link format over each address found.
 */
#include "forms/texto/TDeteccaoLinks.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {
// http://, https://, ftp:// ou www., até o próximo espaço.
const QRegularExpression& expressaoEndereco()
{
    static const QRegularExpression expressao(QStringLiteral(R"((?:https?://|ftp://|www\.)[^\s<>"]+)"),
                                              QRegularExpression::CaseInsensitiveOption);
    return expressao;
}

// Pontuação de fim de frase não faz parte do endereço.
int semPontuacaoFinal(const QString& texto, int inicio, int fim)
{
    while (fim > inicio && QStringLiteral(".,;:!?)]}'").contains(texto.at(fim - 1)))
        --fim;
    return fim;
}
}

TDeteccaoLinks::TDeteccaoLinks(QTextEdit* editor)
    : QObject(editor), fEditor(editor)
{
    connect(editor->document(), &QTextDocument::contentsChange, this, &TDeteccaoLinks::mudouConteudo);
}

void TDeteccaoLinks::marcarTudo()
{
    // characterCount() includes the closing paragraph separator, hence the -1.
    marcarTrecho(0, fEditor->document()->characterCount() - 1, -1);
}

void TDeteccaoLinks::mudouConteudo(int posicao, int, int incluidos)
{
    // Ignores the change notices caused by marcarTrecho's own format merges.
    if (fMarcando)
        return;
    const bool jaAgendado = fPendenteInicio >= 0;
    // One pending range is widened across several edits: inserting 1 character at 10 and then 2 at
    // 5 gives the range 5 to 11.
    fPendenteInicio = jaAgendado ? qMin(fPendenteInicio, posicao) : posicao;
    fPendenteFim = qMax(fPendenteFim, posicao + incluidos);
    // Only the first edit schedules the queued call; later edits just widen the range.
    if (!jaAgendado)
        QMetaObject::invokeMethod(this, &TDeteccaoLinks::marcarPendente, Qt::QueuedConnection);
}

void TDeteccaoLinks::marcarPendente()
{
    const int inicio = fPendenteInicio;
    const int fim = fPendenteFim;
    // The range is cleared before marking, so edits made from here on start a new range.
    fPendenteInicio = fPendenteFim = -1;
    const int tamanho = fEditor->document()->characterCount() - 1;
    // The bounds keep the stored range inside the document, which may have shrunk since the range
    // was recorded.
    marcarTrecho(qBound(0, inicio, tamanho), qBound(0, fim, tamanho), fEditor->textCursor().position());
}

void TDeteccaoLinks::marcarTrecho(int inicio, int fim, int cursorDigitando)
{
    QTextDocument* documento = fEditor->document();
    fMarcando = true;
    const QTextBlock ultimo = documento->findBlock(fim);
    // Scans from the start block through the block holding fim, a whole block at a time, so an
    // address cut by the edit is matched in full.
    for (QTextBlock bloco = documento->findBlock(inicio); bloco.isValid(); bloco = bloco.next()) {
        const QString texto = bloco.text();
        auto achados = expressaoEndereco().globalMatch(texto);
        while (achados.hasNext()) {
            const auto achado = achados.next();
            const int comeco = bloco.position() + achado.capturedStart();
            const int termino =
                bloco.position() + semPontuacaoFinal(texto, achado.capturedStart(), achado.capturedEnd());
            // O cursor ainda dentro da palavra: o usuário não terminou de digitar o endereço.
            if (cursorDigitando >= comeco && cursorDigitando <= bloco.position() + achado.capturedEnd())
                continue;
            QTextCursor cursor(documento);
            cursor.setPosition(comeco);
            cursor.setPosition(termino, QTextCursor::KeepAnchor);
            const QString endereco = cursor.selectedText();
            // Text already linked to this same address is skipped, which avoids merging formats
            // again on every keystroke.
            if (cursor.charFormat().anchorHref() == endereco)
                continue;
            QTextCharFormat link;
            link.setAnchor(true);
            link.setAnchorHref(endereco);
            link.setFontUnderline(true);
            link.setForeground(QColor(Qt::blue));
            // Merging keeps the text's other formatting, such as bold or size.
            cursor.mergeCharFormat(link);
        }
        if (bloco == ultimo)
            break;
    }
    fMarcando = false;
}
