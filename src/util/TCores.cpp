/*
 * Converts TColor values to and from text and QColor. corParaTexto and textoParaCor look in the
 * kCoresComNome table first and otherwise fall back to "$" plus eight hex digits or to integer
 * parsing, so named colours round-trip by name and all others by number. paraQColor separates
 * system colours, resolved through the application palette by way of kPapeisDoSistema, from plain
 * RGB values whose low byte is red. deQColor packs the other way and only ever produces plain RGB.
 */
#include "util/TCores.h"

#include <QGuiApplication>
#include <QPalette>

#include <iterator>
#include <optional>

namespace {

struct CorComNome {
    TColor valor;
    const char* nome;
};

// corParaTexto returns the first entry whose value matches, textoParaCor the first whose name
// matches ignoring case.
const CorComNome kCoresComNome[] = {
    {TCores::clBlack, "clBlack"},
    {TCores::clMaroon, "clMaroon"},
    {TCores::clGreen, "clGreen"},
    {TCores::clOlive, "clOlive"},
    {TCores::clNavy, "clNavy"},
    {TCores::clPurple, "clPurple"},
    {TCores::clTeal, "clTeal"},
    {TCores::clGray, "clGray"},
    {TCores::clSilver, "clSilver"},
    {TCores::clRed, "clRed"},
    {TCores::clLime, "clLime"},
    {TCores::clYellow, "clYellow"},
    {TCores::clBlue, "clBlue"},
    {TCores::clFuchsia, "clFuchsia"},
    {TCores::clAqua, "clAqua"},
    {TCores::clWhite, "clWhite"},
    {TCores::clMoneyGreen, "clMoneyGreen"},
    {TCores::clSkyBlue, "clSkyBlue"},
    {TCores::clCream, "clCream"},
    {TCores::clMedGray, "clMedGray"},
    {TCores::clActiveBorder, "clActiveBorder"},
    {TCores::clActiveCaption, "clActiveCaption"},
    {TCores::clAppWorkSpace, "clAppWorkSpace"},
    {TCores::clBackground, "clBackground"},
    {TCores::clBtnFace, "clBtnFace"},
    {TCores::clBtnHighlight, "clBtnHighlight"},
    {TCores::clBtnShadow, "clBtnShadow"},
    {TCores::clBtnText, "clBtnText"},
    {TCores::clCaptionText, "clCaptionText"},
    {TCores::clDefault, "clDefault"},
    {TCores::clGradientActiveCaption, "clGradientActiveCaption"},
    {TCores::clGradientInactiveCaption, "clGradientInactiveCaption"},
    {TCores::clGrayText, "clGrayText"},
    {TCores::clHighlight, "clHighlight"},
    {TCores::clHighlightText, "clHighlightText"},
    {TCores::clHotLight, "clHotLight"},
    {TCores::clInactiveBorder, "clInactiveBorder"},
    {TCores::clInactiveCaption, "clInactiveCaption"},
    {TCores::clInactiveCaptionText, "clInactiveCaptionText"},
    {TCores::clInfoBk, "clInfoBk"},
    {TCores::clInfoText, "clInfoText"},
    {TCores::clMenu, "clMenu"},
    {TCores::clMenuBar, "clMenuBar"},
    {TCores::clMenuHighlight, "clMenuHighlight"},
    {TCores::clMenuText, "clMenuText"},
    {TCores::clNone, "clNone"},
    {TCores::clScrollBar, "clScrollBar"},
    {TCores::cl3DDkShadow, "cl3DDkShadow"},
    {TCores::cl3DLight, "cl3DLight"},
    {TCores::clWindow, "clWindow"},
    {TCores::clWindowFrame, "clWindowFrame"},
    {TCores::clWindowText, "clWindowText"},
};

// Papel da paleta que faz as vezes de cada cor do sistema, pelo índice (o 25 não existe).
struct PapelNaPaleta {
    QPalette::ColorGroup grupo;
    QPalette::ColorRole papel;
};

// Indexed by the low byte of a system colour: clScrollBar (0) is the first entry and clMenuBar
// (30) the last, with nullopt holding index 25 so the positions line up. Several indices share a
// role, e.g. clMenu, clActiveBorder and clMenuBar all read the active Window colour.
const std::optional<PapelNaPaleta> kPapeisDoSistema[] = {
    PapelNaPaleta{QPalette::Active, QPalette::Button},            // clScrollBar
    PapelNaPaleta{QPalette::Active, QPalette::Dark},              // clBackground (área de trabalho)
    PapelNaPaleta{QPalette::Active, QPalette::Highlight},         // clActiveCaption
    PapelNaPaleta{QPalette::Inactive, QPalette::Highlight},       // clInactiveCaption
    PapelNaPaleta{QPalette::Active, QPalette::Window},            // clMenu
    PapelNaPaleta{QPalette::Active, QPalette::Base},              // clWindow
    PapelNaPaleta{QPalette::Active, QPalette::Shadow},            // clWindowFrame
    PapelNaPaleta{QPalette::Active, QPalette::WindowText},        // clMenuText
    PapelNaPaleta{QPalette::Active, QPalette::Text},              // clWindowText
    PapelNaPaleta{QPalette::Active, QPalette::HighlightedText},   // clCaptionText
    PapelNaPaleta{QPalette::Active, QPalette::Window},            // clActiveBorder
    PapelNaPaleta{QPalette::Inactive, QPalette::Window},          // clInactiveBorder
    PapelNaPaleta{QPalette::Active, QPalette::Dark},              // clAppWorkSpace
    PapelNaPaleta{QPalette::Active, QPalette::Highlight},         // clHighlight
    PapelNaPaleta{QPalette::Active, QPalette::HighlightedText},   // clHighlightText
    PapelNaPaleta{QPalette::Active, QPalette::Button},            // clBtnFace
    PapelNaPaleta{QPalette::Active, QPalette::Dark},              // clBtnShadow
    PapelNaPaleta{QPalette::Disabled, QPalette::Text},            // clGrayText
    PapelNaPaleta{QPalette::Active, QPalette::ButtonText},        // clBtnText
    PapelNaPaleta{QPalette::Inactive, QPalette::HighlightedText}, // clInactiveCaptionText
    PapelNaPaleta{QPalette::Active, QPalette::Light},             // clBtnHighlight
    PapelNaPaleta{QPalette::Active, QPalette::Shadow},            // cl3DDkShadow
    PapelNaPaleta{QPalette::Active, QPalette::Midlight},          // cl3DLight
    PapelNaPaleta{QPalette::Active, QPalette::ToolTipText},       // clInfoText
    PapelNaPaleta{QPalette::Active, QPalette::ToolTipBase},       // clInfoBk
    std::nullopt,
    PapelNaPaleta{QPalette::Active, QPalette::Link},              // clHotLight
    PapelNaPaleta{QPalette::Active, QPalette::Highlight},         // clGradientActiveCaption
    PapelNaPaleta{QPalette::Inactive, QPalette::Highlight},       // clGradientInactiveCaption
    PapelNaPaleta{QPalette::Active, QPalette::Highlight},         // clMenuHighlight
    PapelNaPaleta{QPalette::Active, QPalette::Window},            // clMenuBar
};

constexpr quint32 kMascaraSistema = static_cast<quint32>(TCores::clSystemColor);

// Yields -1 for characters outside 0-9, a-f and A-F and for letters too large for the base: 'a' is
// 10, which is not below 10, so it fails in decimal.
int valorDoAlgarismo(QChar c, int base)
{
    const char16_t u = c.unicode();
    int valor = -1;
    if (u >= u'0' && u <= u'9')
        valor = u - u'0';
    else if (u >= u'a' && u <= u'f')
        valor = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        valor = u - u'A' + 10;
    return valor < base ? valor : -1;
}

// Inteiro como o StrToInt da biblioteca o lê: brancos à esquerda, sinal opcional,
// decimal dentro dos 32 bits com sinal, ou hexadecimal ("$", "0x" ou "x") de até 32 bits.
std::optional<TColor> lerInteiro(const QString& texto)
{
    int i = 0;
    // Only spaces are skipped, not tabs.
    while (i < texto.size() && texto.at(i) == QLatin1Char(' '))
        ++i;
    bool negativo = false;
    if (i < texto.size() && (texto.at(i) == QLatin1Char('-') || texto.at(i) == QLatin1Char('+'))) {
        negativo = texto.at(i) == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    // Checked after the sign, so "-$10" reads as hexadecimal 16 negated.
    for (const char* prefixo : {"$", "0x", "0X", "x", "X"}) {
        if (texto.mid(i).startsWith(QLatin1String(prefixo))) {
            base = 16;
            i += static_cast<int>(qstrlen(prefixo));
            break;
        }
    }
    // Decimal allows up to 2147483647, or 2147483648 with a minus so "-2147483648" fits;
    // hexadecimal allows up to 0xFFFFFFFF, so "$FF000005" gives clWindow.
    const qint64 limite = base == 16 ? 0xFFFFFFFFLL : (negativo ? 0x80000000LL : 0x7FFFFFFFLL);
    // A lone sign or prefix ("-", "$", "0x") and the empty string have no digits and fail.
    if (i >= texto.size())
        return std::nullopt;
    qint64 valor = 0;
    for (; i < texto.size(); ++i) {
        const int algarismo = valorDoAlgarismo(texto.at(i), base);
        if (algarismo < 0)
            return std::nullopt;
        valor = valor * base + algarismo;
        // Checked after every digit, so valor never gets past limite * 16 + 15 and stays far
        // inside qint64.
        if (valor > limite)
            return std::nullopt;
    }
    // Negation happens in 64 bits and the cast to 32 bits wraps: "-1" and "-$1" both give the bit
    // pattern 0xFFFFFFFF.
    return static_cast<TColor>(static_cast<quint32>(negativo ? -valor : valor));
}

} // namespace

QString TCores::corParaTexto(TColor cor)
{
    for (const CorComNome& item : kCoresComNome)
        if (item.valor == cor)
            return QLatin1String(item.nome);
    // Unnamed values print with all eight digits, e.g. 0x00123456 gives "$00123456" and index 25
    // of the system colours gives "$FF000019".
    return QLatin1Char('$') + QStringLiteral("%1").arg(static_cast<quint32>(cor), 8, 16, QLatin1Char('0')).toUpper();
}

bool TCores::textoParaCor(const QString& texto, TColor& cor)
{
    for (const CorComNome& item : kCoresComNome) {
        // Names are tried first, so "clRed" never reaches the number parser.
        if (texto.compare(QLatin1String(item.nome), Qt::CaseInsensitive) == 0) {
            cor = item.valor;
            return true;
        }
    }
    const std::optional<TColor> valor = lerInteiro(texto);
    if (!valor)
        return false;
    cor = *valor;
    return true;
}

TColor TCores::corDoTexto(const QString& texto)
{
    TColor cor = clNone;
    return textoParaCor(texto, cor) ? cor : clNone;
}

QColor TCores::paraQColor(TColor cor)
{
    // These two carry no RGB and are handled before the system-colour test.
    if (cor == clNone || cor == clDefault)
        return QColor();
    const quint32 valor = static_cast<quint32>(cor);
    // A value counts as a system colour only when all eight top bits are set; the index is the low
    // byte alone, so 0xFF000008 reads the active Text role.
    if ((valor & kMascaraSistema) == kMascaraSistema) {
        const quint32 indice = valor & 0xFFu;
        // Indices above 30 and index 25 have no role and give an invalid QColor.
        if (indice >= std::size(kPapeisDoSistema) || !kPapeisDoSistema[indice])
            return QColor();
        return QGuiApplication::palette().color(kPapeisDoSistema[indice]->grupo, kPapeisDoSistema[indice]->papel);
    }
    // Low byte red, next green, third blue; the top byte plays no part, so clNavy 0x800000 gives
    // QColor(0, 0, 128).
    return QColor(valor & 0xFF, (valor >> 8) & 0xFF, (valor >> 16) & 0xFF);
}

TColor TCores::deQColor(const QColor& cor)
{
    if (!cor.isValid())
        return clNone;
    // Alpha is dropped, and a colour first read from the palette comes back as its plain RGB, not
    // as the system index.
    return static_cast<TColor>(quint32(cor.red()) | quint32(cor.green()) << 8 | quint32(cor.blue()) << 16);
}
