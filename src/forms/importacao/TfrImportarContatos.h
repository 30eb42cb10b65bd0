#pragma once
#include "model/TTiposBase.h"
#include "model/importacao/TDestinoColuna.h"
#include "util/TGuardaSinaisFilhos.h"
#include "util/importacao/TTabelaImportada.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class TCaixaTipo;
class TUsuario;

// "Importar contatos": escolher o arquivo (CSV ou vCard), ver as primeiras linhas e
// dizer para que campo vai cada coluna, escolher o que falta (grupo, tipo, status,
// visibilidade) e o que fazer com duplicados, importar com andamento e "Cancelar"
// (nada fica gravado) e ler o resumo.
class TfrImportarContatos : public QDialog {
    Q_OBJECT
public:
    TfrImportarContatos(const TUsuario& usuario, QWidget* parent = nullptr);
    ~TfrImportarContatos() override;

    // A entrada do menu: confere a permissão e abre o assistente. true quando algum
    // contato foi criado ou juntado (a lista de contatos precisa ser refeita).
    static bool executar(const TUsuario& usuario, QWidget* pai);

    static constexpr int kLinhasPrevia = 5;

    void reject() override;

private slots:
    void btnArquivoClick();
    void btnAvancarClick();
    void btnVoltarClick();
    void btnImportarClick();
    void btnCancelarClick();

private:
    QWidget* criarPaginaArquivo();
    QWidget* criarPaginaColunas();
    QWidget* criarPaginaOpcoes();
    QWidget* criarPaginaImportacao();
    bool lerArquivo();
    void montarColunas();
    bool conferirOpcoes();
    QList<TDestinoColuna> destinosEscolhidos() const;
    void mostrarPagina(int pagina);

    const TUsuario& fUsuario;
    TTabelaImportada fTabela;
    QList<TDestinoColuna> fDestinos;
    bool fImportando = false;
    bool fCancelado = false;
    bool fGravou = false;
    TListaGrupo ListaGrupos;
    TListaTipoPessoa ListaTipoPessoa;
    TListaTipoStatus ListaStaus;

    QStackedWidget* pgcPaginas;
    QLineEdit* edtArquivo;
    QPushButton* btnArquivo;
    QLabel* lblLeitura;
    QTableWidget* grdColunas;
    TCaixaTipo* cmbbxGrupos;
    TCaixaTipo* cmbbxTipoPessoa;
    TCaixaTipo* cmbbxStatusPessoa;
    QComboBox* cmbbxVisibilidade;
    QCheckBox* chkCriarCadastros;
    QRadioButton* rbIgnorar;
    QRadioButton* rbMesclar;
    QRadioButton* rbCriar;
    QProgressBar* pbImportacao;
    QPlainTextEdit* memResumo;
    QPushButton* btnVoltar;
    QPushButton* btnAvancar;
    QPushButton* btnImportar;
    QPushButton* btnCancelar;
    QPushButton* btnFechar;
    TGuardaSinaisFilhos fGuardaSinais{this};  // por último: ver TGuardaSinaisFilhos
};
