/*
 * Reads vCard 2.1, 3.0 and 4.0 text into a table. linhasLogicas undoes line folding and
 * quoted-printable soft breaks. propriedade splits each logical line into name, parameters and
 * decoded value. BEGIN/END pairs group properties into cards, and camposDoCartao maps each card to
 * named columns. ler finally builds columns as the union of all cards' fields in order of first
 * appearance.
 */
#include "util/importacao/TLeitorVCard.h"

#include "util/importacao/TTextoArquivo.h"

#include <QHash>
#include <QPair>
#include <QRegularExpression>

namespace {
using TCampos = QList<QPair<QString, QString>>;

struct TLinhaLogica {
    // One-based physical line where the logical line starts, used in problem messages.
    int numero = 0;
    QString texto;
};

struct TPropriedade {
    QString nome;
    QStringList parametros;  // em maiúsculas: "TYPE=CELL" vira "CELL"; "CHARSET=UTF-8" fica
    QString valor;
};

// Only the part before the first colon is searched, so the word inside a value does not switch on
// soft-break joining.
bool quotedPrintable(const QString& linha)
{
    const int doisPontos = linha.indexOf(':');
    return doisPontos > 0 && linha.left(doisPontos).toUpper().contains("QUOTED-PRINTABLE");
}

// Junta as linhas dobradas (a seguinte começa com espaço ou tabulação) e as quebras
// suaves do quoted-printable (a linha termina com "=").
QList<TLinhaLogica> linhasLogicas(const QString& texto)
{
    const QStringList fisicas = texto.split(QRegularExpression("\r\n|\r|\n"));
    QList<TLinhaLogica> linhas;
    for (int i = 0; i < fisicas.size(); ++i) {
        const QString& fisica = fisicas.at(i);
        // A folded line loses exactly one leading space or tab and is joined to the previous
        // logical line.
        if (!linhas.isEmpty() && !fisica.isEmpty() && (fisica.at(0) == ' ' || fisica.at(0) == '\t')) {
            linhas.last().texto += fisica.mid(1);
            continue;
        }
        linhas.append({i + 1, fisica});
        // "NOTE;ENCODING=QUOTED-PRINTABLE:Ol=C3=" followed by "=A1" loses its trailing "=" and
        // becomes "...Ol=C3=A1". The loop repeats while the joined text still ends with "=".
        // Continuation lines are trimmed, and they are not checked for folding.
        while (quotedPrintable(linhas.last().texto) && linhas.last().texto.endsWith('=') && i + 1 < fisicas.size()) {
            linhas.last().texto.chop(1);
            linhas.last().texto += fisicas.at(++i).trimmed();
        }
    }
    return linhas;
}

QByteArray decodificarQuotedPrintable(const QString& valor)
{
    QByteArray bytes;
    const QByteArray ascii = valor.toLatin1();
    for (int i = 0; i < ascii.size(); ++i) {
        // "=C3=A1" yields the bytes 0xC3 0xA1. An "=" without two hex digits after it, or too
        // close to the end, is kept as a literal character.
        if (ascii.at(i) == '=' && i + 2 < ascii.size()) {
            bool ok = false;
            const int b = ascii.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                bytes += char(b);
                i += 2;
                continue;
            }
        }
        bytes += ascii.at(i);
    }
    return bytes;
}

// Parameters are stored in upper case, so the name must be upper case too; the value of the first
// match is returned.
QString parametro(const TPropriedade& p, const QString& nome)
{
    for (const QString& item : p.parametros)
        if (item.startsWith(nome + "="))
            return item.mid(nome.size() + 1);
    return QString();
}

TPropriedade propriedade(const QString& linha)
{
    TPropriedade p;
    bool aspas = false;
    int doisPontos = -1;
    // The first colon outside double quotes separates parameters from the value; a quoted
    // parameter may itself contain colons.
    for (int i = 0; i < linha.size() && doisPontos < 0; ++i) {
        if (linha.at(i) == '"')
            aspas = !aspas;
        else if (linha.at(i) == ':' && !aspas)
            doisPontos = i;
    }
    // No colon leaves an empty name, which ler reports as a line that is not a property.
    if (doisPontos < 0)
        return p;
    QStringList partes = linha.left(doisPontos).split(';');
    p.nome = partes.takeFirst().toUpper();
    p.nome = p.nome.mid(p.nome.lastIndexOf('.') + 1);  // "item1.EMAIL": o grupo não importa
    for (const QString& parte : partes) {
        // TYPE lists are split by commas into bare types, the same form as vCard 2.1's bare
        // "CELL". Other parameters keep their "NAME=VALUE" form, all upper case and without
        // quotes.
        const QString maiuscula = parte.toUpper().remove('"');
        if (maiuscula.startsWith("TYPE=")) {
            for (const QString& tipo : maiuscula.mid(5).split(','))
                p.parametros << tipo.trimmed();
        } else {
            p.parametros << maiuscula.trimmed();
        }
    }
    p.valor = linha.mid(doisPontos + 1);
    const QString codificacao = parametro(p, "ENCODING");
    // Both forms mark quoted-printable: a bare parameter (2.1) or ENCODING=. The bytes are decoded
    // with the card's CHARSET, and CRLF in the result becomes LF.
    if (p.parametros.contains("QUOTED-PRINTABLE") || codificacao == "QUOTED-PRINTABLE")
        p.valor = TTextoArquivo::decodificarCom(decodificarQuotedPrintable(p.valor), parametro(p, "CHARSET"))
                      .replace("\r\n", "\n");
    return p;
}

