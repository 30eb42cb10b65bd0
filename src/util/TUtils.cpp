#include "util/TUtils.h"

#include "util/TArquivoIni.h"
#include "util/TEntradaDesktop.h"
#include "util/TEstilos.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

namespace {
QString pastaAutostart()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart/";
}
const char* const kArquivoAutostart = "Tramelo.desktop";
}

QString TUtils::AppDataPathRaiz()
{
    const QString raiz = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + "/Tramelo/Tramelo/";
    QDir().mkpath(raiz);
    return raiz;
}

QString TUtils::AppDataFile(const QString& sDir)
{
    const QString pasta = AppDataPathRaiz() + sDir + '/';
    QDir().mkpath(pasta);
    return pasta + sDir + ".ini";
}

QString TUtils::GetIniValue(const QString& pPath_IniName, const QString& pSection, const QString& pIdent)
{
    return TArquivoIni(pPath_IniName).valor(pSection, pIdent);
}

void TUtils::SetIniValue(const QString& pPath_IniName, const QString& pSection, const QString& pIdent,
                         const QString& pValue)
{
    TArquivoIni ini(pPath_IniName);
    ini.definirValor(pSection, pIdent, pValue);
    ini.gravar();
}

bool TUtils::iniciaComWindwos()
{
    QDir().mkpath(pastaAutostart());
    return QFile::exists(pastaAutostart() + kArquivoAutostart);
}

void TUtils::iniciarComWindows(bool _iniciar)
{
    QDir().mkpath(pastaAutostart());
    const QString arquivo = pastaAutostart() + kArquivoAutostart;
    if (!_iniciar) {
        QFile::remove(arquivo);
        return;
    }
    TEntradaDesktop::gravar(arquivo, {{"X-GNOME-Autostart-enabled", "true"}});
}

void TUtils::openURL(const QString& sUrl)
{
    const QUrl url = QFile::exists(sUrl) ? QUrl::fromLocalFile(sUrl) : QUrl::fromUserInput(sUrl);
    QDesktopServices::openUrl(url);
}

void TUtils::setEstilo(const QString& sEstilo)
{
    TEstilos::aplicar(sEstilo);
}
