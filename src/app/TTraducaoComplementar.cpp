/*
 * Supplies Portuguese for the few English item-type words used by QAbstractFileIconProvider in the
 * file dialog, and nothing for any other context.
 */
#include "app/TTraducaoComplementar.h"

#include <QHash>

QString TTraducaoComplementar::translate(const char* contexto, const char* texto, const char*, int) const
{
    static const QHash<QByteArray, QString> kProvedorIcones{
        {"Folder", "Pasta"},
        {"Drive", "Unidade"},
        {"File", "Arquivo"},
        {"%1 File", "Arquivo %1"},
        {"Alias", "Atalho"},
        {"Shortcut", "Atalho"},
    };
    if (qstrcmp(contexto, "QAbstractFileIconProvider") != 0)
        return QString();
    // "Folder" gives "Pasta"; a word missing from the table gives an empty string and falls
    // through to the next translator.
    return kProvedorIcones.value(texto);
}