// Os componentes de um valor estruturado (N, ADR, ORG), já sem os escapes.
QStringList componentes(const QString& valor)
{
    QStringList partes;
    QString atual;
    for (int i = 0; i < valor.size(); ++i) {
        const QChar c = valor.at(i);
        // A backslash keeps the next character literally, except that n or N becomes a line break;
        // "a\;b" stays one component "a;b".
        if (c == '\\' && i + 1 < valor.size()) {
            const QChar seguinte = valor.at(++i);
            atual += (seguinte == 'n' || seguinte == 'N') ? QChar('\n') : seguinte;
        } else if (c == ';') {
            partes << atual.trimmed();
            atual.clear();
        } else {
            atual += c;
        }
    }
    // The value is always split at unescaped semicolons and each part trimmed, so "Silva;João;;;"
    // gives five components, three of them empty.
    partes << atual.trimmed();
    return partes;
}

// Unescapes a single-valued property; its unescaped semicolons come back as plain semicolons.
QString simples(const QString& valor)
{
    return componentes(valor).join(';');
}

QString colunaTelefone(const QStringList& tipos)
{
    // Checked in priority order, so a number typed both CELL and WORK lands in the mobile column.
    if (tipos.contains("CELL"))
        return "Telefone celular";
    if (tipos.contains("FAX"))
        return "Telefone fax";
    if (tipos.contains("WORK"))
        return "Telefone comercial";
    if (tipos.contains("HOME"))
        return "Telefone residencial";
    return "Telefone";
}

void acrescentar(TCampos& campos, const QString& coluna, const QString& valor)
{
    if (valor.trimmed().isEmpty())
        return;
    // Counts columns named exactly coluna or coluna plus a number. A third e-mail becomes "E-mail
    // 3", and "Telefone celular" does not count as a repeat of "Telefone".
    const QRegularExpression mesma("^" + QRegularExpression::escape(coluna) + "( \\d+)?$");
    int repeticoes = 0;
    for (const auto& campo : campos)
        if (mesma.match(campo.first).hasMatch())
            ++repeticoes;
    campos.append({repeticoes == 0 ? coluna : QStringLiteral("%1 %2").arg(coluna).arg(repeticoes + 1), valor.trimmed()});
}

// As propriedades de um cartão que viram colunas.
TCampos camposDoCartao(const QList<TPropriedade>& propriedades)
{
    TCampos campos;
    QString nome, nomePartes, empresa;
    for (const TPropriedade& p : propriedades) {
        if (p.nome == "FN") {
            nome = simples(p.valor);
        } else if (p.nome == "N") {
            const QStringList n = componentes(p.valor);  // sobrenome;nome;meio;prefixo;sufixo
            // Components are reordered as prefix, given, middle, family and suffix, and gaps are
            // collapsed: "Silva;João;Carlos;Dr.;Jr." gives "Dr. João Carlos Silva Jr.".
            nomePartes = QStringList{n.value(3), n.value(1), n.value(2), n.value(0), n.value(4)}.join(' ').simplified();
        } else if (p.nome == "ORG") {
            empresa = componentes(p.valor).value(0);
        } else if (p.nome == "TEL") {
            QString numero = simples(p.valor);
            if (numero.startsWith("tel:", Qt::CaseInsensitive))
                numero = numero.mid(4);
            acrescentar(campos, colunaTelefone(p.parametros), numero);
        } else if (p.nome == "EMAIL") {
            acrescentar(campos, "E-mail", simples(p.valor));
        } else if (p.nome == "URL") {
            acrescentar(campos, "Site", simples(p.valor));
        } else if (p.nome == "ADR") {
            // Components 0 and 6 are dropped, and component 1 goes to the "Bairro" column.
            const QStringList a = componentes(p.valor);  // caixa;complemento;rua;cidade;estado;cep;país
            acrescentar(campos, "Logradouro", a.value(2));
            acrescentar(campos, "Bairro", a.value(1));
            acrescentar(campos, "Cidade", a.value(3));
            acrescentar(campos, "Estado", a.value(4));
            acrescentar(campos, "CEP", a.value(5));
        } else if (p.nome == "BDAY") {
            acrescentar(campos, "Aniversário", simples(p.valor));
        } else if (p.nome == "NOTE") {
            acrescentar(campos, "Observação", simples(p.valor));
        }
    }
    // FN wins, then the name assembled from N, then the company, so a card holding only ORG still
    // gets a name. Only the last FN, N or ORG of a card is kept.
    if (nome.isEmpty())
        nome = nomePartes.isEmpty() ? empresa : nomePartes;
    // Nome and Empresa are added even when empty, so every card contributes these two fields ahead
    // of all others.
    campos.prepend({"Empresa", empresa});
    campos.prepend({"Nome", nome});
    return campos;
}
}

