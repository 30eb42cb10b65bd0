#pragma once
#include "db/copia/TServicoFirebird.h"

#include <QDateTime>
#include <QString>

// Restauração de uma cópia de segurança em duas etapas. Primeiro a cópia vira uma base
// nova, que é conferida: a validação do Firebird e a atualização do esquema (que recusa
// uma base que não é do Tramelo ou é mais nova que o programa, e leva uma base antiga à
// versão atual). Só depois, com o programa já desconectado, a base conferida entra no
// lugar da base embarcada; a anterior fica ao lado com outro nome.
class TRestauracao {
public:
    TRestauracao() = delete;

    // Cria e confere baseNova; um nome que já tem base é recusado antes de tudo (nunca
    // passa por cima de uma base). Recusada ou interrompida, a base nova é apagada e nada
    // mais muda. false: interrompida; lança ECopia com o motivo.
    static bool restaurarConferida(const TLocalServico& local, const QString& arquivoCopia, const QString& baseNova,
                                   const TServicoFirebird::TAndamento& andamento);

    // Nome livre, ao lado da base embarcada, para a base restaurada antes da troca.
    static QString baseTemporaria(const QString& pastaPrograma);
    // DB-antes-da-restauracao-AAAA-MM-DD-HHMMSS.FDB
    static QString nomeDaAnterior(const QDateTime& momento);
    // Com o programa desconectado: a base embarcada passa a se chamar como nomeDaAnterior
    // e a restaurada toma o lugar dela. Devolve o caminho da anterior; lança ECopia.
    static QString trocarBaseEmbarcada(const QString& pastaPrograma, const QString& baseRestaurada,
                                       const QDateTime& momento);
};
