#pragma once
#include <QString>

// O índice da pesquisa de contatos (PESQUISA_PESSOAS e PALAVRAS_PESSOAS). Os gatilhos da
// base marcam em PESQUISA_PENDENTES todo contato cujo nome, observação, telefones,
// endereços web, documentos ou históricos mudaram, em qualquer estação; antes de
// pesquisar, o programa refaz os pendentes numa transação.
class TIndicePesquisa {
public:
    TIndicePesquisa() = delete;

    // Refaz os contatos pendentes; devolve quantos. Quando outra estação está refazendo
    // os mesmos, desiste sem erro: a pesquisa segue e a próxima tenta de novo.
    static int atualizar(const QString& nomeConexao);
};
