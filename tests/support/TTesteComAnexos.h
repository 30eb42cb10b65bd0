#pragma once
#include "DonosDeTeste.h"
#include "TBaseTeste.h"

#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <memory>

// Apoio dos testes de anexos e históricos: cada teste começa com uma base nova, com os donos
// de teste, e uma pasta vazia para os arquivos que anexa; o teste seguinte não vê nada disso.
class TTesteComAnexos : public QObject {
protected:
    // Do init() de cada teste.
    void abrirAmbiente()
    {
        base = std::make_unique<TBaseTeste>();
        disco = std::make_unique<QTemporaryDir>();
        criarDonosDeTeste(*base);
    }
    // Do cleanup() de cada teste.
    void fecharAmbiente()
    {
        base.reset();
        disco.reset();
    }

    // Cria ou reescreve o arquivo na pasta do teste; devolve o caminho.
    QString escrever(const QString& nome, const QByteArray& conteudo)
    {
        const QString caminho = disco->filePath(nome);
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size())
            qFatal("não gravou o arquivo de teste %s", qPrintable(caminho));
        return caminho;
    }

    std::unique_ptr<TBaseTeste> base;
    std::unique_ptr<QTemporaryDir> disco;
};
