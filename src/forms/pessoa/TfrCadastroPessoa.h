#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include "model/TPessoa.h"

#include <QDialog>
#include <memory>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class TCaixaTipo;
class TUsuario;
class TframeDetalhes;
class TframeEnderecosPessoa;

// "Cadastro de Pessoa": cria um contato ou mostra e altera um existente, com as abas de
// documentos, endereços, e-mails/páginas, telefones, interesses, arquivos e histórico. Só "Salvar" grava: o
// contato primeiro, depois cada aba. Fecha com Accepted depois de gravar.
//
// Uso:  TfrCadastroPessoa cadastro(usuarioLogado, this);           // contato novo
//       TfrCadastroPessoa cadastro(idPessoa, usuarioLogado, this); // contato existente
//       if (cadastro.exec() == QDialog::Accepted) ... refazer a busca
class TfrCadastroPessoa : public QDialog {
    Q_OBJECT
public:
    explicit TfrCadastroPessoa(const TUsuario& usuario, QWidget* parent = nullptr);
    TfrCadastroPessoa(const QString& _pIdPessoa, const TUsuario& usuario, QWidget* parent = nullptr);
    ~TfrCadastroPessoa() override;

public slots:
    // Algo mudou: libera "Salvar".
    void OnAtualizou();

protected:
    void showEvent(QShowEvent* evento) override;
    // Fechar com alterações pendentes pergunta se grava.
    void reject() override;

private slots:
    void btnSalvarPessoaClick();

private:
    void montarTela();
    void criarFrames();
    void FormCreate();
    void mostrarPessoa();
    void aplicarSomenteLeitura();
    // Confere, grava e fecha com OK; false quando não gravou (conferência que falhou,
    // gravação cancelada ou recarregada).
    bool salvar();
    // Contato novo parecido com outros visíveis: o usuário decide; false quando não grava.
    bool conferirParecidos();
    // O contato e as abas como estão gravados, sem mudança a salvar.
    void recarregar();
    // Na ordem em que a gravação as grava.
    QList<TframeDetalhes*> abas() const;
    QString arquivoConfiguracao() const;

    const TUsuario& fUsuario;
    QString id_Pessoa;
    std::unique_ptr<TPessoa> Pessoa;
    TListaGrupo ListaGrupos;
    TListaTipoPessoa ListaTipoPessoa;
    TListaTipoStatus ListaStaus;

    QPushButton* btnSalvarPessoa;
    TCaixaTipo* cmbbxGrupos;
    TCaixaTipo* cmbbxTipoPessoa;
    TCaixaTipo* cmbbxStatusPessoa;
    TCaixaTipo* cmbbxVisibilidade;
    QLineEdit* edtNome;
    QDateEdit* edtDate;
    QTextEdit* edtObs;
    QTabWidget* PageControl1;

    TframeEnderecosPessoa* frameEnderecosPessoa;
    TframeDetalhes* frameHPMidiasSociaisPessoa;
    TframeDetalhes* frameTelefonesPessoa;
    TframeDetalhes* frameServicoProdutoPessoa;
    TframeDetalhes* frameDocumentosPessoa;
    TframeDetalhes* frameArquivosPessoa;
    TframeDetalhes* frameHistoricosPessoa;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
