/*
 * Stores the given record identifier unchanged.
 */
#include "browse/TIdentificador.h"

TIdentificador::TIdentificador(const QString& pIdentificador)
    : fIdentificador(pIdentificador)
{
}
