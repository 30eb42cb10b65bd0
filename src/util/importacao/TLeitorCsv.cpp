/*
 * Parses CSV text into a header row and data rows. separador picks the delimiter from the first
 * line. A character state machine then splits records and fields while tracking physical line
 * numbers. A final pass takes the first record as column names, drops longer rows and pads shorter
 * ones.
 */
#include "util/importacao/TLeitorCsv.h"

QChar TLeitorCsv::separador(const QString& texto)
{
    int virgulas = 0, pontosVirgula = 0, tabulacoes = 0;
    bool aspas = false;
    for (const QChar c : texto) {
        // Inside quotes, delimiters and line breaks are ignored, so a quoted header name cannot
        // end the first line early.
        if (c == '"')
            aspas = !aspas;
        else if (!aspas && (c == '\n' || c == '\r'))
            break;
        else if (!aspas && c == ',')
            ++virgulas;
        else if (!aspas && c == ';')
            ++pontosVirgula;
        else if (!aspas && c == '\t')
            ++tabulacoes;
    }
    // Semicolon wins only with strictly more hits than commas, and tab only with more than commas.
    // "a\tb,c" has one of each and gives a comma, as does a line with no delimiter at all.
    if (pontosVirgula > virgulas && pontosVirgula >= tabulacoes)
        return ';';
    if (tabulacoes > virgulas)
        return '\t';
    return ',';
}

bool TLeitorCsv::ler(const QString& texto, TTabelaImportada& tabela, QString& erro)
{
    tabela = TTabelaImportada();
    const QChar sep = separador(texto);
    QList<TTabelaImportada::Linha> registros;
    TTabelaImportada::Linha atual;
    QString campo;
    bool entreAspas = false;
    // A quote opens a quoted field only as the field's first character; a quote in the middle of a
    // field is kept as a literal character.
    bool campoComecou = false;
    int linha = 1;
    int linhaDaAspa = 0;
    atual.numero = 1;
    const auto fecharCampo = [&] {
        atual.valores << campo;
        campo.clear();
        campoComecou = false;
    };
    const auto fecharRegistro = [&] {
        fecharCampo();
        // Linhas em branco (comuns no fim do arquivo) não são contatos.
        if (!(atual.valores.size() == 1 && atual.valores.first().trimmed().isEmpty()))
            registros << atual;
        atual = TTabelaImportada::Linha();
        // linha has already advanced past the break, so the next record is numbered by the
        // physical line where it starts.
        atual.numero = linha;
    };
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (entreAspas) {
            if (c == '"') {
                // A doubled quote inside quotes is one literal quote. A single quote closes the
                // quotes, and any characters after it join the same field.
                if (i + 1 < texto.size() && texto.at(i + 1) == '"') {
                    campo += '"';
                    ++i;
                } else {
                    entreAspas = false;
                }
            } else {
                if (c == '\n')
                    ++linha;
                // Inside quotes, CR is dropped and LF is kept, so CRLF line breaks inside a field
                // become LF and still count as lines.
                if (c != '\r')
                    campo += c;
            }
        } else if (c == '"' && !campoComecou) {
            entreAspas = true;
            campoComecou = true;
            linhaDaAspa = linha;
        } else if (c == sep) {
            fecharCampo();
        } else if (c == '\r' || c == '\n') {
            // CRLF counts as a single break, so no empty record appears between the two
            // characters.
            if (c == '\r' && i + 1 < texto.size() && texto.at(i + 1) == '\n')
                ++i;
            ++linha;
            fecharRegistro();
        } else {
            campo += c;
            campoComecou = true;
        }
    }
    if (entreAspas) {
        erro = QStringLiteral("Aspas abertas na linha %1 não foram fechadas até o fim do arquivo: "
                              "o arquivo não foi lido.")
                   .arg(linhaDaAspa);
        return false;
    }
    // Covers a last line with no trailing break; after a final break, both the field and the
    // record are already empty.
    if (!campo.isEmpty() || !atual.valores.isEmpty())
        fecharRegistro();
    if (registros.isEmpty()) {
        erro = "O arquivo está vazio: falta a linha de cabeçalho com os nomes das colunas.";
        return false;
    }
    for (const QString& nome : registros.first().valores)
        tabela.colunas << nome.trimmed();
    // Header names are trimmed first, so a header made only of blanks or delimiters is refused.
    if (tabela.colunas.join(QString()).isEmpty()) {
        erro = "A primeira linha do arquivo precisa ter os nomes das colunas.";
        return false;
    }
    for (int i = 1; i < registros.size(); ++i) {
        const TTabelaImportada::Linha& registro = registros.at(i);
        // Extra fields are reported and the row is skipped; missing trailing fields are padded
        // with empty strings below.
        if (registro.valores.size() > tabela.colunas.size()) {
            tabela.problemas << QStringLiteral("Linha %1: tem %2 campos e o cabeçalho tem %3; não importada.")
                                    .arg(registro.numero)
                                    .arg(registro.valores.size())
                                    .arg(tabela.colunas.size());
            continue;
        }
        TTabelaImportada::Linha completa = registro;
        while (completa.valores.size() < tabela.colunas.size())
            completa.valores << QString();
        tabela.linhas << completa;
    }
    return true;
}
