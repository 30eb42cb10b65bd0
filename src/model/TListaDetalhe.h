#pragma once
#include "model/TLista.h"

#include <QString>
#include <functional>

class TConsulta;

// Abre o comando no FDQuery1 com ID_PESSOA = pIdPessoa e chama porLinha em cada linha.
// O que porLinha carregar (os cadastros base) roda no FDQuery2.
void percorrerDetalhes(const QString& sql, const QString& pIdPessoa,
                       const std::function<void(const TConsulta&)>& porLinha);

// Lista dos detalhes de um contato (telefones, endereços, documentos...): a carga
// pelo banco e os textos refeitos da memória, com o texto que cada item mostra.
template <class T>
class TListaDetalhe : public TLista<T> {
public:
    explicit TListaDetalhe(const QString& pIdPessoa = QString())
        : idPessoa(pIdPessoa) {}

    QString idPessoa;

    TStringList& stringsLista()
    {
        return this->montarStrings([](const T& item) { return item.textoExibicao(); });
    }

protected:
    void carregar(const QString& sql)
    {
        this->clear();
        percorrerDetalhes(sql, idPessoa, [this](const TConsulta& q) { this->addItem()->lerLinha(q); });
    }
};
