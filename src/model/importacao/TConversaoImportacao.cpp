/*
 * Turns one row read from a file into a TContatoImportado by pairing each value with the
 * destination at the same column index. Every kept value passes through the helpers here or
 * through TUtils. A rejected value only adds an entry to avisos, and the row still yields a
 * contact, so the caller gets only values that are ready to record.
 */
#include "model/importacao/TConversaoImportacao.h"

#include "util/TUtils.h"

namespace {
using C = TCampoImportacao;

// Menos que isso não é um telefone (nem um número local de oito dígitos).
constexpr int kMenorTelefone = 8;

// Adds the separator only when destino already holds text, so the result never starts with it. For
// example, "Ana" followed by "Souza" with " " gives "Ana Souza".
void juntar(QString& destino, const QString& valor, const QString& separador)
{
    if (!destino.isEmpty())
        destino += separador;
    destino += valor;
}

void documento(TContatoImportado& contato, const QString& tipo, const QString& valor)
{
    // An empty message means the document passed. Otherwise the message leads the warning and the
    // value is dropped.
    const QString invalido = TConversaoImportacao::documentoInvalido(tipo, valor);
    if (!invalido.isEmpty()) {
        contato.avisos << QStringLiteral("%1 (%2) não importado").arg(invalido, valor);
        return;
    }
    // Stored with letters and digits only, so "123.456.789-09" is kept as "12345678909".
    contato.documentos.append({tipo, TUtils::SomenteNumerosLetras(valor)});
}

void cpfOuCnpj(TContatoImportado& contato, const QString& valor)
{
    // The kind is chosen by digit count alone: 11 digits are checked as CPF and 14 as CNPJ. Any
    // other count is rejected without calling the validator.
    const int digitos = TUtils::SomenteNumeros(valor).size();
    if (digitos == 11)
        documento(contato, "CPF", valor);
    else if (digitos == 14)
        documento(contato, "CNPJ", valor);
    else
        contato.avisos << QStringLiteral("CPF/CNPJ inválido! (%1) não importado").arg(valor);
}
}

QString TConversaoImportacao::documentoInvalido(const QString& tipo, const QString& valor)
{
    return TUtils::DocumentoInvalido(tipo, TUtils::SomenteNumeros(valor));
}

QDate TConversaoImportacao::data(const QString& texto)
{
    const QString t = texto.trimmed();
    // Formats are tried in order and the first valid parse wins, so "05/03/1980" is read day
    // first. Both the padded and unpadded slash forms are accepted.
    for (const char* formato : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd", "yyyyMMdd", "dd-MM-yyyy", "dd.MM.yyyy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(formato));
        if (d.isValid())
            return d;
    }
    // vCard 3.0 e 4.0 podem trazer a hora junto: 1980-12-31T00:00:00Z.
    const QDate d = QDate::fromString(t.left(10), Qt::ISODate);
    return d;
}

TContatoImportado TConversaoImportacao::converter(const TTabelaImportada::Linha& linha,
                                                  const QList<TDestinoColuna>& destinos)
{
    TContatoImportado contato;
    contato.linha = linha.numero;
    TContatoImportado::Endereco& e = contato.endereco;
    // Stops at the shorter of the two lists, so values without a destination, and destinations
    // past the end of the row, are ignored.
    for (int i = 0; i < destinos.size() && i < linha.valores.size(); ++i) {
        const QString valor = linha.valores.at(i).trimmed();
        // Blank cells are skipped before any check, so they never produce warnings.
        if (valor.isEmpty())
            continue;
        const TDestinoColuna& destino = destinos.at(i);
        switch (destino.campo) {
        case C::Nenhum:
            break;
        case C::Nome:
            // Several name columns, such as a first and a last name, are joined in column order.
            // Logradouro and observação are joined the same way.
            juntar(contato.nome, valor, " ");
            break;
        case C::Grupo:
            // Single-valued fields keep the last non-blank column mapped to them.
            contato.grupo = valor;
            break;
        case C::TipoPessoa:
            contato.tipoPessoa = valor;
            break;
        case C::Status:
            contato.status = valor;
            break;
        case C::Data:
            // A later date column replaces an earlier one, even when the later one does not parse.
            contato.data = data(valor);
            if (!contato.data.isValid())
                contato.avisos << QStringLiteral("data \"%1\" não reconhecida; não importada").arg(valor);
            break;
        case C::Observacao:
            juntar(contato.observacao, valor, "\n");
            break;
        case C::Telefone:
            // A phone needs at least eight digits. Only the digits are stored, together with the
            // type chosen for the column.
            if (TUtils::SomenteNumeros(valor).size() < kMenorTelefone)
                contato.avisos << QStringLiteral("telefone \"%1\" com menos de %2 dígitos não importado")
                                      .arg(valor)
                                      .arg(kMenorTelefone);
            else
                contato.telefones.append({TUtils::SomenteNumeros(valor), destino.tipo});
            break;
        case C::Email:
            if (TUtils::ValidaEmail(valor))
                contato.emails << valor;
            else
                contato.avisos << QStringLiteral("e-mail inválido \"%1\" não importado").arg(valor);
            break;
        case C::Site:
            contato.sites << valor;
            break;
        case C::Logradouro:
            juntar(e.logradouro, valor, " ");
            break;
        case C::Numero:
            e.numero = valor;
            break;
        case C::Bairro:
            e.bairro = valor;
            break;
        case C::Cidade:
            e.cidade = valor;
            break;
        case C::Estado:
            e.estado = valor;
            break;
        case C::CEP:
            e.cep = valor;
            break;
        case C::CpfCnpj:
            cpfOuCnpj(contato, valor);
            break;
        case C::Documento:
            documento(contato, destino.tipo, valor);
            break;
        }
    }
    return contato;
}
