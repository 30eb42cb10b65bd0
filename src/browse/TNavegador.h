#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include "browse/TPaineisPesquisa.h"

#include <QString>
#include <QWidget>
#include <array>

class QAction;
class QFrame;
class QLineEdit;
class QMenu;
class QPoint;
class TConsulta;
class TGradeHtml;
class TUsuario;

// Posições do perfil que regem o item de inclusão e as recusas dos navegadores.
namespace PermissoesNavegador {
inline constexpr int Negocios = 15; // Inserir/Alterar Negócios
inline constexpr int Tarefas = 17;  // Inserir/Alterar Tarefas
}

// O que os três navegadores têm em comum: a barra com os três painéis de
// pesquisa sobre a grade, o ciclo de pesquisa na consulta dividida, o menu da
// grade com o item de inclusão e a permissão que rege esse item. Cada navegador
// monta os seus painéis, prepara as suas pesquisas e trata os eventos da grade à
// sua maneira.
class TNavegador : public QWidget {
    Q_OBJECT
public:
    ~TNavegador() override;

    // Mostra todos os registros; com texto, só os que o contêm.
    void fazConsultaNome();
    void fazConsultaNome(const QString& sNome);
    // Refaz a grade com o resultado da pesquisa atual.
    virtual void AjustaTamanho() = 0;
    // Larguras das colunas proporcionais à área útil da grade.
    virtual void Resize() = 0;

    // Troca o painel de pesquisa visível (0, 1 ou 2).
    void ppmnuOutrosClick(int tag);
    int painelVisivel() const;

    int tipoPesquisa() const { return fTipoPesquisa; }
    QString consulta() const { return fConsulta; }

    // A grade fica à vista da janela principal, que a exporta para planilha.
    TGradeHtml* StringGrid1 = nullptr;

signals:
    // O painel de pesquisa visível mudou (os itens "Pesquisa" do menu o espelham).
    void painelPesquisaMudou(int tag);

protected:
    // As duas primeiras formas de pesquisa valem igual nos três navegadores.
    enum PesquisaComum { Todos = 0, Texto = 1 };

    // nomeDoQuadro: objectName e arquivo de configuração onde o painel é lembrado;
    // posicao: a permissão do perfil que rege o item de inclusão e as recusas.
    TNavegador(TUsuario* usuario, const char* nomeDoQuadro, int posicao, QWidget* parent);

    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    // Montagem, nesta ordem: a barra, os painéis dentro dela, a grade e o resto.
    void criarBarra();
    void criarGrade(const QStringList& colunas);
    // Põe a barra, a grade e o rodapé (se houver) no quadro.
    void dispor(QWidget* rodape = nullptr);
    // Edit1: a pesquisa de texto, limitada ao tamanho das colunas comparadas.
    QLineEdit* criarCaixaDeTexto(const QString& marcador, int maximo, QWidget* pai);
    // PopupMenu1 com o item de inclusão (ppmnNovo) e o menu dos painéis; liga a
    // grade e o menu aos eventos.
    void montarMenus(const std::array<TPaineisPesquisa::Item, 3>& itens, const TPaineisPesquisa::Item& novo);
    // Mais um item em PopupMenu1.
    QAction* itemDoMenu(const char* nome, const char* texto);
    void mostrarPainelLembrado();

    // Torna a pesquisa a atual e lista o resultado dela.
    void pesquisar(int pesquisa);
    // Lista o resultado de uma pesquisa sem torná-la a atual (refazPesquisa
    // repete a atual).
    void listar(int pesquisa);
    virtual void prepararPesquisa(int pesquisa) = 0;
    // A consulta com o resultado da pesquisa listada, pronta para ser lida.
    TConsulta& resultadoDaPesquisa();

    bool permitido() const;
    // Mostra a recusa quando falta a permissão; true quando recusou.
    bool recusar(const char* mensagem);
    // A recusa por outra posição do perfil (excluir e incluir contatos pedem a 2).
    bool recusar(const char* mensagem, int posicao);
    // Seleciona a linha e, com legenda (a linha tem registro), abre o menu da
    // grade com o item de inclusão assim legendado e habilitado pela permissão.
    void abrirMenuDaGrade(int linha, const QString& legendaNovo, const QPoint& posicaoGlobal);
    // "Novo negócio para "nome do contato""; vazia sem contato.
    static QString legendaNovoNegocio(const QString& idPessoa);
    // Pergunta de aviso com Sim e Não; true no Sim.
    bool confirmarExclusao(const QString& pergunta);

    virtual void StringGrid1DblClick(int linha) = 0;
    virtual void StringGrid1MouseDown(int linha, const QPoint& posicaoGlobal) = 0;
    virtual void StringGrid1KeyDown(int tecla) = 0;
    // O item de inclusão do menu da grade.
    virtual void ppmnNovoClick() = 0;

    TUsuario* fUsuario;
    int fTipoPesquisa = Todos;
    QString fConsulta;
    int ARow = -1;

    TPaineisPesquisa* fPaineis = nullptr;
    QFrame* pnlMostrando = nullptr;
    QFrame* pnl00 = nullptr;
    QFrame* pnl01 = nullptr;
    QFrame* pnl02 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* ppmnNovo = nullptr;

private:
    QString arquivoDoQuadro() const;

    const char* fNomeDoQuadro;
    int fPosicao;
    // A pesquisa cujo resultado está na grade (a atual ou uma listagem avulsa).
    int fPesquisaListada = Todos;
    // O resultado aberto em qryConsulta ainda não foi lido para a grade.
    bool fResultadoPendente = false;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
