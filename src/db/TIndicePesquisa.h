#pragma once
#include <QString>

// O índice da pesquisa por texto de contatos, negócios e tarefas: para cada registro, o
// seu texto na forma em que a pesquisa compara (PESQUISA_PESSOAS, PESQUISA_NEGOCIOS,
// PESQUISA_TAREFAS, uma coluna por grupo de campos) e as suas palavras (PALAVRAS_*). Os
// gatilhos da base marcam como pendente (PESQUISA_PENDENTES, PESQUISA_NEGOCIOS_PENDENTES,
// PESQUISA_TAREFAS_PENDENTES) todo registro cujo texto mudou, em qualquer estação; antes de
// pesquisar, o programa refaz os pendentes.
class TIndicePesquisa {
public:
    TIndicePesquisa() = delete;

    // Refaz os registros pendentes, em transações de uma parte dos pendentes cada; devolve
    // quantos. Quando outra estação está refazendo os mesmos, desiste sem erro: a pesquisa
    // segue e a próxima tenta de novo.
    static int atualizar(const QString& nomeConexao);
};
