// montar_manual PASTA_MARKDOWN ARQUIVO.pdf [VERSÃO]
// Monta o manual do usuário (capa, sumário, capítulos e números de página) a partir
// dos capítulos em Markdown e das figuras da pasta. Roda sem tela (offscreen): o
// build chama este programa para criar Manual/Manual.pdf ao lado do executável.
#include "TSaidaTexto.h"
#include "manual/TManualPdf.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList argumentos = app.arguments().mid(1);
    if (argumentos.size() < 2 || argumentos.size() > 3)
        return falhar("Uso: montar_manual PASTA_MARKDOWN ARQUIVO.pdf [VERSÃO]");
    TManualPdf manual(argumentos[0]);
    if (!manual.erro().isEmpty())
        return falhar(manual.erro());
    const QString destino = QFileInfo(argumentos[1]).absoluteFilePath();
    QDir().mkpath(QFileInfo(destino).path());
    // Grava ao lado e troca no fim: um manual pela metade nunca fica com o nome final.
    const QString temporario = destino + ".novo";
    if (!manual.gravar(temporario, argumentos.value(2))) {
        QFile::remove(temporario);
        return falhar(manual.erro());
    }
    QFile::remove(destino);
    if (!QFile::rename(temporario, destino))
        return falhar("Não foi possível gravar " + destino);
    saida() << destino << ": " << manual.capitulos().size() << " capítulos" << Qt::endl;
    return 0;
}
