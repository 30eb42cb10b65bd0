/*
 * Loads any lookup table into a TListaTipo: every row is read in NOME order into a new item, and
 * the display strings are built from the trimmed names. The explicit instantiations below provide
 * the method for each listed lookup type.
 */
#include "model/TTiposBase.h"

#include "db/TDataModuleGeral.h"

template <class T>
TStringList& TListaTipo<T>::strings()
{
    this->clear();
    // A throwaway instance supplies the table name through descricao().
    T modelo;
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql(QStringLiteral("SELECT * FROM %1 ORDER BY NOME").arg(modelo.descricao().tabela));
    q.abrir();
    for (; !q.eof(); q.proximo())
        this->addItem()->lerLinha(q);
    q.fechar();
    return this->montarStrings([](const T& item) { return item.Nome().trimmed(); });
}

template class TListaTipo<TGrupo>;
template class TListaTipo<TTipoStatus>;
template class TListaTipo<TTipoPessoa>;
template class TListaTipo<TTipoOperadora>;
template class TListaTipo<TTipoTelefone>;
template class TListaTipo<TTipoHPMidiaSocial>;
template class TListaTipo<TTipoEndereco>;
template class TListaTipo<TTipoServicoProduto>;
template class TListaTipo<TTipoDocumento>;
template class TListaTipo<TTipoHistorico>;
