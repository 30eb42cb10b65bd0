#pragma once
#include "app/TConsulta.h"
#include "model/TArquivo.h"
#include "model/TLista.h"

#include <functional>
#include <memory>

// Onde fica a ligação de um arquivo com um tipo de dono.
struct TDescricaoLigacaoArquivo {
    const char* tabela;      // tabela de ligação arquivo × dono
    const char* tabelaDono;
    const char* colunaDono;
};

namespace Descricoes {
inline constexpr TDescricaoLigacaoArquivo ArquivoPessoa{"ARQUIVOS_PESSOAS", "PESSOAS", "ID_PESSOA"};
inline constexpr TDescricaoLigacaoArquivo ArquivoNegocio{"ARQUIVOS_NEGOCIOS", "NEGOCIOS", "ID_NEGOCIO"};
inline constexpr TDescricaoLigacaoArquivo ArquivoHistorico{"ARQUIVOS_HISTORICOS", "HISTORICOS", "ID_HISTORICO"};
inline constexpr TDescricaoLigacaoArquivo ArquivoHistoricoNegocio{"ARQUIVOS_HISTORICOS_NEGOCIOS", "HISTORICOS_NEGOCIOS",
                                                                  "ID_HISTORICO"};
}

// Mecanismo único das quatro ligações de um arquivo com o seu dono (contato, negócio,
// histórico de um ou de outro). A linha não tem chave própria: é o par (arquivo, dono),
// e gravar de novo o mesmo par não duplica. O arquivo em si é gravado por quem chama.
class TArquivoLigado : public TTipoBase {
public:
    ~TArquivoLigado() override;

    TArquivo* Arquivo() const { return fArquivo.get(); }

    void SQL_Insert();
    void SQL_Update() { SQL_Insert(); }
    // Só a ligação sai; o arquivo fica.
    void SQL_Delete();
    void Assign(const TTipoBase& Source) override;

    // Dono e arquivo da linha corrente; o arquivo carrega no FDQuery4.
    void lerLinha(const TConsulta& q);
    // Título como gravado, um espaço e o nome do arquivo sem as pastas.
    QString textoExibicao() const;

protected:
    TArquivoLigado(const TDescricaoLigacaoArquivo& descricao, const QString& pIdDono);

    const TDescricaoLigacaoArquivo& fDescricao;
    std::unique_ptr<TArquivo> fArquivo;
    QString fIdDono;
};

// Abre no FDQuery1 as ligações do dono, em ordem do caminho do arquivo, e chama porLinha
// em cada linha. Só acha as de um dono que já está gravado na sua própria tabela.
void percorrerArquivosLigados(const TDescricaoLigacaoArquivo& descricao, const QString& idDono,
                              const std::function<void(const TConsulta&)>& porLinha);

// Arquivos de um contato ou negócio: strings recarrega da base, stringsLista refaz da memória.
template <class T, const TDescricaoLigacaoArquivo& D>
class TListaArquivosDono : public TLista<T> {
public:
    TStringList& stringsLista()
    {
        return this->montarStrings([](const T& item) { return item.textoExibicao(); });
    }

protected:
    TStringList& carregar(const QString& idDono)
    {
        this->clear();
        percorrerArquivosLigados(D, idDono, [this](const TConsulta& q) { this->addItem()->lerLinha(q); });
        return stringsLista();
    }
};

// Arquivos de um histórico: a leitura junta à lista os arquivos gravados que ainda não
// estão nela, sem descartar o que só existe na memória (anexos novos, títulos alterados).
// Os textos ficam vazios: as telas montam os menus a partir dos itens.
template <class T, const TDescricaoLigacaoArquivo& D>
class TListaArquivosDeHistorico : public TLista<T> {
public:
    QString idHistorico;

    TStringList& stringsLista()
    {
        percorrerArquivosLigados(D, idHistorico, [this](const TConsulta& q) {
            if (!contemArquivo(q.campoTexto("ID_ARQUIVO")))
                this->addItem()->lerLinha(q);
        });
        this->fStrings.clear();
        return this->fStrings;
    }
    TStringList& strings() { return stringsLista(); }

private:
    bool contemArquivo(const QString& idArquivo) const
    {
        for (const auto& item : this->fItens)
            if (item->Arquivo()->Identificador() == idArquivo)
                return true;
        return false;
    }
};
