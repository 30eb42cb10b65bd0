#include "browse/TDocumentoCelula.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextOption>

namespace {

// Os textos das telas usam <font size="12"> em pontos; no HTML do Qt o mesmo
// atributo é a escala de 1 a 7, e 12 viraria letra gigante.
QString htmlParaQt(const QString& html)
{
    if (!html.contains(QLatin1String("size"), Qt::CaseInsensitive))
        return html;
    static const QRegularExpression tagFont(QStringLiteral("<font\\b[^>]*>"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tamanho(QStringLiteral("\\bsize\\s*=\\s*[\"']?(\\d+)[\"']?"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString resultado;
    qsizetype inicio = 0;
    auto tags = tagFont.globalMatch(html);
    while (tags.hasNext()) {
        const auto tag = tags.next();
        QString texto = tag.captured();
        texto.replace(tamanho, QStringLiteral("style=\"font-size:\\1pt\""));
        resultado += html.mid(inicio, tag.capturedStart() - inicio) + texto;
        inicio = tag.capturedEnd();
    }
    return resultado + html.mid(inicio);
}

// <p> e <ul> trazem 12 pixels de margem; nas bordas do documento o Qt já as
// ignora, e entre blocos elas só afastariam as linhas. Mais barato que uma
// folha de estilo padrão, que seria analisada a cada documento.
void tirarMargensInternas(QTextDocument& doc)
{
    for (QTextBlock bloco = doc.begin(); bloco.isValid(); bloco = bloco.next()) {
        QTextBlockFormat formato = bloco.blockFormat();
        const bool topoConta = formato.topMargin() != 0 && bloco != doc.begin();
        const bool baseConta = formato.bottomMargin() != 0 && bloco.next().isValid();
        if (!topoConta && !baseConta)
            continue;
        formato.setTopMargin(0);
        formato.setBottomMargin(0);
        QTextCursor(bloco).setBlockFormat(formato);
    }
}

} // namespace

std::unique_ptr<QTextDocument> TDocumentoCelula::novo(const QString& html, const QFont& fonte,
                                                      Qt::Alignment alinhamento)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setUndoRedoEnabled(false);
    doc->setDocumentMargin(2);
    doc->setIndentWidth(16);
    doc->setDefaultFont(fonte);
    QTextOption opcao = doc->defaultTextOption();
    opcao.setAlignment(alinhamento);
    doc->setDefaultTextOption(opcao);
    doc->setHtml(htmlParaQt(html));
    tirarMargensInternas(*doc);
    return doc;
}
