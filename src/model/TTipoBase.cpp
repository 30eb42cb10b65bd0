/*
 * Gives a record its key on first insert from a fresh UUID, and copies that key only between
 * objects of exactly the same class.
 */
#include "model/TTipoBase.h"

#include <QUuid>

QString TTipoBase::novoIdentificador()
{
    QString guid = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    guid.remove('{').remove('}').remove('-');
    return guid;
}

void TTipoBase::SQL_Insert()
{
    if (fIdentificador.isEmpty())
        fIdentificador = novoIdentificador();
}

void TTipoBase::Assign(const TTipoBase& Source)
{
    fIdentificador = mesmaClasse<TTipoBase>(*this, Source).fIdentificador;
}
