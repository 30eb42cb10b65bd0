/*
 * Holds the process's Firebird connection settings, opens the named Qt connection and tears it
 * down. The conexao.ini values read through lerConexao choose embedded or server mode and the
 * database path; DataModuleCreate prepares the engine, opens the QIBASE connection, brings the
 * schema up to date and removes abandoned attachments. The constructor registers the instance in
 * the global DataModuleGeral and binds the five shared queries to the instance's connection name.
 * The destructor closes the queries, ends the read transaction and then removes the connection, in
 * that order.
 */
#include "db/TDataModuleGeral.h"

#include "db/TAtualizacaoEsquema.h"
#include "db/TConsultaSomenteLeitura.h"
#include "db/TConteudoArquivo.h"
#include "db/TProtecaoArquivoBase.h"

#include "db/TFB.h"
#include "util/TUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QRegularExpression>

TDataModuleGeral* DataModuleGeral = nullptr;

const char* const TDataModuleGeral::kSenhaAdministrador = "masterkey";

namespace {
// Reads a key of the SERVIDOR section on every call; nothing is cached.
QString lerConexao(const char* chave)
{
    return TUtils::GetIniValue(TDataModuleGeral::arquivoConexaoIni(), "SERVIDOR", chave);
}
// Incremented once per instance: the first uses tramelo0, the next tramelo1.
int contadorConexoes = 0;
}

// The queries and fNomeConexao get the same number because members are initialised in declaration
// order, the queries before fNomeConexao, and the increment sits in the last initializer.
TDataModuleGeral::TDataModuleGeral(const QString& pastaPrograma)
    : FDQuery1(QStringLiteral("tramelo%1").arg(contadorConexoes))
    , FDQuery2(QStringLiteral("tramelo%1").arg(contadorConexoes))
    , FDQuery3(QStringLiteral("tramelo%1").arg(contadorConexoes))
    , FDQuery4(QStringLiteral("tramelo%1").arg(contadorConexoes))
    , qryConsulta(QStringLiteral("tramelo%1").arg(contadorConexoes))
    , fPastaPrograma(pastaPrograma.endsWith('/') ? pastaPrograma : pastaPrograma + '/')
    , fNomeConexao(QStringLiteral("tramelo%1").arg(contadorConexoes++))
{
    DataModuleGeral = this;
}

TDataModuleGeral::~TDataModuleGeral()
{
    // The queries close before the connection they use.
    FDQuery1.fechar();
    FDQuery2.fechar();
    FDQuery3.fechar();
    FDQuery4.fechar();
    qryConsulta.fechar();
    if (QSqlDatabase::contains(fNomeConexao)) {
        // Rolled back before close, as encerrarTransacao requires of whoever closes the
        // connection.
        TConsultaSomenteLeitura::encerrarTransacao(fNomeConexao);
        QSqlDatabase::database(fNomeConexao, false).close();
        // removeDatabase comes after close and after the temporary handle above has gone.
        QSqlDatabase::removeDatabase(fNomeConexao);
    }
    // Cleared only when it still points here, so a newer instance stays registered.
    if (DataModuleGeral == this)
        DataModuleGeral = nullptr;
}

QString TDataModuleGeral::arquivoConexaoIni()
{
    return TUtils::AppDataPathRaiz() + "conexao.ini";
}

bool TDataModuleGeral::conexaoIniPedeServidor()
{
    return lerConexao("MODO").compare(QLatin1String("SERVIDOR"), Qt::CaseInsensitive) == 0;
}

bool TDataModuleGeral::embarcado() const
{
    // Needs both the engine plugin beside the executable and no MODO=SERVIDOR; without the plugin
    // it is server mode even with no ini.
    return QFile::exists(fPastaPrograma + "plugins/libEngine12.so") && !conexaoIniPedeServidor();
}

QString TDataModuleGeral::destino() const
{
    return embarcado() ? caminhoBase() : retornaNomeServidor() + '/' + retornaPortaServidor();
}

QString TDataModuleGeral::caminhoBase() const
{
    return embarcado() ? fPastaPrograma + "DataBase/DB.FDB"
                       : caminhoNoServidor(fPastaPrograma, retornaDriveServidor(), retornaBancoServidor());
}

TLocalServico TDataModuleGeral::localServico() const
{
    if (embarcado())
        return {QString(), QString(), kSenhaAdministrador};
    return {retornaNomeServidor(), retornaPortaServidor(), kSenhaAdministrador};
}

void TDataModuleGeral::prepararMotor() const
{
    TFB::setFBEnbarcado(fPastaPrograma);
    // O cliente Firebird toma a raiz (firebird.conf, plugins) desta variável.
    if (embarcado())
        qputenv("FIREBIRD", QFile::encodeName(QDir::toNativeSeparators(fPastaPrograma)));
}

