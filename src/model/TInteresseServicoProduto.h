#pragma once
#include "model/TLista.h"
#include "model/TTipoBase.h"
#include "model/TTiposBase.h"

#include <functional>
#include <memory>

class TConsulta;

// Onde ficam os interesses de um tipo de dono (contato ou negócio).
struct TDescricaoInteresse {
    const char* tabela;      // tabela de ligação produto × dono
    const char* tabelaDono;
    const char* colunaDono;
};

namespace Descricoes {
inline constexpr TDescricaoInteresse InteressePessoa{"INTERESSES_SERVICOS_PESSOAS", "PESSOAS", "ID_PESSOA"};
inline constexpr TDescricaoInteresse InteresseNegocio{"INTERESSES_SERVICOS_NEGOCIOS", "NEGOCIOS", "ID_NEGOCIO"};
}

// Mecanismo único do produto ou serviço de interesse de um dono. A linha de ligação não
// tem chave própria: é o par (produto, dono), e gravar de novo o mesmo par não duplica.
class TInteresseServicoProduto : public TTipoBase {
public:
    ~TInteresseServicoProduto() override;

    TTipoServicoProduto* TipoProduto() const { return fTipoProduto.get(); }

    void SQL_Delete();
    // Copia o produto para o produto do próprio registro; dono de outra classe lança EConversao.
    void Assign(const TTipoBase& Source) override;

    // Dono e produto da linha corrente; o produto carrega no FDQuery2.
    void lerLinha(const TConsulta& q);
    QString textoExibicao() const { return fTipoProduto->Nome().trimmed(); }

protected:
    TInteresseServicoProduto(const TDescricaoInteresse& descricao, const QString& pIdDono,
                             const TTipoServicoProduto* pTipoProduto);
    // Grava a ligação sem mexer no identificador do item.
    void gravarLigacao();

    const TDescricaoInteresse& fDescricao;
    std::unique_ptr<TTipoServicoProduto> fTipoProduto;
    QString fIdDono;
};

// Abre no FDQuery1 os interesses do dono, em ordem de nome do produto, e chama porLinha
// em cada linha. Só acha os de um dono que já está gravado na sua própria tabela.
void percorrerInteresses(const TDescricaoInteresse& descricao, const QString& idDono,
                         const std::function<void(const TConsulta&)>& porLinha);

// Lista dos interesses de um dono: a carga pelo banco e os textos refeitos da memória.
template <class T>
class TListaInteresses : public TLista<T> {
public:
    TStringList& stringsLista()
    {
        return this->montarStrings([](const T& item) { return item.textoExibicao(); });
    }

protected:
    TStringList& carregar(const TDescricaoInteresse& descricao, const QString& idDono)
    {
        this->clear();
        percorrerInteresses(descricao, idDono, [this](const TConsulta& q) { this->addItem()->lerLinha(q); });
        return stringsLista();
    }
};
