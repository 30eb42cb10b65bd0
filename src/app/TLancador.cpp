/*
 * Toggles a tramelo.desktop entry in the user's applications folder: it is removed when present,
 * otherwise the folder is created and the entry is written through TEntradaDesktop.
 */
#include "app/TLancador.h"

#include "util/TEntradaDesktop.h"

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
    // mkpath comes first because the applications folder may not exist yet on a new account.
    QDir().mkpath(QFileInfo(caminho()).path());
    TEntradaDesktop::gravar(caminho(), {{"Comment", "CRM simples e descomplicado"}, {"Categories", "Office;"}});
}
