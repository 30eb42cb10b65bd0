/*
 * Supplies WHERE fragments that hide other users' private rows, one per kind of record, and binds
 * the two parameters they all use onto a query.
 */
#include "model/TVisibilidade.h"

#include "db/TConsulta.h"

const QString& TVisibilidade::contato()
{
    static const QString condicao =
        QStringLiteral("(p.id_Usuario = :idUsuario or p.Visibilidade <> :VisibilidadePrivada)");
    return condicao;
}

const QString& TVisibilidade::negocio()
{
    static const QString condicao =
        QStringLiteral("(n.id_Usuario = :idUsuario or n.Visibilidade <> :VisibilidadePrivada)");
    return condicao;
}

const QString& TVisibilidade::tarefa()
{
    static const QString condicao =
        QStringLiteral("(t.id_Usuario = :idUsuario or n.Visibilidade <> :VisibilidadePrivada)");
    return condicao;
}

const QString& TVisibilidade::resumo()
{
    static const QString condicao =
        QStringLiteral("(r.id_Usuario = :idUsuario or r.Visibilidade <> :VisibilidadePrivada)");
    return condicao;
}

void TVisibilidade::parametros(TConsulta& q, const QString& idUsuario)
{
    // A row passes when it belongs to idUsuario or when its visibility differs from 1, the private
    // value.
    q.setTextoInteiro("idUsuario", idUsuario);
    q.setTextoInteiro("VisibilidadePrivada", QStringLiteral("1"));
}
