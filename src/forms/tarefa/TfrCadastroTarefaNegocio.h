#pragma once
#include "forms/pessoa/TfrDetalhe.h"
#include "model/TTarefasNegocio.h"
#include "util/TGuardaSinaisFilhos.h"

#include <memory>

class QDateTimeEdit;
class QLabel;
class QPushButton;
class TframeEditorRTF;

// Posição do perfil que rege as tarefas.
namespace PermissoesTarefas {
inline constexpr int Inserir = 17;
}

// "Cadastro de Tarefas": data e hora marcadas, quanto antes avisar, situação, por onde
// avisar e o texto formatado de uma tarefa de negócio, com a hora do aviso sempre à
// vista. Modal, quem abriu copia ou grava registro() no OK; aberta por cima de tudo por
// um lembrete, a própria tela grava a tarefa no "Ok".
class TfrCadastroTarefaNegocio : public TfrDetalhe {
    Q_OBJECT
public:
    using Registro = TTarefasNegocio;

    // Tarefa nova do negócio (pIDTarefa vazio) ou a tarefa gravada pIDTarefa.
    TfrCadastroTarefaNegocio(const QString& pIDNegocio, const QString& pIDTarefa, const TUsuario& usuario,
                             QWidget* parent = nullptr);
    // Tarefa nova do negócio (a aba de tarefas).
    TfrCadastroTarefaNegocio(const QString& pIDNegocio, const TUsuario& usuario, QWidget* parent = nullptr);
    // Cópia de uma tarefa em memória; as listas lembradas não são lidas.
    TfrCadastroTarefaNegocio(const TTarefasNegocio& pTarefa, const TUsuario& usuario, QWidget* parent = nullptr);

    const TTarefasNegocio& registro() const { return *Tarefa; }
    // Atualiza a linha "Você será avisado".
    void AvisaAviso();

protected:
    bool conferir() override;

private slots:
    void cmbxEnviarEmailChange();
    void btnVerNegocioClick();

private:
    void montarTela();
    void mostrarTarefa();
    void ligarEventos();

    std::unique_ptr<TTarefasNegocio> Tarefa;
    QLabel* pnlInfoDataHora;
    QPushButton* btnVerNegocio;
    QDateTimeEdit* edtData;
    TCaixaTipo* cmbxAvisaAntes;
    TCaixaTipo* cmbxStatus;
    TCaixaTipo* cmbxEnviarEmail;
    QWidget* pnlEditor;
    TframeEditorRTF* FrameEditorRTF;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
