#pragma once
#include <QDate>
#include <QString>

class TConsulta;
class TDinheiro;

// Os comandos do navegador de tarefas. Todos trazem até 2000 tarefas com o
// negócio e o contato de cada uma na mesma linha, e listam a tarefa quando ela é
// da conta ou quando o negócio dela não é privado. As tarefas são escolhidas antes de
// juntar o contato: pelo índice da hora marcada ou das datas do negócio, ou, na
// pesquisa por texto, pelo índice da pesquisa (sem maiúsculas e acentos).
//
// Cada preparar* troca o texto da consulta e dá valor aos parâmetros; quem chama abre.
class TPesquisaTarefas {
public:
    TPesquisaTarefas() = delete;

    // Índices de "Todos" nas listas de etapa, resultado e status: sem condição.
    static constexpr int kTodasEtapas = 5;
    static constexpr int kTodosResultados = 3;
    static constexpr int kTodosStatus = 3;

    static void prepararTodos(TConsulta& q, const QString& idUsuario);
    static void prepararTexto(TConsulta& q, const QString& idUsuario, const QString& texto);
    static void prepararSomenteNegocio(TConsulta& q, const QString& idUsuario, const QString& idNegocio);
    // Do início do primeiro dia ao fim do último.
    static void prepararEntreDatas(TConsulta& q, const QString& idUsuario, const QDate& de, const QDate& ate);
    // O status dado e a hora marcada no período, dias inteiros.
    static void prepararStatusEntreDatas(TConsulta& q, const QString& idUsuario, int status, const QDate& de,
                                         const QDate& ate);
    static void prepararEntreValores(TConsulta& q, const QString& idUsuario, const TDinheiro& de,
                                     const TDinheiro& ate);
    // Pelo índice de cada lista; os índices de "Todos" não filtram.
    static void prepararVariosCampos(TConsulta& q, const QString& idUsuario, int etapa, int resultado, int status);
};
