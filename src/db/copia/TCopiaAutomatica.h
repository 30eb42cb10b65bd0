#pragma once
#include "db/copia/TServicoFirebird.h"

#include <QString>

// A cópia automática do dia: no primeiro fechamento do programa em cada dia (pelo
// TRelogio), uma cópia na pasta backups/ dos dados do usuário, seguida da rotação
// (TRotacaoCopias). Uma falha conta como a tentativa do dia: é avisada uma vez só.
class TCopiaAutomatica {
public:
    TCopiaAutomatica() = delete;

    static QString pasta();
    static QString arquivoConfiguracao();
    static bool ligada();
    static void ligar(bool ligada);
    // Ligada e ainda não tentada hoje.
    static bool devida();
    // Faz a cópia de hoje e apaga as que saíram da rotação. Vazio quando deu certo (ou
    // foi interrompida); senão o aviso para o usuário.
    static QString fazer(const TLocalServico& local, const QString& base, const TServicoFirebird::TAndamento& andamento);
};
