#pragma once
#include "model/TBuscaDuplicados.h"
#include "model/importacao/TContatoImportado.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

enum class TAcaoDuplicado { Ignorar, Mesclar, CriarMesmoAssim };

struct TOpcoesImportacao {
    QString idUsuario;        // dono dos contatos criados
    QString visibilidade;     // "0", "1" ou "2"
    QString idGrupo;          // usados quando o arquivo não traz o cadastro
    QString idTipoPessoa;
    QString idStatus;
    bool criarCadastros = false;  // grupo, tipo, status, tipos de telefone e de documento
    TAcaoDuplicado duplicados = TAcaoDuplicado::Ignorar;
};

struct TResumoImportacao {
    int criados = 0;
    int mesclados = 0;
    int ignorados = 0;
    bool cancelado = false;
    QStringList detalhes;  // "Linha 7: ..." na ordem do arquivo
};

// Grava os contatos lidos numa transação só: cancelado no meio, nada fica na base.
// Cada contato e os seus detalhes vão pelas próprias classes de registro, como o
// editor grava. Duplicados pelo documento, e-mail ou telefone (TIndiceDuplicados) são
// ignorados, mesclados (o que o contato existente ainda não tem) ou criados mesmo assim,
// como o usuário pediu; parecidos só pelo nome são criados, com aviso no resumo.
class TImportacaoContatos {
public:
    explicit TImportacaoContatos(const TOpcoesImportacao& opcoes);
    ~TImportacaoContatos();

    // andamento(feitos, total) devolve false para cancelar.
    TResumoImportacao importar(const QList<TContatoImportado>& contatos,
                               const std::function<bool(int, int)>& andamento);

private:
    struct Cadastros;
    TDadosDuplicidade dadosDuplicidade(const QString& idPessoa, const TContatoImportado& contato) const;
    void mesclar(const QString& idPessoa, const TContatoImportado& contato);
    void gravarDetalhes(const QString& idPessoa, const TContatoImportado& contato, const QStringList& telefones,
                        const QStringList& emails, const QStringList& documentos, bool temEndereco,
                        QStringList& avisos);

    TOpcoesImportacao fOpcoes;
    std::unique_ptr<Cadastros> fCadastros;
};
