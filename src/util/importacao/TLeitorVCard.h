#pragma once
#include "util/importacao/TTabelaImportada.h"

// Arquivo .vcf com um ou mais cartões vCard 2.1, 3.0 ou 4.0, posto na forma de tabela
// para o mesmo mapeamento de colunas do CSV: uma linha por cartão, uma coluna por
// propriedade lida (FN/N, ORG, TEL por tipo, EMAIL, URL, ADR em partes, BDAY, NOTE); a
// segunda de um mesmo tipo num cartão vira "E-mail 2" e assim por diante. Linhas
// dobradas, quoted-printable (com as quebras suaves) e CHARSET são tratados. Um cartão
// sem END:VCARD não é importado e fica como problema, com a linha em que começou.
class TLeitorVCard {
public:
    TLeitorVCard() = delete;

    static bool ler(const QString& texto, TTabelaImportada& tabela, QString& erro);
    // O arquivo parece vCard? (primeira linha não vazia é BEGIN:VCARD)
    static bool pareceVCard(const QString& texto);
};
