#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include "browse/TNavegadorNegocios.h"

#include <QString>
#include <functional>
#include <utility>

class QAction;
class QComboBox;

// Aba "Tarefas" da janela principal: três painéis de pesquisa (texto; datas;
// etapa, resultado e status com a faixa de valores) sobre a grade das tarefas
// dos negócios, uma linha por tarefa na ordem da hora marcada.
//
// A janela principal cria o quadro com o usuário da sessão e liga os ganchos do
// editor da tarefa, do editor do contato e do resumo do negócio. O quadro já
// nasce com a listagem completa feita.
// Painéis (ppmnuOutrosClick): 0 texto, 1 datas, 2 etapa, resultado, status e valores.
class TframeTelaInicialNegocioTarefas : public TNavegadorNegocios {
    Q_OBJECT
public:
    // Formas de pesquisa (tipoPesquisa) além das comuns com os negócios
    // (EntreDatas, EntreValores, VariosCampos).
    enum Pesquisa { Todos = 0, Texto = 1, StatusEntreDatas = 8 };
    // Editor da tarefa; idTarefa vazio abre uma tarefa nova do negócio. Devolve
    // true quando a tarefa foi gravada.
    using EditorTarefa = std::function<bool(const QString& idNegocio, const QString& idTarefa)>;
    // Editor do contato; true quando fecha com OK.
    using EditorPessoa = std::function<bool(const QString& idPessoa)>;

    explicit TframeTelaInicialNegocioTarefas(TUsuario* usuario, QWidget* parent = nullptr);
    ~TframeTelaInicialNegocioTarefas() override;

    // Só as tarefas do negócio; a pesquisa atual continua sendo a de antes, e é
    // ela que refazPesquisa repete.
    void fazConsultaSomenteNegocio(const QString& idNegocio);
    // As tarefas com o status dado marcadas no período, dias inteiros (o "Painel").
    void fazConsultaStatusEntreDatas(int status, const QDate& de, const QDate& ate);
    void AjustaTamanho() override;
    // Larguras das colunas: 30 %, 20 %, 10 %, 10 % e 30 %.
    void Resize() override;

    void setEditorTarefa(EditorTarefa editor) { fEditorTarefa = std::move(editor); }
    // "Ver dados do contato".
    void setEditorPessoa(EditorPessoa editor) { fEditorPessoa = std::move(editor); }

private:
    // Listagem avulsa das tarefas de um negócio: nunca é a pesquisa atual.
    static constexpr int kSomenteNegocio = -1;

    void montarTela();
    void criarBotoesPeriodo(QWidget* painel) override;
    void ligarEventos();

    void prepararPesquisa(int pesquisa) override;
    // Tarefa e negócio da linha; vazios quando a linha não tem tarefa.
    QString idTarefaDaLinha(int linha) const;
    QString idNegocioDaLinha(int linha) const;
    // Contato do negócio da linha; vazio sem negócio.
    QString idPessoaDaLinha(int linha) const;
    void abrirEditor(const QString& idNegocio, const QString& idTarefa);

    void edtDataChange();
    void edtDataIniciarAPartirdeChange();
    void edtDataTerminarAteChange();
    void btnAddPessoaClick() override;
    void StringGrid1DblClick(int linha) override;
    void StringGrid1MouseDown(int linha, const QPoint& posicaoGlobal) override;
    void StringGrid1KeyDown(int tecla) override;
    void ppmnNovoClick() override;
    void Vernegciocompleto1Click();
    void Versomentetarefasdestenegcio1Click();
    void Cadastrodocontato1Click();

    QString fSomenteNegocio;
    // Status da última fazConsultaStatusEntreDatas.
    int fStatus = 0;
    EditorTarefa fEditorTarefa;
    EditorPessoa fEditorPessoa;

    QComboBox* cmbxStatus = nullptr;
    QAction* Vernegciocompleto1 = nullptr;
    QAction* Versomentetarefasdestenegcio1 = nullptr;
    QAction* Cadastrodocontato1 = nullptr;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
