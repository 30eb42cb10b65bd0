/*
 * A template editor for one history entry, specialized by record type and by a descriptor that
 * supplies the dialog name. Each constructor builds the screen first and then fills it: a new
 * entry gets today's date, while an edit copies the given record and loads its stored files.
 * conferir demands a history type, then copies the date and the RTF text into the copy. The "Add"
 * button adds a file, and its drop-down menu, rebuilt by AddItemMenu after every change, deletes,
 * edits or exports the files by position. Each menu action checks the permission flags from
 * PermissoesHistorico again.
 */
#pragma once
#include "forms/TConferencias.h"
#include "forms/anexo/TExportacaoArquivo.h"
#include "forms/anexo/TMenuArquivos.h"
#include "forms/anexo/TfrCadastroArquivo.h"
#include "forms/base/TfrCadastroTipos.h"
#include "forms/historico/TDescricoesHistorico.h"
#include "forms/pessoa/TfrDetalhe.h"
#include "forms/texto/TframeEditorRTF.h"
#include "model/TUsuario.h"
#include "util/TDialogos.h"
#include "util/TGuardaSinaisFilhos.h"

#include <QDate>
#include <QDateEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

// "Cadastro de Histórico": uma entrada do histórico de um contato ou de um negócio, com
// tipo, data, texto formatado e os arquivos da própria entrada. Edita uma cópia; quem
// abriu copia registro() de volta no OK. Excluir um arquivo pelo menu do "Add" vai ao
// banco na hora, mesmo que a tela seja cancelada depois.
template <class THistoricoT, const TDescricaoHistoricos& Descricao>
class TfrCadastroHistorico : public TfrDetalhe {
public:
    using Registro = THistoricoT;

    // Entrada nova do dono pIDDono (contato ou negócio); pIDHistprico não é usado.
    TfrCadastroHistorico(const QString& pIDHistprico, const QString& pIDDono, const TUsuario& usuario,
                         QWidget* parent = nullptr)
        : TfrDetalhe(Descricao.nomeEditor, "Cadastro de Histórico", usuario, parent),
          Historico(std::make_unique<THistoricoT>(pIDDono))
    {
        Q_UNUSED(pIDHistprico);
        // The owner id is set explicitly on the new record, even though it was already passed to
        // its constructor.
        Historico->setIdDono(pIDDono);
        montarTela();
        // A new entry starts dated today; its type combo starts with no selection, so conferir
        // rejects it until the user picks a type.
        edtData->setDate(QDate::currentDate());
        // Without ArquivosInserir the button is disabled; btnAddArquivoClick checks again in any
        // case.
        btnAddArquivo->setEnabled(usuario.SQL_EPermitido(PermissoesHistorico::ArquivosInserir));
        // The menu is built even when there are no files, so its Excluir/Alterar/Exportar layout
        // comes from TMenuArquivos from the start.
        AddItemMenu();
    }

    // Alteração de uma entrada: a tela trabalha numa cópia, com os arquivos gravados.
    TfrCadastroHistorico(const THistoricoT& pHistorico, const TUsuario& usuario, QWidget* parent = nullptr)
        : TfrDetalhe(Descricao.nomeEditor, "Cadastro de Histórico", usuario, parent),
          Historico(std::make_unique<THistoricoT>())
    {
        // The dialog edits its own copy, so cancelling leaves the caller's record untouched except
        // for files deleted from the menu.
        Historico->Assign(pHistorico);
        montarTela();
        // Loading happens after montarTela, because the editor, the combo and the date field only
        // exist from that point on.
        FrameEditorRTF->carregarRtf(Historico->Texto());
        // The type is matched by its name in the combo.
        cmbbxListaTipoHistorico->selecionarTexto(Historico->TipoHistorico()->Nome());
        edtData->setDate(Historico->Data());
        // Stored files are loaded into the copy after Assign, so the menu lists what is in the
        // database for this entry.
        Historico->carregarArquivos();
        AddItemMenu();
    }

