/*
 * Moves the embedded database to a Firebird server. It checks the form fields, backs up the
 * embedded base into a private temporary file, restores and checks it on the server as a new base,
 * then confirms that the server accepts the program's own SYSDBA password. gravarConexaoIni is
 * meant to follow only after levar returns true, and instrucoes builds the text for the other
 * stations.
 */
#include "db/copia/TMudancaParaServidor.h"

#include "db/TDataModuleGeral.h"
#include "db/copia/TRestauracao.h"
#include "util/TUtils.h"

#include <QDir>
#include <QSqlDatabase>
#include <QTemporaryFile>

namespace {

// O Tramelo conecta com a sua senha do SYSDBA; o servidor precisa aceitá-la.
bool servidorAceitaOPrograma(const TMudancaParaServidor::TDestino& destino)
{
    // A connection name of its own keeps this check apart from the program's default connection.
    const QString nome = QStringLiteral("conferencia_senha_servidor");
    bool aceita = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QIBASE", nome);
        db.setHostName(destino.servidor);
        db.setPort(destino.porta.toInt());
        db.setDatabaseName(destino.banco);
        db.setUserName("SYSDBA");
        // This is the program's fixed administrator password, not the one typed for the server.
        db.setPassword(TDataModuleGeral::kSenhaAdministrador);
        aceita = db.open();
        db.close();
    }
    // The QSqlDatabase object went out of scope in the block above, which Qt expects before a
    // connection is removed.
    QSqlDatabase::removeDatabase(nome);
    return aceita;
}

} // namespace

QString TMudancaParaServidor::conferirDestino(const TDestino& destino)
{
    if (destino.servidor.trimmed().isEmpty())
        return "Informe o nome ou o endereço do servidor.";
    bool ok = false;
    // The value is trimmed first, so " 3050 " passes, while "0", "70000" and "30a" fail.
    const int porta = destino.porta.trimmed().toInt(&ok);
    if (!ok || porta < 1 || porta > 65535)
        return "Informe a porta do servidor, um número de 1 a 65535 (o padrão do Firebird é 3050).";
    if (destino.banco.trimmed().isEmpty())
        return "Informe o caminho ou o apelido da nova base no servidor.";
    // The password is not trimmed, so spaces count as part of it.
    if (destino.senha.isEmpty())
        return "Informe a senha do SYSDBA do servidor.";
    return QString();
}

bool TMudancaParaServidor::levar(const TLocalServico& embarcado, const QString& baseEmbarcada, const TDestino& destino,
                                 const TServicoFirebird::TAndamento& andamento)
{
    // The file is deleted when copia goes out of scope, whether the function returns or throws.
    QTemporaryFile copia(QDir::tempPath() + "/tramelo-para-servidor-XXXXXX.fbk");
    if (!copia.open())
        throw ECopia("Não foi possível criar o arquivo temporário da cópia: " + copia.errorString() + '.');
    copia.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        // The scope detaches from the embedded service manager before the server restore starts.
        TServicoFirebird servico(embarcado);
        if (!servico.copiar(baseEmbarcada, copia, andamento))
            return false;
    }
    if (!copia.flush())
        throw ECopia("Não foi possível gravar a cópia temporária: " + copia.errorString() + '.');
    // The file is flushed and closed so gbak, which reads it by name, sees all of it.
    copia.close();
    // On refusal or interruption, restaurarConferida drops the new server base itself.
    if (!TRestauracao::restaurarConferida(destino.local(), copia.fileName(), destino.banco, andamento))
        return false;
    // This check comes after the restore, so on this failure the base stays on the server under
    // destino.banco.
    if (!servidorAceitaOPrograma(destino))
        throw ECopia("A base foi criada no servidor como " + destino.banco
                     + ", mas o servidor não aceita a senha do SYSDBA que o Tramelo usa para conectar. Esta estação "
                       "continua na base embarcada; troque a senha do SYSDBA no servidor e repita.");
    return true;
}

void TMudancaParaServidor::gravarConexaoIni(const TDestino& destino)
{
    const QString ini = TDataModuleGeral::arquivoConexaoIni();
    TUtils::SetIniValue(ini, "SERVIDOR", "NOME_MAQUINA", destino.servidor.trimmed());
    TUtils::SetIniValue(ini, "SERVIDOR", "PORTA", destino.porta.trimmed());
    TUtils::SetIniValue(ini, "SERVIDOR", "BANCO", destino.banco.trimmed());
    TUtils::SetIniValue(ini, "SERVIDOR", "MODO", "SERVIDOR");
}

QString TMudancaParaServidor::instrucoes(const TDestino& destino)
{
    // Lines are separated by '\r'.
    return "A base foi levada para o servidor " + destino.servidor.trimmed() + '/' + destino.porta.trimmed()
        + ". Esta estação passa a usá-la a partir do próximo início do Tramelo; a base embarcada ficou como "
          "estava, sem as mudanças feitas daqui em diante.\r\rNas outras estações, grave em "
          "~/.local/share/Tramelo/Tramelo/conexao.ini:\r[SERVIDOR]\rNOME_MAQUINA="
        + destino.servidor.trimmed() + "\rPORTA=" + destino.porta.trimmed() + "\rBANCO=" + destino.banco.trimmed()
        + "\rMODO=SERVIDOR";
}
