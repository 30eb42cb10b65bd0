#pragma once
#include "mail/TListaTarefasNegocioTimer1s.h"

#include <QObject>
#include <functional>

class QSystemTrayIcon;
class QWidget;
class TUsuario;

// Anuncia os lembretes das tarefas: traz o programa à frente, apita, abre cada tarefa
// numa tela por cima de tudo e manda o e-mail de lembrete quando a tarefa pede. Com a
// janela escondida na área de notificação, o ícone também mostra um balão.
class TLembretes : public QObject {
    Q_OBJECT
public:
    using AoFecharTarefa = std::function<void()>;

    TLembretes(const TUsuario& usuario, QWidget* janela, QSystemTrayIcon* icone);

    // No início: os lembretes que venceram desde dataHoraFim (o fechamento anterior).
    void iniciar(const QDateTime& dataHoraFim);
    // Depois que uma tela de tarefa aberta por lembrete fecha (o navegador de tarefas
    // refaz a pesquisa).
    void setAoFecharTarefa(AoFecharTarefa acao) { fAoFecharTarefa = std::move(acao); }

    TListaTarefasNegocioTimer1s& lista() { return ListaTarefasNegocio; }

private slots:
    void OnAvisa();

private:
    void abrirTarefa(const QString& idTarefa);
    void onFormClose();
    // Sem o arquivo do servidor SMTP, uma única mensagem por sessão.
    bool podeEnviarEmail();
    void mostrarBalao(const TTarefasNegocio& tarefa);

    const TUsuario& fUsuario;
    QWidget* fJanela;
    QSystemTrayIcon* fIcone;
    TListaTarefasNegocioTimer1s ListaTarefasNegocio;
    AoFecharTarefa fAoFecharTarefa;
    bool fAvisouSemServidor = false;
};
