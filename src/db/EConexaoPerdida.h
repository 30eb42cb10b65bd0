#pragma once
#include "db/EBancoDados.h"

// A conexão com a base caiu (servidor parado ou reiniciado, rede fora). O texto já diz
// ao usuário o que aconteceu e o que foi feito do comando; não é defeito do programa.
class EConexaoPerdida : public EBancoDados {
public:
    // Nenhuma reconexão deu certo.
    static EConexaoPerdida semConexao(const QString& destino, int tentativas);
    // Caiu no meio de uma transação: o servidor a desfez, a gravação inteira pode ser refeita.
    static EConexaoPerdida naTransacao();
    // Caiu enquanto a transação era confirmada: não se sabe se ficou gravada.
    static EConexaoPerdida naConfirmacao();
    // Reconectou, mas a escrita que já tinha ido ao banco não é repetida.
    static EConexaoPerdida escritaNaoRepetida();
    // Caiu no meio de uma leitura já começada: o que veio até ali não é a lista inteira.
    static EConexaoPerdida leituraInterrompida();
    // Um comando pedido enquanto a reconexão espera (um relógio): não vai ao banco.
    static EConexaoPerdida duranteReconexao();

    bool desfeitaNoServidor() const { return fDesfeita; }

private:
    EConexaoPerdida(const QString& mensagem, bool desfeita)
        : EBancoDados(mensagem), fDesfeita(desfeita) {}
    bool fDesfeita;
};
