#pragma once
#include <QtGlobal>
#include <functional>

class QChart;
struct TDadosPainel;

// Os quatro gráficos do "Painel", montados dos números já carregados. Cada um avisa o
// clique numa barra (ou num ponto) pelo seu gancho, com a posição na categoria e, nos
// gráficos de várias séries, a série.
class TGraficosPainel {
public:
    TGraficosPainel() = delete;

    // Clique: categoria (etapa, mês, vencidas/hoje, grupo) e série (a ordem das séries).
    using Clique = std::function<void(int categoria, int serie)>;

    // Quantidade (barras) e valor (linha, eixo da direita) dos negócios "Aguardando".
    static QChart* negociosAbertos(const TDadosPainel& dados, const Clique& clique);
    // Série 0: ganhos ("Negócio Fechado"); série 1: perdidos ("Desistiu").
    static QChart* ganhosPerdidos(const TDadosPainel& dados, const Clique& clique);
    // Categoria 0: vencidas; 1: hoje. Série: o status.
    static QChart* tarefas(const TDadosPainel& dados, const Clique& clique);
    static QChart* aniversariantes(const TDadosPainel& dados, const Clique& clique);

    // Milhares de reais como número para o desenho (só o gráfico vê este valor).
    static double milhares(qint64 valorBruto) { return double(valorBruto) / 10000000.0; }
};
