#pragma once
#include "db/TConsulta.h"
#include "model/TLista.h"
#include "model/TTipoBase.h"

#include <functional>
#include <memory>

// Onde fica a ligação de um registro (arquivo, produto de interesse) com um tipo de
// dono (contato, negócio, histórico).
struct TDescricaoLigacao {
    const char* tabela;        // tabela de ligação registro × dono
    const char* colunaLigado;  // chave do registro ligado
    const char* tabelaLigado;  // tabela do registro ligado; as listas saem em ordem do NOME dela
    const char* tabelaDono;
    const char* colunaDono;
};

namespace TLigacoes {
void gravar(const TDescricaoLigacao& descricao, const QString& idLigado, const QString& idDono);
void excluir(const TDescricaoLigacao& descricao, const QString& idLigado, const QString& idDono);
// Abre no FDQuery1 as ligações do dono e chama porLinha em cada linha. Só acha as de
// um dono que já está gravado na sua própria tabela.
void percorrer(const TDescricaoLigacao& descricao, const QString& idDono,
               const std::function<void(const TConsulta&)>& porLinha);
}

// Mecanismo único dos registros ligados a um dono por uma tabela de ligação sem chave
// própria: a linha é o par (registro, dono), e gravar de novo o mesmo par não duplica.
template <class TLigado>
class TLigacao : public TTipoBase {
public:
    // Só a ligação sai; o registro ligado fica.
    void SQL_Delete() { TLigacoes::excluir(fDescricao, fLigado->Identificador(), fIdDono); }

    // Dono de outra classe lança EConversao.
    void Assign(const TTipoBase& Source) override
    {
        const auto& origem = mesmaClasse<TLigacao>(*this, Source);
        fIdentificador = origem.fIdentificador;
        fIdDono = origem.fIdDono;
        fLigado->Assign(*origem.fLigado);
    }

    // Dono e registro ligado da linha corrente; o registro carrega pelas suas consultas.
    void lerLinha(const TConsulta& q)
    {
        fIdDono = q.campoTexto(fDescricao.colunaDono);
        fLigado->setIdentificador(q.campoTexto(fDescricao.colunaLigado));
        fLigado->SQL_PegaDados();
    }

protected:
    TLigacao(const TDescricaoLigacao& descricao, const QString& pIdDono)
        : fDescricao(descricao), fLigado(std::make_unique<TLigado>()), fIdDono(pIdDono)
    {
    }

    // Grava a ligação sem mexer no identificador do item.
    void gravarLigacao() { TLigacoes::gravar(fDescricao, fLigado->Identificador(), fIdDono); }

    const TDescricaoLigacao& fDescricao;
    std::unique_ptr<TLigado> fLigado;
    QString fIdDono;
};

// Lista das ligações de um dono: a carga pelo banco e os textos refeitos da memória.
template <class T>
class TListaLigacoes : public TLista<T> {
public:
    TStringList& stringsLista()
    {
        return this->montarStrings([](const T& item) { return item.textoExibicao(); });
    }

protected:
    TStringList& carregar(const TDescricaoLigacao& descricao, const QString& idDono)
    {
        this->clear();
        TLigacoes::percorrer(descricao, idDono, [this](const TConsulta& q) { this->addItem()->lerLinha(q); });
        return stringsLista();
    }
};
