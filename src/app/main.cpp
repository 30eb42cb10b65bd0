#include "app/TAplicacao.h"
#include "app/TConexaoInicial.h"
#include "app/TEntradaRoteirizada.h"
#include "app/TInstanciaUnica.h"
#include "app/TLinhaDeComando.h"
#include "app/TMensagemConexao.h"
#include "app/TSinaisEncerramento.h"
#include "app/TTrocaDeBase.h"
#include "app/TfrmOrlimbaPrincipal.h"
#include "db/TDataModuleGeral.h"
#include "mail/TSendMailTolmek.h"
#include "util/TDialogos.h"
#include "util/TEstilos.h"
#include "util/TUtils.h"

#include <QPointer>
#include <cstdio>
#include <cstdlib>

namespace {

// Quanto o fim do programa espera pelas mensagens ainda em envio.
constexpr int kPrazoEnvios = 10000;

// A thread da conexão continua presa no cliente do Firebird: nada de destrutores nem de
// descarregar bibliotecas debaixo dela. Nada foi aberto nem gravado ainda.
[[noreturn]] void sairComAConexaoPresa()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

int executar(TAplicacao& app)
{
    app.traduzirDialogosDoQt();
    // Testes de processo inteiro respondem aos diálogos sem ninguém diante da tela.
    if (qEnvironmentVariableIsSet("TRAMELO_DIALOGOS_ROTEIRIZADOS"))
        TDialogos::roteirizar(true, true);
    if (TInstanciaUnica::avisarInstanciaExistente())
        return 0;
    TInstanciaUnica instancia;
    // Um pedido pode chegar enquanto a base conecta (a janela "Conectando a" roda o laço
    // de eventos): fica guardado até a janela principal existir.
    QPointer<TfrmOrlimbaPrincipal> janelaPrincipal;
    bool pedidoGuardado = false;
    QObject::connect(&instancia, &TInstanciaUnica::mostrarPedido, &instancia, [&] {
        qInfo("Tramelo: outra instância pediu a janela principal");
        if (janelaPrincipal)
            janelaPrincipal->mostrarAPedido();
        else
            pedidoGuardado = true;
    });
    instancia.escutar();

    QApplication::setApplicationName("Tramelo");
    QApplication::setApplicationVersion(TRAMELO_VERSAO);
    // A janela continua viva escondida na área de notificação.
    QApplication::setQuitOnLastWindowClosed(false);
    TUtils::setEstilo(TEstilos::kPadrao);

    const QString pastaPrograma = QApplication::applicationDirPath() + '/';
    TDataModuleGeral dataModule(pastaPrograma);
    TConexaoInicial conexao(dataModule);
    switch (conexao.conectar()) {
    case TConexaoInicial::Conectado:
        break;
    case TConexaoInicial::Falhou:
        // Base que não é do Tramelo, mais nova que o programa ou que não atualizou:
        // a mensagem própria basta.
        if (dataModule.erroDeEsquema()) {
            TDialogos::mensagem(conexao.erro());
            return 0;
        }
        // A senha da base nunca aparece; o motivo do Firebird ajuda a resolver.
        TDialogos::mensagem(
            TMensagemConexao::falha(dataModule.embarcado(), dataModule.parametrosParaExibir(), conexao.erro()));
        return 0;
    case TConexaoInicial::SemResposta:
        TDialogos::mensagem(
            TMensagemConexao::semResposta(dataModule.parametrosParaExibir(), TConexaoInicial::kPrazoSegundos));
        sairComAConexaoPresa();
    case TConexaoInicial::Cancelado:
        qInfo("Tramelo: conexão cancelada");
        sairComAConexaoPresa();
    }
    TSinaisEncerramento sinais;

    if (!dataModule.avisoSeguranca().isEmpty())
        TDialogos::mensagem(dataModule.avisoSeguranca());

    TfrmOrlimbaPrincipal janela(pastaPrograma);
    QObject::connect(&sinais, &TSinaisEncerramento::encerramentoPedido, &janela, &TfrmOrlimbaPrincipal::encerrar);
    // Pode chegar com o login ainda aberto: a janela decide quando se mostra.
    janelaPrincipal = &janela;
    if (pedidoGuardado)
        janela.mostrarAPedido();
    TEntradaRoteirizada::agendarSePedida();
    try {
        if (!janela.FormCreate() || sinais.pedido())
            return 0;
    } catch (const std::exception& erro) {
        TAplicacao::tratar(erro);
        return 0;
    }
    janela.showMaximized();
    qInfo("Tramelo: janela principal aberta");
    return app.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    // Sem janela (e sem sessão gráfica): uma tarefa agendada.
    if (TLinhaDeComando::pedeCopia(argc, argv)) {
        QCoreApplication app(argc, argv);
        return TLinhaDeComando::copiaDeSeguranca(QCoreApplication::applicationDirPath() + '/',
                                                 QCoreApplication::arguments());
    }
    TAplicacao app(argc, argv);
    const int codigo = executar(app);
    // Uma restauração conferida troca a base só agora, com a conexão fechada.
    if (TTrocaDeBase::pedida())
        TTrocaDeBase::executarPendente();
    // Janela e base já fechadas. Uma mensagem ainda em envio derrubaria o processo ao
    // descarregar as bibliotecas: passado o prazo, sai sem descarregá-las.
    if (!TSendMailTolmek::aguardarEnvios(kPrazoEnvios))
        std::_Exit(codigo);
    return codigo;
}
