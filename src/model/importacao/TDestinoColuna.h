#pragma once
#include <QList>
#include <QString>
#include <QStringList>

enum class TCampoImportacao {
    Nenhum, Nome, Grupo, TipoPessoa, Status, Data, Observacao,
    Telefone, Email, Site,
    Logradouro, Numero, Bairro, Cidade, Estado, CEP,
    CpfCnpj, Documento
};

// Para onde vai uma coluna do arquivo: um campo do contato e, para telefones e
// documentos, o nome do tipo (de telefone ou de documento).
struct TDestinoColuna {
    TCampoImportacao campo = TCampoImportacao::Nenhum;
    QString tipo;

    // O texto que o assistente mostra na escolha da coluna.
    QString texto() const;
    bool operator==(const TDestinoColuna& outro) const { return campo == outro.campo && tipo == outro.tipo; }

    // Todas as escolhas possíveis, com os tipos de telefone e de documento da base.
    static QList<TDestinoColuna> todos(const QStringList& tiposTelefone, const QStringList& tiposDocumento);
    // O destino provável de cada coluna pelo nome que ela tem no arquivo (cabeçalhos
    // de planilhas, de webmails e os do leitor de vCard).
    static QList<TDestinoColuna> automatico(const QStringList& colunas, const QStringList& tiposTelefone,
                                            const QStringList& tiposDocumento);
};
