/*
 * Remembers the folder of the last chosen file in a function-local static, so only while the
 * program runs, and offers it while it is still a directory; otherwise it offers the writable
 * documents location, or home if that is missing.
 */
#include "util/TPastaExportacao.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString& TPastaExportacao::ultima()
{
    static QString pasta;
    return pasta;
}

QString TPastaExportacao::inicial()
{
    if (!ultima().isEmpty() && QFileInfo(ultima()).isDir())
        return ultima();
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documentos).isDir() ? documentos : QDir::homePath();
}

QString TPastaExportacao::caminhoInicial(const QString& nomeSugerido)
{
    return nomeSugerido.isEmpty() ? inicial() : QDir(inicial()).filePath(nomeSugerido);
}

void TPastaExportacao::lembrar(const QString& arquivoEscolhido)
{
    // For example, /a/b/c.pdf remembers /a/b. An empty name changes nothing.
    if (!arquivoEscolhido.isEmpty())
        ultima() = QFileInfo(arquivoEscolhido).absolutePath();
}

void TPastaExportacao::esquecer()
{
    ultima().clear();
}
