/*
 * Maps the column headers of a file to contact fields and builds the list of choices shown to the
 * user. Each header is normalized with TTextoPesquisa::normalizar and a trailing number is
 * removed. An exact alias from kApelidos is tried first, and pelaParte then looks for keywords
 * inside the name. Phone and document columns also get a type name picked from the types passed
 * in. Name parts become Nome only when no column maps to a whole name.
 */
#include "model/importacao/TDestinoColuna.h"

#include "util/TTextoPesquisa.h"

#include <QRegularExpression>

namespace {
using C = TCampoImportacao;

struct TNomeCampo {
    C campo;
    const char* texto;
};

const TNomeCampo kNomes[] = {
    {C::Nenhum, "(não importar)"}, {C::Nome, "Nome"}, {C::Grupo, "Grupo"}, {C::TipoPessoa, "Tipo de Pessoa"},
    {C::Status, "Status"}, {C::Data, "Data (nascimento/fundação)"}, {C::Observacao, "Observação"},
    {C::Telefone, "Telefone"}, {C::Email, "E-mail"}, {C::Site, "Site"}, {C::Logradouro, "Endereço: logradouro"},
    {C::Numero, "Endereço: número"}, {C::Bairro, "Endereço: bairro"}, {C::Cidade, "Endereço: cidade"},
    {C::Estado, "Endereço: estado (UF)"}, {C::CEP, "Endereço: CEP"}, {C::CpfCnpj, "CPF/CNPJ"},
    {C::Documento, "Documento"},
};

// Nomes de coluna (normalizados, sem acentos) e o campo de cada um.
struct TApelido {
    const char* nome;
    C campo;
};

// Each entry is compared exactly with the normalized header. The scan always runs to the end, so a
// later duplicate alias would win.
const TApelido kApelidos[] = {
    {"nome", C::Nome}, {"name", C::Nome}, {"nome completo", C::Nome}, {"full name", C::Nome},
    {"display name", C::Nome}, {"razao social", C::Nome}, {"grupo", C::Grupo}, {"group", C::Grupo},
    {"group membership", C::Grupo}, {"categorias", C::Grupo}, {"categories", C::Grupo},
    {"tipo de pessoa", C::TipoPessoa}, {"tipo pessoa", C::TipoPessoa}, {"status", C::Status},
    {"situacao", C::Status}, {"data", C::Data}, {"data de nascimento", C::Data}, {"nascimento", C::Data},
    {"aniversario", C::Data}, {"birthday", C::Data}, {"data de fundacao", C::Data}, {"observacao", C::Observacao},
    {"observacoes", C::Observacao}, {"obs", C::Observacao}, {"notes", C::Observacao}, {"notas", C::Observacao},
    {"site", C::Site}, {"web page", C::Site}, {"website", C::Site}, {"pagina", C::Site}, {"url", C::Site},
    {"endereco", C::Logradouro}, {"logradouro", C::Logradouro}, {"rua", C::Logradouro}, {"numero", C::Numero},
    {"bairro", C::Bairro}, {"cidade", C::Cidade}, {"city", C::Cidade}, {"municipio", C::Cidade},
    {"estado", C::Estado}, {"uf", C::Estado}, {"state", C::Estado}, {"cep", C::CEP}, {"zip", C::CEP},
    {"postal code", C::CEP}, {"cpf/cnpj", C::CpfCnpj}, {"cpf cnpj", C::CpfCnpj}, {"cpf_cnpj", C::CpfCnpj},
    {"documento", C::CpfCnpj},
};

// Partes de nome que só valem quando o arquivo não tem uma coluna de nome inteiro.
const char* const kPartesNome[] = {"first name", "given name", "primeiro nome", "middle name", "last name",
                                   "family name", "sobrenome"};

// Procurados are tried in order, so their order sets the priority. For each one, the first
// available type whose normalized name equals it is returned.
QString tipoParecido(const QStringList& tipos, const QStringList& procurados)
{
    for (const QString& procurado : procurados)
        for (const QString& tipo : tipos)
            if (TTextoPesquisa::normalizar(tipo) == procurado)
                return tipo;
    return QString();
}

// The header's keywords choose the preferred phone type, with "fixo" and then "celular" as
// fallbacks. For example, "business phone" looks for comercial, then fixo, then celular. If none
// matches, the first known type is used; with no types at all, the type stays empty.
TDestinoColuna telefone(const QString& nome, const QStringList& tipos)
{
    QStringList procurados;
    if (nome.contains("celular") || nome.contains("mobile") || nome.contains("cell"))
        procurados << "celular";
    else if (nome.contains("fax"))
        procurados << "fax";
    else if (nome.contains("comercial") || nome.contains("business") || nome.contains("work")
             || nome.contains("trabalho"))
        procurados << "comercial";
    else if (nome.contains("residencial") || nome.contains("home") || nome.contains("casa"))
        procurados << "residencial";
    procurados << "fixo" << "celular";
    QString tipo = tipoParecido(tipos, procurados);
    if (tipo.isEmpty() && !tipos.isEmpty())
        tipo = tipos.first();
    return {C::Telefone, tipo};
}

TDestinoColuna pelaParte(const QString& nome, const QStringList& tiposTelefone, const QStringList& tiposDocumento)
{
    // "Phone 1 - Type", "E-mail 1 - Label": o tipo do valor ao lado, não um valor.
    if (nome.contains(" type") || nome.contains(" label") || nome.startsWith("tipo "))
        return {};
    if (nome.contains("e-mail") || nome.contains("email"))
        return {C::Email, {}};
    if (nome.contains("telefone") || nome.contains("phone") || nome.contains("fone") || nome.contains("celular")
        || nome.contains("mobile") || nome.contains("fax"))
        return telefone(nome, tiposTelefone);
    if (nome.contains("street") || nome.contains("logradouro"))
        return {C::Logradouro, {}};
    if (nome.contains("city") || nome.contains("cidade"))
        return {C::Cidade, {}};
    if (nome.contains("postal") || nome.contains("zip") || nome.contains("cep"))
        return {C::CEP, {}};
    // " state" must end the name, so a header that only contains that word elsewhere does not map
    // to Estado.
    if (nome.contains("region") || nome.endsWith(" state"))
        return {C::Estado, {}};
    // As a last resort, a header equal to the normalized name of a document type becomes a
    // Documento of that type.
    const QString documento = tipoParecido(tiposDocumento, {nome});
    if (!documento.isEmpty())
        return {C::Documento, documento};
    return {};
}
}