    // Valid only while the dialog lives; callers copy it with Assign after OK.
    const THistoricoT& registro() const { return *Historico; }

protected:
    bool conferir() override
    {
        // The only required field is the type; an index of -1 means no type was picked.
        if (!TConferencias::passam({{cmbbxListaTipoHistorico->currentIndex() < 0,
                                     "Você precisa escolher o tipo de histórico", cmbbxListaTipoHistorico}},
                                   this))
            return false;
        // O tipo escolhido já foi copiado para a entrada pela caixa.
        Historico->setData(edtData->date());
        // The date and the text reach the copy only when validation passes, so a refused OK leaves
        // the copy's date and text unchanged.
        Historico->setTexto(FrameEditorRTF->rtf());
        return true;
    }

private:
    void montarTela()
    {
        edtData = new QDateEdit(this);
        edtData->setObjectName("edtData");
        edtData->setDisplayFormat("dd/MM/yyyy");
        edtData->setCalendarPopup(true);
        btnAddArquivo = new QToolButton(this);
        btnAddArquivo->setObjectName("btnAddArquivo");
        btnAddArquivo->setText("Add");
        btnAddArquivo->setPopupMode(QToolButton::MenuButtonPopup);
        PopupMenu1 = new QMenu(this);
        PopupMenu1->setObjectName("PopupMenu1");
        btnAddArquivo->setMenu(PopupMenu1);
        // Put at position 0, the "Add" button comes before whatever the base toolbar from barra()
        // already holds.
        barra()->insertWidget(0, btnAddArquivo);

        // The combo is tied to the type list and to the entry's own TipoHistorico, which is how a
        // selection reaches the record without code in conferir.
        cmbbxListaTipoHistorico = novaCaixa<TfrCadastroTipoHistoricos>("cmbbxListaTipoHistorico", "Tipo de Histórico",
                                                                       ListaTipoHistorico, Historico->TipoHistorico());
        // Clears any initial selection; the edit constructor then selects the type by name.
        cmbbxListaTipoHistorico->setCurrentIndex(-1);
        adicionarCampo("Data", edtData);

        pnlEditor = new QWidget(this);
        pnlEditor->setObjectName("pnlEditor");
        pnlEditor->setMinimumHeight(320);
        auto* painel = new QVBoxLayout(pnlEditor);
        painel->setContentsMargins(0, 0, 0, 0);
        FrameEditorRTF = new TframeEditorRTF(pnlEditor);
        painel->addWidget(FrameEditorRTF);
        adicionarLinhaInteira(pnlEditor);
        fixarTamanho(720);

        // The main part of the MenuButtonPopup adds a file; the arrow opens PopupMenu1.
        QObject::connect(btnAddArquivo, &QToolButton::clicked, this, [this] { btnAddArquivoClick(); });
    }

    void btnAddArquivoClick()
    {
        // The permission is checked again here, since this handler can run regardless of the
        // button's enabled state set earlier.
        if (!usuario().SQL_EPermitido(PermissoesHistorico::ArquivosInserir)) {
            TDialogos::mensagem("Você não tem premissão para realizar essa operação!", this);
            return;
        }
        TfrCadastroArquivo dialogo(usuario(), this);
        if (dialogo.exec() != QDialog::Accepted)
            return;
        // The new file joins only the copy's list; the menu is rebuilt so its positions match the
        // list again.
        Historico->incluirArquivo(dialogo.registro());
        AddItemMenu();
    }

    void AddItemMenu()
    {
        QStringList legendas;
        // Each legend is the name, a space, and the title; menu position i corresponds to
        // arquivo(i).
        for (int i = 0; i < Historico->quantidadeArquivos(); ++i)
            legendas << Historico->arquivo(i)->Nome() + ' ' + Historico->arquivo(i)->Titulo();
        // The three callbacks receive the menu position, and the two flags tell TMenuArquivos
        // which actions the user may use.
        TMenuArquivos::montar(PopupMenu1, legendas,
                              {[this](int i) { OnDeletar(i); }, [this](int i) { OnAlterar(i); },
                               [this](int i) { OnExportar(i); },
                               usuario().SQL_EPermitido(PermissoesHistorico::ArquivosInserir),
                               usuario().SQL_EPermitido(PermissoesHistorico::ArquivosExportar)});
    }

    // Sem perguntar, como o menu do próprio editor sempre fez; o arquivo sai do banco já.
    void OnDeletar(int posicao)
    {
        // The upper-bound check ignores a position left over from an older menu once the list has
        // shrunk.
        if (!usuario().SQL_EPermitido(PermissoesHistorico::ArquivosInserir) || posicao >= Historico->quantidadeArquivos())
            return;
        // The database row goes first, then the entry in the copy, so the deletion holds even if
        // the dialog is cancelled afterwards.
        Historico->arquivo(posicao)->SQL_Delete();
        Historico->removerArquivo(posicao);
        AddItemMenu();
    }

    void OnAlterar(int posicao)
    {
        if (!usuario().SQL_EPermitido(PermissoesHistorico::ArquivosInserir) || posicao >= Historico->quantidadeArquivos())
            return;
        TArquivo* arquivo = Historico->arquivo(posicao);
        TfrCadastroArquivo dialogo(*arquivo, usuario(), this);
        if (dialogo.exec() != QDialog::Accepted)
            return;
        // The edited data replaces the file object inside the copy in place, and the menu is
        // rebuilt to show the new name and title.
        arquivo->Assign(dialogo.registro());
        AddItemMenu();
    }

    void OnExportar(int posicao)
    {
        if (!usuario().SQL_EPermitido(PermissoesHistorico::ArquivosExportar) || posicao >= Historico->quantidadeArquivos())
            return;
        // Export needs only ArquivosExportar, not permission to insert.
        TExportacaoArquivo::exportar(*Historico->arquivo(posicao), this);
    }

    // The copy being edited, owned by the dialog.
    std::unique_ptr<THistoricoT> Historico;
    // The source of the types shown in cmbbxListaTipoHistorico.
    TListaTipoHistorico ListaTipoHistorico;
    TCaixaTipo* cmbbxListaTipoHistorico = nullptr;
    QDateEdit* edtData = nullptr;
    QToolButton* btnAddArquivo = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QWidget* pnlEditor = nullptr;
    TframeEditorRTF* FrameEditorRTF = nullptr;
    TGuardaSinaisFilhos fGuardaSinaisHistorico{this}; // por último: ver TGuardaSinaisFilhos
};
