#pragma once
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <functional>

// Age sobre o próximo formulário modal assim que ele abrir (exec() já em curso).
inline void aoAbrirModal(std::function<void(QWidget*)> acao)
{
    QTimer::singleShot(0, [acao] {
        QWidget* modal = QApplication::activeModalWidget();
        acao(modal);
    });
}

// Controle de nome dado numa tela; sem ele o teste para com a mensagem.
template <class T>
T* campo(const QObject* tela, const char* nome)
{
    T* w = tela->findChild<T*>(nome);
    if (!w)
        qFatal("controle %s ausente em %s", nome, qPrintable(tela->objectName()));
    return w;
}

// Quando a tela modal de nome objectName abrir, roda acao sobre ela; se a ação não a
// fechou (uma conferência falhou no meio), fecha-a cancelando, para o teste seguir.
inline void aoAbrir(const QString& objectName, std::function<void(QDialog*)> acao, int tentativas = 300)
{
    QTimer::singleShot(tentativas == 300 ? 0 : 10, [=] {
        auto* tela = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (tela && tela->objectName() == objectName && tela->isVisible()) {
            acao(tela);
            if (tela->isVisible())
                tela->reject();
            return;
        }
        if (tentativas == 0)
            qFatal("a tela %s não abriu", qPrintable(objectName));
        aoAbrir(objectName, acao, tentativas - 1);
    });
}
