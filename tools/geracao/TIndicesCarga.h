#pragma once
// Os índices da base durante a carga do gerador (só incluído por tools/).
#include <QSqlDatabase>
#include <QStringList>

// Os índices que não sustentam chave primária, única ou estrangeira ficam
// desligados durante a carga: cada linha com data, nome ou hora sorteados cairia
// num ponto qualquer do índice, e religado o índice é montado de uma vez, já em
// ordem. Os das chaves não podem ser desligados.
class TIndicesCarga {
public:
    explicit TIndicesCarga(const QSqlDatabase& banco);
    void desligar() { alternar("INACTIVE"); }
    void religar() { alternar("ACTIVE"); }

    // Estatísticas de todos os índices como um backup e restauração deixariam: a
    // base entregue foi criada vazia e o otimizador escolheria os planos às cegas.
    void atualizarEstatisticas();

private:
    QStringList nomes(const QString& condicao) const;
    void executar(const QString& comando);
    void alternar(const char* estado);

    QSqlDatabase fBanco;
    const QStringList fSemRestricao;
};
