/*
 * Checks a database file's permission bits and, when group or others have any access, tries to cut
 * them to owner read and write. It returns the warning to show, or an empty string when nothing
 * was wrong.
 */
#include "db/TProtecaoArquivoBase.h"

#include <QFile>
#include <QFileInfo>

namespace {
constexpr QFileDevice::Permissions kSoDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOutros = QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
}

QString TProtecaoArquivoBase::proteger(const QString& caminho)
{
    const QFileInfo info(caminho);
    if (!info.exists() || !(info.permissions() & kOutros))
        return QString();
    // Example: mode 0644 has group read, so the file becomes 0600. Owner execute is dropped as
    // well.
    if (QFile::setPermissions(caminho, kSoDono))
        return "A base de dados " + caminho
            + " podia ser lida ou alterada por outras contas deste computador. As permissões foram restritas à "
              "sua conta.";
    return "A base de dados " + caminho
        + " pode ser lida ou alterada por outras contas deste computador, e o Tramelo não conseguiu restringi-la. "
          "Peça ao administrador do computador para deixá-la só com o dono (chmod 600).";
}
