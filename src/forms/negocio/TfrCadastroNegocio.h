#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include "model/TNegocio.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class TEditDinheiro;
class TUsuario;
class TframeDetalhes;

// "Cadastro de Negócios": cria ou altera um negócio de um contato, com a aba de
// interesses em produtos e serviços, arquivos, histórico e tarefas. Só "Salvar" grava: o negócio primeiro, depois as
// abas; fechar de outro jeito não grava nem pergunta (exclusões nas abas já estão no banco).
//
// Uso:  if (TfrCadastroNegocio::editar(usuarioLogado, idNegocio, idPessoa, this)) ... refazer a busca
//       (idNegocio vazio = negócio novo do contato idPessoa)
class TfrCadastroNegocio : public QDialog {
    Q_OBJECT
public:
    TfrCadastroNegocio(const QString& idNegocio, const QString& idPessoa, const TUsuario& usuario,
                       QWidget* parent = nullptr);
    ~TfrCadastroNegocio() override;

    // Abre modal; true quando o negócio foi gravado.
    static bool editar(const TUsuario& usuario, const QString& idNegocio, const QString& idPessoa,
                       QWidget* pai = nullptr);

public slots:
    // Algo mudou: libera "Salvar", que não volta a travar enquanto a tela está aberta.
    void OnAtualizou();

protected:
    void showEvent(QShowEvent* evento) override;

private slots:
    void btnSalvarPessoaClick();
    // Mudou uma data ou uma lista: refaz os limites das datas e libera "Salvar".
    void dadosMudaram();

private:
    void montarTela();
    void FormCreate(const QString& idNegocio, const QString& idPessoa);
    void mostrarPessoa();
    void criarFrames();
    void mostrarNegocio();
    // O negócio e as abas como estão gravados, sem mudança a salvar.
    void recarregar();
    QList<TframeDetalhes*> abas() const;
    void mostrarDatas(const QDate& iniciar, const QDate& terminar);
    void aplicarLimitesDatas();
    QString arquivoConfiguracao() const;

    const TUsuario& fUsuario;
    std::unique_ptr<TNegocio> Negocio;

    QLabel* lblPessoa;
    QPushButton* btnSalvarPessoa;
    QLineEdit* edtTitulo;
    QDateEdit* edtDataIniciar;
    QDateEdit* edtDataTerminar;
    TEditDinheiro* edtValorNegocio;
    QComboBox* cmbbxEtapas;
    QComboBox* cmbbxResultado;
    QComboBox* cmbbxVisibilidade;
    QComboBox* cmbbxNota;
    QTextEdit* edtObs;
    QTabWidget* PageControl1;

    TframeDetalhes* frameServicoProdutoPessoa;
    TframeDetalhes* frameArquivosPessoa;
    TframeDetalhes* frameHistoricosPessoa;
    TframeDetalhes* FrameTarefasNegocio;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
