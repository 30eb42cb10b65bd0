#pragma once
// Medida do agendador de lembretes (só incluído por tools/).
#include <QtGlobal>

struct TMedidaLembretes {
    qint64 tarefas = 0;         // linhas de TAREFAS na base
    double tiqueMs = 0;         // o disparo de um minuto
    double vencidasMs = 0;      // a conferência do início, com o programa fechado por um dia
    int minutosFechado = 0;
    int achadasNosTiques = 0;   // tarefas avisadas por todos os disparos medidos
    int vencidas = 0;           // tarefas achadas pela conferência
};

// O agendador de verdade, com o relógio do programa fixado: os disparos de
// minutos seguidos a partir do primeiro aviso marcado de hoje em diante, e a
// conferência das tarefas vencidas desde a véspera. Mediana das repetições.
// Usa a base do módulo de dados; o relógio volta ao do sistema no fim.
TMedidaLembretes medirLembretes(int repeticoes);
