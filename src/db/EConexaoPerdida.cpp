/*
 * Builds the user-facing message for each way a lost database connection can end a command. Each
 * factory passes a fixed text and whether the server undid the work. Only naTransacao passes true,
 * because the server rolled back the open transaction and the whole save can be redone. The others
 * pass false: the outcome is unknown, the command never reached the database, or it was a read.
 */
#include "db/EConexaoPerdida.h"

// destino and tentativas fill %1 and %2 in that order, e.g. "srv:base" and 3 give "(srv:base) caiu
// e não voltou em 3 tentativas".
EConexaoPerdida EConexaoPerdida::semConexao(const QString& destino, int tentativas)
{
    return EConexaoPerdida(QStringLiteral("A conexão com a base de dados (%1) caiu e não voltou em %2 tentativas.\n\n"
                                          "Nada foi gravado nesta ação; o que está nas telas abertas continua nelas. "
                                          "Confira se o servidor está no ar e tente de novo.")
                               .arg(destino)
                               .arg(tentativas),
                           false);
}

EConexaoPerdida EConexaoPerdida::naTransacao()
{
    return EConexaoPerdida(QStringLiteral("A conexão com a base de dados caiu durante a gravação.\n\n"
                                          "Nada foi gravado; o que foi digitado continua na tela. "
                                          "Use \"Salvar\" de novo."),
                           true);
}

// false because the commit may have gone through, so the caller cannot treat the save as undone.
EConexaoPerdida EConexaoPerdida::naConfirmacao()
{
    return EConexaoPerdida(QStringLiteral("A conexão com a base de dados caiu enquanto a gravação era confirmada: "
                                          "não é possível saber se ela foi gravada.\n\n"
                                          "O que foi digitado continua na tela. Confira o registro e use "
                                          "\"Salvar\" de novo se preciso."),
                           false);
}

EConexaoPerdida EConexaoPerdida::escritaNaoRepetida()
{
    return EConexaoPerdida(QStringLiteral("A conexão com a base de dados caiu durante uma gravação e foi refeita, "
                                          "mas a gravação não foi repetida: não é possível saber se ela chegou a "
                                          "ser feita.\n\nConfira e repita se preciso."),
                           false);
}

EConexaoPerdida EConexaoPerdida::leituraInterrompida()
{
    return EConexaoPerdida(QStringLiteral("A conexão com a base de dados caiu no meio de uma leitura; "
                                          "a lista pode ter ficado incompleta. Repita a ação."),
                           false);
}

// This text is shown for a command refused while a reconnection waits; the command never went to
// the database.
EConexaoPerdida EConexaoPerdida::duranteReconexao()
{
    return EConexaoPerdida(QStringLiteral("Reconectando à base de dados."), false);
}
