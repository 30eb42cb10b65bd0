#pragma once
#include "forms/anexo/TExportacaoArquivo.h"
#include "forms/anexo/TMenuArquivos.h"
#include "forms/anexo/TfrCadastroArquivo.h"
#include "forms/historico/TDescricoesHistorico.h"
#include "forms/pessoa/TframeDetalhesLista.h"
#include "model/TUsuario.h"
#include "util/TDialogos.h"
#include "util/TGuardaSinaisFilhos.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QMenu>
#include <QMouseEvent>

// Aba "Histórico" de um dono (contato ou negócio): uma linha por entrada (data e tipo,
// texto simples), "+" e "Alterar" pelo editor de histórico, Delete exclui a entrada na
// hora, e o botão direito lista os arquivos da entrada com "Excluir", "Alterar" e
// "Exportar".
template <class TListaT, class TEditor, const TDescricaoHistoricos& Descricao>
class TframeHistoricos : public TframeDetalhesLista<TListaT> {
public:
    using Historico = typename TEditor::Registro;

    TframeHistoricos(const QString& pidDono, const TUsuario& usuario, QWidget* parent = nullptr)
        : TframeDetalhesLista<TListaT>(Descricao.frame, pidDono, usuario, parent)
    {
        this->FormCreate();
        PopupMenu1 = new QMenu(this);
        PopupMenu1->setObjectName("PopupMenu1");
        this->visao()->setContextMenuPolicy(Qt::CustomContextMenu);
        this->visao()->viewport()->installEventFilter(this);
        QObject::connect(this->visao(), &QAbstractItemView::customContextMenuRequested, this, [this](const QPoint& ponto) {
            if (!PopupMenu1->isEmpty())
                PopupMenu1->popup(this->visao()->viewport()->mapToGlobal(ponto));
        });
    }

    QList<TArquivo*> arquivos() const override
    {
        QList<TArquivo*> todos;
        for (int i = 0; i < fLista.count(); ++i)
            for (int j = 0; j < fLista.get(i)->quantidadeArquivos(); ++j)
                todos << fLista.get(i)->arquivo(j);
        return todos;
    }

protected:
    using TframeDetalhesLista<TListaT>::fLista;

    bool incluir() override
    {
        TEditor editor(QString(), this->idDono(), this->usuario(), this);
        if (editor.exec() != QDialog::Accepted)
            return false;
        fLista.addItem()->Assign(editor.registro());
        return true;
    }

    bool alterar(int indice) override
    {
        Historico* historico = fLista.get(indice);
        TEditor editor(*historico, this->usuario(), this);
        if (editor.exec() != QDialog::Accepted)
            return false;
        historico->Assign(editor.registro());
        return true;
    }

    // Só a entrada; os arquivos dela ficam.
    // Grava também os arquivos da entrada e as ligações deles.
    void gravar(int indice) override { fLista.get(indice)->SQL_Insert(); }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == this->visao()->viewport() && evento->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
            // A linha sob o mouse passa a ser a corrente antes de montar o menu dela.
            const QModelIndex sob = this->visao()->indexAt(static_cast<QMouseEvent*>(evento)->position().toPoint());
            if (sob.isValid())
                this->visao()->setCurrentIndex(sob);
            ListaArquivosHistorico();
        }
        return TframeDetalhesLista<TListaT>::eventFilter(objeto, evento);
    }

private:
    // Junta à entrada os arquivos gravados dela e monta o menu. O que a entrada tem de
    // não gravado (data, tipo, texto alterados) fica como está.
    void ListaArquivosHistorico()
    {
        PopupMenu1->clear();
        fEntradaDoMenu = this->linhaAtual();
        if (this->quantidade() == 0 || fEntradaDoMenu < 0)
            return;
        fLista.get(fEntradaDoMenu)->carregarArquivos();
        montarMenu();
    }

    void montarMenu()
    {
        const Historico* historico = fLista.get(fEntradaDoMenu);
        QStringList legendas;
        for (int i = 0; i < historico->quantidadeArquivos(); ++i)
            legendas << historico->arquivo(i)->Nome();
        TMenuArquivos::montar(PopupMenu1, legendas,
                              {[this](int i) { OnDeletar(i); }, [this](int i) { OnAlterar(i); },
                               [this](int i) { OnExportar(i); },
                               this->usuario().SQL_EPermitido(PermissoesHistorico::ArquivosInserir),
                               this->usuario().SQL_EPermitido(PermissoesHistorico::ArquivosExportar)});
    }

    // O arquivo da posição dada na entrada do menu; nullptr quando a lista mudou.
    TArquivo* arquivoDoMenu(int posicao) const
    {
        if (fEntradaDoMenu < 0 || fEntradaDoMenu >= this->quantidade())
            return nullptr;
        const Historico* historico = fLista.get(fEntradaDoMenu);
        return posicao < historico->quantidadeArquivos() ? historico->arquivo(posicao) : nullptr;
    }

    void OnDeletar(int posicao)
    {
        TArquivo* arquivo = arquivoDoMenu(posicao);
        if (!arquivo || !this->usuario().SQL_EPermitido(PermissoesHistorico::ArquivosInserir))
            return;
        const auto resposta =
            TDialogos::pergunta("Aviso", "Deseja excluir o arquivo " + arquivo->NomeArquivo() + " agora?",
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, this, QMessageBox::Warning);
        if (resposta != QMessageBox::Yes)
            return;
        arquivo->SQL_Delete();
        fLista.get(fEntradaDoMenu)->removerArquivo(posicao);
        montarMenu();
    }

    void OnAlterar(int posicao)
    {
        TArquivo* arquivo = arquivoDoMenu(posicao);
        if (!arquivo || !this->usuario().SQL_EPermitido(PermissoesHistorico::ArquivosInserir))
            return;
        TfrCadastroArquivo dialogo(*arquivo, this->usuario(), this);
        if (dialogo.exec() != QDialog::Accepted)
            return;
        arquivo->Assign(dialogo.registro());
        montarMenu();
    }

    void OnExportar(int posicao)
    {
        TArquivo* arquivo = arquivoDoMenu(posicao);
        if (arquivo && this->usuario().SQL_EPermitido(PermissoesHistorico::ArquivosExportar))
            TExportacaoArquivo::exportar(*arquivo, this);
    }

    QMenu* PopupMenu1 = nullptr;
    int fEntradaDoMenu = -1;
    TGuardaSinaisFilhos fGuardaSinaisHistoricos{this}; // por último: ver TGuardaSinaisFilhos
};
