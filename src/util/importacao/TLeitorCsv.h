#pragma once
#include "util/importacao/TTabelaImportada.h"

// CSV de planilhas e de catálogos de endereços de webmail: separador vírgula, ponto e
// vírgula ou tabulação (o que mais aparece fora de aspas na primeira linha), campos
// entre aspas com aspas dobradas e quebras de linha dentro, primeira linha com os
// nomes das colunas. Uma aspa aberta e não fechada recusa o arquivo inteiro: dali em
// diante não se sabe onde cada campo termina.
class TLeitorCsv {
public:
    TLeitorCsv() = delete;

    static bool ler(const QString& texto, TTabelaImportada& tabela, QString& erro);
    static QChar separador(const QString& texto);
};
