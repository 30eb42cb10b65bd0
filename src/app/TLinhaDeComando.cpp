/*
 * Runs the backup without a window: it requires exactly one file argument and resolves it against
 * the current folder, prepares the database engine, then writes the backup. A failure becomes a
 * one-line message on stderr and a non-zero exit code.
 */
#include "app/TLinhaDeComando.h"

#include "db/TDataModuleGeral.h"
#include "db/copia/TArquivoCopia.h"

#include <QDir>
#include <cstdio>
#include <cstring>

namespace {
int falhar(const QString& motivo, int codigo = 1)
{
    // CR and LF are replaced by spaces so the reason stays on a single stderr line.
    std::fprintf(stderr, "tramelo: %s\n", qUtf8Printable(QString(motivo).replace('\n', ' ').replace('\r', ' ')));
    return codigo;
}
}

bool TLinhaDeComando::pedeCopia(int argc, char** argv)
{
    // The option is recognised only as the very first argument.
    return argc >= 2 && std::strcmp(argv[1], kCopia) == 0;
}

int TLinhaDeComando::copiaDeSeguranca(const QString& pastaPrograma, const QStringList& argumentos)
{
    // argumentos: o programa, a opção e o arquivo.
    if (argumentos.size() != 3 || argumentos.at(2).isEmpty())
        return falhar(QStringLiteral("uso: tramelo %1 ARQUIVO.fbk").arg(kCopia), 2);
    // A relative name is resolved from the current folder: "copia.fbk" run from the folder of a
    // scheduled task lands in that folder.
    const QString arquivo = QDir::current().absoluteFilePath(argumentos.at(2));
    TDataModuleGeral dataModule(pastaPrograma);
    dataModule.prepararMotor();
    try {
        // The progress callback always returns true, so a run without a window never cancels
        // itself.
        TArquivoCopia::gravar(dataModule.localServico(), dataModule.caminhoBase(), arquivo, false,
                              [](qint64) { return true; });
    } catch (const ECopia& falha) {
        return falhar(falha.mensagem());
    }
    return 0;
}
