#pragma once
#include "browse/TNavegador.h"
#include "browse/TPeriodoNegocios.h"
#include "util/TDinheiro.h"
#include "util/TGuardaSinaisFilhos.h"

#include <QDate>
#include <QStringList>

class QAbstractButton;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class TEditDinheiro;

// O que os navegadores de negócios e de tarefas têm em comum: a pesquisa de
// texto com o "+"; os seletores de datas, "Semana Atual", "Mês Atual" e
// "Todos"; a etapa e o resultado do negócio com a faixa de valores; a barra
// pnlValores sob a grade; a repetição da pesquisa. Cada navegador liga os
// seletores de datas às suas pesquisas, faz os seus botões de semana e de mês e
// trata a grade à sua maneira.
class TNavegadorNegocios : public TNavegador {
    Q_OBJECT
public:
    // Formas de pesquisa (tipoPesquisa) que os dois navegadores numeram igual.
    enum PesquisaNegocios { EntreDatas = 5, EntreValores = 6, VariosCampos = 7 };
    // As grades de negócios e de tarefas têm o valor na terceira coluna.
    static constexpr int kColunaValor = 2;

    ~TNavegadorNegocios() override;

    void fazConsultaEntreDatas(const QDate& sData1, const QDate& sData2);
    void fazConsultaEntreValores(const TDinheiro& sValor1, const TDinheiro& sValor2);
    void fazConsultaVariosCampos();
    // Etapa e resultado escolhidos de fora (o "Painel"): as listas mostram a escolha,
    // as outras listas voltam a "Todos" e o painel das etapas fica à vista.
    void fazConsultaEtapaResultado(int etapa, int resultado);
    // Repete a pesquisa atual e volta a selecionar o mesmo registro; não lança.
    // O texto vem da caixa de pesquisa, as datas de edtData_01 e edtData_02 e os
    // valores dos dois campos, qualquer que tenha sido o botão ou a tecla que
    // começou a pesquisa.
    void refazPesquisa();

protected:
    struct Textos {
        const char* pesquisa; // marcador e dica de Edit1
        const char* novo;     // dica dos botões "+"
        const char* listas;   // dica das listas do painel de etapas
    };

    TNavegadorNegocios(TUsuario* usuario, const char* nomeDoQuadro, int posicao, QWidget* parent);

    // Barra com os três painéis, grade com as colunas centradas da terceira em
    // diante e pnlValores sob ela. outrasListas vão depois de etapa e resultado.
    void montarPaineis(const Textos& textos, const QStringList& colunas, const QList<QComboBox*>& outrasListas);
    // btnSemanaAtual e Button4, filhos do painel de datas.
    virtual void criarBotoesPeriodo(QWidget* painel) = 0;
    // Lista fixa com "Todos" no fim, já escolhido.
    static QComboBox* criarLista(const char* nome, QStringList itens, const char* dica, QWidget* pai);
    // Depois de montada a tela: a listagem completa, o painel lembrado e o mês e
    // a semana correntes nos seletores (sem pesquisar de novo).
    void FormCreate();
    void periodoClick(TPeriodoNegocios::Botao botao);

    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // Os três "+".
    virtual void btnAddPessoaClick() = 0;

    // Limites da última pesquisa por datas e por faixa de valores.
    TPeriodoNegocios fPeriodo;
    TDinheiro fValor1;
    TDinheiro fValor2;

    QPushButton* btnAddPessoa = nullptr;
    QDateEdit* edtData_01 = nullptr;
    QDateEdit* edtData_02 = nullptr;
    QDateEdit* edtDataIniciarAPartirde = nullptr;
    QDateEdit* edtDataTerminarAte = nullptr;
    QAbstractButton* btnSemanaAtual = nullptr;
    QAbstractButton* Button4 = nullptr;
    QPushButton* btnTodos = nullptr;
    QPushButton* Button1 = nullptr;
    QComboBox* cmbbxAndamento = nullptr;
    QComboBox* cmbbxResultado = nullptr;
    // Outras listas do painel das etapas (o status das tarefas).
    QList<QComboBox*> fOutrasListas;
    TEditDinheiro* edtValor_In = nullptr;
    TEditDinheiro* edtValor_Out = nullptr;
    QPushButton* Button2 = nullptr;
    QLabel* pnlValores = nullptr;

private:
    QFrame* montarPainelTexto(const Textos& textos);
    QFrame* montarPainelDatas(const Textos& textos);
    QFrame* montarPainelEtapas(const Textos& textos, const QList<QComboBox*>& outrasListas);
    void montarBarraDeValores();
    void ligarEventos(const QList<QComboBox*>& listas);

    // Texto que não é valor conta como zero.
    static TDinheiro valorDe(const TEditDinheiro* campo);
    void Edit1KeyPress();
    void edtValorChange();
    void edtValor_InEnter();

    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
