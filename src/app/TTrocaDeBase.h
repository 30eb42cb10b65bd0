#pragma once
#include <QString>

// A restauração conferida só troca a base embarcada depois que a janela e a conexão do
// programa se fecharam; então o programa se abre de novo sobre a base restaurada (e a
// atualização do esquema roda como em todo início).
class TTrocaDeBase {
public:
    TTrocaDeBase() = delete;

    static void pedir(const QString& pastaPrograma, const QString& baseRestaurada);
    static bool pedida();
    // Com a conexão fechada: faz a troca e abre o programa de novo. Uma troca que falha
    // não muda nada, apaga a base restaurada e diz por quê.
    static void executarPendente();
};
