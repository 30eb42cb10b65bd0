#include "browse/TPrimeirosPeloIndice.h"

TPrimeirosPeloIndice::TPrimeirosPeloIndice(const QString& tabela, const QString& juncoes, const QString& chave,
                                           const QStringList& colunas, bool decrescente)
    : fTabela(tabela), fJuncoes(juncoes), fChave(chave), fColunas(colunas), fDecrescente(decrescente)
{
}

QString TPrimeirosPeloIndice::com(const QString& filtro) const
{
    QStringList selecionadas{fChave + " as id"};
    QStringList ordem;
    QStringList inversa;
    for (int i = 0; i < fColunas.size(); ++i) {
        selecionadas << fColunas[i] + QStringLiteral(" as k%1").arg(i);
        ordem << fColunas[i] + (fDecrescente ? " desc" : "");
        // A ordem inversa de cada direção com os nulos no lugar padrão dela põe por
        // primeiro o último da ordem direta.
        inversa << QStringLiteral("k%1").arg(i) + (fDecrescente ? "" : " desc");
    }
    return QStringLiteral("with primeiros as (select first %1 ").arg(kLimite) + selecionadas.join(", ") + " from "
        + fTabela + fJuncoes + " where " + filtro + " order by " + ordem.join(", ")
        + "), limite as (select first 1 " + QStringList(inversa).replaceInStrings(" desc", "").join(", ")
        + " from primeiros order by " + inversa.join(", ") + ") ";
}

QString TPrimeirosPeloIndice::escolhidos(const QString& filtro) const
{
    QStringList empates;
    for (int i = 0; i < fColunas.size(); ++i)
        empates << fColunas[i] + QStringLiteral(" is not distinct from l.k%1").arg(i);
    // Os empates partem do último escolhido e chegam à tabela pelo índice.
    return "(select id from primeiros union select " + fChave + " from limite l join " + fTabela + " on "
        + empates.join(" and ") + fJuncoes + " where " + filtro + ")";
}
