#pragma once
#include "forms/base/TfrCadastroTiposBase.h"

#include <QComboBox>
#include <functional>
#include <memory>

class TStringList;
class TTipoNomeado;
class TUsuario;

// Caixa de escolha de um cadastro base (grupo, status, tipo de telefone...): desenha os
// próprios itens, na cor do tipo quando ele tem cor, guarda em cada item o registro da
// lista que a preencheu e, com F3, abre o cadastro do tipo para incluir ou alterar
// valores, escolhendo em seguida o valor marcado lá.
class TCaixaTipo : public QComboBox {
    Q_OBJECT
public:
    using Carregar = std::function<TStringList&()>;
    using CriarCadastro = std::function<std::unique_ptr<TfrCadastroTiposBase>(QWidget* pai)>;

    explicit TCaixaTipo(const char* nome, QWidget* parent = nullptr);

    // Liga a caixa à sua lista (relida a cada carga) e, quando dado, ao cadastro do F3.
    void ligar(Carregar carregar, CriarCadastro criarCadastro = nullptr);
    // Relê a lista e refaz os itens, mantendo escolhido o texto que estava.
    void recarregar();
    // Escolhe o item de texto igual, sem distinguir maiúsculas; nenhum quando não há.
    void selecionarTexto(const QString& texto);
    // Registro do item escolhido (pertence à lista); nullptr quando nada está escolhido.
    TTipoNomeado* selecionado() const;

    static TTipoNomeado* tipoDoItem(const QVariant& dado);

    // Ligações prontas: a lista de tipos (dona dos registros dos itens) e o cadastro do F3.
    template <class TListaT>
    static Carregar daLista(TListaT& lista)
    {
        return [&lista]() -> TStringList& { return lista.strings(); };
    }
    template <class TCadastro>
    static CriarCadastro cadastro(const TUsuario& usuario)
    {
        return [&usuario](QWidget* pai) -> std::unique_ptr<TfrCadastroTiposBase> {
            return std::make_unique<TCadastro>(usuario, pai);
        };
    }

signals:
    // A lista aberta foi fechada (escolhendo ou não).
    void fechouLista();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void hidePopup() override;

private:
    void abrirCadastro();
    void preencher(const QString& escolher);

    Carregar fCarregar;
    CriarCadastro fCriarCadastro;
};
