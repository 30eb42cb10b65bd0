#pragma once
#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <functional>

// Identificador de um blob do Firebird (ISC_QUAD); nulo quando a coluna é nula.
struct TIdBlob {
    qint32 alto = 0;
    quint32 baixo = 0;
    bool nulo = true;
};

// O pouco da API do cliente Firebird que o driver do Qt não oferece: blobs escritos e
// lidos em pedaços, sem o conteúdo inteiro na memória. Usa a ligação de uma conexão do
// Qt já aberta, numa transação só sua, independente da do driver (TTransacao). Erros
// saem como EBancoDados; sem confirmar(), o destrutor desfaz.
class TTransacaoDireta {
public:
    TTransacaoDireta(const QSqlDatabase& base, bool somenteLeitura);
    ~TTransacaoDireta();
    TTransacaoDireta(const TTransacaoDireta&) = delete;
    TTransacaoDireta& operator=(const TTransacaoDireta&) = delete;

    void confirmar();

    // Blob novo com os pedaços que proximo entrega, até um pedaço vazio. proximo
    // devolve false para desistir: o blob é descartado e criarBlob devolve false.
    bool criarBlob(TIdBlob& id, const std::function<bool(QByteArray& pedaco)>& proximo);
    // Comando com os parâmetros "?" na ordem: um texto e, se dado, um blob.
    void executar(const QString& sql, const QByteArray& texto, const TIdBlob* blob = nullptr);
    // Comando sem parâmetros; os ":nome" de um EXECUTE BLOCK ficam com o Firebird.
    void executar(const QString& sql);
    // O blob da única coluna de um SELECT de uma linha com um parâmetro texto.
    TIdBlob lerIdBlob(const QString& sql, const QByteArray& texto);
    // Entrega o blob em pedaços, depois de dizer o tamanho total; receber devolve
    // false para desistir (lerBlob devolve false).
    bool lerBlob(const TIdBlob& id, const std::function<void(qint64 total)>& tamanho,
                 const std::function<bool(const char* dados, int tamanho)>& receber);

private:
    unsigned int fBase = 0;       // isc_db_handle da conexão do Qt
    unsigned int fTransacao = 0;  // isc_tr_handle
};
