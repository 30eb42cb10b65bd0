/*
 * Writes a Firebird backup stream into a temporary file beside the target and forces it to disk.
 * Only then does the file get the chosen name, by rename when replacing and by link otherwise. A
 * failure while copying or flushing is reworded as a disk-full message when the target folder's
 * disk has less than 1 MiB free. On any exit before the naming step, the QTemporaryFile deletes
 * the partial file.
 */
#include "db/copia/TArquivoCopia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// Uma gravação que falhou com o disco sem espaço diz isso, e não o erro do sistema.
bool discoCheio(const QString& pasta)
{
    const QStorageInfo disco(pasta);
    // Less than 1024 * 1024 bytes available counts as full; a volume Qt cannot read never does.
    return disco.isValid() && disco.bytesAvailable() < 1024 * 1024;
}

QString semEspaco(const QString& pasta)
{
    return "A cópia de segurança não foi gravada: não há espaço livre no disco da pasta "
        + QDir::toNativeSeparators(pasta) + '.';
}

} // namespace

QString TArquivoCopia::nomePadrao(const QDateTime& momento)
{
    return "Tramelo-" + momento.toString(QStringLiteral("yyyy-MM-dd-HHmm")) + ".fbk";
}

bool TArquivoCopia::gravar(const TLocalServico& local, const QString& base, const QString& arquivo, bool substituir,
                           const TServicoFirebird::TAndamento& andamento)
{
    const QFileInfo destino(arquivo);
    const QString pasta = destino.absolutePath();
    if (destino.exists() && !substituir)
        throw ECopia("O arquivo " + QDir::toNativeSeparators(arquivo)
                     + " já existe. Escolha outro nome: uma cópia de segurança nunca apaga outro arquivo.");
    if (!QFileInfo(pasta).isDir())
        throw ECopia("A pasta " + QDir::toNativeSeparators(pasta) + " não existe.");

    // The temporary file sits in the target's folder, so the final rename or link stays within one
    // filesystem.
    QTemporaryFile temporario(pasta + '/' + destino.fileName() + ".XXXXXX.parcial");
    if (!temporario.open())
        throw ECopia("Não foi possível criar a cópia de segurança na pasta " + QDir::toNativeSeparators(pasta)
                     + ": a pasta não permite gravação (" + temporario.errorString() + ").");
    // These owner-only permissions carry over to the final name, since both rename and link keep
    // the same inode.
    temporario.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    TServicoFirebird servico(local);
    bool completa = false;
    try {
        completa = servico.copiar(base, temporario, andamento);
    } catch (const ECopia&) {
        if (discoCheio(pasta))
            throw ECopia(semEspaco(pasta));
        throw;
    }
    if (!completa)
        return false;
    // The data must reach the disk before the name appears, so a crash never leaves a truncated
    // file under the chosen name.
    if (!temporario.flush() || ::fsync(temporario.handle()) != 0)
        throw ECopia(discoCheio(pasta) ? semEspaco(pasta)
                                       : "A cópia de segurança não foi gravada: " + temporario.errorString() + '.');

    const QByteArray de = QFile::encodeName(temporario.fileName());
    const QByteArray para = QFile::encodeName(destino.absoluteFilePath());
    // Sem substituir, o nome é tomado por link(2), que nunca passa por cima de um arquivo.
    const bool ok = substituir ? std::rename(de.constData(), para.constData()) == 0
                               : ::link(de.constData(), para.constData()) == 0;
    if (!ok) {
        // Only link reports EEXIST here; it means something took the name after the check at the
        // start.
        if (errno == EEXIST)
            throw ECopia("O arquivo " + QDir::toNativeSeparators(arquivo)
                         + " passou a existir durante a cópia; ela não foi gravada por cima dele.");
        throw ECopia("A cópia de segurança não recebeu o nome " + QDir::toNativeSeparators(arquivo) + ": "
                     + QString::fromLocal8Bit(std::strerror(errno)) + '.');
    }
    // After link, the temporary name is a second name for the same file, so removing it drops only
    // that name. After rename, that name no longer exists, so auto-removal is switched off.
    if (!substituir)
        temporario.remove();
    else
        temporario.setAutoRemove(false);
    return true;
}