QString TDestinoColuna::texto() const
{
    for (const TNomeCampo& n : kNomes)
        if (n.campo == campo)
            return tipo.isEmpty() ? QString(n.texto) : QStringLiteral("%1: %2").arg(n.texto, tipo);
    return QString();
}

QList<TDestinoColuna> TDestinoColuna::todos(const QStringList& tiposTelefone, const QStringList& tiposDocumento)
{
    QList<TDestinoColuna> destinos;
    for (const TNomeCampo& n : kNomes) {
        // Phone and document entries are repeated once per type, so with an empty type list those
        // fields do not appear at all.
        if (n.campo == C::Telefone)
            for (const QString& tipo : tiposTelefone)
                destinos.append({C::Telefone, tipo});
        else if (n.campo == C::Documento)
            for (const QString& tipo : tiposDocumento)
                destinos.append({C::Documento, tipo});
        else
            destinos.append({n.campo, {}});
    }
    return destinos;
}

QList<TDestinoColuna> TDestinoColuna::automatico(const QStringList& colunas, const QStringList& tiposTelefone,
                                                 const QStringList& tiposDocumento)
{
    QList<TDestinoColuna> destinos;
    bool temNomeInteiro = false;
    for (const QString& coluna : colunas) {
        // "E-mail 2", "Telefone celular 3": o número só diz qual dos repetidos é.
        QString nome = TTextoPesquisa::normalizar(coluna);
        // Removes only a space followed by digits at the end, so "e-mail 2" becomes "e-mail" while
        // numbers inside the name stay.
        nome.remove(QRegularExpression(" \\d+$"));
        TDestinoColuna destino;
        for (const TApelido& apelido : kApelidos)
            if (nome == apelido.nome)
                destino = {apelido.campo, {}};
        // Nenhum here means no alias matched exactly.
        if (destino.campo == C::Nenhum)
            destino = pelaParte(nome, tiposTelefone, tiposDocumento);
        temNomeInteiro = temNomeInteiro || destino.campo == C::Nome;
        destinos << destino;
    }
    // In this second pass the name parts are compared with the raw normalized header, without
    // removing a trailing number. A match replaces whatever pelaParte chose.
    if (!temNomeInteiro)
        for (int i = 0; i < colunas.size(); ++i)
            for (const char* parte : kPartesNome)
                if (TTextoPesquisa::normalizar(colunas.at(i)) == parte)
                    destinos[i] = {C::Nome, {}};
    return destinos;
}
