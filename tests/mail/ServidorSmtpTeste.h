/*
 * Runs a Python SMTP server script as a child process for tests, each instance with its own port
 * and its own temporary folder. For every received message the script leaves a JSON envelope and
 * the raw .eml in that folder. iniciar() must succeed before a client uses porta(). recebidas()
 * rereads the folder on every call, so tests poll it with the QTRY macros. The destructor stops
 * the process, and the folder is deleted with the object.
 */
#pragma once
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include "PythonDoSistema.h"

#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

// Servidor SMTP de verdade (scripts/servidor_smtp_teste.py) numa porta livre de
// 127.0.0.1, uma instância por configuração; parado ao sair de escopo.
class ServidorSmtpTeste {
public:
    struct Opcoes {
        bool starttls = false;
        QString usuario;  // vazio: qualquer login passa
        QString senha;
        // Each address is passed as its own --recusar flag; an empty list adds none.
        QStringList recusar;
    };

    struct Recebida {
        QJsonObject envelope;
        QByteArray bruto;
        // Example: for bruto "A: 1\r\n\r\nx", indexOf returns 4, so the headers are "A: 1\r\n"
        // with the last CR LF kept, and corpo() is "x".
        QByteArray cabecalhos() const { return bruto.left(bruto.indexOf("\r\n\r\n") + 2); }
        QByteArray corpo() const { return bruto.mid(bruto.indexOf("\r\n\r\n") + 4); }
    };

    ~ServidorSmtpTeste()
    {
        // Asks the process to stop, then kills it if it has not exited within ten seconds.
        if (fProcesso.state() != QProcess::NotRunning) {
            fProcesso.terminate();
            if (!fProcesso.waitForFinished(10000))
                fProcesso.kill();
        }
    }

    // Sobe o servidor e espera a linha "PRONTO"; false com o motivo em erro().
    bool iniciar(const Opcoes& opcoes)
    {
        fPorta = portaLivre();
        QStringList args{script(), "--porta", QString::number(fPorta), "--pasta", fPasta.path()};
        if (opcoes.starttls)
            args << "--starttls";
        if (!opcoes.usuario.isEmpty())
            args << "--usuario" << opcoes.usuario << "--senha" << opcoes.senha;
        for (const QString& r : opcoes.recusar)
            args << "--recusar" << r;
        fProcesso.setProcessChannelMode(QProcess::SeparateChannels);
        fProcesso.start(pythonDoSistema(), args);
        QByteArray saida;
        QElapsedTimer relogio;
        relogio.start();
        // Polls stdout every 200 ms for up to 30 s, and leaves early if the script exits before
        // printing PRONTO.
        while (!saida.contains("PRONTO") && relogio.elapsed() < 30000) {
            if (fProcesso.state() == QProcess::NotRunning)
                break;
            fProcesso.waitForReadyRead(200);
            saida += fProcesso.readAllStandardOutput();
        }
        if (!saida.contains("PRONTO")) {
            // The script's stderr holds whatever it reported before it failed to start.
            fErro = "servidor SMTP não subiu: " + fProcesso.readAllStandardError();
            return false;
        }
        return true;
    }

    int porta() const { return fPorta; }
    QString erro() const { return fErro; }

    // Mensagens recebidas até agora, na ordem de chegada.
    QList<Recebida> recebidas() const
    {
        QList<Recebida> lista;
        const QStringList nomes = QDir(fPasta.path()).entryList({"*.json"}, QDir::Files, QDir::Name);
        for (const QString& nome : nomes) {
            // chopped(5) removes ".json", leaving the base name shared by the envelope and the
            // .eml; a file that cannot be read counts as empty.
            const QString base = fPasta.filePath(nome.chopped(5));
            lista << Recebida{QJsonDocument::fromJson(ler(base + ".json")).object(), ler(base + ".eml")};
        }
        return lista;
    }

    // Uma porta em que ninguém escuta agora.
    static int portaLivre()
    {
        // Port 0 lets the system pick a free port. The listener closes when s leaves scope, so the
        // port is free again but not reserved.
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        return s.serverPort();
    }

private:
    static QByteArray ler(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // TRAMELO_SOURCE_DIR must expand to a string literal for this concatenation to compile.
    static QString script() { return QStringLiteral(TRAMELO_SOURCE_DIR "/scripts/servidor_smtp_teste.py"); }

    QTemporaryDir fPasta;
    QProcess fProcesso;
    int fPorta = 0;
    QString fErro;
};
