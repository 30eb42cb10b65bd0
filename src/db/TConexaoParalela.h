#pragma once
#include <QSqlDatabase>
#include <QString>

// Conexão própria de uma thread de trabalho, com a configuração de uma conexão já
// aberta (as conexões do Qt valem só na thread que as abriu). Nasce, é usada e morre
// na mesma thread. Lança EBancoDados quando não abre.
class TConexaoParalela {
public:
    explicit TConexaoParalela(const QString& nomeOrigem);
    ~TConexaoParalela();
    TConexaoParalela(const TConexaoParalela&) = delete;
    TConexaoParalela& operator=(const TConexaoParalela&) = delete;

    QSqlDatabase base() const;

private:
    QString fNome;
};
