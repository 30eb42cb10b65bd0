#include "db/TReconexao.h"

#include "db/TConsultaSomenteLeitura.h"
#include "db/TFirebirdNativo.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

namespace {
TReconexao::TAviso gAviso;
bool gEmAndamento = false;

bool codigoDeConexaoPerdida(ISC_STATUS codigo)
{
    switch (codigo) {
    case isc_network_error:
    case isc_net_read_err:
    case isc_net_write_err:
    case isc_lost_db_connection:
    case isc_conn_lost:
    case isc_shutdown:
    case isc_att_shutdown:
    case isc_net_server_shutdown:
    case isc_bad_db_handle:
        return true;
    default:
        return false;
    }
}

void avisar(const QString& texto)
{
    if (gAviso)
        gAviso(texto);
}

// Espera com o laço de eventos rodando (o aviso e as janelas se pintam), sem entregar
// cliques nem teclas: nada do usuário entra no meio do comando que espera a conexão.
void esperar(int ms, QThread* terminaAntes = nullptr)
{
    if (!QCoreApplication::instance()) {
        if (terminaAntes)
            terminaAntes->wait(ms);
        else
            QThread::msleep(ms);
        return;
    }
    QEventLoop laco;
    QTimer prazo;
    prazo.setSingleShot(true);
    prazo.setTimerType(Qt::PreciseTimer);  // o impreciso pode disparar 5 % antes
    QObject::connect(&prazo, &QTimer::timeout, &laco, &QEventLoop::quit);
    if (terminaAntes)
        QObject::connect(terminaAntes, &QThread::finished, &laco, &QEventLoop::quit);
    prazo.start(ms);
    if (terminaAntes && terminaAntes->isFinished())
        return;
    laco.exec(QEventLoop::ExcludeUserInputEvents);
}

// O servidor aceita e responde? Abre uma conexão de prova numa thread: um servidor que
// aceita e não responde prenderia o cliente do Firebird por minutos. Passado o prazo, a
// thread fica para trás e se desfaz sozinha quando o cliente desistir.
bool servidorResponde(const QSqlDatabase& base)
{
    static std::atomic<int> provas{0};
    const QString nome = QStringLiteral("prova_reconexao_%1").arg(provas++);
    const QString driver = base.driverName();
    const QString banco = base.databaseName();
    const QString usuario = base.userName();
    const QString senha = base.password();
    const QString servidor = base.hostName();
    const int porta = base.port();
    const QString opcoes = base.connectOptions();
    auto abriu = std::make_shared<std::atomic<bool>>(false);
    QThread* prova = QThread::create([=] {
        {
            QSqlDatabase teste = QSqlDatabase::addDatabase(driver, nome);
            teste.setDatabaseName(banco);
            teste.setUserName(usuario);
            teste.setPassword(senha);
            teste.setHostName(servidor);
            teste.setPort(porta);
            teste.setConnectOptions(opcoes);
            *abriu = teste.open();
            teste.close();
        }
        QSqlDatabase::removeDatabase(nome);
    });
    QObject::connect(prova, &QThread::finished, prova, &QObject::deleteLater);
    prova->start();
    esperar(TReconexao::kPrazoTentativaMs, prova);
    return *abriu;
}

struct Andamento {
    Andamento() { gEmAndamento = true; }
    ~Andamento()
    {
        gEmAndamento = false;
        avisar(QString());
    }
};
}

void TReconexao::setAviso(TAviso aviso)
{
    gAviso = std::move(aviso);
}

bool TReconexao::emAndamento()
{
    return gEmAndamento;
}

QString TReconexao::destino(const QString& nomeConexao)
{
    const QSqlDatabase base = QSqlDatabase::database(nomeConexao, false);
    if (base.hostName().isEmpty())
        return base.databaseName();
    return base.hostName() + '/' + (base.port() > 0 ? QString::number(base.port()) : QStringLiteral("3050"));
}

bool TReconexao::conexaoPerdida(const QString& nomeConexao)
{
    const QSqlDatabase base = QSqlDatabase::database(nomeConexao, false);
    if (!base.isValid())
        return false;
    if (!base.isOpen())
        return true;
    isc_db_handle conexao = ligacaoNativa(base);
    ISC_STATUS_ARRAY situacao{};
    char pedido = isc_info_attachment_id;
    char resposta[32];
    if (isc_database_info(situacao, &conexao, 1, &pedido, sizeof resposta, resposta) == 0)
        return false;
    // O vetor traz pares (tipo, valor); o código que importa pode não ser o primeiro.
    for (const ISC_STATUS* item = situacao; *item != isc_arg_end; item += 2) {
        if (*item == isc_arg_gds && codigoDeConexaoPerdida(item[1]))
            return true;
        if (*item == isc_arg_cstring)
            ++item;  // tamanho e texto
    }
    return false;
}

bool TReconexao::reconectar(const QString& nomeConexao)
{
    QSqlDatabase base = QSqlDatabase::database(nomeConexao, false);
    if (!base.isValid() || gEmAndamento)
        return false;
    Andamento andamento;
    // Solta a conexão morta e o que ficou preso a ela (o Firebird não desliga uma
    // conexão com transação aberta).
    TConsultaSomenteLeitura::encerrarTransacao(nomeConexao);
    base.close();
    const bool embarcado = base.hostName().isEmpty();
    for (int tentativa = 1; tentativa <= kTentativas; ++tentativa) {
        avisar(QStringLiteral("A conexão com a base de dados caiu. Reconectando… (tentativa %1 de %2)")
                   .arg(tentativa)
                   .arg(kTentativas));
        if (tentativa > 1)
            esperar(kIntervaloMs);
        if ((embarcado || servidorResponde(base)) && base.open())
            return true;
    }
    return false;
}
