/*
 * Builds an error report from an exception and the window names, asks the user, and on consent
 * mails it to the support mailbox through a self-deleting background sender. daExcecao fills the
 * fields, linhas formats them as HTML lines stamped with a time, and enviar hands those lines to
 * the sender.
 */
#include "mail/TRelatorioErro.h"

#include "mail/TSendMailTolmek.h"
#include "mail/TSuporte.h"
#include "util/TDialogos.h"

#include <QApplication>
#include <QWidget>

const char* const TRelatorioErro::kAssunto = "Tramelo - Informações sobre exception";

namespace {
const char* const kSeparador = "--------------<br>";

// Walks the std::nested_exception chain by rethrowing. For a runtime_error "A" nested over a
// logic_error "B" the result is "B"; an exception with nothing nested gives its own what().
QString mensagemMaisInterna(const std::exception& erro)
{
    try {
        std::rethrow_if_nested(erro);
    } catch (const std::exception& interna) {
        return mensagemMaisInterna(interna);
    } catch (...) {
        // Causa que não é std::exception: fica a última mensagem conhecida.
    }
    return QString::fromUtf8(erro.what());
}

// Keeps the object name of the last visible window in the order QApplication lists them. The
// result is empty when no window is visible.
QString nomeDoUltimoForm()
{
    QString nome;
    for (const QWidget* janela : QApplication::topLevelWidgets())
        if (janela->isWindow() && janela->isVisible())
            nome = janela->objectName();
    return nome;
}
}

TRelatorioErro TRelatorioErro::daExcecao(const std::exception& erro)
{
    TRelatorioErro relatorio;
    relatorio.mensagem = QString::fromUtf8(erro.what());
    relatorio.mensagemInterna = mensagemMaisInterna(erro);
    // With no active window, formAtivo stays empty.
    if (const QWidget* ativa = QApplication::activeWindow())
        relatorio.formAtivo = ativa->objectName();
    relatorio.ultimoForm = nomeDoUltimoForm();
    return relatorio;
}

QStringList TRelatorioErro::linhas(const QDateTime& momento) const
{
    // Data curta e hora longa nos formatos fixados pelo programa. Os textos do erro são
    // escapados: um "<" numa mensagem de banco não pode sumir dentro do HTML.
    return {kSeparador,
            momento.toString("dd/MM/yyyy HH:mm:ss") + "<br>",
            kSeparador,
            mensagem.toHtmlEscaped() + "<br>",
            pilha.toHtmlEscaped() + "<br>",
            mensagemInterna.toHtmlEscaped() + "<br>",
            kSeparador,
            formAtivo + ultimoForm + "<br>",
            kSeparador};
}

void TRelatorioErro::oferecer() const
{
    const auto resposta = TDialogos::pergunta(
        QApplication::applicationDisplayName(),
        "ATENÇÃO: \rDeculpa, algo de errado ocorreu. Deseja enviar o erro ao suporte para que seja corrigido?",
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, nullptr, QMessageBox::Critical);
    if (resposta == QMessageBox::Yes)
        enviar();
}

void TRelatorioErro::enviar() const
{
    // The pointer is not kept: the sender deletes itself when its thread finishes.
    new TSendMailTolmek(TSuporte::servidor(), {TSuporte::email(), TSuporte::email2()},
                        linhas(QDateTime::currentDateTime()), kAssunto);
}
