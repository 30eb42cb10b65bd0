#pragma once
#include <QString>

// Os resumos do painel (RESUMO_NEGOCIOS e RESUMO_TAREFAS) recebem duas linhas a cada
// gravação que muda um total. juntar() troca as linhas de mesma chave por uma com a
// soma, e tira as que somam zero, para o painel ler poucas linhas.
//
// Cada linha lida é apagada pela sua posição (RDB$DB_KEY) antes de entrar na soma,
// numa transação própria em isolamento de instantâneo: uma linha que outra estação
// gravou depois fica para a próxima vez, e duas estações juntando ao mesmo tempo não
// somam a mesma linha (a segunda recebe um conflito e desiste sem mudar nada).
class TResumosPainel {
public:
    TResumosPainel() = delete;

    // Lança EBancoDados quando não consegue (por exemplo, outra estação juntando).
    static void juntar(const QString& nomeConexao);
};
