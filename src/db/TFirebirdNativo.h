#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <ibase.h>

#include <functional>
#include <memory>

// O comum a quem fala direto com a biblioteca cliente do Firebird, sobre a ligação de
// uma conexão do Qt já aberta (o que o driver do Qt não oferece: transações só de
// leitura, blobs em pedaços). Erros saem como EBancoDados com o texto do Firebird.

// A ligação da biblioteca cliente por trás da conexão do Qt.
isc_db_handle ligacaoNativa(const QSqlDatabase& base);

// As linhas da mensagem de erro que o vetor de estado traz.
QStringList linhasDoStatus(const ISC_STATUS* status);

// Lança EBancoDados quando o vetor de estado traz um erro; contexto diz o que se fazia.
void conferirStatus(const ISC_STATUS* status, const QString& contexto);

// Descritor de variáveis de um comando (XSQLDA) com lugar para n.
class TDescritorSql {
public:
    explicit TDescritorSql(short n);
    XSQLDA* da() { return reinterpret_cast<XSQLDA*>(fMemoria.get()); }
    XSQLVAR& var(int i) { return da()->sqlvar[i]; }

private:
    std::unique_ptr<char[]> fMemoria;
};

// Lê o blob id em pedaços: diz o tamanho total e entrega cada pedaço a receber, que
// devolve false para desistir (lerBlobEmPedacos devolve false).
bool lerBlobEmPedacos(isc_db_handle db, isc_tr_handle tr, ISC_QUAD id, const std::function<void(qint64 total)>& tamanho,
                      const std::function<bool(const char* dados, int tamanho)>& receber);
