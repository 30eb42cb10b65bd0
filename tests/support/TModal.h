#pragma once
#include <QApplication>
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
