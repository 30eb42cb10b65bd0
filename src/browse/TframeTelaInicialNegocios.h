#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include "browse/TNavegador.h"
#include "browse/TPeriodoNegocios.h"
#include "util/TDinheiro.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <utility>

class QAction;
class QComboBox;
class QDateEdit;
class TEditDinheiro;
class QLabel;
class QPushButton;
class QToolButton;

// Aba "Negócios" da janela principal: três painéis de pesquisa (texto; datas;
// etapa, resultado e faixa de valores) sobre a grade dos negócios, uma linha por
// negócio, e abaixo dela o total dos valores listados.
//
// A janela principal cria o quadro com o usuário da sessão e liga os ganchos do
// editor e do resumo do negócio. O quadro já nasce com a listagem completa feita.
// Painéis (ppmnuOutrosClick): 0 texto, 1 datas, 2 etapa, resultado e valores.
class TframeTelaInicialNegocios : public TNavegador {
    Q_OBJECT
public:
    // Formas de pesquisa (tipoPesquisa).
    enum Pesquisa {
        Todos = 0,
        Texto = 1,
        DataFinalizarAte = 2,
        DataIniciarAPartirDe = 3,
        DataIniciarFinalizar = 4,
        EntreDatas = 5,
        EntreValores = 6,
        VariosCampos = 7
    };
    // Editor do negócio; idNegocio vazio abre um negócio novo do contato.
    // Devolve true quando fecha com OK.
    using Editor = std::function<bool(const QString& idNegocio, const QString& idPessoa)>;

    explicit TframeTelaInicialNegocios(TUsuario* usuario, QWidget* parent = nullptr);
    ~TframeTelaInicialNegocios() override;

    void fazConsultaDataFinalizarAte();
    void fazConsultaDataIniciarAPartirDe();
    void fazConsultaDataIniciarFinalizar();
    void fazConsultaEntreDatas(const QDate& sData1, const QDate& sData2);
    void fazConsultaEntreValores(const TDinheiro& sValor1, const TDinheiro& sValor2);
    void fazConsultaVariosCampos();
    // Repete a pesquisa atual e volta a selecionar o mesmo negócio; não lança.
    void refazPesquisa();
    // Refaz a grade e o total com o resultado da pesquisa atual.
    void AjustaTamanho() override;
    // Larguras das colunas: 30 %, 20 % e 10 % para cada uma das outras cinco.
    void Resize() override;

    // Duplo clique, "+" e "Novo Negócio", já com a permissão conferida.
    void setEditorNegocio(Editor editor) { fEditorNegocio = std::move(editor); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montarTela();
    QFrame* montarPainelTexto();
    QFrame* montarPainelDatas();
    QFrame* montarPainelEtapas();
    QToolButton* montarBotaoPeriodo(QWidget* pai, const char* nome, const char* texto, const char* dica,
                                    const char* nomeMenu, TPeriodoNegocios::Botao botao,
                                    const std::array<std::pair<const char*, TPeriodoNegocios::Botao>, 2>& itens);
    void ligarEventos();
    void FormCreate();
    void ajustarPeriodos();

    void prepararPesquisa(int pesquisa) override;
    // Negócio e contato da linha; vazios quando a linha não tem negócio.
    QString idNegocioDaLinha(int linha) const;
    QString idPessoaDaLinha(int linha) const;
    void abrirEditor(const QString& idNegocio, const QString& idPessoa);
    // Texto que não é valor conta como zero.
    static TDinheiro valorDe(const TEditDinheiro* campo);

    void Edit1KeyPress();
    void periodoClick(TPeriodoNegocios::Botao botao);
    void edtValorChange();
    void edtValor_InEnter();
    void btnAddNegocioClick();
    void StringGrid1DblClick(int linha) override;
    void StringGrid1MouseDown(int linha, const QPoint& posicaoGlobal) override;
    void StringGrid1KeyDown(int tecla) override;
    void ppmnNovoNegocioClick() override;
    void Vernegciocompleto1Click();

    // Limites da última pesquisa por datas dos botões e por faixa de valores.
    TPeriodoNegocios fPeriodo;
    TDinheiro fValor1;
    TDinheiro fValor2;

    Editor fEditorNegocio;

    QPushButton* btnAddPessoa = nullptr;
    QDateEdit* edtData_01 = nullptr;
    QDateEdit* edtData_02 = nullptr;
    QDateEdit* edtDataIniciarAPartirde = nullptr;
    QDateEdit* edtDataTerminarAte = nullptr;
    QToolButton* btnSemanaAtual = nullptr;
    QToolButton* Button4 = nullptr;
    QPushButton* btnTodos = nullptr;
    QPushButton* Button1 = nullptr;
    QComboBox* cmbbxAndamento = nullptr;
    QComboBox* cmbbxResultado = nullptr;
    TEditDinheiro* edtValor_In = nullptr;
    TEditDinheiro* edtValor_Out = nullptr;
    QPushButton* Button2 = nullptr;
    QLabel* pnlValores = nullptr;
    QAction* Vernegciocompleto1 = nullptr;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
