#pragma once
#include <QDate>
#include <QString>

class TConsulta;

// Os comandos do navegador de contatos: cada forma de pesquisa escolhe primeiro até
// 2000 contatos visíveis (do usuário ou não privados), em ordem de nome, e só então
// junta a eles os telefones, endereços web, status e grupo, de modo que um contato
// achado vem inteiro. A pesquisa por texto ignora maiúsculas e acentos e acha
// documentos e telefones também pelos dígitos, pelo índice de pesquisa da base.
//
// Cada preparar* troca o texto da consulta e dá valor aos parâmetros; quem chama
// abre. O navegador e o programa de medição usam exatamente os mesmos comandos.
class TPesquisaContatos {
public:
    TPesquisaContatos() = delete;

    // Texto mais longo que a pesquisa aceita: a caixa para aí, e o comando o compara
    // como um VARCHAR desse tamanho (nenhum texto faz o banco recusar a pesquisa).
    static constexpr int kMaximoTexto = 255;

    // As colunas que a grade lê.
    static const QString& cabecalho();

    static void prepararTodos(TConsulta& q, const QString& idUsuario);                                      // 0
    // Antes de preparar, refaz no índice de pesquisa os contatos que mudaram.
    static void prepararTexto(TConsulta& q, const QString& idUsuario, const QString& texto);                 // 1
    static void prepararAniversarios(TConsulta& q, const QString& idUsuario, const QDate& de, const QDate& ate); // 2 e 3
    static void prepararDatasHistorico(TConsulta& q, const QString& idUsuario, const QDate& de, const QDate& ate); // 4
    // Nos filtros por nome o nome escolhido vai em maiúsculas, como o UPPER da coluna.
    static void prepararGrupo(TConsulta& q, const QString& idUsuario, const QString& nomeGrupo);             // 5
    static void prepararProduto(TConsulta& q, const QString& idUsuario, const QString& nomeProduto);         // 6
    static void prepararStatus(TConsulta& q, const QString& idUsuario, const QString& nomeStatus);           // 7

    // Contatos visíveis que fazem aniversário no dia dado (o ano não conta).
    static int contarAniversariantes(TConsulta& q, const QString& idUsuario, const QDate& dia);
    // Os mesmos, contados por grupo (colunas GRUPO e QUANTIDADE, em ordem de grupo).
    static void prepararAniversariantesPorGrupo(TConsulta& q, const QString& idUsuario, const QDate& dia);

    // Mês × 100 + dia: a forma como os comandos comparam aniversários.
    static int mesDia(const QDate& data);
};
