/*
 * Writes the program's .desktop entry. The Exec line holds the quoted executable path and the Icon
 * line a file copy of the embedded icon, and the caller's extra keys follow. Output goes through
 * QSaveFile, and an open or commit failure throws EGravacaoArquivo.
 */
#include "util/TEntradaDesktop.h"

#include "util/EGravacaoArquivo.h"
#include "util/TUtils.h"

#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QSaveFile>

// Recursos numa biblioteca estática precisam ser registrados à mão.
static void registrarRecursos() { Q_INIT_RESOURCE(tramelo); }

namespace {
// O ícone fica num recurso do programa; a área de trabalho precisa dele num arquivo.
QString arquivoDoIcone()
{
    registrarRecursos();
    const QString caminho = TUtils::AppDataPathRaiz() + "tramelo.png";
    // An existing icon file is not overwritten.
    if (!QFile::exists(caminho))
        QFile::copy(":/tramelo/tramelo.png", caminho);
    return caminho;
}
}

QString TEntradaDesktop::argumentoExec(const QString& caminho)
{
    QString escapado;
    for (const QChar c : caminho) {
        // Reserved characters are backslash-escaped inside the quotes, and that backslash is
        // doubled again by the string-value escaping. So $ becomes \\$ and a backslash becomes
        // four backslashes. % is doubled because Exec treats it as a field code.
        if (c == '"' || c == '`' || c == '$')
            escapado += QStringLiteral("\\\\") + c;
        else if (c == '\\')
            escapado += QStringLiteral("\\\\\\\\");
        else if (c == '%')
            escapado += QStringLiteral("%%");
        else
            escapado += c;
    }
    return '"' + escapado + '"';
}

void TEntradaDesktop::gravar(const QString& arquivo, const QList<QPair<QString, QString>>& extras)
{
    QStringList linhas{"[Desktop Entry]", "Type=Application", "Name=Tramelo",
                       "Exec=" + argumentoExec(QCoreApplication::applicationFilePath()),
                       "Icon=" + arquivoDoIcone()};
    for (const auto& [chave, valor] : extras)
        linhas << chave + '=' + valor;
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly))
        throw EGravacaoArquivo(arquivo, saida.errorString());
    saida.write((linhas.join('\n') + '\n').toUtf8());
    if (!saida.commit())
        throw EGravacaoArquivo(arquivo, saida.errorString());
}
