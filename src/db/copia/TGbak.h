#pragma once
#include "db/copia/TServicoFirebird.h"

#include <QString>

// Restauração pelo gbak do Firebird (firebird3.0-utils) num processo à parte, com a
// entrada padrão fechada: diante de uma cópia truncada ou estragada ele termina com erro
// (o serviço de restauração do Firebird 3 ficaria esperando o próximo volume para
// sempre), e cancelar é encerrar o processo. Embarcado, o gbak usa o motor da pasta do
// programa (a variável FIREBIRD deste processo); num servidor, lê o arquivo daqui e
// manda pela rede.
class TGbak {
public:
    TGbak() = delete;

    // Cria baseNova (nunca substitui uma base). false: cancelada; lança ECopia com o motivo.
    // Cancelada ou com falha, a base pela metade fica para quem chamou apagar.
    static bool restaurar(const TLocalServico& local, const QString& arquivo, const QString& baseNova,
                          const TServicoFirebird::TAndamento& andamento);
};
