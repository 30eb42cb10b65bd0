#pragma once
#include <QString>

// Lista de detalhes de um contato que também perde itens: a exclusão numa aba tira o
// item da memória sem recarregar a lista, para não perder o que ainda não foi gravado.
template <class TListaT>
class TListaEditavel : public TListaT {
public:
    explicit TListaEditavel(const QString& pIdPessoa) { this->idPessoa = pIdPessoa; }

    void remover(int i) { this->fItens.erase(this->fItens.begin() + i); }
};
