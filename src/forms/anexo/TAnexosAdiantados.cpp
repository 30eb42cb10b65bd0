#include "forms/anexo/TAnexosAdiantados.h"

#include "db/TAndamento.h"
#include "db/TConexaoParalela.h"
#include "db/TConteudoArquivo.h"
#include "db/TDataModuleGeral.h"
#include "forms/TTrabalhoDemorado.h"
#include "model/TArquivo.h"
#include "util/TDialogos.h"

#include <QFileInfo>

namespace {
struct TConteudoNovo {
    QString id;
    QString caminho;
    bool gravado = false;
};
}

TAnexosAdiantados::TAnexosAdiantados(const QList<TArquivo*>& arquivos)
{
    // Só os novos que ainda têm arquivo no disco; os que sumiram gravam sem conteúdo.
    for (TArquivo* arquivo : arquivos)
        if (arquivo->Identificador().isEmpty() && arquivo->idAdiantado().isEmpty()
            && QFileInfo::exists(arquivo->Nome()))
            fArquivos << arquivo;
}

TAnexosAdiantados::~TAnexosAdiantados()
{
    QStringList ids;
    for (TArquivo* arquivo : fArquivos) {
        if (arquivo->idAdiantado().isEmpty())
            continue;
        ids << arquivo->idAdiantado();
        if (fConfirmado && arquivo->Identificador() == arquivo->idAdiantado())
            arquivo->confirmarAdiantamento();
        else
            arquivo->desfazerAdiantamento();
    }
    // Só os que continuam pendentes saem: os completados na transação confirmada ficam.
    // Um destrutor não lança: se a base falhar aqui, a limpeza do início os apaga.
    try {
        TConteudoArquivo::descartarPendentes(ids);
    } catch (const std::exception&) {
    }
}

bool TAnexosAdiantados::gravar(QWidget* pai)
{
    if (fArquivos.isEmpty())
        return true;
    QList<TConteudoNovo> novos;
    qint64 total = 0;
    for (TArquivo* arquivo : fArquivos) {
        novos.append({TTipoBase::novoIdentificador(), arquivo->Nome()});
        total += QFileInfo(arquivo->Nome()).size();
    }
    const QString conexao = DataModuleGeral->nomeConexao();
    const QString texto = fArquivos.size() == 1
                              ? "Gravando o arquivo " + fArquivos.first()->NomeArquivo() + " na base..."
                              : QStringLiteral("Gravando %1 arquivos na base...").arg(fArquivos.size());
    // Mesmo quando parou no meio: os já gravados ficam anotados para o destrutor os tirar.
    const auto anotar = [this, &novos] {
        for (int i = 0; i < novos.size(); ++i)
            if (novos[i].gravado)
                fArquivos[i]->adiantou(novos[i].id);
    };
    bool terminou = false;
    try {
        terminou = TTrabalhoDemorado::executar(
            texto,
            [&novos, total, conexao](TAndamento& andamento) {
                andamento.total = total;
                TConexaoParalela paralela(conexao);
                for (TConteudoNovo& novo : novos) {
                    if (!TArquivo::adiantarConteudo(paralela.base(), novo.id, novo.caminho, andamento))
                        return false;
                    novo.gravado = true;
                }
                return true;
            },
            pai);
    } catch (const EArquivoAnexo& erro) {
        anotar();
        TDialogos::mensagem(erro.mensagem(), pai);
        return false;
    } catch (...) {
        anotar();
        throw;
    }
    anotar();
    return terminou;
}
