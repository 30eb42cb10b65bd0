/*
 * Builds the raw bytes of an HTML e-mail. The body lines are wrapped in kAbertura and kFechamento
 * and written in ISO-8859-1, with HTML character references for what does not fit;
 * quoted-printable is used only when a line passes SMTP's 998-byte limit. Headers carry non-ASCII
 * subject and display name as base64 encoded words. The sender falls back to the support address
 * when the login has no domain; fBytes holds the whole message.
 */
#include "mail/TMensagemEmail.h"

#include "mail/TSuporte.h"

#include <QUuid>
#include <algorithm>

// HTML written before and after the body lines.
const char* const TMensagemEmail::kAbertura = "<html><body><p align=Left><font color=black >";
const char* const TMensagemEmail::kFechamento = "</font></p><br><hr></body></html>";

namespace {
// Limite de linha do SMTP, sem o CR LF.
constexpr int kMaximoLinha = 998;
// A soft break's "=" takes the last column, so at most 75 content bytes fit per line.
constexpr int kMaximoLinhaQuotedPrintable = 76;
// Bytes por palavra codificada: 48 caracteres em base64 cabem numa linha com o charset.
constexpr int kBytesPorPalavra = 36;

// Checks code points, so a text of this range can use an ISO-8859-1 encoded word.
bool cabeEmLatin1(const QString& texto)
{
    const QList<uint> codigos = texto.toUcs4();
    return std::all_of(codigos.begin(), codigos.end(), [](uint c) { return c <= 0xFF; });
}

// Codes 32 to 126 only; tabs and line breaks fail it and force encoding.
bool soAsciiVisivel(const QString& texto)
{
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.unicode() >= 32 && c.unicode() < 127; });
}

// Linha do corpo em ISO-8859-1; o que não cabe vira referência de caractere HTML.
QByteArray linhaEmLatin1(const QString& linha)
{
    // "a\rb\nc" becomes "a\r\nb\r\nc".
    QString normalizada = linha;
    // Quebras dentro de uma linha seguem como CR LF: LF solto é recusado por servidores.
    normalizada.replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n");
    QByteArray saida;
    for (const uint c : normalizada.toUcs4()) {
        // E.g. U+20AC (8364) is written as "&#8364;".
        if (c <= 0xFF)
            saida += char(c);
        else
            saida += "&#" + QByteArray::number(c) + ';';
    }
    return saida;
}

// Splits on LF, drops the CR and encodes each byte: "=" and bytes outside 33..126 become "=XX"
// (0xE9 gives "=E9"); a space or tab stays literal except at the end of a line.
QByteArray quotedPrintable(const QByteArray& corpo)
{
    QByteArray saida;
    const QList<QByteArray> linhas = corpo.split('\n');
    for (qsizetype l = 0; l < linhas.size(); ++l) {
        QByteArray linha = linhas[l];
        if (linha.endsWith('\r'))
            linha.chop(1);
        int coluna = 0;
        for (qsizetype i = 0; i < linha.size(); ++i) {
            const uchar b = uchar(linha[i]);
            const bool branco = b == ' ' || b == '\t';
            const bool literal = (b >= 33 && b <= 126 && b != '=') || (branco && i + 1 < linha.size());
            const QByteArray simbolo = literal ? QByteArray(1, char(b))
                                               : '=' + QByteArray::number(b, 16).toUpper().rightJustified(2, '0');
            // The soft break comes before a symbol that would pass column 75, so "=XX" is never
            // split.
            if (coluna + simbolo.size() > kMaximoLinhaQuotedPrintable - 1) {
                saida += "=\r\n";
                coluna = 0;
            }
            saida += simbolo;
            coluna += int(simbolo.size());
        }
        // No CR LF after the last piece; the body ends in CR LF, so that piece is empty and
        // nothing is lost.
        if (l + 1 < linhas.size())
            saida += "\r\n";
    }
    return saida;
}

bool temLinhaLonga(const QByteArray& corpo)
{
    const QList<QByteArray> linhas = corpo.split('\n');
    // Split on LF leaves the CR on each line, hence 998 + 1.
    return std::any_of(linhas.begin(), linhas.end(), [](const QByteArray& l) { return l.size() > kMaximoLinha + 1; });
}

