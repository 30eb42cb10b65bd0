/*
 * Drives a Firebird transaction straight through the client API, on the handle behind a Qt
 * connection. The constructor starts it. executar and lerIdBlob run statements immediately with
 * one text parameter and, optionally, a blob id. criarBlob and lerBlob move blob contents in
 * pieces, and confirmar commits. Until confirmar succeeds, the handle stays set and the destructor
 * rolls back.
 */
#include "db/TTransacaoDireta.h"

#include "db/TFirebirdNativo.h"


namespace {

// O maior segmento que a API aceita numa chamada.
constexpr int kSegmento = 65535;

// Binds the bytes as a non-null fixed text parameter. sqldata points into valor's buffer, so valor
// must outlive the execution.
void texto(XSQLVAR& v, const QByteArray& valor)
{
    v.sqltype = SQL_TEXT;
    v.sqlsubtype = 0;
    v.sqlscale = 0;
    v.sqllen = short(valor.size());
    v.sqldata = const_cast<char*>(valor.constData());
    v.sqlind = nullptr;
}

ISC_QUAD quad(const TIdBlob& id)
{
    ISC_QUAD q;
    q.gds_quad_high = id.alto;
    q.gds_quad_low = id.baixo;
    return q;
}

// Runs the statement once in dialect 3 with no output. On error, the SQL text becomes the
// exception context.
void executarImediato(isc_db_handle db, isc_tr_handle tr, const QString& sql, XSQLDA* entrada)
{
    const QByteArray comando = sql.toUtf8();
    ISC_STATUS_ARRAY status;
    isc_dsql_exec_immed2(status, &db, &tr, static_cast<unsigned short>(comando.size()), comando.constData(),
                         SQL_DIALECT_V6, entrada, nullptr);
    conferirStatus(status, comando.constData());
}

}

TTransacaoDireta::TTransacaoDireta(const QSqlDatabase& base, bool somenteLeitura)
    : fBase(ligacaoNativa(base))
{
    // Read-only uses read committed with record versions, and writing uses concurrency (snapshot).
    // Both wait on lock conflicts instead of failing at once.
    static const char leitura[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                                   isc_tpb_wait};
    static const char gravacao[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_wait};
    ISC_STATUS_ARRAY status;
    isc_db_handle db = fBase;
    isc_tr_handle tr = 0;
    isc_start_transaction(status, &tr, 1, &db, somenteLeitura ? sizeof leitura : sizeof gravacao,
                          somenteLeitura ? leitura : gravacao);
    conferirStatus(status, "início da transação");
    // Stored only after conferirStatus passed; a failed start throws before any handle is kept.
    fTransacao = tr;
}

TTransacaoDireta::~TTransacaoDireta()
{
    if (!fTransacao)
        return;
    ISC_STATUS_ARRAY status;
    isc_tr_handle tr = fTransacao;
    // The status is ignored because a destructor must not throw.
    isc_rollback_transaction(status, &tr);
}

void TTransacaoDireta::confirmar()
{
    ISC_STATUS_ARRAY status;
    isc_tr_handle tr = fTransacao;
    isc_commit_transaction(status, &tr);
    conferirStatus(status, "confirmação da transação");
    // Cleared only after a successful commit, which is what stops the destructor from rolling
    // back.
    fTransacao = 0;
}

bool TTransacaoDireta::criarBlob(TIdBlob& id, const std::function<bool(QByteArray&)>& proximo)
{
    ISC_STATUS_ARRAY status;
    isc_db_handle db = fBase;
    isc_tr_handle tr = fTransacao;
    isc_blob_handle blob = 0;
    ISC_QUAD q;
    isc_create_blob2(status, &db, &tr, &blob, &q, 0, nullptr);
    conferirStatus(status, "criação do blob");
    QByteArray pedaco;
    try {
        for (;;) {
            // proximo fills pedaco and returns false to abandon, which cancels the blob and
            // produces no id. An empty piece ends the blob.
            if (!proximo(pedaco)) {
                isc_cancel_blob(status, &blob);
                return false;
            }
            if (pedaco.isEmpty())
                break;
            for (qsizetype feito = 0; feito < pedaco.size(); feito += kSegmento) {
                // Example: a 150000-byte piece goes out as 65535, 65535 and 18930.
                const auto parte = static_cast<unsigned short>(qMin<qsizetype>(kSegmento, pedaco.size() - feito));
                isc_put_segment(status, &blob, parte, pedaco.constData() + feito);
                conferirStatus(status, "gravação do blob");
            }
        }
    } catch (...) {
        // Cancels with its own status array and ignores the result, so the original exception is
        // the one rethrown.
        ISC_STATUS_ARRAY outro;
        isc_cancel_blob(outro, &blob);
        throw;
    }
    isc_close_blob(status, &blob);
    conferirStatus(status, "fechamento do blob");
    id.alto = q.gds_quad_high;
    id.baixo = q.gds_quad_low;
    id.nulo = false;
    return true;
}

void TTransacaoDireta::executar(const QString& sql, const QByteArray& valor, const TIdBlob* blob)
{
    TDescritorSql entrada(blob ? 2 : 1);
    texto(entrada.var(0), valor);
    ISC_QUAD q{};
    if (blob) {
        q = quad(*blob);
        XSQLVAR& v = entrada.var(1);
        v.sqltype = SQL_BLOB;
        v.sqlsubtype = 0;
        v.sqlscale = 0;
        v.sqllen = sizeof(ISC_QUAD);
        v.sqldata = reinterpret_cast<char*>(&q);
        v.sqlind = nullptr;
    }
    executarImediato(fBase, fTransacao, sql, entrada.da());
}

void TTransacaoDireta::executar(const QString& sql) { executarImediato(fBase, fTransacao, sql, nullptr); }

TIdBlob TTransacaoDireta::lerIdBlob(const QString& sql, const QByteArray& valor)
{
    TDescritorSql entrada(1);
    texto(entrada.var(0), valor);
    TDescritorSql saida(1);
    ISC_QUAD q{};
    short nulo = 0;
    XSQLVAR& v = saida.var(0);
    // SQL_BLOB + 1 marks the output as nullable, so sqlind receives a negative value for NULL.
    v.sqltype = SQL_BLOB + 1;
    v.sqlsubtype = 0;
    v.sqlscale = 0;
    v.sqllen = sizeof(ISC_QUAD);
    v.sqldata = reinterpret_cast<char*>(&q);
    v.sqlind = &nulo;
    const QByteArray comando = sql.toUtf8();
    ISC_STATUS_ARRAY status;
    isc_db_handle db = fBase;
    isc_tr_handle tr = fTransacao;
    isc_dsql_exec_immed2(status, &db, &tr, static_cast<unsigned short>(comando.size()), comando.constData(),
                         SQL_DIALECT_V6, entrada.da(), saida.da());
    conferirStatus(status, comando.constData());
    TIdBlob id;
    id.nulo = nulo < 0;
    id.alto = q.gds_quad_high;
    id.baixo = q.gds_quad_low;
    return id;
}

bool TTransacaoDireta::lerBlob(const TIdBlob& id, const std::function<void(qint64)>& tamanho,
                               const std::function<bool(const char*, int)>& receber)
{
    // A NULL id reports size 0 and succeeds without calling receber.
    if (id.nulo) {
        tamanho(0);
        return true;
    }
    return lerBlobEmPedacos(fBase, fTransacao, quad(id), tamanho, receber);
}
