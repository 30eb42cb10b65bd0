/*
 * Dialog that builds an attachment record. The first constructor starts from an empty TArquivo,
 * and the second copies an existing one and locks the file button. conferir checks the file path,
 * then copies the fields into the owned Arquivo, which callers read through registro().
 */
#include "forms/anexo/TfrCadastroArquivo.h"

#include "forms/TConferencias.h"
#include "forms/TLimiteTexto.h"
#include "model/TUsuario.h"
#include "util/TDialogos.h"

#include <QDate>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

TfrCadastroArquivo::TfrCadastroArquivo(const TUsuario& usuario, QWidget* parent)
    : TfrDetalhe("frCadastroArquivo", "Cadastro de Arquivo", usuario, parent),
      Arquivo(std::make_unique<TArquivo>())
{
    montarTela(false);
}

TfrCadastroArquivo::TfrCadastroArquivo(const TArquivo& _arquivo, const TUsuario& usuario, QWidget* parent)
    : TfrDetalhe("frCadastroArquivo", "Cadastro de Arquivo", usuario, parent),
      Arquivo(std::make_unique<TArquivo>())
{
    Arquivo->Assign(_arquivo);
    montarTela(true);
}

void TfrCadastroArquivo::montarTela(bool existente)
{
    edtTitulo = new QLineEdit(this);
    edtTitulo->setObjectName("edtTitulo");
    edtTitulo->setMaxLength(100);  // ARQUIVOS.TITULO
    edtFileName = new QLineEdit(this);
    edtFileName->setObjectName("edtFileName");
    // The path can only change through the "..." button and its file dialog.
    edtFileName->setReadOnly(true);
    Button1 = new QPushButton("...", this);
    Button1->setObjectName("Button1");
    // Keeps "..." from becoming the Enter target when it has focus.
    Button1->setAutoDefault(false);
    Button1->setFixedWidth(Button1->sizeHint().height() * 2);
    mmObservacao = new QPlainTextEdit(this);
    mmObservacao->setObjectName("mmObservacao");
    mmObservacao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mmObservacao->setTabChangesFocus(true);
    mmObservacao->setFixedHeight(110);

    adicionarCampo("Título", edtTitulo);
    adicionarCampo("Arquivo", edtFileName, Button1);
    adicionarCampo("Observação", mmObservacao);
    adicionarLinhaInteira(new TLimiteTexto(mmObservacao, 500, this));  // ARQUIVOS.OBSERVACAO
    fixarTamanho(560);

    edtFileName->setText(Arquivo->Nome());
    edtTitulo->setText(Arquivo->Titulo());
    mmObservacao->setPlainText(Arquivo->Observacao());
    // Only a new attachment may pick its file.
    Button1->setEnabled(!existente);

    connect(Button1, &QPushButton::clicked, this, &TfrCadastroArquivo::Button1Click);
}

void TfrCadastroArquivo::Button1Click()
{
    const QString caminho = TDialogos::abrirArquivo(QString(), QString(), this);
    if (!caminho.isEmpty())
        edtFileName->setText(caminho);
}

bool TfrCadastroArquivo::conferir()
{
    // A saved attachment (one with a non-empty Identificador) passes without a file. A new one
    // needs the path to name an existing regular file, not a folder.
    const bool semArquivo = Arquivo->Identificador().isEmpty() && !QFileInfo(edtFileName->text()).isFile();
    if (!TConferencias::passam({{semArquivo, "Você precisa definir um arquivo válido!", edtFileName}}, this))
        return false;
    Arquivo->setNome(edtFileName->text());
    Arquivo->setTitulo(edtTitulo->text());
    // The date and the user are reset to today and the current user on every confirm, including
    // when editing.
    Arquivo->setData(QDate::currentDate());
    Arquivo->setObservacao(mmObservacao->toPlainText());
    Arquivo->Usuario()->Assign(usuario());
    return true;
}
