#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include "browse/TNavegadorNegocios.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <utility>

class QAction;
class QToolButton;

// Aba "Negócios" da janela principal: três painéis de pesquisa (texto; datas;
// etapa, resultado e faixa de valores) sobre a grade dos negócios, uma linha por
// negócio, e abaixo dela o total dos valores listados.
//
// A janela principal cria o quadro com o usuário da sessão e liga os ganchos do
// editor e do resumo do negócio. O quadro já nasce com a listagem completa feita.
// Painéis (ppmnuOutrosClick): 0 texto, 1 datas, 2 etapa, resultado e valores.
class TframeTelaInicialNegocios : public TNavegadorNegocios {
    Q_OBJECT
public:
    // Formas de pesquisa (tipoPesquisa) além das comuns com as tarefas
    // (EntreDatas, EntreValores, VariosCampos).
    enum Pesquisa {
        Todos = 0,
        Texto = 1,
        DataFinalizarAte = 2,
        DataIniciarAPartirDe = 3,
        DataIniciarFinalizar = 4,
        ResultadoEntreDatas = 8
    };
    // Editor do negócio; idNegocio vazio abre um negócio novo do contato.
    // Devolve true quando fecha com OK.
    using Editor = std::function<bool(const QString& idNegocio, const QString& idPessoa)>;

    explicit TframeTelaInicialNegocios(TUsuario* usuario, QWidget* parent = nullptr);
    ~TframeTelaInicialNegocios() override;

    void fazConsultaDataFinalizarAte();
    void fazConsultaDataIniciarAPartirDe();
    void fazConsultaDataIniciarFinalizar();
    // Os negócios com o resultado dado que terminam no período (o "Painel").
    void fazConsultaResultadoEntreDatas(int resultado, const QDate& de, const QDate& ate);
    // Refaz a grade e o total com o resultado da pesquisa atual.
    void AjustaTamanho() override;
    // Larguras das colunas: 30 %, 20 % e 10 % para cada uma das outras cinco; valor,
    // datas, etapa e resultado nunca mais estreitos que o seu texto.
    void Resize() override;

    // Duplo clique, "+" e "Novo Negócio", já com a permissão conferida.
    void setEditorNegocio(Editor editor) { fEditorNegocio = std::move(editor); }

private:
    void montarTela();
    void criarBotoesPeriodo(QWidget* painel) override;
    QToolButton* montarBotaoPeriodo(QWidget* pai, const char* nome, const char* texto, const char* dica,
                                    const char* nomeMenu, TPeriodoNegocios::Botao botao,
                                    const std::array<std::pair<const char*, TPeriodoNegocios::Botao>, 2>& itens);
    void ligarEventos();

    void prepararPesquisa(int pesquisa) override;
    // Negócio e contato da linha; vazios quando a linha não tem negócio.
    QString idNegocioDaLinha(int linha) const;
    QString idPessoaDaLinha(int linha) const;
    void abrirEditor(const QString& idNegocio, const QString& idPessoa);

    void btnAddPessoaClick() override;
    void StringGrid1DblClick(int linha) override;
    void StringGrid1MouseDown(int linha, const QPoint& posicaoGlobal) override;
    void StringGrid1KeyDown(int tecla) override;
    void ppmnNovoClick() override;
    void Vernegciocompleto1Click();

    Editor fEditorNegocio;
    // Resultado da última fazConsultaResultadoEntreDatas.
    int fResultado = 0;

    QAction* Vernegciocompleto1 = nullptr;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
