#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include <QWidget>

class QAbstractItemView;
class QHBoxLayout;
class QListWidget;
class QPushButton;
class QTableWidget;
class TArquivo;
class TStringList;
class TUsuario;

// O que muda de uma aba de detalhes para outra.
struct TDescricaoFrame {
    const char* nomeFrame;
    int posicao;              // permissão que libera "+" e "Alterar"
    // Lista chave=valor com estes títulos e larguras; sem títulos, lista simples de
    // linhas e sem "Alterar" (interesses em produtos).
    const char* tituloChave;
    const char* tituloValor;
    int larguraChave;
    int larguraValor;
    bool gravaDono;           // persisteInfos põe o dono (contato, negócio) em cada item
    // Lista simples: nome do controle e se tem "Alterar" (anexos) ou não (interesses).
    const char* nomeListaSimples = "ListBox1";
    bool alteraListaSimples = false;
    // persisteInfos grava tudo mesmo sem mudança (anexos: a ligação de cada um é refeita).
    bool gravaSempre = false;
};

// Aba de detalhes de um dono, contato ou negócio (telefones, e-mails, documentos,
// endereços, interesses): a lista do dono em memória, "+", "Alterar", duplo clique e Delete. Incluir e
// alterar mexem só na memória; quem grava é o editor, chamando persisteInfos. Excluir
// vai ao banco na hora.
class TframeDetalhes : public QWidget {
    Q_OBJECT
public:
    ~TframeDetalhes() override;

    QString idDono() const { return fIdDono; }
    bool mudouAlgo() const { return fMudouAlgo; }

    // Mostra a lista relida do banco / refeita da memória.
    void AtualizaInfo();
    void AtualizaInfoLista();
    // Grava todos os itens (alterados ou não) quando algo foi incluído ou alterado, ou
    // sempre com inteiros (o dono excluído noutra estação volta com todos os detalhes).
    void persisteInfos(bool inteiros = false);
    // Libera ou trava "+" e "Alterar" (o editor do contato faz isso pela visibilidade).
    void liberarEdicao(bool permitido);
    // Os anexos da aba, os seus e os das suas entradas: o conteúdo dos novos vai para a
    // base antes da transação da gravação (TAnexosAdiantados).
    virtual QList<TArquivo*> arquivos() const { return {}; }

signals:
    // Um detalhe foi incluído ou alterado.
    void OnAtualizou();

protected:
    TframeDetalhes(const TDescricaoFrame& descricao, const QString& pidDono, const TUsuario& usuario,
                   QWidget* parent);

    // O descendente chama no seu construtor, quando a lista dele já existe.
    void FormCreate();

    // A lista de cada aba. Linha i da tela = item i da lista.
    virtual TStringList& listaDoBanco() = 0;
    virtual TStringList& listaDaMemoria() = 0;
    virtual int quantidade() const = 0;
    // Abrem o diálogo (ou o seletor); true quando a lista mudou.
    virtual bool incluir() = 0;
    virtual bool alterar(int indice) = 0;
    virtual void excluir(int indice) = 0;
    virtual void gravar(int indice) = 0;

    const TUsuario& usuario() const { return fUsuario; }
    QAbstractItemView* visao() const { return fVisao; }
    // Mais um botão no alto, depois de "+" e "Alterar".
    void adicionarBotao(QPushButton* botao);
    int linhaAtual() const;

    bool eventFilter(QObject* objeto, QEvent* evento) override;

    QPushButton* btnNovo;
    QPushButton* btnAlterar = nullptr;

private slots:
    void btnNovoClick();
    void btnAlterarClick();
    void ValueListEditor1DblClick();

private:
    void montarTela();
    QTableWidget* criarListaChaveValor();
    QListWidget* criarListaSimples();
    void mostrar(const TStringList& linhas);
    void houveMudanca();
    // true quando a tecla foi tratada aqui (Delete).
    bool ValueListEditor1KeyDown(QKeyEvent* evento);

    const TDescricaoFrame& fDescricao;
    const QString fIdDono;
    const TUsuario& fUsuario;
    bool fMudouAlgo = false;
    QAbstractItemView* fVisao;
    QHBoxLayout* fBotoes;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
