// Vida da janela principal na área de notificação: ícone, balão, esconder ao
// minimizar ou ao recusar o fechamento, e o restaurar.
#include "app/TfrmOrlimbaPrincipal.h"

#include "util/TDialogos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QTimer>

namespace {
const char* const kTextoBalao = "Duplo clique aqui para restaurar a janela do Tramelo";
}

void TfrmOrlimbaPrincipal::criarIconeDeNotificacao()
{
    TrayIcon1 = new QSystemTrayIcon(windowIcon(), this);
    TrayIcon1->setObjectName("TrayIcon1");
    TrayIcon1->setToolTip("Tramelo");
    auto* PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    item(PopupMenu1, "Abrir1", "Abrir", &TfrmOrlimbaPrincipal::restaurarJanela);
    PopupMenu1->addSeparator();
    item(PopupMenu1, "Sobre2", "Sobre", &TfrmOrlimbaPrincipal::Sobre1Click);
    PopupMenu1->addSeparator();
    item(PopupMenu1, "Fechar1", "Fechar", &TfrmOrlimbaPrincipal::Sair1Click);
    TrayIcon1->setContextMenu(PopupMenu1);
    connect(TrayIcon1, &QSystemTrayIcon::activated, this, &TfrmOrlimbaPrincipal::TrayIcon1Activated);
    TrayIcon1->show();
}

// O duplo clique também chega como um clique simples antes: se o clique alternasse
// a janela, o duplo clique a esconderia de novo.
void TfrmOrlimbaPrincipal::TrayIcon1Activated(QSystemTrayIcon::ActivationReason motivo)
{
    if (motivo == QSystemTrayIcon::DoubleClick)
        restaurarJanela();
}

void TfrmOrlimbaPrincipal::restaurarJanela()
{
    showMaximized();
    raise();
    activateWindow();
}

void TfrmOrlimbaPrincipal::mostrarAPedido()
{
    if (fIniciada) {
        restaurarJanela();
        return;
    }
    // Mostrar agora montaria os navegadores para um usuário vazio; quem termina o
    // início mostra a janela.
    if (QWidget* dialogo = QApplication::activeModalWidget()) {
        dialogo->raise();
        dialogo->activateWindow();
    }
}

bool TfrmOrlimbaPrincipal::mostrarBalao(const QString& texto)
{
    if (isVisible())
        return false;
    TrayIcon1->showMessage("Tramelo", texto, QSystemTrayIcon::Information);
    return true;
}

void TfrmOrlimbaPrincipal::esconderNaAreaDeNotificacao()
{
    hide();
    setWindowState(windowState() | Qt::WindowMinimized);
    mostrarBalao(kTextoBalao);
}

void TfrmOrlimbaPrincipal::closeEvent(QCloseEvent* evento)
{
    if (fFechando) {
        evento->accept();
        return;
    }
    const auto resposta = TDialogos::pergunta(
        "Confirmação",
        "Finalizando o aplicativo você não será mais lembrado das tarefas agendadas.\rDeseja finalizar o \"Tramelo\" agora?",
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, this);
    if (resposta == QMessageBox::Yes) {
        fFechando = true;
        fazerCopiaAutomaticaDoDia();
        evento->accept();
        QApplication::quit();
        return;
    }
    evento->ignore();
    esconderNaAreaDeNotificacao();
}

void TfrmOrlimbaPrincipal::changeEvent(QEvent* evento)
{
    QMainWindow::changeEvent(evento);
    // Restaurada antes de o adiamento rodar, a janela fica à vista.
    if (evento->type() == QEvent::WindowStateChange && isMinimized() && isVisible())
        QTimer::singleShot(0, this, [this] {
            if (isMinimized())
                esconderNaAreaDeNotificacao();
        });
}
