/*
 * Converts dates and times to and from text in fixed dd/MM/yyyy formats. It also sets the process
 * default locale and escapes user text for menu captions and TAB-separated list cells.
 */
#include "util/TFormatos.h"

#include <QLocale>
#include <QRegularExpression>

void TFormatos::aplicar()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

QString TFormatos::textoData(const QDate& data) { return data.toString(kData); }
QString TFormatos::textoDataHora(const QDateTime& dataHora) { return dataHora.toString(kDataHora); }
QDate TFormatos::lerData(const QString& texto) { return QDate::fromString(texto.trimmed(), kData); }

QDateTime TFormatos::lerDataHora(const QString& texto)
{
    const QString t = texto.trimmed();
    // Fallback order: with seconds, then without seconds, then date only at start of day. So
    // "01/06/1999" reads as 01/06/1999 00:00:00.
    QDateTime d = QDateTime::fromString(t, kDataHora);
    if (!d.isValid())
        d = QDateTime::fromString(t, "dd/MM/yyyy HH:mm");
    if (!d.isValid())
        d = QDate::fromString(t, kData).startOfDay();
    return d;
}

QString TFormatos::legenda(const QString& texto)
{
    return QString(texto).replace('&', QStringLiteral("&&"));
}

QString TFormatos::campoDeLista(const QString& texto)
{
    // CR LF é uma quebra só; U+0085, U+2028 e U+2029 também quebram a linha.
    static const QRegularExpression separadores(QStringLiteral("\\r\\n|[\\r\\n\\t\\v\\f\\x{85}\\x{2028}\\x{2029}]"));
    return QString(texto).replace(separadores, QStringLiteral(" "));
}
