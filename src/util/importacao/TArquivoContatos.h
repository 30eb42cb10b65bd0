#pragma once
#include "util/importacao/TTabelaImportada.h"

// Lê um arquivo de contatos escolhido pelo usuário: detecta o conjunto de caracteres
// e o formato (vCard quando começa com BEGIN:VCARD, senão CSV) e entrega a tabela.
class TArquivoContatos {
public:
    TArquivoContatos() = delete;

    // Arquivos maiores não são listas de contatos (nem 200 000 linhas de CSV chegam).
    static constexpr qint64 kMaiorArquivo = 100LL * 1024 * 1024;

    static bool ler(const QString& caminho, TTabelaImportada& tabela, QString& erro);
    static bool lerTexto(const QByteArray& conteudo, TTabelaImportada& tabela, QString& erro);
};
