/*
 * Estimates a cell's height from simple HTML without building a document for each cell. The text
 * becomes a skeleton: tags are kept and each text run is replaced by "x". The skeleton is laid out
 * once by the cell document and cached under its text and width. That cached height is used only
 * if the widest real block, priced from per-letter advance tables, fits the usable width measured.
 * The tables are rebuilt and the cache is cleared whenever the font changes.
 */
#include "browse/TAlturaHtml.h"

#include "browse/TDocumentoCelula.h"

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextLayout>
#include <cmath>

namespace {

// Folga para o que a soma dos avanços das letras não vê: ajuste entre pares
// de letras e arredondamentos do leiaute.
constexpr qreal kFolgaFixa = 4;
// Example: a widest run of 200 px needs 4 + 0.03 × 200 = 10 px of slack, so the measured usable
// width must be at least 210.
constexpr qreal kFolgaProporcional = 0.03;
// Esqueletos diferentes são poucos; o limite só evita crescer sem fim.
constexpr int kMaximoMedidas = 1000;

enum class Marca { Bloco, Negrito, FimNegrito, Outra };

// The whole trimmed tag name is compared, ignoring case. "LI" is a block, but "b class=x" or "br"
// is Outra and makes the caller give up.
Marca classificar(QStringView nome)
{
    const auto igual = [&](const char* esperado) { return nome.compare(QLatin1String(esperado), Qt::CaseInsensitive) == 0; };
    if (igual("ul") || igual("/ul") || igual("li") || igual("/li"))
        return Marca::Bloco;
    if (igual("b"))
        return Marca::Negrito;
    if (igual("/b"))
        return Marca::FimNegrito;
    return Marca::Outra;
}

QFont negrito(QFont fonte)
{
    fonte.setBold(true);
    return fonte;
}

} // namespace

TAlturaHtml::TAlturaHtml(const QFont& fonte)
    : fFonte(fonte)
{
    medirLetras();
}

// Cached heights were measured with the old font, so they are discarded along with the advance
// tables.
void TAlturaHtml::setFonte(const QFont& fonte)
{
    fFonte = fonte;
    fMedidas.clear();
    medirLetras();
}

void TAlturaHtml::medirLetras()
{
    const QFontMetricsF normal(fFonte);
    const QFontMetricsF forte(negrito(fFonte));
    // A letter the font lacks gets -1, which later makes any run containing it unmeasurable.
    for (int codigo = 0; codigo < kLetras; ++codigo) {
        const QChar letra(codigo);
        fAvanco[codigo] = normal.inFont(letra) ? normal.horizontalAdvance(letra) : -1;
        fAvancoNegrito[codigo] = forte.inFont(letra) ? forte.horizontalAdvance(letra) : -1;
    }
}

std::optional<int> TAlturaHtml::altura(const QString& html, int largura)
{
    const auto simples = esqueleto(html);
    if (!simples)
        return std::nullopt;
    // The U+001F separator keeps the skeleton text apart from the width digits. The same skeleton
    // at another width is a separate entry.
    const QString chave = simples->texto + QChar(0x1F) + QString::number(largura);
    auto medida = fMedidas.constFind(chave);
    if (medida == fMedidas.constEnd()) {
        // When the cache is full it is emptied all at once instead of evicting single entries.
        if (fMedidas.size() >= kMaximoMedidas)
            fMedidas.clear();
        // A skeleton that wraps is cached too, with height -1, so later cells with that skeleton
        // fail without laying it out again.
        medida = fMedidas.insert(chave, medir(simples->texto, largura));
    }
    const qreal folga = kFolgaFixa + kFolgaProporcional * simples->maiorTrecho;
    // The usable width is the narrowest line width in the skeleton's layout, so indented list
    // items are covered.
    if (medida->altura < 0 || simples->maiorTrecho + folga > medida->larguraUtil)
        return std::nullopt;
    return medida->altura;
}

