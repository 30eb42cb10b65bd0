#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Mensagem HTML em ISO-8859-1, montada byte a byte como vai ao servidor SMTP.
// Caracteres fora do ISO-8859-1 não se perdem: no corpo viram referências de
// caractere HTML e no assunto palavras codificadas (RFC 2047).
class TMensagemEmail {
public:
    static const char* const kAbertura;
    static const char* const kFechamento;

    TMensagemEmail(const QString& login, const QStringList& para, const QStringList& linhas,
                   const QString& assunto, const QDateTime& momento);

    // Endereço do remetente: o login, ou o do suporte quando o login não tem domínio.
    QString remetente() const { return fRemetente; }
    QStringList destinatarios() const { return fPara; }
    QByteArray bytes() const { return fBytes; }

private:
    QString fRemetente;
    QStringList fPara;
    QByteArray fBytes;
};
