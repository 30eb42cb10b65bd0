#pragma once
#include "model/importacao/TContatoImportado.h"
#include "model/importacao/TDestinoColuna.h"
#include "util/importacao/TTabelaImportada.h"

// Uma linha do arquivo vira um contato pelos destinos das colunas, passando pelos mesmos
// validadores e formatadores do editor de contato: telefone só com dígitos, e-mail
// conferido, CPF/CNPJ e os outros documentos pelos dígitos verificadores. O que não
// passa fica fora, com um aviso; o contato segue.
class TConversaoImportacao {
public:
    TConversaoImportacao() = delete;

    static TContatoImportado converter(const TTabelaImportada::Linha& linha, const QList<TDestinoColuna>& destinos);
    // Datas como estes arquivos as trazem: 31/12/1980, 1980-12-31, 19801231...
    static QDate data(const QString& texto);
    // Mensagem do editor para o documento inválido do tipo, ou vazio quando passa.
    static QString documentoInvalido(const QString& tipo, const QString& valor);
};
