#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <future>

// Comandos sem parâmetros lidos por uma conexão própria, numa thread de trabalho,
// enquanto a conexão do programa faz outra coisa. Cada comando dá as suas linhas com
// os textos das colunas. Só vê o que já foi confirmado.
class TLeituraParalela {
public:
    struct Linhas {
        int colunas = 0;
        QStringList textos;  // linha a linha, coluna a coluna
        int quantas() const { return colunas ? int(textos.size()) / colunas : 0; }
        const QString& texto(int linha, int coluna) const { return textos.at(linha * colunas + coluna); }
    };

    TLeituraParalela(const QString& nomeConexao, const QStringList& comandos);
    // As linhas de cada comando, na ordem dos comandos. Espera a leitura; lança
    // EBancoDados quando ela falhou.
    QList<Linhas> resultado();

private:
    std::future<QList<Linhas>> fLeitura;  // o destrutor espera a thread
};
