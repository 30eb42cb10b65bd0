#pragma once
#include <QDateTime>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QDateEdit;
class QFrame;
class QLineEdit;
class QMenu;
class QPushButton;
class TGradeHtml;
class TImagemAniversario;
class TPaineisPesquisa;
class TListaGrupo;
class TListaTipoServicoProduto;
class TListaTipoStatus;
class TUsuario;

// Aba "Contatos" da janela principal: uma barra com três painéis de pesquisa
// (texto; datas do histórico e filtros; aniversários) sobre a grade que lista
// os contatos, cada um com seus telefones e endereços web logo abaixo.
//
// A janela principal cria o quadro com o usuário da sessão e liga os ganchos dos
// editores. O quadro já nasce com a listagem completa feita.
class TframeTelaInicial : public QWidget {
    Q_OBJECT
public:
    // Formas de pesquisa (tipoPesquisa).
    enum Pesquisa {
        Todos = 0,
        Texto = 1,
        AniversariantesDoDia = 2,
        AniversariantesEntreDatas = 3,
        DatasHistorico = 4,
        Grupo = 5,
        Produto = 6,
        Status = 7
    };
    // Editor aberto a partir do navegador; true quando fecha com OK.
    using Editor = std::function<bool(const QString& idPessoa)>;
    using Visualizador = std::function<void(const QString& idPessoa)>;

    explicit TframeTelaInicial(TUsuario* usuario, QWidget* parent = nullptr);
    ~TframeTelaInicial() override;

    void fazConsultaNome();
    void fazConsultaNome(const QString& sNome);
    void fazConsultaAniversariantesDoDia();
    void fazConsultaAniversariantesEntreDatas();
    void fazConsultaDataHistorico();
    void fazConsultaNomeGrupo();
    void fazConsultaProdutos();
    void fazConsultaTipoStatus();
    // Repete a pesquisa atual e volta a selecionar o mesmo contato; não lança.
    void refazPesquisa();
    // Refaz a grade com o resultado da pesquisa atual.
    void AjustaTamanho();
    // Larguras das colunas: 90 % e 10 % da área útil da grade.
    void Resize();

    int getFormaExibirContatos() const;
    int getCountAniversariantes() const;

    // Troca o painel de pesquisa: 0 texto, 1 datas e filtros, 2 aniversários.
    void ppmnuOutrosClick(int tag);
    int painelVisivel() const;

    int tipoPesquisa() const { return fTipoPesquisa; }
    QString consulta() const { return fConsulta; }

    // "+" e duplo clique (id vazio: novo contato). Com OK a pesquisa de texto se repete.
    void setEditorPessoa(Editor editor) { fEditorPessoa = std::move(editor); }
    // "Novo Negócio" para o contato da linha, já com a permissão conferida.
    void setEditorNegocio(Editor editor) { fEditorNegocio = std::move(editor); }
    // "Ver Cadastro Completo".
    void setResumoPessoa(Visualizador resumo) { fResumoPessoa = std::move(resumo); }

    // A grade fica à vista da janela principal, que a exporta para planilha.
    TGradeHtml* StringGrid1 = nullptr;

signals:
    // O painel de pesquisa visível mudou (os itens "Pesquisa" do menu o espelham).
    void painelPesquisaMudou(int tag);

protected:
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montarTela();
    QFrame* montarPainelTexto();
    QFrame* montarPainelFiltros();
    QFrame* montarPainelAniversarios();
    void montarMenus();
    void ligarEventos();
    void FormCreate();
    void preencherFiltros();
    void ajustarPeriodos();

    void pesquisar(Pesquisa pesquisa);
    void prepararPesquisa(Pesquisa pesquisa);
    // Contato dono da linha: a própria linha ou a de contato mais próxima acima.
    QString idContatoDaLinha(int linha) const;
    bool podeNegociar() const;
    bool haAniversariantes();
    void esquecerAniversariantes() { fAniversariantes.valida = false; }

    void Edit1KeyPress();
    void edtDataHistoricoChange();
    void edtDataNiverChange();
    void limitarPeriodo(QDateEdit* de, QDateEdit* ate);
    void cmbbxFiltroChange(Pesquisa pesquisa);
    void btnNiverClick(TImagemAniversario* imagem);
    void btnAddPessoaClick();
    void btnNovoNegocioClick();
    void StringGrid1DblClick(int linha);
    void StringGrid1MouseDown(int linha, const QPoint& posicaoGlobal);
    void StringGrid1KeyDown(int tecla);
    void ppmnNovoNegocioClick();
    void Vercadastrocompleto1Click();
    void reexecutarTexto(bool aceito);

    TUsuario* fUsuario;
    int fTipoPesquisa = Todos;
    QString fConsulta;
    // O resultado aberto em qryConsulta ainda não foi lido para a grade.
    bool fResultadoPendente = false;
    int ARow = -1;
    struct Contagem {
        bool valida = false;
        QDateTime momento;
        int total = 0;
    } fAniversariantes;

    std::unique_ptr<TListaGrupo> ListaGrupo;
    std::unique_ptr<TListaTipoServicoProduto> ListaTipoServicoProduto;
    std::unique_ptr<TListaTipoStatus> ListaTipoStatus;

    Editor fEditorPessoa;
    Editor fEditorNegocio;
    Visualizador fResumoPessoa;

    QFrame* pnlMostrando = nullptr;
    QFrame* pnl00 = nullptr;
    QFrame* pnl01 = nullptr;
    QFrame* pnl02 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QDateEdit* edtData_01 = nullptr;
    QDateEdit* edtData_02 = nullptr;
    QComboBox* cmbbxProdutos = nullptr;
    QComboBox* cmbbxStatusPessoa = nullptr;
    QComboBox* cmbbxGrupos = nullptr;
    QDateEdit* edtDataNiver_01 = nullptr;
    QDateEdit* edtDataNiver_02 = nullptr;
    TImagemAniversario* btnNiver1 = nullptr;
    TImagemAniversario* btnNiver2 = nullptr;
    TImagemAniversario* btnNiver3 = nullptr;
    QPushButton* btnAddPessoa = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* btnNovoNegocio_01 = nullptr;
    QPushButton* btnNovoNegocio_02 = nullptr;
    QPushButton* btnNovoNegocio_03 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* ppmnNovoNegocio = nullptr;
    QAction* Vercadastrocompleto1 = nullptr;
    TPaineisPesquisa* fPaineis = nullptr;
};
