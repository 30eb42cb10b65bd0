/*
 * Keeps an INI file as a list of text lines read once by the constructor; lookups scan that list
 * for a section header and then for a key inside that section, so comments, blank lines and
 * unknown entries keep their place. definirValor edits the list in memory only, and nothing
 * reaches disk until gravar writes the whole list back with CRLF endings. Values are wrapped in
 * quotes on writing only when trimming on reading would change them.
 */
#include "util/TArquivoIni.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <stdexcept>

namespace {
// The name is trimmed as well as the line, so "[ WhatsApp ]" yields "WhatsApp".
bool ehSecao(const QString& linha, QString* nome = nullptr)
{
    const QString t = linha.trimmed();
    if (!t.startsWith('[') || !t.endsWith(']'))
        return false;
    if (nome)
        *nome = t.mid(1, t.size() - 2).trimmed();
    return true;
}

// Arquivos escritos à mão em editores antigos podem vir em Latin-1.
QString decodificar(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8(bytes);
    // A single invalid UTF-8 sequence makes the whole content be reread as Latin-1, which accepts
    // every byte.
    if (utf8.hasError())
        texto = QString::fromLatin1(bytes);
    // A leading byte-order mark would otherwise stick to the first line and make its section name
    // unmatchable.
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
    return texto;
}
}

TArquivoIni::TArquivoIni(const QString& caminho)
    : fCaminho(caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return;  // arquivo ausente ou ilegível: valores vazios
    fLinhas = decodificar(f.readAll()).split('\n');
    // Splitting on '\n' and chopping '\r' gives the same lines for CRLF and LF files.
    for (QString& l : fLinhas)
        if (l.endsWith('\r'))
            l.chop(1);
    // gravar appends one line ending after the last line, so trailing empty lines are dropped here
    // to keep them from growing with each save.
    while (!fLinhas.isEmpty() && fLinhas.last().isEmpty())
        fLinhas.removeLast();
}

int TArquivoIni::linhaDaSecao(const QString& secao) const
{
    QString nome;
    // The first matching header wins; a repeated section further down is never read or changed.
    // Returns -1 when absent.
    for (int i = 0; i < fLinhas.size(); ++i)
        if (ehSecao(fLinhas[i], &nome) && nome.compare(secao, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TArquivoIni::linhaDaChave(int linhaSecao, const QString& chave) const
{
    // The scan stops at the next header, so a key is found only within its own section.
    for (int i = linhaSecao + 1; i < fLinhas.size() && !ehSecao(fLinhas[i]); ++i) {
        const int igual = fLinhas[i].indexOf('=');
        // igual > 0 skips lines without '=' and lines whose key would be empty.
        if (igual > 0 && fLinhas[i].left(igual).trimmed().compare(chave, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TArquivoIni::decodificarValor(const QString& bruto)
{
    const QString t = bruto.trimmed();
    // Only one outer pair is removed: a raw value of "\"\"a\"\"" gives "\"a\"".
    if (t.size() >= 2 && t.startsWith('"') && t.endsWith('"'))
        return t.mid(1, t.size() - 2);
    return t;
}

QString TArquivoIni::codificarValor(const QString& valor)
{
    // Entre aspas quando a leitura perderia algo: brancos nas pontas ou aspas nas pontas.
    const bool precisaAspas = valor != valor.trimmed()
        || (valor.size() >= 2 && valor.startsWith('"') && valor.endsWith('"'));
    // "  a" is written as "\"  a\"", and a value "\"x\"" as "\"\"x\"\"", so decodificarValor gives
    // back exactly the original.
    return precisaAspas ? '"' + valor + '"' : valor;
}

QString TArquivoIni::valor(const QString& secao, const QString& chave) const
{
    const int s = linhaDaSecao(secao);
    if (s < 0)
        return {};
    const int k = linhaDaChave(s, chave);
    if (k < 0)
        return {};
    const QString& linha = fLinhas[k];
    return decodificarValor(linha.mid(linha.indexOf('=') + 1));
}

void TArquivoIni::definirValor(const QString& secao, const QString& chave, const QString& valor)
{
    QString limpo = valor;
    limpo.replace('\r', ' ').replace('\n', ' ');  // uma linha por chave
    const QString linha = chave + '=' + codificarValor(limpo);
    int s = linhaDaSecao(secao);
    if (s < 0) {
        // A new section goes at the end, after a blank separator line unless the file already ends
        // with one.
        if (!fLinhas.isEmpty() && !fLinhas.last().trimmed().isEmpty())
            fLinhas << QString();
        fLinhas << '[' + secao + ']' << linha;
        return;
    }
    const int k = linhaDaChave(s, chave);
    if (k >= 0) {
        fLinhas[k] = linha;
        return;
    }
    // Finds the end of the section, then steps back over its trailing blank lines so the new key
    // sits after the last entry and the blank lines before the next header stay below it.
    int fim = s + 1;
    while (fim < fLinhas.size() && !ehSecao(fLinhas[fim]))
        ++fim;
    while (fim > s + 1 && fLinhas[fim - 1].trimmed().isEmpty())
        --fim;
    fLinhas.insert(fim, linha);
}

void TArquivoIni::gravar() const
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file in place.
    QSaveFile f(fCaminho);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível gravar %1: %2")
                                     .arg(fCaminho, f.errorString()).toStdString());
    // Configurações (senha do SMTP embaralhada, servidor da base) só para o dono.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Every line, the last included, ends in CRLF.
    f.write((fLinhas.join("\r\n") + "\r\n").toUtf8());
    if (!f.commit())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar %1: %2")
                                     .arg(fCaminho, f.errorString()).toStdString());
}
