#pragma once
#include "forms/anexo/TExportacaoArquivo.h"
#include "forms/anexo/TfrCadastroArquivo.h"
#include "forms/pessoa/TframeDetalhesLista.h"
#include "model/TUsuario.h"
#include "util/TFormatos.h"
#include "util/TGuardaSinaisFilhos.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QMenu>
#include <QPushButton>

// Posições do perfil que regem os anexos de contatos e negócios.
namespace PermissoesArquivos {
inline constexpr int Inserir = 10;
inline constexpr int Exportar = 11;
}

// Aba "Arquivos" de um dono (contato ou negócio): os anexos dele, "+" e "Alterar" pelo
// "Cadastro de Arquivo", Delete desfaz a ligação na hora (o arquivo fica) e o menu da
// lista exporta o arquivo escolhido. setDono é o setter do dono no item da lista.
template <class TListaT, auto setDono, const TDescricaoFrame& Descricao>
class TframeArquivos : public TframeDetalhesLista<TListaT> {
public:
    TframeArquivos(const QString& pidDono, const TUsuario& usuario, QWidget* parent = nullptr)
        : TframeDetalhesLista<TListaT>(Descricao, pidDono, usuario, parent)
    {
        this->FormCreate();
        montarMenu();
    }

    QList<TArquivo*> arquivos() const override
    {
        QList<TArquivo*> todos;
        for (int i = 0; i < fLista.count(); ++i)
            todos << fLista.get(i)->Arquivo();
        return todos;
    }

protected:
    using TframeDetalhesLista<TListaT>::fLista;

    bool incluir() override
    {
        TfrCadastroArquivo dialogo(this->usuario(), this);
        if (dialogo.exec() != QDialog::Accepted)
            return false;
        auto* item = fLista.addItem();
        (item->*setDono)(this->idDono());
        item->Arquivo()->Assign(dialogo.registro());
        return true;
    }

    bool alterar(int indice) override
    {
        TArquivo* arquivo = fLista.get(indice)->Arquivo();
        TfrCadastroArquivo dialogo(*arquivo, this->usuario(), this);
        if (dialogo.exec() != QDialog::Accepted)
            return false;
        arquivo->Assign(dialogo.registro());
        return true;
    }

    // Um anexo novo ganha aqui a chave e o conteúdo lido do disco.
    void gravar(int indice) override
    {
        auto* item = fLista.get(indice);
        (item->*setDono)(this->idDono());
        item->Arquivo()->SQL_Insert();
        item->SQL_Insert();
    }

private:
    void montarMenu()
    {
        PopupMenu1 = new QMenu(this);
        ppmnExprtarArquivo = PopupMenu1->addAction("Exportar Arquivo ''");
        ppmnExprtarArquivo->setObjectName("ppmnExprtarArquivo");
        ppmnExprtarArquivo->setEnabled(this->usuario().SQL_EPermitido(PermissoesArquivos::Exportar));
        this->visao()->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(this->visao(), &QAbstractItemView::customContextMenuRequested, this, [this](const QPoint& ponto) {
            PopupMenu1->popup(this->visao()->viewport()->mapToGlobal(ponto));
        });
        QObject::connect(this->visao(), &QAbstractItemView::pressed, this, [this] { lstbxArquivosMouseDown(); });
        QObject::connect(ppmnExprtarArquivo, &QAction::triggered, this, [this] { ppmnExprtarArquivoClick(); });
    }

    void lstbxArquivosMouseDown()
    {
        const int linha = this->linhaAtual();
        if (this->btnNovo->isEnabled() && linha >= 0)
            ppmnExprtarArquivo->setText(
                TFormatos::legenda("Exportar arquivo: " + fLista.get(linha)->Arquivo()->NomeArquivo()));
    }

    // Exportar pede as duas posições: a do item e a que libera o "+".
    void ppmnExprtarArquivoClick()
    {
        const int linha = this->linhaAtual();
        if (!this->btnNovo->isEnabled() || linha < 0 || !this->usuario().SQL_EPermitido(PermissoesArquivos::Exportar))
            return;
        TExportacaoArquivo::exportar(*fLista.get(linha)->Arquivo(), this);
    }

    QMenu* PopupMenu1 = nullptr;
    QAction* ppmnExprtarArquivo = nullptr;
    TGuardaSinaisFilhos fGuardaSinaisArquivos{this}; // por último: ver TGuardaSinaisFilhos
};
