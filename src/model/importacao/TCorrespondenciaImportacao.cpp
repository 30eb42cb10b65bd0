/*
 * Finds existing contacts that share a CPF/CNPJ, an e-mail or phone digits with an imported
 * contact. The constructor fills three hashes, each mapping a key to ID_PESSOA, with one query
 * apiece limited to contacts the user can see. procurar only reads those hashes, while registrar
 * adds the keys of contacts written during the import. Both sides normalize keys the same way, so
 * differences in formatting do not hide a match.
 */
#include "model/importacao/TCorrespondenciaImportacao.h"

#include "db/TDataModuleGeral.h"
#include "util/TUtils.h"

namespace {
// Os mesmos contatos que o navegador mostra ao usuário.
const QString kVisiveis = QStringLiteral("(P.ID_USUARIO = :ID_USUARIO OR P.VISIBILIDADE <> '1')");

void carregar(const QString& sql, const QString& idUsuario, QHash<QString, QString>& chaves,
              QString (*chave)(const QString&))
{
    // Uses the shared FDQuery1 and closes it at the end. The query text must return the VALOR and
    // ID_PESSOA columns.
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql(sql);
    q.setId("ID_USUARIO", idUsuario);
    for (q.abrir(); !q.eof(); q.proximo()) {
        const QString k = chave(q.campoTexto("VALOR"));
        // Empty keys are never stored. When a key appears on several rows, the first row read
        // keeps it.
        if (!k.isEmpty() && !chaves.contains(k))
            chaves.insert(k, q.campoTexto("ID_PESSOA"));
    }
    q.fechar();
}

QString chaveDocumento(const QString& valor) { return TUtils::SomenteNumeros(valor); }
QString chaveEmail(const QString& valor) { return valor.trimmed().toLower(); }
}

TCorrespondenciaImportacao::TCorrespondenciaImportacao(const QString& idUsuario)
{
    carregar("SELECT D.VALOR, D.ID_PESSOA FROM DOCUMENTOS D JOIN PESSOAS P ON P.ID_PESSOA = D.ID_PESSOA "
             "JOIN TIPO_DOCUMENTOS T ON T.ID_TIPO_DOCUMENTO = D.ID_TIPO_DOCUMENTO "
             "WHERE UPPER(T.NOME) IN ('CPF', 'CNPJ') AND " + kVisiveis,
             idUsuario, fDocumentos, chaveDocumento);
    // E-mails are stored among the social media entries, so only URLs containing '@' are loaded.
    carregar("SELECT M.URL AS VALOR, M.ID_PESSOA FROM HP_MIDIAS_SOCIAIS M JOIN PESSOAS P ON P.ID_PESSOA = M.ID_PESSOA "
             "WHERE M.URL CONTAINING '@' AND " + kVisiveis,
             idUsuario, fEmails, chaveEmail);
    carregar("SELECT T.NUMERO AS VALOR, T.ID_PESSOA FROM TELEFONES T JOIN PESSOAS P ON P.ID_PESSOA = T.ID_PESSOA "
             "WHERE " + kVisiveis,
             idUsuario, fTelefones, chaveTelefone);
}

QString TCorrespondenciaImportacao::chaveTelefone(const QString& digitos)
{
    QString k = TUtils::SomenteNumeros(digitos);
    // Strips a leading 55 only when there are at least 12 digits, and then a leading 0 only when
    // 11 or more remain. For example, "5511987654321" becomes "11987654321", while an eight-digit
    // local number is left unchanged.
    if (k.size() >= 12 && k.startsWith("55"))
        k = k.mid(2);
    if (k.size() >= 11 && k.startsWith('0'))
        k = k.mid(1);
    return k;
}

QList<TCorrespondenciaImportacao::Correspondencia>
TCorrespondenciaImportacao::procurar(const TContatoImportado& contato) const
{
    QList<Correspondencia> achadas;
    // Skips an empty id, which means the key had no match, and skips a person already listed. As a
    // result, the first rule that finds a person is the one reported.
    const auto anotar = [&achadas](const QString& id, TRegraDuplicado regra) {
        if (id.isEmpty())
            return;
        for (const Correspondencia& c : achadas)
            if (c.idPessoa == id)
                return;
        achadas.append({id, regra});
    };
    for (const TContatoImportado::Documento& d : contato.documentos)
        if (d.tipo.compare("CPF", Qt::CaseInsensitive) == 0 || d.tipo.compare("CNPJ", Qt::CaseInsensitive) == 0)
            anotar(fDocumentos.value(chaveDocumento(d.valor)), TRegraDuplicado::CpfCnpj);
    for (const QString& email : contato.emails)
        anotar(fEmails.value(chaveEmail(email)), TRegraDuplicado::Email);
    for (const TContatoImportado::Telefone& t : contato.telefones)
        anotar(fTelefones.value(chaveTelefone(t.digitos)), TRegraDuplicado::Telefone);
    return achadas;
}

void TCorrespondenciaImportacao::registrar(const QString& idPessoa, const TContatoImportado& contato)
{
    // Unlike carregar, insert overwrites here, so the most recently registered contact takes over
    // a shared key.
    for (const TContatoImportado::Documento& d : contato.documentos)
        if (d.tipo.compare("CPF", Qt::CaseInsensitive) == 0 || d.tipo.compare("CNPJ", Qt::CaseInsensitive) == 0)
            fDocumentos.insert(chaveDocumento(d.valor), idPessoa);
    for (const QString& email : contato.emails)
        fEmails.insert(chaveEmail(email), idPessoa);
    for (const TContatoImportado::Telefone& t : contato.telefones)
        fTelefones.insert(chaveTelefone(t.digitos), idPessoa);
}

QString TCorrespondenciaImportacao::textoRegra(TRegraDuplicado regra)
{
    switch (regra) {
    case TRegraDuplicado::CpfCnpj:
        return "mesmo CPF/CNPJ";
    case TRegraDuplicado::Email:
        return "mesmo e-mail";
    case TRegraDuplicado::Telefone:
        return "mesmo telefone";
    }
    // Reached only for a value outside the enum's named members.
    return QString();
}
