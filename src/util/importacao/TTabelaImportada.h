#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// O que um leitor de arquivo de contatos entrega: os nomes das colunas, as linhas
// (cada uma com o número da linha do arquivo em que começa) e os trechos que não
// puderam ser lidos, cada um com o motivo.
struct TTabelaImportada {
    struct Linha {
        int numero = 0;
        QStringList valores;
    };
    QStringList colunas;
    QList<Linha> linhas;
    QStringList problemas;
};
