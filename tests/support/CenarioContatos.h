/*
 * Writes contacts and their details with plain SQL through TBaseTeste::executar. Lookup keys are
 * resolved by name with subselects against the types the delivered base already holds. Each method
 * builds one or two statements with QString::arg, quoting every value through texto, and new row
 * keys come from TTipoBase::novoIdentificador. contato returns the new person's key, which the
 * other methods take as idPessoa. usuario is static and only builds an account in memory with the
 * fixed kUsuario key, so contacts created with the default idUsuario belong to it.
 */
#pragma once
#include "TBaseTeste.h"
#include "model/TTipoBase.h"
#include "model/TUsuario.h"

#include <QDate>
#include <QString>
#include <memory>

// Monta contatos e seus detalhes direto na cópia da base do teste, com os tipos
// que a base entregue já traz (grupos, status, operadoras, tipos de telefone...).
class CenarioContatos {
public:
    // Fixed 32-character keys let contacts be tied to the session account, or to a different owner
    // with the second key.
    static constexpr const char* kUsuario = "A0000000000000000000000000000001";
    static constexpr const char* kOutroUsuario = "B0000000000000000000000000000002";

    // Holds only a reference, so the base must outlive the scenario.
    explicit CenarioContatos(TBaseTeste& base) : fBase(base) {}

    // A name with no match in GRUPOS or STATUS makes its subselect return no row, which leaves
    // that column NULL. An invalid date is written as NULL rather than as a quoted string.
    QString contato(const QString& nome, const QDate& data = QDate(1980, 3, 15), const QString& grupo = "Clientes",
                    const QString& status = "Ativo", const QString& visibilidade = "0",
                    const QString& idUsuario = kUsuario)
    {
        const QString id = TTipoBase::novoIdentificador();
        // All seven values go through a single multi-argument arg call, so a "%1" inside a value
        // is not substituted again.
        fBase.executar(QString("INSERT INTO PESSOAS(ID_PESSOA, NOME, DATA_NASCIMENTO_FUNDACAO, VISIBILIDADE, ID_GRUPO, "
                               "ID_STATUS, ID_USUARIO) VALUES(%1, %2, %3, %4, "
                               "(SELECT ID_GRUPO FROM GRUPOS WHERE NOME = %5), "
                               "(SELECT ID_STATUS FROM STATUS WHERE NOME = %6), %7)")
                           .arg(texto(id), texto(nome), data.isValid() ? texto(data.toString("yyyy-MM-dd")) : "NULL",
                                texto(visibilidade), texto(grupo), texto(status), texto(idUsuario)));
        return id;
    }

    // Operator and phone type are found by name, and whatsapp is stored as the given text.
    void telefone(const QString& idPessoa, const QString& numero, const QString& tipo = "CELULAR",
                  const QString& operadora = "Vivo", const QString& whatsapp = "N")
    {
        fBase.executar(QString("INSERT INTO TELEFONES(ID_TELEFONE, ID_PESSOA, ID_OPERADORA, ID_TIPO_TELEFONE, NUMERO, "
                               "WHATSAPP) VALUES(%1, %2, (SELECT ID_OPERADORA FROM OPERADORAS WHERE NOME = %3), "
                               "(SELECT ID_TIPO_TELEFONE FROM TIPOS_TELEFONE WHERE NOME = %4), %5, %6)")
                           .arg(texto(TTipoBase::novoIdentificador()), texto(idPessoa), texto(operadora), texto(tipo),
                                texto(numero), texto(whatsapp)));
    }

    // An empty observacao is stored as '' and not NULL, because texto always quotes.
    void web(const QString& idPessoa, const QString& url, const QString& tipo = "EMAIL",
             const QString& observacao = QString())
    {
        fBase.executar(QString("INSERT INTO HP_MIDIAS_SOCIAIS(ID_HP_MIDIAS_SOCIAIS, ID_PESSOA, ID_TIPO_MIDIA_SOCIAL, "
                               "URL, OBSERVACAO) VALUES(%1, %2, (SELECT ID_TIPO_MIDIA_SOCIAL FROM HP_TIPOS_MIDIA_SOCIAL "
                               "WHERE NOME = %3), %4, %5)")
                           .arg(texto(TTipoBase::novoIdentificador()), texto(idPessoa), texto(tipo), texto(url),
                                texto(observacao)));
    }

