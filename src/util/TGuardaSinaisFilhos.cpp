/*
 * Disconnects every descendant object's signals from the owner on destruction.
 */
#include "util/TGuardaSinaisFilhos.h"

#include <QObject>

TGuardaSinaisFilhos::~TGuardaSinaisFilhos()
{
    for (QObject* filho : fDono->findChildren<QObject*>())
        QObject::disconnect(filho, nullptr, fDono, nullptr);
}
