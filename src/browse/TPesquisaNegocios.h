#pragma once
#include <QDate>
#include <QString>

class TConsulta;
class TDinheiro;

// Os comandos do navegador de negócios. Todos decidem a visibilidade pelo próprio
// negócio e trazem até 2000 negócios, cada um uma vez só, escolhidos antes de juntar o
// contato: pelo índice das datas ou do valor, ou, na pesquisa por texto, pelo índice
// da pesquisa (sem maiúsculas e acentos; os dados do contato só contam quando o
// contato é visível ao usuário).
//
// Cada preparar* troca o texto da consulta e dá valor aos parâmetros; quem chama abre.
class TPesquisaNegocios {
public:
    TPesquisaNegocios() = delete;

    // Índice de "Todos" nas listas de etapa e de resultado: sem condição.
    static constexpr int kTodasEtapas = 5;
    static constexpr int kTodosResultados = 3;

    // Texto mais longo que a pesquisa de negócios e de tarefas aceita: a caixa para aí.
    static constexpr int kMaximoTexto = 500;

    static void prepararTodos(TConsulta& q, const QString& idUsuario);                                // 0
    static void prepararTexto(TConsulta& q, const QString& idUsuario, const QString& texto);           // 1
    static void prepararTerminarAte(TConsulta& q, const QString& idUsuario, const QDate& ate);          // 2
    static void prepararIniciarAPartirDe(TConsulta& q, const QString& idUsuario, const QDate& de);      // 3
    // Começou em "de" ou depois e termina em "ate" ou antes.
    static void prepararEntreDatas(TConsulta& q, const QString& idUsuario, const QDate& de, const QDate& ate); // 4 e 5
    static void prepararEntreValores(TConsulta& q, const QString& idUsuario, const TDinheiro& de,
                                     const TDinheiro& ate);                                            // 6
    // Etapa e resultado pelo índice da lista; os índices de "Todos" não filtram.
    static void prepararEtapaResultado(TConsulta& q, const QString& idUsuario, int etapa, int resultado); // 7
    // O resultado dado e a data de término no período.
    static void prepararResultadoEntreDatas(TConsulta& q, const QString& idUsuario, int resultado, const QDate& de,
                                            const QDate& ate);                                            // 8
};