// Cada bloco (item de lista, texto antes ou depois dela) é medido como a soma
// dos seus trechos; entidades contam pela forma escrita, mais larga que a letra.
std::optional<TAlturaHtml::Esqueleto> TAlturaHtml::esqueleto(const QString& html) const
{
    Esqueleto resultado;
    resultado.texto.reserve(64);
    qreal bloco = 0;
    int negritos = 0;
    qsizetype i = 0;
    while (i < html.size()) {
        if (html[i] == QLatin1Char('<')) {
            const qsizetype fim = html.indexOf(QLatin1Char('>'), i);
            // A '<' with no closing '>' is not treated as text; the whole cell falls back to full
            // layout.
            if (fim < 0)
                return std::nullopt;
            switch (classificar(QStringView(html).mid(i + 1, fim - i - 1).trimmed())) {
            case Marca::Bloco:
                // A list tag ends the current block; only the widest block is kept.
                resultado.maiorTrecho = std::max(resultado.maiorTrecho, bloco);
                bloco = 0;
                break;
            case Marca::Negrito:
                ++negritos;
                break;
            case Marca::FimNegrito:
                // An unmatched "</b>" clamps at zero instead of going negative.
                negritos = std::max(0, negritos - 1);
                break;
            case Marca::Outra:
                return std::nullopt;
            }
            // Tags are copied as written so the skeleton lays out the same lists and bold as the
            // real cell.
            resultado.texto += QStringView(html).mid(i, fim - i + 1);
            i = fim + 1;
            continue;
        }
        qsizetype fim = html.indexOf(QLatin1Char('<'), i);
        if (fim < 0)
            fim = html.size();
        const QStringView trecho = QStringView(html).mid(i, fim - i);
        // A run inside any open "<b>" is priced with the bold table.
        const qreal avanco = largura(trecho, negritos > 0);
        if (avanco < 0)
            return std::nullopt;
        bloco += avanco;
        // A whitespace-only run is kept as is; any other run becomes a single "x". For example,
        // "<ul><li>9999-0000</li><li>8888</li></ul>" becomes "<ul><li>x</li><li>x</li></ul>", so
        // cells that differ only in their words share one cache entry.
        if (trecho.trimmed().isEmpty())
            resultado.texto += trecho;
        else
            resultado.texto += QLatin1Char('x');
        i = fim;
    }
    // The text after the last tag forms a block too.
    resultado.maiorTrecho = std::max(resultado.maiorTrecho, bloco);
    return resultado;
}

// Negativa quando há letra de outra fonte (um emoji, um ideograma), que pode
// mudar a altura da linha. Quebras de linha no texto contam como espaço.
qreal TAlturaHtml::largura(QStringView trecho, bool negrito) const
{
    const auto& avancos = negrito ? fAvancoNegrito : fAvanco;
    qreal total = 0;
    for (const QChar letra : trecho) {
        const char16_t codigo = letra.isSpace() ? u' ' : letra.unicode();
        // Code points from 0x250 upward have no table entry, so they are rejected like missing
        // letters.
        if (codigo >= kLetras || avancos[codigo] < 0)
            return -1;
        total += avancos[codigo];
    }
    return total;
}

TAlturaHtml::Medida TAlturaHtml::medir(const QString& esqueleto, int largura) const
{
    auto doc = TDocumentoCelula::novo(esqueleto, fFonte, Qt::AlignLeft);
    QTextOption opcao = doc->defaultTextOption();
    opcao.setWrapMode(QTextOption::WordWrap);
    doc->setDefaultTextOption(opcao);
    doc->setTextWidth(largura);
    // Word wrap at the given width matches how the cell wraps. Reading size() forces the layout,
    // and the height is rounded up.
    const int altura = static_cast<int>(std::ceil(doc->size().height())); // faz o leiaute
    Medida medida;
    medida.larguraUtil = largura;
    for (QTextBlock bloco = doc->begin(); bloco.isValid(); bloco = bloco.next()) {
        const QTextLayout* leiaute = bloco.layout();
        if (!leiaute || leiaute->lineCount() == 0)
            continue;
        // If the "x" skeleton itself takes two lines in any block, the default Medida with height
        // -1 is returned.
        if (leiaute->lineCount() > 1)
            return {};
        medida.larguraUtil = std::min(medida.larguraUtil, leiaute->lineAt(0).width());
    }
    medida.altura = altura;
    return medida;
}
