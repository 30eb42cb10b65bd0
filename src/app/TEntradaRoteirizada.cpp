/*
 * When scripted dialogs are enabled, reads a "login:senha" pair from the environment, then polls
 * until the login dialog is the active modal widget, fills it in and clicks its button.
 */
#include "app/TEntradaRoteirizada.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {
void tentarEntrar(const QString& login, const QString& senha)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal->objectName() != QLatin1String("frValidaLoginSenha")) {
        // Retries every 50 ms with no limit, because the login dialog opens some time after the
        // event loop starts.
        QTimer::singleShot(50, [login, senha] { tentarEntrar(login, senha); });
        return;
    }
    auto* contas = modal->findChild<QComboBox*>("edtLogin");
    // Selects the first account whose text starts with login; if none matches, findText gives −1,
    // which clears the selection.
    contas->setCurrentIndex(contas->findText(login, Qt::MatchStartsWith));
    modal->findChild<QLineEdit*>("edtSenha")->setText(senha);
    modal->findChild<QPushButton*>("btnEfeutaLogin")->click();
}
}

void TEntradaRoteirizada::agendarSePedida()
{
    const QString pedido = qEnvironmentVariable("TRAMELO_ENTRAR");
    if (!qEnvironmentVariableIsSet("TRAMELO_DIALOGOS_ROTEIRIZADOS") || !pedido.contains(':'))
        return;
    // Only the first colon splits the pair: "ana:a:b" gives login "ana" and password "a:b".
    const QString login = pedido.section(':', 0, 0);
    const QString senha = pedido.section(':', 1);
    // A zero delay makes the first attempt run once the event loop is running.
    QTimer::singleShot(0, [login, senha] { tentarEntrar(login, senha); });
}
