/*
 * Times the duplicate-contact finder over the user's visible base, then checks how many copies
 * planted by the generator landed in their original's group. The grouping is read once as a
 * warm-up, and the timed repetitions keep the last result. A map from person id to group index is
 * built from that result. The planted rows are then read back through the shared query: their
 * observation is the prefix followed by the original's id.
 */
#include "TMedidaDuplicados.h"

#include "db/TDataModuleGeral.h"
#include "../geracao/TDuplicadosPlantados.h"
#include "TMedida.h"
#include "model/TIndiceDuplicados.h"

#include <QHash>
#include <vector>

TMedidaDuplicados medirDuplicados(const QString& idUsuario, int repeticoes)
{
    // Como a tela: lê a base e agrupa.
    const auto buscar = [&idUsuario] { return TIndiceDuplicados(DataModuleGeral->qryConsulta, idUsuario).grupos(); };
    QList<TGrupoDuplicados> grupos = buscar();
    std::vector<double> tempos;
    for (int i = 0; i < repeticoes; ++i)
        tempos.push_back(msDe([&] { grupos = buscar(); }));

    // Each contact maps to its group's index; a person listed in several groups keeps the last
    // index inserted.
    QHash<QString, int> grupoDe;
    for (int g = 0; g < grupos.size(); ++g)
        for (const TContatoParecido& contato : grupos.at(g).contatos)
            grupoDe.insert(contato.idPessoa, g);
    TMedidaDuplicados medida{mediana(tempos), int(grupos.size()), 0, 0};
    TConsulta& q = DataModuleGeral->qryConsulta;
    q.novoSql("SELECT ID_PESSOA, OBSERVACAO FROM PESSOAS WHERE OBSERVACAO STARTING WITH :PREFIXO");
    q.setTextoInteiro("PREFIXO", TDuplicadosPlantados::kPrefixoObservacao);
    q.abrir();
    for (; !q.eof(); q.proximo()) {
        const QString copia = q.campoTexto("ID_PESSOA");
        const QString original = q.campoTexto("OBSERVACAO").mid(TDuplicadosPlantados::kPrefixoObservacao.size());
        ++medida.plantados;
        // A copy counts only when both ids are grouped under the same index; the -1 default for an
        // ungrouped original never equals a real index.
        if (grupoDe.contains(copia) && grupoDe.value(copia) == grupoDe.value(original, -1))
            ++medida.achados;
    }
    q.fechar();
    return medida;
}
