#pragma once
#include "browse/painel/TDadosPainel.h"
#include "util/TGuardaSinaisFilhos.h"

#include <QDate>
#include <QWidget>
#include <array>

class QChart;
class QChartView;
class QPushButton;
class TUsuario;

// Aba "Painel": os negócios em aberto por etapa, os ganhos e perdidos dos últimos 12
// meses, as tarefas vencidas e de hoje por status e os aniversariantes de hoje, vistos
// pelo usuário da sessão como os navegadores os veem. Os números vêm a cada vez que a
// aba aparece (o que mudou em outra aba ou estação já entra) e em "Atualizar".
// Clicar num gráfico pede a lista daqueles registros (os sinais *Pedidos); a janela
// principal leva o pedido ao navegador. "Salvar imagem" grava o gráfico em PNG.
class TframePainel : public QWidget {
    Q_OBJECT
public:
    enum Grafico { NegociosAbertos = 0, GanhosPerdidos = 1, Tarefas = 2, Aniversariantes = 3 };

    explicit TframePainel(TUsuario* usuario, QWidget* parent = nullptr);
    ~TframePainel() override;

    // Relê os números e redesenha os quatro gráficos.
    void atualizar();
    const TDadosPainel& dados() const { return fDados; }
    QChartView* grafico(Grafico qual) const { return fGraficos[size_t(qual)]; }
    // Grava o gráfico em PNG; false (com a mensagem já mostrada) quando não gravou.
    bool salvarImagem(Grafico qual, const QString& arquivo);

signals:
    void negociosAbertosPedidos(int etapa);
    // resultado: o código do resultado; os negócios que terminam entre de e ate.
    void negociosDoMesPedidos(int resultado, const QDate& de, const QDate& ate);
    // As tarefas com o status marcadas entre de e ate (dias inteiros).
    void tarefasPedidas(int status, const QDate& de, const QDate& ate);
    void aniversariantesPedidos();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void montarTela();
    QWidget* montarGrafico(Grafico qual, const char* nome);
    void trocarGrafico(Grafico qual, QChart* novo);

    void btnAtualizarClick();
    void btnSalvarImagemClick(Grafico qual);
    void grfNegociosAbertosClick(int etapa);
    void grfGanhosPerdidosClick(int mes, int serie);
    void grfTarefasClick(int categoria, int status);

    TUsuario* fUsuario;
    TDadosPainel fDados;
    QDate fHoje;
    std::array<QChartView*, 4> fGraficos{};
    QPushButton* btnAtualizar = nullptr;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
