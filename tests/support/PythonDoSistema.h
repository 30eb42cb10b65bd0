#pragma once
#include <QStandardPaths>
#include <QString>

// O python3 do sistema é o que tem os módulos do Debian (aiosmtpd, xlrd); um
// python3 de outra instalação que venha antes no PATH não os teria.
inline QString pythonDoSistema()
{
    const QString sistema = QStandardPaths::findExecutable("python3", {"/usr/bin"});
    return sistema.isEmpty() ? QStandardPaths::findExecutable("python3") : sistema;
}
