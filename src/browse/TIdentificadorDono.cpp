/*
 * The record identifier goes to TIdentificador, and the owner's identifier is kept here.
 */
#include "browse/TIdentificadorDono.h"

TIdentificadorDono::TIdentificadorDono(const QString& pIdentificadorDono, const QString& pIdentificador)
    : TIdentificador(pIdentificador), fIdentificadorDono(pIdentificadorDono)
{
}
