/*
 * Checks at save time whether the version stored in a row still matches the one read when the
 * record was loaded.
 */
#include "model/TVersaoRegistro.h"

#include "db/TDataModuleGeral.h"

void TVersaoRegistro::carregada(qint64 versao)
{
    fCarregado = true;
    fVersao = versao;
}

TVersaoRegistro::Situacao TVersaoRegistro::conferir(const QString& id)
{
    if (!fCarregado)
        return Situacao::Igual;
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql(QStringLiteral("SELECT VERSAO FROM %1 WHERE %2 = :ID WITH LOCK").arg(fTabela, fChave));
    q.setId("ID", id);
    q.abrir();
    const bool existe = !q.eof();
    fGravada = existe ? q.campoInteiro("VERSAO") : 0;
    q.fechar();
    if (!existe)
        return Situacao::Excluido;
    // Example: loaded 4 and stored 5 gives Alterado; sobrescrever then makes proxima return 6.
    return fGravada == fVersao ? Situacao::Igual : Situacao::Alterado;
}
