#pragma once
#include "model/TStringList.h"

#include <memory>
#include <vector>

// Coleção de registros de uma classe, dona dos itens, com os textos de exibição.
// Cada lista concreta carrega a si mesma na leitura de strings().
template <class T>
class TLista {
public:
    virtual ~TLista() = default;

    T* addItem()
    {
        fItens.push_back(std::make_unique<T>());
        return fItens.back().get();
    }
    int count() const { return int(fItens.size()); }
    T* get(int i) const { return fItens.at(size_t(i)).get(); }
    // Tira o item da memória sem recarregar (o que ainda não foi gravado fica), e a
    // entrada de exibição que apontava para ele.
    void remover(int i)
    {
        const int entrada = fStrings.indexOfObject(get(i));
        if (entrada >= 0)
            fStrings.removeAt(entrada);
        fItens.erase(fItens.begin() + i);
    }
    void clear()
    {
        fStrings.clear();
        fItens.clear();
    }

protected:
    // Refaz os textos, na ordem da coleção, com o texto que cada item mostra.
    template <class FTexto>
    TStringList& montarStrings(FTexto texto)
    {
        fStrings.clear();
        for (const auto& item : fItens)
            fStrings.add(texto(*item), item.get());
        return fStrings;
    }

    std::vector<std::unique_ptr<T>> fItens;
    TStringList fStrings;
};
