/*
 * Linear lookups and text extraction over the entries of a display list. Searches return the first
 * match, or -1 when nothing matches.
 */
#include "model/TStringList.h"

int TStringList::indexOf(const QString& texto) const
{
    for (int i = 0; i < fEntradas.size(); ++i)
        if (fEntradas[i].texto == texto)
            return i;
    return -1;
}

// Compares addresses, not contents, so a copy of an item is not found.
int TStringList::indexOfObject(const TTipoBase* objeto) const
{
    for (int i = 0; i < fEntradas.size(); ++i)
        if (fEntradas[i].objeto == objeto)
            return i;
    return -1;
}

QStringList TStringList::textos() const
{
    QStringList l;
    for (const Entrada& e : fEntradas)
        l << e.texto;
    return l;
}
