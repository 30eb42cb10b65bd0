#pragma once
// Bases montadas e lidas pelo isql-fb nos testes: a primeira versão da base, e os
// metadados como o isql-fb -x os extrai.
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <algorithm>

inline const QString kSenha = QStringLiteral("masterkey");

inline QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Roda um roteiro no isql-fb; devolve a saída ou falha o teste.
inline QString isql(const QStringList& argumentos, const QByteArray& roteiro = {})
{
    QProcess p;
    p.start(QStringLiteral("isql-fb"), argumentos);
    p.write(roteiro);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        qWarning().noquote() << "isql-fb falhou:" << p.readAllStandardError();
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline void criarBase(const QString& arquivo, const QByteArray& comandos)
{
    const QByteArray roteiro = "SET NAMES UTF8;\nSET SQL DIALECT 3;\nCREATE DATABASE '" + arquivo.toUtf8()
        + "' USER 'SYSDBA' PASSWORD 'masterkey' PAGE_SIZE 16384 DEFAULT CHARACTER SET UTF8;\n" + comandos;
    isql({"-q", "-bail", "-ch", "UTF8"}, roteiro);
    QVERIFY2(QFile::exists(arquivo), qPrintable(arquivo));
}

// A base como a primeira versão do programa a entregava, com um contato e um telefone.
inline void criarBaseDaPrimeiraVersao(const QString& arquivo)
{
    const QString fonte = QStringLiteral(TRAMELO_SOURCE_DIR);
    criarBase(arquivo, lerArquivo(fonte + "/tests/db/esquema_v1.sql") + lerArquivo(fonte + "/db/dados_iniciais.sql")
                           + "INSERT INTO PESSOAS (ID_PESSOA, NOME) VALUES ('P1', 'João da Conceição');\n"
                             "INSERT INTO TELEFONES (ID_TELEFONE, ID_PESSOA, NUMERO) VALUES ('T1', 'P1', '987654321');\n"
                             "COMMIT;\n");
}

// Metadados como o isql-fb -x os extrai, sem a linha que traz o caminho do arquivo.
inline QString metadados(const QString& arquivo)
{
    QStringList linhas = isql({"-x", "-ch", "UTF8", "-user", "SYSDBA", "-password", kSenha, arquivo}).split('\n');
    linhas.erase(std::remove_if(linhas.begin(), linhas.end(),
                                [](const QString& l) { return l.contains(QStringLiteral("CREATE DATABASE")); }),
                 linhas.end());
    return linhas.join('\n');
}