QChar TDataModuleGeral::retornaDriveServidor()
{
    const QString unidade = lerConexao("UNIDADE");
    // Only the first character counts; empty gives C.
    return unidade.isEmpty() ? QChar('C') : unidade.at(0);
}

QString TDataModuleGeral::retornaNomeServidor()
{
    const QString v = lerConexao("NOME_MAQUINA");
    return v.isEmpty() ? QStringLiteral("127.0.0.1") : v;
}

QString TDataModuleGeral::retornaPortaServidor()
{
    const QString v = lerConexao("PORTA");
    return v.isEmpty() ? QStringLiteral("3050") : v;
}

QString TDataModuleGeral::retornaBancoServidor()
{
    return lerConexao("BANCO");
}

// Without BANCO, a drive-letter path has its letter swapped and slashes turned: "D:/App/" with
// unidade C gives "C:\App\DataBase\DB.FDB"; "/opt/app/" gives "/opt/app/DataBase/DB.FDB"
// unchanged.
QString TDataModuleGeral::caminhoNoServidor(const QString& pastaPrograma, QChar unidade, const QString& banco)
{
    // BANCO (caminho ou apelido no servidor) vale sobre tudo: no Linux a base costuma
    // estar noutro caminho no servidor.
    if (!banco.isEmpty())
        return banco;
    QString caminho = pastaPrograma + "DataBase/DB.FDB";
    static const QRegularExpression letraDeUnidade(QStringLiteral("^[A-Za-z]:"));
    if (letraDeUnidade.match(caminho).hasMatch()) {
        caminho.replace('/', '\\');
        caminho[0] = unidade;
    }
    return caminho;
}

bool TDataModuleGeral::DataModuleCreate(QString* erro)
{
    // Runs before the connection is added and opened, so the firebird.conf edits and FIREBIRD
    // variable are in place first.
    prepararMotor();

    QSqlDatabase db = QSqlDatabase::addDatabase("QIBASE", fNomeConexao);
    // Aberta numa thread no início (a janela "Conectando a" pinta), usada na da interface.
    if (QCoreApplication::instance())
        db.driver()->moveToThread(QCoreApplication::instance()->thread());
    // Rebuilt on every call; it is a record of the settings for display, while the Qt connection
    // is configured by the setters below.
    fParametros.clear();
    const QString caminho = caminhoBase();
    if (embarcado()) {
        // Only the embedded file is checked; the warning is kept for avisoSeguranca.
        fAvisoSeguranca = TProtecaoArquivoBase::proteger(caminho);
        fParametros << "Database=" + caminho << "User_Name=SYSDBA"
                    << QStringLiteral("Password=") + kSenhaAdministrador << "DriverID=FB" << "Protocol=local";
    } else {
        const QString servidor = retornaNomeServidor();
        const QString porta = retornaPortaServidor();
        fParametros << "Database=" + caminho << "User_Name=SYSDBA"
                    << QStringLiteral("Password=") + kSenhaAdministrador << "DriverID=FB" << "Protocol=TCPIP"
                    << "Server=" + servidor + "/" + porta;
        db.setHostName(servidor);
        bool ok = false;
        const int p = porta.toInt(&ok);
        // -1 when PORTA is not a number, leaving the port to the driver default.
        db.setPort(ok ? p : -1);
    }
    fParametros << "CharacterSet=UTF8";
    db.setDatabaseName(caminho);
    db.setUserName("SYSDBA");
    db.setPassword(kSenhaAdministrador);
    // UTF8 for the attachment, matching the UTF-8 conversions in the native reads and parameters.
    db.setConnectOptions("ISC_DPB_LC_CTYPE=UTF8");
    if (!db.open()) {
        if (erro)
            *erro = db.lastError().text();
        return false;
    }
    // Only EEsquema is caught: the connection is closed and fErroDeEsquema set so the caller can
    // tell a refused schema from a connection failure.
    try {
        TAtualizacaoEsquema(db).atualizar();
        TConteudoArquivo::apagarAbandonados(db);
    } catch (const EEsquema& falha) {
        db.close();
        fErroDeEsquema = true;
        if (erro)
            *erro = falha.mensagem();
        return false;
    }
    return true;
}

QStringList TDataModuleGeral::parametrosParaExibir() const
{
    QStringList exibidos;
    for (const QString& parametro : fParametros)
        exibidos << (parametro.startsWith(QStringLiteral("Password=")) ? QStringLiteral("Password=****") : parametro);
    return exibidos;
}
