#pragma once
#include "browse/TAlturaHtml.h"

#include <QAbstractTableModel>
#include <QCache>
#include <QColor>
#include <QFont>
#include <QStringList>
#include <QTextDocument>
#include <memory>
#include <vector>

// Dados da grade HTML: células em HTML simples, mesclas, marcadores, objeto de
// cada linha e o agrupamento. Só a TGradeHtml mexe nele; fora de um lote cada
// alteração avisa a vista com os sinais normais do modelo.
class TGradeHtmlModelo : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Forma { Nenhuma, Retangulo, TrianguloAbaixo, TrianguloAcima, Estrela };
    Q_ENUM(Forma)
    enum class ModoAltura { Padrao, Fixa, Ajustada };

    explicit TGradeHtmlModelo(QObject* parent = nullptr);
    ~TGradeHtmlModelo() override;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

    // Lote: entre iniciar e terminar a vista não é avisada de nada; ao terminar
    // ela recebe um único reset.
    void iniciarLote();
    void terminarLote();
    bool emLote() const { return fEmLote; }

    void setColunas(const QStringList& cabecalhos);
    QString cabecalho(int coluna) const;
    void setAlinhamentoColuna(int coluna, Qt::Alignment alinhamento);
    void setFonte(const QFont& fonte);

    void setLinhas(int quantidade);
    void removerLinha(int linha);
    void limpar();

    bool valida(int linha, int coluna) const;
    void setCelula(int linha, int coluna, const QString& html);
    QString celula(int linha, int coluna) const;
    QString textoPlano(int linha, int coluna) const;
    void setExtensao(int linha, int coluna, int extensao);
    int extensao(int linha, int coluna) const;
    bool coberta(int linha, int coluna) const;
    void setForma(int linha, int coluna, Forma forma, const QColor& cor);
    Forma forma(int linha, int coluna) const;
    QColor corForma(int linha, int coluna) const;

    void setModoAltura(int linha, ModoAltura modo, int valor);
    ModoAltura modoAltura(int linha) const;
    int valorAltura(int linha) const;
    // Altura do texto quebrado na largura dada (já descontado o marcador).
    int alturaTexto(int linha, int coluna, int largura) const;

    void setObjeto(int linha, std::unique_ptr<QObject> objeto);
    QObject* objeto(int linha) const;

    void agrupar(int coluna);
    void desagrupar();
    int colunaGrupo() const { return fColunaGrupo; }
    bool ehLinhaGrupo(int linha) const;

    // Documento pronto para pintar a célula; pertence ao cache e vale até a
    // próxima chamada.
    QTextDocument* documento(int linha, int coluna, int largura, bool quebrar) const;

private:
    struct Celula {
        QString html;
        int extensao = 1;
        Forma forma = Forma::Nenhuma;
        QColor cor;
        quint64 versao = 0;
    };
    struct Linha {
        std::vector<Celula> celulas;
        std::unique_ptr<QObject> objeto;
        ModoAltura modo = ModoAltura::Padrao;
        int valorAltura = 0;
        bool grupo = false;
        quint64 ordem = 0;
    };

    Linha novaLinha();
    quint64 novaVersao() { return ++fUltimaVersao; }
    void avisarCelula(int linha, int coluna);
    void iniciarReestruturacao();
    void terminarReestruturacao();
    void retirarLinhasGrupo();
    void esquecerDocumentos();

    QStringList fCabecalhos;
    std::vector<Qt::Alignment> fAlinhamentos;
    std::vector<Linha> fLinhas;
    QFont fFonte;
    int fColunaGrupo = -1;
    bool fEmLote = false;
    quint64 fUltimaVersao = 0;
    quint64 fUltimaOrdem = 0;
    mutable QCache<quint64, QTextDocument> fDocumentos;
    mutable TAlturaHtml fAlturas;
};
