#pragma once
#include <QString>
#include <QStringList>

// Os primeiros registros de uma listagem, escolhidos percorrendo o índice que serve as
// primeiras colunas da ordem, sem ordenar todos os que passam pelo filtro. Os que
// empatam com o último escolhido nessas colunas também entram, para que o desempate
// pelas demais colunas da ordem (o nome do contato, por exemplo) escolha os mesmos que
// a ordem inteira escolheria. O índice é percorrido uma vez só: os empates vêm de cada
// escolhido pelo índice.
class TPrimeirosPeloIndice {
public:
    static constexpr int kLimite = 2000;

    // tabela: a do índice, com apelido ("tarefas t"); juncoes: as que o filtro pede (" left
    // join negocios n on ..."); chave: a coluna que identifica o registro ("t.id_tarefa");
    // colunas: as da ordem que o índice serve, todas crescentes ou todas decrescentes.
    TPrimeirosPeloIndice(const QString& tabela, const QString& juncoes, const QString& chave,
                         const QStringList& colunas, bool decrescente = false);

    // O começo do comando ("with ... "), que vem antes do select.
    QString com(const QString& filtro) const;
    // A tabela derivada dos escolhidos, com a coluna id, para o from do comando.
    QString escolhidos(const QString& filtro) const;

private:
    QString fTabela;
    QString fJuncoes;
    QString fChave;
    QStringList fColunas;
    bool fDecrescente;
};
