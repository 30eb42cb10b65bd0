#pragma once
// Detalhes que contatos e negócios têm do mesmo jeito (só incluído por tools/).
#include "../TDadosBrasileiros.h"
#include "TCarga.h"

#include <QStringList>

// De 1 a 3 históricos em datas do período, com o texto em RTF como o editor grava.
// O comando recebe (chave, dono, tipo, data, texto).
inline void gerarHistoricos(TDadosBrasileiros& dados, TChaves& chaves, Insercao& comando, const QStringList& tipos,
                            const QString& idDono, const QDate& de, const QDate& ate)
{
    for (int i = dados.numero(1, 3); i > 0; --i)
        comando({chaves.nova(), idDono, tipos[dados.numero(0, int(tipos.size()) - 1)], dados.data(de, ate),
                 TDadosBrasileiros::rtf(dados.anotacaoHistorico())});
}

// De 0 a 2 produtos seguidos da lista, sem repetir. O comando recebe (produto, dono).
inline void gerarInteresses(TDadosBrasileiros& dados, Insercao& comando, const QStringList& produtos,
                            const QString& idDono)
{
    const int primeiro = dados.numero(0, int(produtos.size()) - 1);
    const int quantos = dados.porPeso({30, 50, 20});
    for (int i = 0; i < quantos; ++i)
        comando({produtos[(primeiro + i) % produtos.size()], idDono});
}
