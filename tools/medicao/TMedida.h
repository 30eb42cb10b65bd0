#pragma once
// Medida das formas de pesquisa dos navegadores (só incluído por tools/).
#include <QString>
#include <functional>
#include <vector>

class TConsulta;
class TGradeHtml;

// Uma forma de pesquisa de um navegador: o comando como o navegador o monta e a
// operação do navegador que lista o resultado na grade.
struct TFormaPesquisa {
    int modo;
    std::function<void(TConsulta&)> preparar;
    std::function<void()> listar;
};

struct TMedida {
    int modo = 0;
    double comandoMs = 0;   // abrir e ler todas as linhas
    double listagemMs = 0;  // a operação do navegador inteira
    int linhasComando = 0;
    int linhasGrade = 0;
    double pinturaMs = 0;   // mostrar a última listagem
};

// Milissegundos gastos no passo.
double msDe(const std::function<void()>& passo);
double mediana(std::vector<double> tempos);

// A mediana das repetições de cada lado, depois de uma rodada de aquecimento.
// Comando e listagem se alternam, para que a carga da máquina pese igual nos
// dois; antes de cada medida a fila de eventos se esvazia (a pintura do
// resultado anterior), para que uma medida não pague a outra.
TMedida medir(const TFormaPesquisa& forma, TConsulta& q, const TGradeHtml& grade, int repeticoes);