bool TLeitorVCard::pareceVCard(const QString& texto)
{
    // Only the first non-blank line decides; trimming removes a CR left by CRLF line breaks.
    for (const QString& linha : texto.split('\n'))
        if (!linha.trimmed().isEmpty())
            return linha.trimmed().compare("BEGIN:VCARD", Qt::CaseInsensitive) == 0;
    return false;
}

bool TLeitorVCard::ler(const QString& texto, TTabelaImportada& tabela, QString& erro)
{
    tabela = TTabelaImportada();
    QList<QPair<int, TCampos>> cartoes;
    QList<TPropriedade> propriedades;
    // Line numbers start at 1, so 0 safely means no card is open.
    int inicio = 0;  // linha do BEGIN do cartão aberto; 0 fora de cartão
    int encontrados = 0;
    const auto semFim = [&tabela](int linha) {
        tabela.problemas << QStringLiteral("Cartão da linha %1: sem END:VCARD; não importado.").arg(linha);
    };
    for (const TLinhaLogica& linha : linhasLogicas(texto)) {
        if (linha.texto.trimmed().isEmpty())
            continue;
        const TPropriedade p = propriedade(linha.texto.trimmed());
        // A BEGIN while a card is open reports the open card and discards its properties.
        if (p.nome == "BEGIN" && p.valor.trimmed().compare("VCARD", Qt::CaseInsensitive) == 0) {
            if (inicio > 0)
                semFim(inicio);
            inicio = linha.numero;
            ++encontrados;
            propriedades.clear();
        } else if (p.nome == "END" && p.valor.trimmed().compare("VCARD", Qt::CaseInsensitive) == 0 && inicio > 0) {
            cartoes.append({inicio, camposDoCartao(propriedades)});
            inicio = 0;
        } else if (inicio > 0) {
            // A VERSION line with a known value is kept as a property but maps to no column; an
            // unknown one is only reported.
            if (p.nome.isEmpty())
                tabela.problemas << QStringLiteral("Linha %1: não é uma propriedade vCard; ignorada.").arg(linha.numero);
            else if (p.nome == "VERSION" && !QStringList{"2.1", "3.0", "4.0"}.contains(p.valor.trimmed()))
                tabela.problemas << QStringLiteral("Linha %1: versão vCard %2 desconhecida; lida como 3.0.")
                                        .arg(linha.numero)
                                        .arg(p.valor.trimmed());
            else
                propriedades << p;
        } else {
            tabela.problemas << QStringLiteral("Linha %1: fora de um cartão (BEGIN:VCARD); ignorada.").arg(linha.numero);
        }
    }
    if (inicio > 0)
        semFim(inicio);
    // encontrados counts BEGIN lines, so a file whose cards are all unclosed still succeeds, with
    // no rows and a problem for each card.
    if (encontrados == 0) {
        erro = "O arquivo não tem nenhum cartão vCard (BEGIN:VCARD).";
        return false;
    }
    // Each column's index is fixed where it first appears, so the first card's Nome and Empresa
    // become the first two columns.
    QHash<QString, int> posicao;
    for (const auto& cartao : cartoes)
        for (const auto& campo : cartao.second)
            if (!posicao.contains(campo.first)) {
                posicao.insert(campo.first, tabela.colunas.size());
                tabela.colunas << campo.first;
            }
    for (const auto& cartao : cartoes) {
        TTabelaImportada::Linha linha;
        linha.numero = cartao.first;
        // Every row is first filled with empty strings for all columns, so cards lacking a field
        // get an empty cell.
        for (int i = 0; i < tabela.colunas.size(); ++i)
            linha.valores << QString();
        for (const auto& campo : cartao.second)
            linha.valores[posicao.value(campo.first)] = campo.second;
        tabela.linhas << linha;
    }
    return true;
}
