// Exportações do menu "Cadastro" da janela principal.
#include "export/TPlanilhaXls.h"
#include "app/TfrmOrlimbaPrincipal.h"
#include "browse/TGradeHtml.h"
#include "browse/TframeTelaInicial.h"
#include "browse/TframeTelaInicialNegocioTarefas.h"
#include "browse/TframeTelaInicialNegocios.h"
#include "model/TPessoa.h"
#include "model/TUsuario.h"
#include "util/EGravacaoArquivo.h"
#include "util/TDialogos.h"
#include "util/TPastaExportacao.h"

#include <QAction>
#include <QSaveFile>

// Cancelling the dialog yields an empty path and exports nothing. Otherwise the chosen folder
// becomes the next starting folder before the sheet is written.
void TfrmOrlimbaPrincipal::salvar(const TGradeHtml& grade, const QString& titulo)
{
    const QString arquivo = TDialogos::salvarArquivo(titulo, TPastaExportacao::inicial(), "xls (*.xls)", "xls", this);
    if (arquivo.isEmpty())
        return;
    TPastaExportacao::lembrar(arquivo);
    TPlanilhaXls::gravar(arquivo, "Tramelo", grade.textosPlanos());
}

// Each of the three handlers does nothing while its browser frame has not been created.
void TfrmOrlimbaPrincipal::Salvarcontatoscomo1Click()
{
    if (FrameTelaInicial)
        salvar(*FrameTelaInicial->StringGrid1, "Salvar contatos exibidos");
}

void TfrmOrlimbaPrincipal::Salvarnegcioscomo1Click()
{
    if (FrameTelaInicialNegocios)
        salvar(*FrameTelaInicialNegocios->StringGrid1, "Salvar negócios exibidos");
}

void TfrmOrlimbaPrincipal::Salvartarefasexibidas1Click()
{
    if (FrameTelaInicialNegocioTarefas)
        salvar(*FrameTelaInicialNegocioTarefas->StringGrid1, "Salvar tarefas exibidas");
}

// The action's data holds a tag from 1 to 3 that picks the list; any other tag returns before a
// dialog opens.
void TfrmOrlimbaPrincipal::WhatsAoo1Click(QAction* Sender)
{
    const int tag = Sender->data().toInt();
    QString titulo;
    switch (tag) {
    case 1:
        titulo = "Exportando todos os telefones marcados como whatsapp";
        break;
    case 2:
        titulo = "Exportando todos os telefones os telefones celulares";
        break;
    case 3:
        titulo = "Exportando todos os e-mails";
        break;
    default:
        return;
    }
    const QString arquivo = TDialogos::salvarArquivo(titulo, TPastaExportacao::inicial(),
                                                     "Arquivo texto separado por TAB (*.txt)", "txt", this);
    if (arquivo.isEmpty())
        return;
    TPastaExportacao::lembrar(arquivo);
    TListaPessoa ListaPessoas;
    const QString eu = fUsuario->Identificador();
    // The lists are restricted to the current user's identifier. Tag 1 gives WhatsApp numbers, 2
    // gives mobile phones, and 3 gives e-mails.
    const TStringList& lista = tag == 1   ? ListaPessoas.stringsAllPessoaWhatsApp(eu)
                               : tag == 2 ? ListaPessoas.stringsAllPessoaCelular(eu)
                                          : ListaPessoas.stringsAllPessoaEmail(eu);
    // A failure in SaveFile is thrown as EGravacaoArquivo out of this handler; nothing here
    // catches it.
    SaveFile(lista.textos(), arquivo);
}

// Cada linha termina em CR LF. O arquivo anterior só é substituído quando o
// novo foi gravado inteiro.
void TfrmOrlimbaPrincipal::SaveFile(const QStringList& sTexto, const QString& sFileName)
{
    QSaveFile arquivo(sFileName);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw EGravacaoArquivo(sFileName, arquivo.errorString());
    // Each line is encoded as UTF-8. An empty list still commits an empty file.
    for (const QString& linha : sTexto)
        arquivo.write((linha + "\r\n").toUtf8());
    // Individual write() results are not checked: QSaveFile keeps the first error, and commit()
    // then fails with that error text.
    if (!arquivo.commit())
        throw EGravacaoArquivo(sFileName, arquivo.errorString());
}