// Palavras codificadas em base64, em ISO-8859-1 quando possível, senão em UTF-8.
QByteArray palavrasCodificadas(const QString& texto)
{
    const bool latin1 = cabeEmLatin1(texto);
    const QByteArray prefixo = latin1 ? "=?ISO-8859-1?B?" : "=?UTF-8?B?";
    // Starts with one empty piece, so an empty text still gives one word.
    QList<QByteArray> pedacos(1);
    for (const uint c : texto.toUcs4()) {
        const char32_t codigo = c;
        const QByteArray bytes = latin1 ? QByteArray(1, char(c)) : QString::fromUcs4(&codigo, 1).toUtf8();
        // Whole characters are added, so a multi-byte UTF-8 character is never split across words;
        // 36 bytes give 48 base64 characters.
        if (pedacos.last().size() + bytes.size() > kBytesPorPalavra)
            pedacos.append(QByteArray());
        pedacos.last() += bytes;
    }
    QList<QByteArray> palavras;
    for (const QByteArray& p : pedacos)
        palavras << prefixo + p.toBase64() + "?=";
    // Words joined with CR LF and a space, which folds the header over several lines.
    return palavras.join("\r\n ");
}

QByteArray cabecalhoDeTexto(const QByteArray& nome, const QString& texto)
{
    const QByteArray inicio = nome + ": ";
    // Short printable ASCII stays plain; anything else becomes encoded words.
    if (soAsciiVisivel(texto) && inicio.size() + texto.size() <= kMaximoLinha)
        return inicio + texto.toLatin1();
    return inicio + palavrasCodificadas(texto);
}

QByteArray nomeDeExibicao(const QString& nome)
{
    if (soAsciiVisivel(nome)) {
        QString escapado = nome;
        // Quoted string: a"b becomes "a\"b".
        escapado.replace('\\', "\\\\").replace('"', "\\\"");
        return '"' + escapado.toLatin1() + '"';
    }
    return palavrasCodificadas(nome);
}

bool temDominio(const QString& login)
{
    // "ana@" has no domain; "@x" counts as having one.
    const qsizetype arroba = login.lastIndexOf('@');
    return arroba >= 0 && arroba + 1 < login.size();
}
}

TMensagemEmail::TMensagemEmail(const QString& login, const QStringList& para, const QStringList& linhas,
                               const QString& assunto, const QDateTime& momento)
    : fRemetente(temDominio(login) ? login : TSuporte::email()), fPara(para)
{
    QByteArray corpo = kAbertura;
    for (const QString& linha : linhas)
        corpo += linhaEmLatin1(linha) + "\r\n";
    corpo += QByteArray(kFechamento) + "\r\n";
    // Decided on the finished body, before the headers that name the transfer encoding.
    const bool longa = temLinhaLonga(corpo);

    const QString dominio = fRemetente.mid(fRemetente.lastIndexOf('@') + 1);
    QList<QByteArray> cabecalhos;
    cabecalhos << "Date: " + momento.toString(Qt::RFC2822Date).toLatin1();
    cabecalhos << "From: " + nomeDeExibicao(login) + " <" + fRemetente.toUtf8() + '>';
    // Reply-To only when a login was given.
    if (!login.isEmpty())
        cabecalhos << "Reply-To: " + login.toUtf8();
    // Recipients folded one per line.
    cabecalhos << "To: " + para.join(",\r\n ").toUtf8();
    cabecalhos << cabecalhoDeTexto("Subject", assunto);
    cabecalhos << "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@' + dominio.toUtf8() + '>';
    cabecalhos << "X-Priority: 1 (Highest)";
    cabecalhos << "X-MSMail-Priority: High";
    cabecalhos << "Importance: High";
    cabecalhos << "MIME-Version: 1.0";
    cabecalhos << "Content-Type: text/html; charset=ISO-8859-1";
    // 8 bits mantém o texto legível; linhas acima do limite do SMTP pedem quoted-printable.
    cabecalhos << QByteArray("Content-Transfer-Encoding: ") + (longa ? "quoted-printable" : "8bit");

    // A blank line separates the headers from the body.
    fBytes = cabecalhos.join("\r\n") + "\r\n\r\n" + (longa ? quotedPrintable(corpo) : corpo);
}
