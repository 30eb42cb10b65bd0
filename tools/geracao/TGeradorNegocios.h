#pragma once
// Negócios e tarefas do gerador de base (só incluído por tools/).
#include "../TDadosBrasileiros.h"
#include "TCarga.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QStringList>
#include <memory>
#include <vector>

// Os negócios de cada contato, com históricos e interesses, e depois as tarefas
// dos negócios. Sorteia com a sua própria semente: os contatos saem iguais com ou
// sem negócios, e a quantidade de tarefas não muda os negócios.
class TGeradorNegocios {
public:
    TGeradorNegocios(TChaves& chaves, quint32 semente, const QStringList& tiposHistorico,
                     const QStringList& produtos);
    ~TGeradorNegocios();

    // O driver prende cada comando à transação aberta quando ele é preparado:
    // os comandos são refeitos a cada transação e soltos antes do fim dela.
    void prepararComandos(const QSqlDatabase& banco);
    void liberarComandos();

    // De 0 a 4 negócios do contato (dois em média).
    void gerarNegocios(const QString& idPessoa);
    qint64 negocios() const { return qint64(fNegocios.size()); }

    // De 0 a 5 tarefas (a quantidade sorteada para um negócio).
    int tarefasSorteadas() { return fDados.numero(0, 5); }
    // As tarefas do negócio de ordem 'negocio' (0 é o primeiro gerado).
    void gerarTarefas(qint64 negocio, int quantas);
    qint64 tarefas() const { return fTarefas; }

private:
    struct Comandos;

    QString dono() { return TDadosBrasileiros::kDonos[fDados.numero(0, int(TDadosBrasileiros::kDonos.size()) - 1)]; }
    QString valor();
    QDateTime horaMarcada();

    TChaves& fChaves;
    TDadosBrasileiros fDados;
    const QStringList fTiposHistorico;
    const QStringList fProdutos;
    const QDate fHoje;
    // Número da chave de cada negócio, na ordem em que foram gerados.
    std::vector<quint64> fNegocios;
    qint64 fTarefas = 0;
    std::unique_ptr<Comandos> fComandos;
};
