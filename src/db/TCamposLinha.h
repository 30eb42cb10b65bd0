#pragma once
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

class TDinheiro;

// Os campos da linha atual de uma leitura, lidos por nome e convertidos do jeito que
// as classes de registro esperam. Quem lê decide de onde vem o valor cru (campo).
class TCamposLinha {
public:
    virtual ~TCamposLinha() = default;

    QString campoTexto(const QString& nome) const;
    QDate campoData(const QString& nome) const;
    QDateTime campoDataHora(const QString& nome) const;
    qint64 campoInteiro(const QString& nome) const;
    TDinheiro campoDinheiro(const QString& nome) const;
    QByteArray campoBlob(const QString& nome) const;
    bool campoNulo(const QString& nome) const;

protected:
    virtual QVariant campo(const QString& nome) const = 0;
};
