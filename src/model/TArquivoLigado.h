#pragma once
#include "model/TArquivo.h"
#include "model/TLigacao.h"

namespace Descricoes {
inline constexpr TDescricaoLigacao ArquivoPessoa{"ARQUIVOS_PESSOAS", "ID_ARQUIVO", "ARQUIVOS", "PESSOAS", "ID_PESSOA"};
inline constexpr TDescricaoLigacao ArquivoNegocio{"ARQUIVOS_NEGOCIOS", "ID_ARQUIVO", "ARQUIVOS", "NEGOCIOS",
                                                  "ID_NEGOCIO"};
inline constexpr TDescricaoLigacao ArquivoHistorico{"ARQUIVOS_HISTORICOS", "ID_ARQUIVO", "ARQUIVOS", "HISTORICOS",
                                                    "ID_HISTORICO"};
inline constexpr TDescricaoLigacao ArquivoHistoricoNegocio{"ARQUIVOS_HISTORICOS_NEGOCIOS", "ID_ARQUIVO", "ARQUIVOS",
                                                           "HISTORICOS_NEGOCIOS", "ID_HISTORICO"};
}

// Ligação de um arquivo com o seu dono (contato, negócio, histórico de um ou de outro).
// O arquivo em si é gravado por quem chama.
class TArquivoLigado : public TLigacao<TArquivo> {
public:
    TArquivo* Arquivo() const { return fLigado.get(); }

    // O item ganha identificador, mas a linha continua sendo o par (arquivo, dono).
    void SQL_Insert()
    {
        TTipoBase::SQL_Insert();
        gravarLigacao();
    }
    void SQL_Update() { SQL_Insert(); }

    // Título como gravado, um espaço e o nome do arquivo sem as pastas.
    QString textoExibicao() const { return fLigado->Titulo() + ' ' + fLigado->NomeArquivo(); }

protected:
    using TLigacao::TLigacao;
};

// Arquivos de um contato ou negócio, em ordem do caminho do arquivo: strings recarrega
// da base, stringsLista refaz da memória.
template <class T, const TDescricaoLigacao& D>
class TListaArquivosDono : public TListaLigacoes<T> {
protected:
    TStringList& carregar(const QString& idDono) { return TListaLigacoes<T>::carregar(D, idDono); }
};

// Arquivos de um histórico: a leitura junta à lista os arquivos gravados que ainda não
// estão nela, sem descartar o que só existe na memória (anexos novos, títulos alterados).
// Os textos ficam vazios: as telas montam os menus a partir dos itens.
template <class T, const TDescricaoLigacao& D>
class TListaArquivosDeHistorico : public TLista<T> {
public:
    QString idHistorico;

    TStringList& stringsLista()
    {
        TLigacoes::percorrer(D, idHistorico, [this](const TConsulta& q) {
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
