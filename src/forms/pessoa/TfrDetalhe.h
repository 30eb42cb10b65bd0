#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include "forms/pessoa/TCaixaTipo.h"

#include <QDialog>
#include <QList>

class QFormLayout;
class QHBoxLayout;
class QPushButton;
class TTipoNomeado;
class TUsuario;

// Diálogo de um detalhe do contato: edita uma cópia do registro, com a barra de cima
// trazendo "Ok" à direita e os campos abaixo. As caixas de cadastro base lembram no
// arquivo do diálogo o último texto mostrado, que o próximo detalhe novo já traz
// escolhido. Nenhum diálogo grava no banco.
class TfrDetalhe : public QDialog {
    Q_OBJECT
public:
    ~TfrDetalhe() override;

protected:
    TfrDetalhe(const char* nomeForm, const QString& titulo, const TUsuario& usuario, QWidget* parent);

    // Caixa de um cadastro base: a lista preenche os itens, F3 abre TCadastro e a
    // escolha é copiada na hora para destino (o tipo do próprio registro).
    template <class TCadastro, class TListaT>
    TCaixaTipo* novaCaixa(const char* nome, const QString& rotulo, TListaT& lista, TTipoNomeado* destino,
                          QWidget* aoLado = nullptr)
    {
        auto* caixa = new TCaixaTipo(nome, this);
        caixa->ligar(TCaixaTipo::daLista(lista), TCaixaTipo::cadastro<TCadastro>(fUsuario));
        adicionarCaixa(caixa, rotulo, destino, aoLado);
        return caixa;
    }

    // Lista de itens fixos cujo texto mostrado é lembrado, como o das caixas de cadastro.
    void adicionarListaLembrada(TCaixaTipo* caixa, const QString& rotulo);
    // Detalhe novo: cada caixa escolhe o texto lembrado.
    void preselecionarCaixas();
    // Copia a escolha da caixa para o tipo do registro; false quando nada está escolhido.
    static bool copiarEscolha(const TCaixaTipo* caixa, TTipoNomeado* destino);

    // Linha de campo com legenda; aoLado divide a linha com o campo.
    void adicionarCampo(const QString& rotulo, QWidget* campo, QWidget* aoLado = nullptr);
    // Linha sem legenda, da largura do diálogo.
    void adicionarLinhaInteira(QWidget* campo);
    // A barra de cima, à esquerda do "Ok".
    QHBoxLayout* barra() const { return fBarra; }
    const TUsuario& usuario() const { return fUsuario; }
    // Depois de montados os campos: tamanho fixo, do conteúdo.
    void fixarTamanho(int largura);

    // Confere os campos na ordem e, passando tudo, escreve-os no registro.
    virtual bool conferir() = 0;

    QPushButton* btnSalvar;

private slots:
    void btnSalvarClick();

private:
    void adicionarCaixa(TCaixaTipo* caixa, const QString& rotulo, TTipoNomeado* destino, QWidget* aoLado);
    QString arquivoConfiguracao() const;

    const TUsuario& fUsuario;
    QHBoxLayout* fBarra;
    QFormLayout* fCampos;
    QList<TCaixaTipo*> fCaixas;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
