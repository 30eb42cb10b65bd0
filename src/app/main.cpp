#include "app/TDataModuleGeral.h"
#include "app/TInstanciaUnica.h"
#include "util/TDialogos.h"
#include "util/TEstilos.h"
#include "util/TUtils.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Testes de processo inteiro respondem aos diálogos sem ninguém diante da tela.
    if (qEnvironmentVariableIsSet("TRAMELO_DIALOGOS_ROTEIRIZADOS"))
        TDialogos::roteirizar(true, true);
    if (TInstanciaUnica::avisarInstanciaExistente())
        return 0;
    TInstanciaUnica instancia;
    instancia.escutar();

    QApplication::setApplicationName("Tramelo");
    QApplication::setApplicationDisplayName("Tramelo");
    QApplication::setApplicationVersion(TRAMELO_VERSAO);
    TUtils::setEstilo(TEstilos::kPadrao);

    TDataModuleGeral dataModule(QApplication::applicationDirPath() + '/');
    if (!dataModule.DataModuleCreate()) {
        TDialogos::mensagem("Erro ao conectar-se ao servidor!\r" + dataModule.parametros().join("\r"));
        return 0;
    }

    QMainWindow janela;
    janela.setObjectName("frmOrlimbaPrincipal");
    janela.setWindowTitle("Tramelo");
    QObject::connect(&instancia, &TInstanciaUnica::mostrarPedido, &janela, [&janela] {
        qInfo("Tramelo: outra instância pediu a janela principal");
        janela.showMaximized();
        janela.raise();
        janela.activateWindow();
    });
    janela.show();
    return app.exec();
}
