#pragma once
#include "model/importacao/TContatoImportado.h"

#include <QHash>
#include <QList>
#include <QString>

enum class TRegraDuplicado { CpfCnpj, Email, Telefone };

// Contatos visíveis ao usuário que já têm o CPF/CNPJ, um e-mail ou os dígitos de um
// telefone de um contato lido. As chaves são lidas da base uma vez, no início, em três
// comandos; os contatos gravados durante a importação entram por registrar, e assim
// duas linhas do mesmo arquivo também se acham.
class TCorrespondenciaImportacao {
public:
    struct Correspondencia {
        QString idPessoa;
        TRegraDuplicado regra;
    };

    explicit TCorrespondenciaImportacao(const QString& idUsuario);

    // Na ordem das regras (CPF/CNPJ, e-mail, telefone), sem repetir o contato.
    QList<Correspondencia> procurar(const TContatoImportado& contato) const;
    void registrar(const QString& idPessoa, const TContatoImportado& contato);

    static QString textoRegra(TRegraDuplicado regra);
    // Telefone comparável: sem o 55 do país nem o 0 da operadora à frente.
    static QString chaveTelefone(const QString& digitos);

private:
    QHash<QString, QString> fDocumentos;
    QHash<QString, QString> fEmails;
    QHash<QString, QString> fTelefones;
};
