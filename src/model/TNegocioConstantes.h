#pragma once
#include "util/TCores.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// Vocabulário fixo dos negócios e das tarefas: os códigos gravados (posição na lista
// do editor) viram textos, trechos de HTML e cores. Sem estado.
class TNegocioConstantes {
public:
    TNegocioConstantes() = delete;

    // Itens das listas fixas, na ordem dos códigos.
    static const QStringList& Etapas();
    static const QStringList& Resultados();
    // Status das tarefas como as listas os mostram.
    static const QStringList& StatusTarefas();

    // Posição gravada como texto; -1 quando o texto não é um número inteiro.
    static int codigo(const QString& sValor);

    // Trechos de HTML com um espaço antes e depois; código fora da tabela dá texto vazio.
    static QString retornaAndamento(const QString& sValor);
    static QString retornaResultado(const QString& sValor);
    static QString retornaNota(const QString& sValor);
    static QString retornaStatusTarefa(const QString& sValor);
    // Código fora da tabela fica com a cor do texto das janelas.
    static TColor retornaStatusCor(const QString& svalor);

    // Hora do aviso: a hora marcada recuada conforme a escolha de "Avisar Antes".
    static QDateTime retornaDataHoraAExibir(int iOp, const QDateTime& sValor);
};
