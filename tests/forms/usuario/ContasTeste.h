#pragma once
#include "TBaseTeste.h"
#include "TModal.h"
#include "util/TDialogos.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

// Cenários das telas de usuário: perfis e contas gravados direto no banco, e o
// acionamento das telas modais pelos nomes dos controles.
namespace ContasTeste {

// Perfil "Administrador" da base entregue.
const QString kIdAdministrador = "5B5F44F9F853538E81736DA7B137217C";

inline void novoPerfil(TBaseTeste& base, const QString& id, const QString& nome, const QString& permissoes)
{
    base.executar(QString("INSERT INTO PERFIS(ID_PERFIL, NOME, PERMISSOES) VALUES('%1', '%2', '%3')")
                      .arg(id, nome, permissoes));
}

// Nome "Nome de <login>" e e-mail "<login>@empresa.com.br".
inline void novaConta(TBaseTeste& base, const QString& id, const QString& login, const QString& senha,
                      const QString& idPerfil, const QString& bloqueado = "0",
                      const QString& estilo = "Sapphire Kamri")
{
    base.executar(QString("INSERT INTO USUARIOS(ID_USUARIO, NOME, LOGIN, EMAIL, ID_PERFIL, SENHA, BLOQUEADO, ESTILO) "
                          "VALUES('%1', 'Nome de %2', '%2', '%2@empresa.com.br', '%3', '%4', '%5', '%6')")
                      .arg(id, login, idPerfil, senha, bloqueado, estilo));
}

// Preenche um campo: edits recebem o texto; listas escolhem a entrada com o texto
// (vazio: nenhuma).
inline void preencher(QWidget* tela, const QString& nome, const QString& valor)
{
    QWidget* w = campo<QWidget>(tela, qPrintable(nome));
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(valor);
    } else if (auto* lista = qobject_cast<QComboBox*>(w)) {
        lista->setCurrentIndex(valor.isEmpty() ? -1 : lista->findText(valor));
        QVERIFY2(valor.isEmpty() || lista->currentIndex() >= 0, qPrintable(valor));
    } else {
        QFAIL(qPrintable("não sei preencher " + nome));
    }
}

// Um passo de "Salvar": o campo recebe o valor, o botão é clicado com o mouse e
// aparece só a mensagem dada, com o foco no controle dado (mensagem vazia: a tela
// fecha com OK).
struct Passo {
    QString campo;
    QString valor;
    QString mensagem;
    QString foco;
};

inline void salvarEmPassos(QDialog& tela, const QList<Passo>& passos)
{
    auto* btnSalvar = campo<QPushButton>(&tela, "btnSalvar");
    for (const Passo& passo : passos) {
        preencher(&tela, passo.campo, passo.valor);
        if (QTest::currentTestFailed())
            return;
        TDialogos::limparRegistros();
        QTest::mouseClick(btnSalvar, Qt::LeftButton);
        const QString contexto = passo.campo + " = \"" + passo.valor + "\"";
        if (passo.mensagem.isEmpty()) {
            QVERIFY2(TDialogos::textos().isEmpty(), qPrintable(contexto + ": " + TDialogos::textos().join(" | ")));
            QVERIFY2(!tela.isVisible() && tela.result() == QDialog::Accepted, qPrintable(contexto));
            return;
        }
        QVERIFY2(TDialogos::textos() == QStringList{passo.mensagem},
                 qPrintable(contexto + ": " + TDialogos::textos().join(" | ")));
        QVERIFY2(tela.isVisible(), qPrintable(contexto));
        QVERIFY2(tela.focusWidget() && tela.focusWidget()->objectName() == passo.foco,
                 qPrintable(contexto + ": foco em " + (tela.focusWidget() ? tela.focusWidget()->objectName() : "")));
    }
}

}  // namespace ContasTeste
