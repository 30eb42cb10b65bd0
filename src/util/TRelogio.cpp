/*
 * Returns the system time unless a valid moment was fixed; the default, invalid QDateTime means
 * nothing is fixed.
 */
#include "util/TRelogio.h"

namespace {
QDateTime& momentoFixo()
{
    static QDateTime momento;
    return momento;
}
}

QDateTime TRelogio::agora()
{
    return momentoFixo().isValid() ? momentoFixo() : QDateTime::currentDateTime();
}

QDate TRelogio::hoje()
{
    return agora().date();
}

void TRelogio::fixar(const QDateTime& momento)
{
    momentoFixo() = momento;
}
