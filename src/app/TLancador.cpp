#include "app/TLancador.h"

#include "util/TArquivoIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString TLancador::caminho()
{
    return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + "/tramelo.desktop";
}

bool TLancador::existe()
{
    return QFile::exists(caminho());
}

void TLancador::alternar()
{
    if (existe()) {
        QFile::remove(caminho());
        return;
    }
    QDir().mkpath(QFileInfo(caminho()).path());
    TArquivoIni entrada(caminho());
    entrada.definirValor("Desktop Entry", "Type", "Application");
    entrada.definirValor("Desktop Entry", "Name", "Tramelo");
    entrada.definirValor("Desktop Entry", "Comment", "CRM simples e descomplicado");
    entrada.definirValor("Desktop Entry", "Exec", '"' + QCoreApplication::applicationFilePath() + '"');
    entrada.definirValor("Desktop Entry", "Categories", "Office;");
    entrada.gravar();
}
