#pragma once
#include "db/TCamposLinha.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

// Leitura numa transação só de leitura (read committed), pela API do Firebird sobre a
// conexão que o Qt abriu. O Qt faz cada comando numa transação de escrita que começa e
// se confirma, e as duas coisas gravam na base e esperam o disco (uns 8 ms), mesmo
// quando nada mudou. Aqui a conexão tem uma transação só de leitura que fica aberta
// entre as leituras e vê o que as outras confirmam. Serve aos comandos que rodam o
// tempo todo, como o disparo de cada minuto dos lembretes.
//
// abrir() lê todas as linhas para a memória: é para resultados pequenos. Os parâmetros
// são os "?" do comando, na ordem (data e hora, data, texto, inteiro ou nulo).
class TConsultaSomenteLeitura : public TCamposLinha {
public:
    explicit TConsultaSomenteLeitura(const QString& nomeConexao);

    void abrir(const QString& sql, const QList<QVariant>& parametros = {});
    bool eof() const { return fLinha >= fLinhas.size(); }
    void proximo() { ++fLinha; }
    int linhas() const { return fLinhas.size(); }

    // Encerra a transação de leitura da conexão; quem fecha a conexão chama antes (o
    // Firebird não desliga uma conexão com transação aberta).
    static void encerrarTransacao(const QString& nomeConexao);

protected:
    QVariant campo(const QString& nome) const override;

private:
    void ler(const QString& sql, const QList<QVariant>& parametros);

    QString fNomeConexao;
    QString fSql;
    QHash<QString, int> fColunas;  // nome em maiúsculas -> posição
    QVector<QVector<QVariant>> fLinhas;
    int fLinha = 0;
};
