#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include "browse/TGradeHtmlModelo.h"

#include <QTableView>
#include <memory>

class TGradeHtmlDelegate;

// Grade de textos cujas células mostram HTML simples (<font size=..> em pontos,
// <b>, <i>, <ul><li>, <p align=..>, <br>, entidades), usada pelos navegadores e
// pelos resumos. Oferece células mescladas na horizontal, marcador antes do
// texto, um objeto por linha, seleção de linha inteira, cabeçalho fixo de 22
// pixels em negrito e agrupamento pela coluna cujo cabeçalho recebe o clique
// direito (a coluna agrupada deixa de aparecer; as linhas sem objeto seguem a
// linha com objeto acima delas). O texto fica centrado na vertical.
//
// Linhas são numeradas a partir de 0, sem contar o cabeçalho. Enquanto houver
// agrupamento, as linhas de grupo também contam e não têm objeto.
//
// A altura de cada linha é a padrão, uma fixa (setAlturaLinha) ou a ajustada ao
// texto (ajustarAlturaLinha); só as linhas ajustadas quebram o texto, e elas se
// reajustam sozinhas quando a largura das colunas muda.
//
// Para preencher muitas linhas, envolva o preenchimento em
// iniciarAtualizacao()/finalizarAtualizacao() (ou num Lote): a grade só se
// recalcula e se pinta uma vez, no fim.
class TGradeHtml : public QTableView {
    Q_OBJECT
public:
    using Forma = TGradeHtmlModelo::Forma;

    // Mantém a grade em atualização enquanto existir, também quando o
    // preenchimento termina com exceção.
    class Lote {
    public:
        explicit Lote(TGradeHtml& grade) : fGrade(grade) { fGrade.iniciarAtualizacao(); }
        ~Lote() { fGrade.finalizarAtualizacao(); }
        Lote(const Lote&) = delete;
        Lote& operator=(const Lote&) = delete;

    private:
        TGradeHtml& fGrade;
    };

    explicit TGradeHtml(QWidget* parent = nullptr);
    ~TGradeHtml() override;

    void setColunas(const QStringList& cabecalhos);
    int columnCount() const;
    QString cabecalho(int coluna) const;
    void setAlinhamentoColuna(int coluna, Qt::Alignment alinhamento);

    int rowCount() const;
    void setRowCount(int linhas);
    int adicionarLinha();
    void removerLinha(int linha);
    // Tira todas as linhas (os objetos delas são destruídos) e o agrupamento;
    // colunas e larguras ficam.
    void limpar();

    void setCelula(int linha, int coluna, const QString& html);
    QString celula(int linha, int coluna) const;
    // Texto sem marcação: entidades decodificadas, <br> e itens de lista viram
    // quebras de linha. É o que vai para as planilhas.
    QString textoPlano(int linha, int coluna) const;
    // A grade inteira em texto sem marcação: a linha dos cabeçalhos e depois
    // cada linha, como é mostrada (agrupada ou não).
    QList<QStringList> textosPlanos() const;
    void mesclar(int linha, int coluna, int extensao);
    int extensao(int linha, int coluna) const;
    void setForma(int linha, int coluna, Forma forma, const QColor& cor);
    Forma forma(int linha, int coluna) const;
    QColor corForma(int linha, int coluna) const;

    int alturaPadrao() const;
    void setAlturaPadrao(int altura);
    void setAlturaLinha(int linha, int altura);
    void ajustarAlturaLinha(int linha, int margem = 0);

    // A grade é dona do objeto: ele é destruído com a linha, no limpar, ao ser
    // substituído e com a grade.
    void setObjetoLinha(int linha, std::unique_ptr<QObject> objeto);
    template <class T = QObject>
    T* objetoLinha(int linha) const
    {
        return qobject_cast<T*>(fModelo->objeto(linha));
    }

    int linhaAtual() const;
    void selecionarLinha(int linha);
    int linhaSobMouse() const { return fLinhaSobMouse; }

    void agrupar(int coluna);
    void desagrupar();
    int colunaGrupo() const;
    bool ehLinhaGrupo(int linha) const;

    void iniciarAtualizacao();
    void finalizarAtualizacao();
    bool emAtualizacao() const { return fNivelAtualizacao > 0; }

signals:
    void linhaDuploClique(int linha);
    void teclaPressionada(int tecla);
    void linhaAtualMudou(int linha);
    void cliqueDireitoLinha(int linha, const QPoint& posicaoGlobal);
    void agrupamentoMudou(int coluna);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent* evento) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void aplicarEstrutura();
    void aplicarAlturaLinha(int linha);
    void aplicarAlturasAjustadas();
    int alturaAjustada(int linha) const;
    int larguraExtensao(int coluna, int extensao) const;
    void marcarLinhaSobMouse(int linha);

    TGradeHtmlModelo* fModelo;
    TGradeHtmlDelegate* fDelegate;
    int fNivelAtualizacao = 0;
    int fLinhaSobMouse = -1;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
