/*
 * A dialog that asks where to move the embedded database: server, port, database path or alias,
 * and the SYSDBA password. On "Levar a base" it checks the destination with
 * TMudancaParaServidor::conferirDestino, then runs TMudancaParaServidor::levar under a progress
 * dialog on a worker thread. Only after that succeeds does it write the new connection to the ini
 * file, show the instructions, and accept. Any problem, failure or cancellation leaves the dialog
 * open with the fields as typed.
 */
#include "forms/copia/TfrLevarBaseServidor.h"

#include "db/copia/TMudancaParaServidor.h"
#include "forms/copia/TTrabalhoComAndamento.h"
#include "forms/usuario/TControle.h"
#include "util/TDialogos.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Keeps its own copies of the embedded service and the database path, which the worker thread
// reads during the transfer.
TfrLevarBaseServidor::TfrLevarBaseServidor(const TLocalServico& embarcado, const QString& baseEmbarcada, QWidget* pai)
    : QDialog(pai)
    , fEmbarcado(embarcado)
    , fBaseEmbarcada(baseEmbarcada)
{
    setObjectName("frLevarBaseServidor");
    setWindowTitle("Levar a base para um servidor");
    auto* explicacao = new QLabel(
        "A base deste computador é copiada e restaurada num servidor Firebird como uma base nova. Esta estação "
        "passa a usar o servidor a partir do próximo início do Tramelo; a base embarcada fica como está.",
        this);
    explicacao->setWordWrap(true);
    explicacao->setTextFormat(Qt::PlainText);
    edtServidor = TControle::criar<QLineEdit>("edtServidor", this);
    // Only a hint; an empty server field is left for conferirDestino to report.
    edtServidor->setPlaceholderText("192.168.0.10");
    edtPorta = TControle::criar<QLineEdit>("edtPorta", this);
    // Starts with 3050, which stays as the port unless the user edits it.
    edtPorta->setText("3050");
    edtBanco = TControle::criar<QLineEdit>("edtBanco", this);
    edtBanco->setPlaceholderText("tramelo  ou  /srv/tramelo/DB.FDB");
    edtSenha = TControle::criar<QLineEdit>("edtSenha", this);
    edtSenha->setEchoMode(QLineEdit::Password);
    auto* campos = new QFormLayout;
    campos->addRow("Servidor:", edtServidor);
    campos->addRow("Porta:", edtPorta);
    campos->addRow("Base no servidor (caminho ou apelido):", edtBanco);
    campos->addRow("Senha do SYSDBA:", edtSenha);

    btnLevar = TControle::criar<QPushButton>("btnLevar", this);
    btnLevar->setText("Levar a base");
    btnLevar->setDefault(true);
    btnCancelar = TControle::criar<QPushButton>("btnCancelar", this);
    btnCancelar->setText("Cancelar");
    // Enter triggers "Levar a base", the default button, never Cancelar.
    btnCancelar->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnLevar);
    botoes->addWidget(btnCancelar);

    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(explicacao);
    tudo->addLayout(campos);
    tudo->addLayout(botoes);
    setMinimumWidth(520);

    connect(btnLevar, &QPushButton::clicked, this, &TfrLevarBaseServidor::btnLevarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrLevarBaseServidor::btnLevarClick()
{
    // Server, port and database are trimmed, but the password is taken exactly as typed, spaces
    // included.
    const TMudancaParaServidor::TDestino destino{edtServidor->text().trimmed(), edtPorta->text().trimmed(),
                                                edtBanco->text().trimmed(), edtSenha->text()};
    // A non-empty text names the first problem with the destination; the dialog shows it and stays
    // open.
    const QString problema = TMudancaParaServidor::conferirDestino(destino);
    if (!problema.isEmpty()) {
        TDialogos::mensagem(problema, this);
        return;
    }
    if (!TTrabalhoComAndamento::concluir(this, windowTitle(),
                                         "Levando a base para " + destino.servidor + '/' + destino.porta,
                                         [&](const TServicoFirebird::TAndamento& andamento) {
                                             // This lambda runs on the worker thread. Capturing
                                             // destino and the members by reference is sound
                                             // because concluir does not return until that thread
                                             // has been joined.
                                             return TMudancaParaServidor::levar(fEmbarcado, fBaseEmbarcada, destino,
                                                                                andamento);
                                         }))
        return;
    // The connection file changes only after a transfer that completed, so a partial transfer
    // never redirects this station.
    TMudancaParaServidor::gravarConexaoIni(destino);
    TDialogos::mensagem(TMudancaParaServidor::instrucoes(destino), this);
    accept();
}
