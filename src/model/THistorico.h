#pragma once
#include "model/TArquivosLigados.h"
#include "model/TTiposBase.h"

#include <QByteArray>
#include <QDate>
#include <memory>

// Onde fica o histórico de um tipo de dono.
struct TDescricaoHistorico {
    const char* tabela;
    const char* colunaDono;
};

namespace Descricoes {
inline constexpr TDescricaoHistorico HistoricoPessoa{"HISTORICOS", "ID_PESSOA"};
inline constexpr TDescricaoHistorico HistoricoNegocio{"HISTORICOS_NEGOCIOS", "ID_NEGOCIO"};
}

// Mecanismo único do histórico de um contato e do de um negócio: data, tipo, texto em
// RTF e os arquivos anexados à entrada. O dono herdado de TTipoBaseDono só acompanha
// o registro; o SQL usa o dono próprio (IdPessoa / IdNegocio).
template <class TListaArquivos, const TDescricaoHistorico& D>
class THistorico : public TTipoBaseDono {
public:
    static constexpr const TDescricaoHistorico& kDescricao = D;

    // O tipo recebido é copiado para o tipo do próprio registro.
    explicit THistorico(const QString& pIdDono = QString(), const TTipoHistorico* pTipoHistorico = nullptr);
    ~THistorico() override;

    // O dono que o SQL grava (contato ou negócio), com o mesmo nome nas duas entradas.
    QString idDono() const { return fIdDonoSql; }
    void setIdDono(const QString& v) { fIdDonoSql = v; }
    TTipoHistorico* TipoHistorico() const { return fTipoHistorico.get(); }
    QDate Data() const { return fData; }
    void setData(const QDate& v) { fData = v; }
    // Texto em RTF, como o editor o salva.
    const QByteArray& Texto() const { return fTexto; }
    void setTexto(const QByteArray& v) { fTexto = v; }
    QString textoPlano() const;

    // Grava a entrada e, em seguida, cada arquivo da lista (os novos levam o conteúdo
    // do disco agora) e a sua ligação com a entrada.
    void SQL_Insert();
    void SQL_Update() { SQL_Insert(); }
    // Só a entrada; as ligações saem em cascata e os arquivos ficam.
    void SQL_Delete();
    // Carrega a entrada e junta à lista os arquivos gravados.
    void SQL_PegaDados();
    void Assign(const TTipoBase& Source) override;

    // Os arquivos da entrada, para as telas. Um anexo novo é uma cópia ligada a esta entrada.
    int quantidadeArquivos() const { return fListaArquivos.count(); }
    TArquivo* arquivo(int indice) const { return fListaArquivos.get(indice)->Arquivo(); }
    void incluirArquivo(const TArquivo& arquivo)
    {
        auto* item = fListaArquivos.addItem();
        item->setIdHistorico(fIdentificador);
        item->Arquivo()->Assign(arquivo);
    }
    // Só da memória; quem tira o arquivo do banco é quem chama.
    void removerArquivo(int indice) { fListaArquivos.remover(indice); }
    // Junta aos da memória os arquivos gravados desta entrada.
    void carregarArquivos()
    {
        fListaArquivos.idHistorico = fIdentificador;
        fListaArquivos.stringsLista();
    }

    // Linha corrente de uma consulta; o tipo carrega no FDQuery2. A lista de arquivos
    // fica como está: só as telas a carregam.
    void lerLinha(const TConsulta& q);
    // "dd/mmm/yy (tipo)=texto plano": chave e valor de uma lista nome=valor.
    QString textoExibicao() const;

protected:
    QString fIdDonoSql;
    std::unique_ptr<TTipoHistorico> fTipoHistorico;
    QDate fData;
    QByteArray fTexto;
    TListaArquivos fListaArquivos;
};

// Entradas de um dono em ordem de data; strings recarrega da base, stringsLista refaz
// da memória.
template <class T>
class TListaHistoricos : public TLista<T> {
public:
    TStringList& stringsLista()
    {
        return this->montarStrings([](const T& item) { return item.textoExibicao(); });
    }

protected:
    TStringList& carregar(const QString& idDono);
};
