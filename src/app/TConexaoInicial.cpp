#include "app/TConexaoInicial.h"

#include "app/TfrConectando.h"
#include "db/TDataModuleGeral.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace {
// Conexões rápidas (o motor embarcado) não piscam a janela na tela.
constexpr int kAtrasoJanelaMs = 300;
}

struct TConexaoInicial::Tentativa {
    bool aberta = false;
    QString erro;
};

TConexaoInicial::TConexaoInicial(TDataModuleGeral& dataModule)
    : fDataModule(dataModule), fTentativa(std::make_shared<Tentativa>())
{
}

TConexaoInicial::~TConexaoInicial()
{
    if (!fThread)
        return;
    fThread->wait();
    delete fThread;
}

QString TConexaoInicial::erro() const
{
    return fTentativa->erro;
}

TConexaoInicial::Resultado TConexaoInicial::conectar(int prazoMs)
{
    TDataModuleGeral& dataModule = fDataModule;
    const std::shared_ptr<Tentativa> tentativa = fTentativa;
    fThread = QThread::create(
        [&dataModule, tentativa] { tentativa->aberta = dataModule.DataModuleCreate(&tentativa->erro); });

    QEventLoop espera;
    Resultado resultado = Falhou;
    bool decidido = false;
    const auto terminar = [&espera, &resultado, &decidido](Resultado r) {
        if (decidido)
            return;  // vale o primeiro: o fim da thread depois do prazo não muda nada
        decidido = true;
        resultado = r;
        espera.quit();
    };
    QObject::connect(fThread, &QThread::finished, &espera,
                     [&] { terminar(tentativa->aberta ? Conectado : Falhou); });

    TfrConectando janela(dataModule.destino());
    QObject::connect(&janela, &TfrConectando::cancelado, &espera, [&] { terminar(Cancelado); });
    QObject::connect(&janela, &QDialog::rejected, &espera, [&] { terminar(Cancelado); });
    QTimer mostrar;
    mostrar.setSingleShot(true);
    QObject::connect(&mostrar, &QTimer::timeout, &janela, [&janela] { janela.show(); });
    mostrar.start(kAtrasoJanelaMs);
    QTimer prazo;
    prazo.setSingleShot(true);
    prazo.setTimerType(Qt::PreciseTimer);  // o impreciso pode disparar 5 % antes
    QObject::connect(&prazo, &QTimer::timeout, &espera, [&] { terminar(SemResposta); });
    // O motor embarcado não fica sem resposta; só o servidor tem prazo.
    if (!dataModule.embarcado())
        prazo.start(prazoMs);

    fThread->start();
    espera.exec();
    return resultado;
}
