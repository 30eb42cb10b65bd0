/*
 * Entry point for importing contacts: opens the file, caps its size, decodes the bytes to text,
 * and then hands the text to the vCard or CSV reader.
 */
#include "util/importacao/TArquivoContatos.h"

#include "util/importacao/TLeitorCsv.h"
#include "util/importacao/TLeitorVCard.h"
#include "util/importacao/TTextoArquivo.h"

#include <QFile>

bool TArquivoContatos::ler(const QString& caminho, TTabelaImportada& tabela, QString& erro)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        erro = QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(caminho, arquivo.errorString());
        return false;
    }
    // Checked after opening and before reading, so an oversized file is never loaded into memory.
    // The message hard-codes the same 100 MB as kMaiorArquivo.
    if (arquivo.size() > kMaiorArquivo) {
        erro = QStringLiteral("O arquivo %1 tem mais de 100 MB: não parece uma lista de contatos.").arg(caminho);
        return false;
    }
    return lerTexto(arquivo.readAll(), tabela, erro);
}

bool TArquivoContatos::lerTexto(const QByteArray& conteudo, TTabelaImportada& tabela, QString& erro)
{
    QString texto;
    if (!TTextoArquivo::decodificar(conteudo, texto, erro))
        return false;
    // Detection runs on the decoded text, so a BOM or a non-UTF-8 charset does not hide the BEGIN
    // line.
    if (TLeitorVCard::pareceVCard(texto))
        return TLeitorVCard::ler(texto, tabela, erro);
    return TLeitorCsv::ler(texto, tabela, erro);
}
