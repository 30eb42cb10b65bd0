/*
 * Builds a fresh database environment for each test. User folders are pointed at a temporary
 * location. The shipped database is copied either into a private program folder with the embedded
 * engine, or into the shared Firebird server's base folder with a conexao.ini pointing there. A
 * TDataModuleGeral is then opened on the program folder. executar and contar run SQL through that
 * module's FDQuery4, and the destructor closes the module before deleting any server-side copy.
 */
#include "TBaseTeste.h"

#include "db/TFB.h"
#include "util/TUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <stdexcept>

QString TBaseTeste::pastaBuild()
{
    // The environment variable overrides the compiled-in folder; a trailing slash is always added
    // so callers can append "tools/..." directly.
    const QString env = qEnvironmentVariable("TRAMELO_BUILD_DIR");
    return (env.isEmpty() ? QStringLiteral(TRAMELO_BUILD_DIR) : env) + '/';
}

QString TBaseTeste::baseEntregue()
{
    // O modelo intocado: a base de build/DataBase é a do usuário que roda o programa.
    return QStringLiteral(TRAMELO_BASE_MODELO);
}

void TBaseTeste::montarMotor(const QString& pasta)
{
    TFB::montarMotor(pastaBuild(), pasta);
}

void isolarPastasDoUsuario()
{
    // Static, so the whole process shares one temporary home that is removed at exit; every call
    // points XDG_DATA_HOME and XDG_CONFIG_HOME at the same folders.
    static QTemporaryDir casa;
    qputenv("XDG_DATA_HOME", QFile::encodeName(casa.path() + "/data"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(casa.path() + "/config"));
}

TBaseTeste::TBaseTeste()
    : TBaseTeste(false)
{
}

namespace {
// Cópia da base entregue na pasta de bases do servidor; devolve o caminho.
QString copiarParaOServidor(const QString& porta, const QString& pasta)
{
    // Process id plus a per-process counter keeps names distinct across instances and across test
    // processes sharing the server; for example, process 4321's third copy is teste_4321_2.fdb.
    static int copias = 0;
    const QString arquivo = QString("%1/teste_%2_%3.fdb").arg(pasta).arg(QCoreApplication::applicationPid()).arg(copias++);
    if (!QFile::copy(TBaseTeste::baseEntregue(), arquivo))
        throw std::runtime_error("não copiou a base para o servidor: " + arquivo.toStdString());
    // O servidor roda com outra conta.
    QFile(arquivo).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther
                                  | QFileDevice::WriteOther);
    // The folder is created first because opening conexao.ini fails when its folder is missing;
    // Truncate replaces an ini left by an earlier instance.
    QDir().mkpath(TUtils::AppDataPathRaiz());
    QFile ini(TUtils::AppDataPathRaiz() + "conexao.ini");
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("não gravou o conexao.ini");
    ini.write(QString("[SERVIDOR]\nNOME_MAQUINA=127.0.0.1\nPORTA=%1\nBANCO=%2\n").arg(porta, arquivo).toUtf8());
    return arquivo;
}

// Porta ou pasta de bases do servidor comum dos testes, que o scripts/test.sh sobe.
QString doServidorComum(const char* variavel)
{
    const QString valor = qEnvironmentVariable(variavel);
    if (valor.isEmpty())
        throw std::runtime_error("servidor Firebird de teste não iniciado: rode pelo scripts/test.sh");
    return valor;
}
}

// doServidorComum throws when the variables are unset, before any folder or copy is created.
TBaseTeste::TBaseTeste(bool noServidor)
    : TBaseTeste(noServidor ? doServidorComum("TRAMELO_TESTE_FB_PORTA") : QString(),
                 noServidor ? doServidorComum("TRAMELO_TESTE_FB_PASTA") : QString())
{
}

TBaseTeste::TBaseTeste(const QString& portaServidor, const QString& pastaBasesServidor)
{
    isolarPastasDoUsuario();
    // Both values must be non-empty; if either is empty, the embedded setup is used instead.
    if (!portaServidor.isEmpty() && !pastaBasesServidor.isEmpty()) {
        fArquivoNoServidor = copiarParaOServidor(portaServidor, pastaBasesServidor);
    } else {
        montarMotor(fPasta.path());
        if (!QFile::copy(baseEntregue(), arquivoBase()))
            throw std::runtime_error("base entregue ausente: " + baseEntregue().toStdString());
        // Owner-only access, since the embedded engine runs under the test's own account.
        QFile(arquivoBase()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // Created only after the copy and any conexao.ini exist, because DataModuleCreate opens the
    // database from the program folder.
    fDataModule = std::make_unique<TDataModuleGeral>(pastaPrograma());
    QString erro;
    if (!fDataModule->DataModuleCreate(&erro))
        throw std::runtime_error("base não abriu: " + erro.toStdString());
}

TBaseTeste::~TBaseTeste()
{
    // The connection is closed before the server copy is removed; the local copy disappears with
    // fPasta.
    fDataModule.reset();
    if (!fArquivoNoServidor.isEmpty())
        QFile::remove(fArquivoNoServidor);
}

void TBaseTeste::executar(const QString& sql)
{
    // Shares the module's FDQuery4, so novoSql replaces whatever SQL it held.
    TConsulta& q = fDataModule->FDQuery4;
    q.novoSql(sql);
    q.executar();
}

int TBaseTeste::contar(const QString& tabelaEFiltro)
{
    TConsulta& q = fDataModule->FDQuery4;
    // The argument is appended verbatim: "PESSOAS WHERE ID > 3" gives "SELECT COUNT(*) AS TOTAL
    // FROM PESSOAS WHERE ID > 3".
    q.novoSql("SELECT COUNT(*) AS TOTAL FROM " + tabelaEFiltro);
    q.abrir();
    const int n = int(q.campoInteiro("TOTAL"));
    // Closed so the shared query is free for the next call.
    q.fechar();
    return n;
}