    // The document type is found by name in TIPO_DOCUMENTOS.
    void documento(const QString& idPessoa, const QString& valor, const QString& tipo = "CPF")
    {
        fBase.executar(QString("INSERT INTO DOCUMENTOS(ID_DOCUMENTO, ID_PESSOA, ID_TIPO_DOCUMENTO, VALOR) VALUES(%1, "
                               "%2, (SELECT ID_TIPO_DOCUMENTO FROM TIPO_DOCUMENTOS WHERE NOME = %3), %4)")
                           .arg(texto(TTipoBase::novoIdentificador()), texto(idPessoa), texto(tipo), texto(valor)));
    }

    // tipo: nome de um tipo de histórico ("Ligação", "Visita"...); vazio deixa sem tipo.
    void historico(const QString& idPessoa, const QDate& data, const QString& textoHistorico,
                   const QString& tipo = QString())
    {
        // Unlike contato, the date is quoted without a validity check.
        fBase.executar(QString("INSERT INTO HISTORICOS(ID_HISTORICO, ID_PESSOA, DATA, TEXTO, ID_TIPO_HISTORICO) "
                               "VALUES(%1, %2, %3, %4, (SELECT ID_TIPO_HISTORICO FROM TIPO_HISTORICOS WHERE NOME = %5))")
                           .arg(texto(TTipoBase::novoIdentificador()), texto(idPessoa),
                                texto(data.toString("yyyy-MM-dd")), texto(textoHistorico), texto(tipo)));
    }

    // Endereço novo na base de endereços, ligado ao contato com o tipo dado.
    void endereco(const QString& idPessoa, const QString& logradouro, const QString& numero, const QString& bairro,
                  const QString& cidade, const QString& estado, const QString& cep,
                  const QString& tipo = "Residencial")
    {
        // The key is kept so the link row inserted next can reference it; the street number goes
        // on the link, not on the address.
        const QString idEndereco = TTipoBase::novoIdentificador();
        fBase.executar(QString("INSERT INTO ENDERECOS(ID_ENDERECO, LOGRADOURO, ESTADO, CIDADE, BAIRRO, CEP) "
                               "VALUES(%1, %2, %3, %4, %5, %6)")
                           .arg(texto(idEndereco), texto(logradouro), texto(estado), texto(cidade), texto(bairro),
                                texto(cep)));
        fBase.executar(QString("INSERT INTO ENDERECOS_PESSOAS(ID_ENDERECO_PESSOA, ID_ENDERECO, ID_PESSOA, "
                               "ID_TIPO_ENDERECO, NUMERO) VALUES(%1, %2, %3, (SELECT ID_TIPO_ENDERECO FROM "
                               "TIPOS_ENDERECO WHERE NOME = %4), %5)")
                           .arg(texto(TTipoBase::novoIdentificador()), texto(idEndereco), texto(idPessoa), texto(tipo),
                                texto(numero)));
    }

    // Updates an existing person; TIPO_PESSOA is looked up by the type's name.
    void tipoEObservacao(const QString& idPessoa, const QString& tipoPessoa, const QString& observacao)
    {
        fBase.executar(QString("UPDATE PESSOAS SET OBSERVACAO = %1, TIPO_PESSOA = (SELECT TIPO_PESSOA FROM "
                               "TIPO_PESSOAS WHERE NOME = %2) WHERE ID_PESSOA = %3")
                           .arg(texto(observacao), texto(tipoPessoa), texto(idPessoa)));
    }

    void interesse(const QString& idPessoa, const QString& produto)
    {
        // INSERT ... SELECT adds one link per interest with that name, so an unknown product
        // inserts nothing instead of failing.
        fBase.executar(QString("INSERT INTO INTERESSES_SERVICOS_PESSOAS(ID_INTERESSE_SERVICO, ID_PESSOA) SELECT "
                               "ID_INTERESSE_SERVICO, %1 FROM INTERESSES_SERVICOS WHERE NOME = %2")
                           .arg(texto(idPessoa), texto(produto)));
    }

    // Conta da sessão; a cadeia de permissões decide a posição 15 (negócios).
    static std::unique_ptr<TUsuario> usuario(const QString& permissoes = QString(17, '1'))
    {
        // Nothing is written to the base: only the key, name and permissions are set in memory,
        // and the default string grants all 17 positions.
        auto conta = std::make_unique<TUsuario>();
        conta->setIdentificador(kUsuario);
        conta->setNome("Ana Teste");
        conta->TipoPerfil()->setPERMISSOES(permissoes);
        return conta;
    }

private:
    // Wraps the value in single quotes and doubles any embedded quote, so a'b becomes 'a''b'; a
    // null QString gives ''.
    static QString texto(const QString& valor) { return "'" + QString(valor).replace("'", "''") + "'"; }

    TBaseTeste& fBase;
};
