/*
 * Counts how many of the five listed tables appear in RDB$RELATIONS; the base qualifies only when
 * all five are found.
 */
#include "db/TConferenciaEsquema.h"

#include "db/TConsulta.h"

#include <QStringList>

namespace {
const QStringList kTabelas = {"PESSOAS", "USUARIOS", "PERFIS", "NEGOCIOS", "TAREFAS"};
}

bool TConferenciaEsquema::ehBaseTramelo(TConsulta& q)
{
    q.novoSql("SELECT COUNT(*) AS TOTAL FROM RDB$RELATIONS WHERE RDB$RELATION_NAME IN ('" + kTabelas.join("', '")
              + "')");
    q.abrir();
    const qint64 achadas = q.campoInteiro("TOTAL");
    q.fechar();
    return achadas == kTabelas.size();
}
