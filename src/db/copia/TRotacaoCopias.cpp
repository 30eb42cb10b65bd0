/*
 * Names the daily backups by date and, from a folder listing, picks which of them the rotation
 * deletes.
 */
#include "db/copia/TRotacaoCopias.h"

#include <QMap>
#include <QRegularExpression>
#include <algorithm>

QString TRotacaoCopias::nomeDoDia(const QDate& dia)
{
    return "Tramelo-diaria-" + dia.toString(QStringLiteral("yyyy-MM-dd")) + ".fbk";
}

QDate TRotacaoCopias::diaDoNome(const QString& nome)
{
    static const QRegularExpression padrao(QStringLiteral("^Tramelo-diaria-(\\d{4}-\\d{2}-\\d{2})\\.fbk$"));
    const QRegularExpressionMatch achado = padrao.match(nome);
    // QDate::fromString also rejects impossible dates such as month 13, so those names are
    // ignored.
    return achado.hasMatch() ? QDate::fromString(achado.captured(1), QStringLiteral("yyyy-MM-dd")) : QDate();
}

QStringList TRotacaoCopias::aApagar(const QStringList& nomes)
{
    QList<QDate> dias;
    for (const QString& nome : nomes) {
        const QDate dia = diaDoNome(nome);
        if (dia.isValid())
            dias << dia;
    }
    // The dates are sorted newest first, so the first kDiarias entries are the daily copies kept.
    std::sort(dias.begin(), dias.end(), std::greater<QDate>());
    // Semana identificada pela sua segunda-feira.
    QMap<QDate, QDate> ultimaDaSemana;
    for (int i = kDiarias; i < dias.size(); ++i) {
        // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Thursday gets addDays(-3).
        const QDate segunda = dias[i].addDays(1 - dias[i].dayOfWeek());
        // Dates come newest first, so the first one stored for a week is that week's latest.
        if (!ultimaDaSemana.contains(segunda))
            ultimaDaSemana.insert(segunda, dias[i]);
    }
    // The map's values follow its keys in ascending order; after re-sorting newest first, only the
    // kSemanais most recent weeks remain.
    QList<QDate> semanais = ultimaDaSemana.values();
    std::sort(semanais.begin(), semanais.end(), std::greater<QDate>());
    semanais = semanais.mid(0, kSemanais);

    QStringList apagar;
    for (int i = kDiarias; i < dias.size(); ++i)
        if (!semanais.contains(dias[i]))
            apagar << nomeDoDia(dias[i]);
    return apagar;
}
