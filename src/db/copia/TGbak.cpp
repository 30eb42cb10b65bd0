/*
 * Restores a backup by running gbak with the SYSDBA credentials in its environment. It polls the
 * process every 200 ms so the progress callback can cancel by killing it. A crash or non-zero exit
 * becomes an ECopia carrying gbak's error lines.
 */
#include "db/copia/TGbak.h"

#include <QProcess>
#include <QStandardPaths>

namespace {
// O que o gbak disse de útil: as linhas de erro, sem o convite para trocar de volume.
QString motivo(const QByteArray& saida)
{
    QStringList linhas;
    for (const QString& linha : QString::fromLocal8Bit(saida).split('\n')) {
        const QString t = linha.trimmed();
        if (t.startsWith(QLatin1String("gbak:")) || t.contains(QLatin1String("ERROR")))
            linhas << t;
    }
    // When no line matches, the whole output collapsed to single spaces is used instead.
    return linhas.isEmpty() ? QString::fromLocal8Bit(saida).simplified() : linhas.join(' ');
}
}

bool TGbak::restaurar(const TLocalServico& local, const QString& arquivo, const QString& baseNova,
                      const TServicoFirebird::TAndamento& andamento)
{
    const QString gbak = QStandardPaths::findExecutable("gbak");
    if (gbak.isEmpty())
        throw ECopia("O gbak do Firebird não está instalado nesta máquina (pacote firebird3.0-utils).");
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // A senha pelo ambiente, não na linha de comando (que outras contas veem).
    ambiente.insert("ISC_USER", "SYSDBA");
    ambiente.insert("ISC_PASSWORD", local.senha);
    processo.setProcessEnvironment(ambiente);
    // Merged channels make readAll return both output streams.
    processo.setProcessChannelMode(QProcess::MergedChannels);
    // Standard input at the null device gives gbak end-of-input instead of a prompt to wait on.
    processo.setStandardInputFile(QProcess::nullDevice());
    processo.start(gbak, {"-c", arquivo, TServicoFirebird::nomeDeConexao(local, baseNova)});
    if (!processo.waitForStarted())
        throw ECopia("O gbak não pôde ser executado: " + processo.errorString() + '.');
    while (!processo.waitForFinished(200)) {
        // The callback gets 0, as the process offers no byte count.
        if (!andamento(0)) {
            processo.kill();
            // Waits for the killed process so it has ended before returning.
            processo.waitForFinished();
            return false;
        }
    }
    if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0)
        throw ECopia("A restauração falhou: " + motivo(processo.readAll()));
    return true;
}
