#include "TBaseTeste.h"

#include "db/TFB.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <stdexcept>

QString TBaseTeste::pastaBuild()
{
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
    static QTemporaryDir casa;
    qputenv("XDG_DATA_HOME", QFile::encodeName(casa.path() + "/data"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(casa.path() + "/config"));
}

TBaseTeste::TBaseTeste()
{
    isolarPastasDoUsuario();
    montarMotor(fPasta.path());
    if (!QFile::copy(baseEntregue(), arquivoBase()))
        throw std::runtime_error("base entregue ausente: " + baseEntregue().toStdString());
    QFile(arquivoBase()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    fDataModule = std::make_unique<TDataModuleGeral>(pastaPrograma());
    QString erro;
    if (!fDataModule->DataModuleCreate(&erro))
        throw std::runtime_error("base não abriu: " + erro.toStdString());
}

TBaseTeste::~TBaseTeste() = default;

void TBaseTeste::executar(const QString& sql)
{
    TConsulta& q = fDataModule->FDQuery4;
    q.novoSql(sql);
    q.executar();
}

int TBaseTeste::contar(const QString& tabelaEFiltro)
{
    TConsulta& q = fDataModule->FDQuery4;
    q.novoSql("SELECT COUNT(*) AS TOTAL FROM " + tabelaEFiltro);
    q.abrir();
    const int n = int(q.campoInteiro("TOTAL"));
    q.fechar();
    return n;
}
