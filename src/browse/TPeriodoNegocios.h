#pragma once
#include <QDate>

// Os períodos dos botões "Semana Atual" e "Mês Atual" e dos menus deles. A semana
// vai de segunda a domingo. "Começaram" e "Terminaram" deixam o outro lado aberto
// por cem anos. Os negócios guardam só a data, por isso o último dia do período
// vale por inteiro sem levar a hora 23:59:59.999.
struct TPeriodoNegocios {
    enum Botao { SemanaAtual, ComecaramNaSemana, TerminaramNaSemana, MesAtual, ComecaramNoMes, TerminaramNoMes };

    QDate de;
    QDate ate;

    static TPeriodoNegocios semana(const QDate& dia);
    static TPeriodoNegocios mes(const QDate& dia);
    static TPeriodoNegocios doBotao(Botao botao, const QDate& hoje);
};
