#pragma once
#include "util/TDinheiro.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>

// Os números do "Painel", cada gráfico de um comando agregado (GROUP BY) sobre os
// resumos que os gatilhos mantêm (RESUMO_NEGOCIOS e RESUMO_TAREFAS), com a
// visibilidade dos navegadores: nenhuma linha de registro vem para o programa.
struct TDadosPainel {
    // Códigos guardados na base (TNegocioConstantes).
    static constexpr int kEtapas = 5;
    static constexpr int kStatusTarefa = 3;
    static constexpr int kAguardando = 0;
    static constexpr int kDesistiu = 1;
    static constexpr int kFechado = 2;
    static constexpr int kRealizada = 1;
    static constexpr int kMeses = 12;

    struct Abertos {
        qint64 quantidade = 0;
        TDinheiro valor;
    };
    struct Mes {
        QDate inicio;
        TDinheiro ganho;   // "Negócio Fechado"
        TDinheiro perdido; // "Desistiu"
    };
    struct Tarefas {
        qint64 vencidas = 0; // antes de hoje e não realizadas
        qint64 hoje = 0;
    };
    struct Grupo {
        QString nome; // vazio: contatos sem grupo
        qint64 quantidade = 0;
    };

    // Negócios "Aguardando", pela etapa.
    std::array<Abertos, kEtapas> abertosPorEtapa{};
    // Os 12 meses até o de hoje, do mais antigo ao atual, pela data de término.
    QList<Mes> meses;
    // Pelo status da tarefa.
    std::array<Tarefas, kStatusTarefa> tarefasPorStatus{};
    // Aniversariantes de hoje, pelo grupo, em ordem de nome do grupo.
    QList<Grupo> aniversariantes;

    static TDadosPainel carregar(const QString& idUsuario, const QDate& hoje);
    // Primeiro dia do mês i da lista (0 o mais antigo) para o dia dado.
    static QDate inicioDoMes(const QDate& hoje, int i);
    // Quando nenhuma tarefa foi marcada antes disso, nada ficou vencido antes disso.
    static QDate inicioDasVencidas() { return QDate(1900, 1, 1); }
};
