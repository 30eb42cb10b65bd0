/*
 * Dialog that lists similar contacts, one line each with the name and reasons, and offers three
 * buttons. The two action buttons set fEscolha and accept; Cancelar rejects and leaves fEscolha at
 * its default Cancelar. idEscolhido maps the list's current row back into the copied fParecidos,
 * so list rows and fParecidos must stay in the same order.
 */
#include "forms/pessoa/TfrAvisoDuplicado.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfrAvisoDuplicado::TfrAvisoDuplicado(const QList<TContatoParecido>& parecidos, QWidget* parent)
    : QDialog(parent),
      fParecidos(parecidos)
{
    setObjectName("frAvisoDuplicado");
    setWindowTitle("Contato parecido");
    auto* layout = new QVBoxLayout(this);

    auto* lblAviso = new QLabel(this);
    lblAviso->setObjectName("lblAviso");
    // Plain text, so names or reasons containing markup characters are not read as rich text.
    lblAviso->setTextFormat(Qt::PlainText);
    lblAviso->setWordWrap(true);
    lblAviso->setText(TBuscaDuplicados::textoAviso(parecidos));
    layout->addWidget(lblAviso);

    lstParecidos = new QListWidget(this);
    lstParecidos->setObjectName("lstParecidos");
    // Os motivos de um parecido podem ser longos: a linha quebra em vez de cortar.
    lstParecidos->setWordWrap(true);
    for (const TContatoParecido& parecido : parecidos)
        lstParecidos->addItem(parecido.nome + " — " + parecido.motivos.join(", "));
    // Row 0 is current from the start, so "Abrir existente" has a contact even without a click;
    // with an empty list no row becomes current.
    lstParecidos->setCurrentRow(0);
    layout->addWidget(lstParecidos);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    const struct {
        const char* nome;
        const char* texto;
        void (TfrAvisoDuplicado::*tratador)();
    } definicoes[] = {{"btnAbrirExistente", "Abrir existente", &TfrAvisoDuplicado::btnAbrirExistenteClick},
                      {"btnSalvarMesmoAssim", "Salvar mesmo assim", &TfrAvisoDuplicado::btnSalvarMesmoAssimClick},
                      {"btnCancelar", "Cancelar", &QDialog::reject}};
    for (const auto& definicao : definicoes) {
        auto* botao = new QPushButton(definicao.texto, this);
        botao->setObjectName(definicao.nome);
        // No button is auto-default, so Enter alone triggers none of them.
        botao->setAutoDefault(false);
        connect(botao, &QPushButton::clicked, this, definicao.tratador);
        botoes->addWidget(botao);
    }
    layout->addLayout(botoes);
    // A double-click on a row acts as "Abrir existente" for that row.
    connect(lstParecidos, &QListWidget::itemDoubleClicked, this, &TfrAvisoDuplicado::btnAbrirExistenteClick);
    resize(720, 280);
}

QString TfrAvisoDuplicado::idEscolhido() const
{
    const int linha = lstParecidos->currentRow();
    // An out-of-range row, such as -1 when nothing is current, gives an empty id.
    return linha >= 0 && linha < fParecidos.size() ? fParecidos.at(linha).idPessoa : QString();
}

void TfrAvisoDuplicado::btnAbrirExistenteClick()
{
    fEscolha = Escolha::AbrirExistente;
    accept();
}

void TfrAvisoDuplicado::btnSalvarMesmoAssimClick()
{
    fEscolha = Escolha::SalvarMesmoAssim;
    accept();
}
