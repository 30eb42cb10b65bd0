#pragma once
#include "db/copia/TServicoFirebird.h"

#include <QDateTime>
#include <QString>

// Grava uma cópia de segurança num arquivo escolhido: primeiro com um nome temporário
// na mesma pasta, que só ganha o nome escolhido quando a cópia terminou inteira e foi
// para o disco. Cancelada ou com falha (disco cheio, pasta sem permissão), nada fica
// com o nome escolhido e o temporário é apagado.
class TArquivoCopia {
public:
    TArquivoCopia() = delete;

    // Tramelo-AAAA-MM-DD-HHMM.fbk
    static QString nomePadrao(const QDateTime& momento);

    // Um arquivo existente só é trocado com substituir (a pessoa confirmou); sem isso a
    // cópia é recusada antes de começar e, se o nome for ocupado durante a cópia, no fim.
    // false quando o andamento interrompeu; lança ECopia com o motivo.
    static bool gravar(const TLocalServico& local, const QString& base, const QString& arquivo, bool substituir,
                       const TServicoFirebird::TAndamento& andamento);
};
