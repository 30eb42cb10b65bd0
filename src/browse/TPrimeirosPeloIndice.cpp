#include "browse/TPrimeirosPeloIndice.h"

TPrimeirosPeloIndice::TPrimeirosPeloIndice(const QString& tabela, const QString& juncoes, const QString& chave,
                                           const QStringList& colunas, bool decrescente)
    : fTabela(tabela), fJuncoes(juncoes), fChave(chave), fColunas(colunas), fDecrescente(decrescente)
{
}

QString TPrimeirosPeloIndice::com(const QString& filtro) const
{
    QStringList selecionadas;
    QStringList ordem;
    for (int i = 0; i < fColunas.size(); ++i) {
        selecionadas << fColunas[i] + QStringLiteral(" as k%1").arg(i);
        ordem << fColunas[i] + (fDecrescente ? " desc" : "");
    }
    return QStringLiteral("with primeiros as (select first %1 ").arg(kLimite) + selecionadas.join(", ") + " from "
        + fTabela + fJuncoes + " where " + filtro + " order by " + ordem.join(", ") + ") ";
}

// Todos os registros que passam pelo filtro com as colunas iguais às de um escolhido: os
// escolhidos e os que empatam com o último deles. Os demais empates já estão entre os
// escolhidos, que o índice entrega em ordem.
QString TPrimeirosPeloIndice::escolhidos(const QString& filtro) const
{
    QStringList empates;
    for (int i = 0; i < fColunas.size(); ++i)
        empates << fColunas[i] + QStringLiteral(" is not distinct from pr.k%1").arg(i);
    return "(select distinct " + fChave + " as id from primeiros pr join " + fTabela + " on "
        + empates.join(" and ") + fJuncoes + " where " + filtro + ")";
}
