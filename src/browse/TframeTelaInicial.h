#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include "browse/TNavegador.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QDateEdit;
class QPushButton;
class TImagemAniversario;
class TListaGrupo;
class TListaTipoServicoProduto;
class TListaTipoStatus;

// Aba "Contatos" da janela principal: uma barra com três painéis de pesquisa
// (texto; datas do histórico e filtros; aniversários) sobre a grade que lista
// os contatos, cada um com seus telefones e endereços web logo abaixo.
//
// A janela principal cria o quadro com o usuário da sessão e liga os ganchos dos
// editores. O quadro já nasce com a listagem completa feita.
// Painéis (ppmnuOutrosClick): 0 texto, 1 datas e filtros, 2 aniversários.
class TframeTelaInicial : public TNavegador {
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

    explicit TframeTelaInicial(TUsuario* usuario, QWidget* parent = nullptr);
    ~TframeTelaInicial() override;

    void fazConsultaAniversariantesDoDia();
    void fazConsultaAniversariantesEntreDatas();
    void fazConsultaDataHistorico();
    void fazConsultaNomeGrupo();
    void fazConsultaProdutos();
    void fazConsultaTipoStatus();
    // Repete a pesquisa atual e volta a selecionar o mesmo contato; não lança.
    void refazPesquisa();
    void AjustaTamanho() override;
    // Larguras das colunas: 90 % e 10 % da área útil da grade.
    void Resize() override;

    int getFormaExibirContatos() const;
    int getCountAniversariantes() const;

    // "+" e duplo clique (id vazio: novo contato). Com OK a pesquisa de texto se repete.
    void setEditorPessoa(Editor editor) { fEditorPessoa = std::move(editor); }
    // "Novo Negócio" para o contato da linha, já com a permissão conferida.
    void setEditorNegocio(Editor editor) { fEditorNegocio = std::move(editor); }

private:
    void montarTela();
    QFrame* montarPainelTexto();
    QFrame* montarPainelFiltros();
    QFrame* montarPainelAniversarios();
    void ligarEventos();
    void FormCreate();
    void preencherFiltros();
    void ajustarPeriodos();

    void prepararPesquisa(int pesquisa) override;
    // Contato dono da linha: a própria linha ou a de contato mais próxima acima.
    QString idContatoDaLinha(int linha) const;
    bool haAniversariantes();

    void Edit1KeyPress();
    void edtDataHistoricoChange();
    void edtDataNiverChange();
    void limitarPeriodo(QDateEdit* de, QDateEdit* ate);
    void cmbbxFiltroChange(Pesquisa pesquisa);
    void btnNiverClick(TImagemAniversario* imagem);
    void btnAddPessoaClick();
    void btnNovoNegocioClick();
    void StringGrid1DblClick(int linha) override;
    void StringGrid1MouseDown(int linha, const QPoint& posicaoGlobal) override;
    void StringGrid1KeyDown(int tecla) override;
    void ppmnNovoClick() override;
    void Vercadastrocompleto1Click();
    // Os telefones com WhatsApp do contato da linha, lidos quando o submenu abre.
    void mnWhatsAppPopup();
    void reexecutarTexto(bool aceito);

    std::unique_ptr<TListaGrupo> ListaGrupo;
    std::unique_ptr<TListaTipoServicoProduto> ListaTipoServicoProduto;
    std::unique_ptr<TListaTipoStatus> ListaTipoStatus;

    Editor fEditorPessoa;
    Editor fEditorNegocio;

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
    QAction* Vercadastrocompleto1 = nullptr;
    QMenu* mnWhatsApp = nullptr;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
