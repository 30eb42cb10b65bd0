/*
 * Keeps the daily automatic backup's settings in an INI section and decides whether today's copy
 * is due by comparing the stored last-attempt date with today. It writes the copy into the backups
 * folder, then deletes the copies that the rotation drops.
 */
#include "db/copia/TCopiaAutomatica.h"

#include "db/copia/TArquivoCopia.h"
#include "db/copia/TRotacaoCopias.h"
#include "util/TRelogio.h"
#include "util/TUtils.h"

#include <QDir>
#include <QFile>

namespace {
const char* const kSecao = "copia_automatica";
}

QString TCopiaAutomatica::pasta()
{
    return TUtils::AppDataPathRaiz() + "backups/";
}

QString TCopiaAutomatica::arquivoConfiguracao()
{
    return TUtils::AppDataFile("copiaSeguranca");
}

bool TCopiaAutomatica::ligada()
{
    // Only an exact "N" turns it off.
    return TUtils::GetIniValue(arquivoConfiguracao(), kSecao, "ligada") != QLatin1String("N");
}

void TCopiaAutomatica::ligar(bool ligada)
{
    TUtils::SetIniValue(arquivoConfiguracao(), kSecao, "ligada", ligada ? "S" : "N");
}

bool TCopiaAutomatica::devida()
{
    return ligada()
        && TUtils::GetIniValue(arquivoConfiguracao(), kSecao, "ultima") != TRelogio::hoje().toString(Qt::ISODate);
}

QString TCopiaAutomatica::fazer(const TLocalServico& local, const QString& base,
                                const TServicoFirebird::TAndamento& andamento)
{
    const QDate hoje = TRelogio::hoje();
    // The date is recorded before the copy, so a failure or interruption still counts as today's
    // attempt.
    TUtils::SetIniValue(arquivoConfiguracao(), kSecao, "ultima", hoje.toString(Qt::ISODate));
    QDir().mkpath(pasta());
    QFile(pasta()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    try {
        // Replacing is allowed because the day's file name is the same all day.
        if (!TArquivoCopia::gravar(local, base, pasta() + TRotacaoCopias::nomeDoDia(hoje), true, andamento))
            return QString();
    } catch (const ECopia& falha) {
        return "A cópia de segurança automática de hoje falhou e só será tentada de novo amanhã. " + falha.mensagem();
    }
    // Rotation runs only after a complete copy; an interrupted one has already returned empty
    // without deleting anything.
    for (const QString& nome : TRotacaoCopias::aApagar(QDir(pasta()).entryList(QDir::Files)))
        QFile::remove(pasta() + nome);
    return QString();
}
