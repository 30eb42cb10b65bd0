#include "forms/pessoa/TGravacaoComAbas.h"

#include "db/EConexaoPerdida.h"
#include "db/TTransacao.h"
#include "forms/anexo/TAnexosAdiantados.h"
#include "forms/pessoa/TframeDetalhes.h"
#include "model/TVersaoRegistro.h"
#include "util/TDialogos.h"

namespace {
const char* const kTitulo = "Gravação";

QString perguntaAlterado(const QString& oRegistro)
{
    return oRegistro + " foi alterado em outra estação depois de aberto aqui.\n\n"
                       "Sim: gravar por cima o que está nesta tela.\n"
                       "Não: recarregar o que está gravado (o que foi digitado aqui se perde).\n"
                       "Cancelar: voltar à tela sem gravar.";
}

QString perguntaExcluido(const QString& oRegistro)
{
    return oRegistro + " foi excluído em outra estação depois de aberto aqui.\n\n"
                       "Deseja gravá-lo de novo, como novo, com o que está nesta tela?";
}
}

TDesfechoGravacao gravarComAbas(TVersaoRegistro& versao, const QString& id, const QString& oRegistro,
                                const std::function<void()>& gravarRegistro,
                                const QList<TframeDetalhes*>& abas, QWidget* pai)
{
    bool detalhesInteiros = false;
    // O conteúdo dos anexos novos sobe antes, fora da transação: a janela não congela
    // enquanto ele vai, e a transação continua curta.
    QList<TArquivo*> arquivos;
    for (TframeDetalhes* aba : abas)
        arquivos += aba->arquivos();
    TAnexosAdiantados anexos(arquivos);
    if (!anexos.gravar(pai))
        return TDesfechoGravacao::Cancelado;
    bool refeita = false;
    for (;;) {
        TVersaoRegistro::Situacao situacao;
        try {
            TTransacao transacao;
            situacao = versao.conferir(id);
            if (situacao == TVersaoRegistro::Situacao::Igual) {
                // O registro vai antes dos detalhes, que dependem dele no banco.
                gravarRegistro();
                for (TframeDetalhes* aba : abas)
                    aba->persisteInfos(detalhesInteiros);
                transacao.confirmar();
                anexos.confirmar();
                versao.gravou();
                return TDesfechoGravacao::Gravado;
            }
        } catch (const EConexaoPerdida& queda) {
            // A conexão caiu no meio: o servidor desfez a transação e a tela está como
            // estava, então a gravação inteira é refeita uma vez (a nova transação
            // reconecta antes de começar).
            if (!queda.desfeitaNoServidor() || refeita)
                throw;
            refeita = true;
            continue;
        }
        // A pergunta espera o usuário fora da transação: a linha não fica travada.
        if (situacao == TVersaoRegistro::Situacao::Excluido) {
            if (TDialogos::pergunta(kTitulo, perguntaExcluido(oRegistro), QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::NoButton, pai, QMessageBox::Warning)
                != QMessageBox::Yes)
                return TDesfechoGravacao::Cancelado;
            // Os detalhes foram junto com o registro: voltam todos, não só os alterados.
            versao.comoNovo();
            detalhesInteiros = true;
            continue;
        }
        switch (TDialogos::pergunta(kTitulo, perguntaAlterado(oRegistro),
                                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel,
                                    pai, QMessageBox::Warning)) {
        case QMessageBox::Yes:
            versao.sobrescrever();
            break;
        case QMessageBox::No:
            return TDesfechoGravacao::Recarregar;
        default:
            return TDesfechoGravacao::Cancelado;
        }
    }
}
