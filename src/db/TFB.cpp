#include "db/TFB.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

void TFB::setFBEnbarcado()
{
    setFBEnbarcado(QCoreApplication::applicationDirPath() + '/');
}

void TFB::setFBEnbarcado(const QString& pastaPrograma)
{
    const QString caminho = pastaPrograma + "firebird.conf";
    QFile entrada(caminho);
    if (!entrada.exists() || !entrada.open(QIODevice::ReadOnly))
        return;  // ausente ou ilegível: o motor usa a configuração que houver
    const QByteArray conteudo = entrada.readAll();
    entrada.close();

    const bool crlf = conteudo.contains("\r\n");
    QStringList linhas = QString::fromUtf8(conteudo).split(crlf ? QStringLiteral("\r\n") : QStringLiteral("\n"));
    for (QString& linha : linhas) {
        if (linha.contains("RootDirectory =") || linha.contains("# RootDirectory =")
            || linha.contains("#RootDirectory =")) {
            linha = "RootDirectory = " + pastaPrograma;
            break;
        }
    }
    // Levar a base para um servidor e copiar a de um servidor pedem o cliente remoto no
    // mesmo processo do motor embarcado; ele só atende nomes com máquina ("host:base").
    for (QString& linha : linhas) {
        if (linha.trimmed().startsWith(QLatin1String("Providers")) && !linha.contains(QLatin1String("Remote"))) {
            linha = QStringLiteral("Providers = Remote, Engine12");
            break;
        }
    }
    // Pasta protegida contra gravação: segue com o arquivo como está.
    QSaveFile saida(caminho);
    if (saida.open(QIODevice::WriteOnly)) {
        saida.write(linhas.join(crlf ? QStringLiteral("\r\n") : QStringLiteral("\n")).toUtf8());
        saida.commit();
    }
}

void TFB::montarMotor(const QString& origem, const QString& destino)
{
    const QString de = QDir(origem).absolutePath() + '/';
    const QString para = QDir(destino).absolutePath() + '/';
    QDir().mkpath(para + "DataBase");
    for (const char* item : {"plugins", "intl", "firebird.msg", "plugins.conf"})
        QFile::link(QFileInfo(de + item).canonicalFilePath(), para + item);
    QFile::copy(de + "firebird.conf", para + "firebird.conf");
    QFile(para + "firebird.conf").setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
