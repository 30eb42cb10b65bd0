#include "app/TAplicacao.h"
#include "db/TDataModuleGeral.h"
#include "app/TInstanciaUnica.h"
#include "app/TfrmOrlimbaPrincipal.h"
#include "util/TDialogos.h"
#include "util/TEstilos.h"
#include "util/TUtils.h"

int main(int argc, char* argv[])
{
    TAplicacao app(argc, argv);
    app.traduzirDialogosDoQt();
    // Testes de processo inteiro respondem aos diálogos sem ninguém diante da tela.
    if (qEnvironmentVariableIsSet("TRAMELO_DIALOGOS_ROTEIRIZADOS"))
        TDialogos::roteirizar(true, true);
    if (TInstanciaUnica::avisarInstanciaExistente())
        return 0;
    TInstanciaUnica instancia;
    instancia.escutar();

    QApplication::setApplicationName("Tramelo");
    QApplication::setApplicationVersion(TRAMELO_VERSAO);
    // A janela continua viva escondida na área de notificação.
    QApplication::setQuitOnLastWindowClosed(false);
    TUtils::setEstilo(TEstilos::kPadrao);

    const QString pastaPrograma = QApplication::applicationDirPath() + '/';
    TDataModuleGeral dataModule(pastaPrograma);
    QString motivo;
    if (!dataModule.DataModuleCreate(&motivo)) {
        if (dataModule.erroDeEsquema()) {
            TDialogos::mensagem(motivo);
            return 0;
        }
        // A senha da base nunca aparece; o motivo do Firebird ajuda a resolver.
        TDialogos::mensagem("Erro ao conectar-se ao servidor!\r" + dataModule.parametrosParaExibir().join("\r")
                            + "\rMotivo: " + motivo.simplified());
        return 0;
    }

    if (!dataModule.avisoSeguranca().isEmpty())
        TDialogos::mensagem(dataModule.avisoSeguranca());

    TfrmOrlimbaPrincipal janela(pastaPrograma);
    // Pode chegar com o login ainda aberto: a janela decide quando se mostra.
    QObject::connect(&instancia, &TInstanciaUnica::mostrarPedido, &janela, [&janela] {
        qInfo("Tramelo: outra instância pediu a janela principal");
        janela.mostrarAPedido();
    });
    try {
        if (!janela.FormCreate())
            return 0;
    } catch (const std::exception& erro) {
        TAplicacao::tratar(erro);
        return 0;
    }
    janela.showMaximized();
    return app.exec();
}
