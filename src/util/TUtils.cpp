/*
 * Static helpers for the user's configuration area, INI values, starting with the desktop session,
 * opening addresses and applying a style. Folders are created on demand by every path helper, so
 * callers can write to the returned paths at once. Starting with the session is stored only as the
 * presence of a .desktop entry in the XDG autostart folder.
 */
#include "util/TUtils.h"

#include "util/TArquivoIni.h"
#include "util/TDialogos.h"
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
    // Runs on every call; mkpath succeeds when the folder already exists. The returned path ends
    // with a slash.
    QDir().mkpath(raiz);
    return raiz;
}

QString TUtils::AppDataFile(const QString& sDir)
{
    const QString pasta = AppDataPathRaiz() + sDir + '/';
    QDir().mkpath(pasta);
    // AppDataFile("Contatos") gives the root plus "Contatos/Contatos.ini". Only the folder is
    // created, not the file.
    return pasta + sDir + ".ini";
}

QString TUtils::GetIniValue(const QString& pPath_IniName, const QString& pSection, const QString& pIdent)
{
    return TArquivoIni(pPath_IniName).valor(pSection, pIdent);
}

void TUtils::SetIniValue(const QString& pPath_IniName, const QString& pSection, const QString& pIdent,
                         const QString& pValue)
{
    // Each call builds its own TArquivoIni and calls gravar, so setting several values performs
    // one write per value.
    TArquivoIni ini(pPath_IniName);
    ini.definirValor(pSection, pIdent, pValue);
    ini.gravar();
}

bool TUtils::iniciaComWindwos()
{
    // Only the presence of the entry file is checked; its contents, including the enabled key, are
    // not read.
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
    // Rewrites the entry on every call. Turning the option off deletes the file instead of setting
    // the key to false.
    TEntradaDesktop::gravar(arquivo, {{"X-GNOME-Autostart-enabled", "true"}});
}

bool TUtils::openURL(const QString& sUrl, QWidget* pai)
{
    // An existing path becomes a file URL directly. Anything else goes through fromUserInput,
    // which can still yield a file URL that the next check rejects.
    const QUrl url = QFile::exists(sUrl) ? QUrl::fromLocalFile(sUrl) : QUrl::fromUserInput(sUrl);
    const bool arquivo = url.isLocalFile();
    // Sem navegador ou leitor de PDF o sistema só devolve false: sem o aviso, o clique
    // pareceria não ter feito nada.
    if ((arquivo && !QFile::exists(url.toLocalFile())) || !QDesktopServices::openUrl(url)) {
        TDialogos::mensagem(arquivo ? QString("Não foi possível abrir o arquivo \"%1\".\rVerifique se ele existe e se há "
                                              "um programa instalado para abri-lo (um leitor de PDF, por exemplo).")
                                          .arg(QDir::toNativeSeparators(url.toLocalFile()))
                                    : QString("Não foi possível abrir a página \"%1\".\rVerifique se há um navegador "
                                              "instalado.")
                                          .arg(url.toDisplayString()),
                            pai);
        return false;
    }
    return true;
}

void TUtils::setEstilo(const QString& sEstilo)
{
    TEstilos::aplicar(sEstilo);
}
