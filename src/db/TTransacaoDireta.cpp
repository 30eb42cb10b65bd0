#include "db/TTransacaoDireta.h"

#include "db/EBancoDados.h"

#include <QSqlDriver>
#include <QVariant>
#include <cstring>
#include <ibase.h>
#include <vector>

namespace {

// O maior segmento que a API aceita numa chamada.
constexpr int kSegmento = 65535;

void conferir(const ISC_STATUS* status, const char* operacao)
{
    if (status[0] != 1 || status[1] == 0)
        return;
    QString mensagem;
    char texto[512];
    const ISC_STATUS* vetor = status;
    while (fb_interpret(texto, sizeof texto, &vetor))
        mensagem += (mensagem.isEmpty() ? "" : "\n") + QString::fromUtf8(texto);
    throw EBancoDados(mensagem + '\n' + operacao);
}

isc_db_handle alcaDa(const QSqlDatabase& base)
{
    const QVariant alca = base.isOpen() && base.driver() ? base.driver()->handle() : QVariant();
    if (!alca.isValid() || alca.metaType().sizeOf() != int(sizeof(isc_db_handle)))
        throw EBancoDados(QStringLiteral("Conexão sem ligação com o Firebird: %1").arg(base.connectionName()));
    isc_db_handle h = 0;
    std::memcpy(&h, alca.constData(), sizeof h);
    return h;
}

// XSQLDA com n variáveis, sem indicador de nulo (todas com valor).
struct TVariaveis {
    explicit TVariaveis(short n)
        : memoria(XSQLDA_LENGTH(n))
    {
        da()->version = SQLDA_VERSION1;
        da()->sqln = da()->sqld = n;
    }
    XSQLDA* da() { return reinterpret_cast<XSQLDA*>(memoria.data()); }
    XSQLVAR& var(int i) { return da()->sqlvar[i]; }
    std::vector<char> memoria;
};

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

}

TTransacaoDireta::TTransacaoDireta(const QSqlDatabase& base, bool somenteLeitura)
    : fBase(alcaDa(base))
{
    static const char leitura[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                                   isc_tpb_wait};
    static const char gravacao[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_wait};
    ISC_STATUS_ARRAY status;
    isc_db_handle db = fBase;
    isc_tr_handle tr = 0;
    isc_start_transaction(status, &tr, 1, &db, somenteLeitura ? sizeof leitura : sizeof gravacao,
                          somenteLeitura ? leitura : gravacao);
    conferir(status, "início da transação");
    fTransacao = tr;
}

TTransacaoDireta::~TTransacaoDireta()
{
    if (!fTransacao)
        return;
    ISC_STATUS_ARRAY status;
    isc_tr_handle tr = fTransacao;
    isc_rollback_transaction(status, &tr);
}

void TTransacaoDireta::confirmar()
{
    ISC_STATUS_ARRAY status;
    isc_tr_handle tr = fTransacao;
    isc_commit_transaction(status, &tr);
    conferir(status, "confirmação da transação");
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
    conferir(status, "criação do blob");
    QByteArray pedaco;
    try {
        for (;;) {
            if (!proximo(pedaco)) {
                isc_cancel_blob(status, &blob);
                return false;
            }
            if (pedaco.isEmpty())
                break;
            for (qsizetype feito = 0; feito < pedaco.size(); feito += kSegmento) {
                const auto parte = static_cast<unsigned short>(qMin<qsizetype>(kSegmento, pedaco.size() - feito));
                isc_put_segment(status, &blob, parte, pedaco.constData() + feito);
                conferir(status, "gravação do blob");
            }
        }
    } catch (...) {
        ISC_STATUS_ARRAY outro;
        isc_cancel_blob(outro, &blob);
        throw;
    }
    isc_close_blob(status, &blob);
    conferir(status, "fechamento do blob");
    id.alto = q.gds_quad_high;
    id.baixo = q.gds_quad_low;
    id.nulo = false;
    return true;
}

void TTransacaoDireta::executar(const QString& sql, const QByteArray& valor, const TIdBlob* blob)
{
    TVariaveis entrada(blob ? 2 : 1);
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
    const QByteArray comando = sql.toUtf8();
    ISC_STATUS_ARRAY status;
    isc_db_handle db = fBase;
    isc_tr_handle tr = fTransacao;
    isc_dsql_exec_immed2(status, &db, &tr, static_cast<unsigned short>(comando.size()), comando.constData(),
                         SQL_DIALECT_V6, entrada.da(), nullptr);
    conferir(status, comando.constData());
}

TIdBlob TTransacaoDireta::lerIdBlob(const QString& sql, const QByteArray& valor)
{
    TVariaveis entrada(1);
    texto(entrada.var(0), valor);
    TVariaveis saida(1);
    ISC_QUAD q{};
    short nulo = 0;
    XSQLVAR& v = saida.var(0);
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
    conferir(status, comando.constData());
    TIdBlob id;
    id.nulo = nulo < 0;
    id.alto = q.gds_quad_high;
    id.baixo = q.gds_quad_low;
    return id;
}

bool TTransacaoDireta::lerBlob(const TIdBlob& id, const std::function<void(qint64)>& tamanho,
                               const std::function<bool(const char*, int)>& receber)
{
    if (id.nulo) {
        tamanho(0);
        return true;
    }
    ISC_STATUS_ARRAY status;
    isc_db_handle db = fBase;
    isc_tr_handle tr = fTransacao;
    isc_blob_handle blob = 0;
    ISC_QUAD q = quad(id);
    isc_open_blob2(status, &db, &tr, &blob, &q, 0, nullptr);
    conferir(status, "abertura do blob");
    struct Fechar {
        isc_blob_handle& b;
        ~Fechar()
        {
            ISC_STATUS_ARRAY s;
            isc_close_blob(s, &b);
        }
    } fechar{blob};

    const char pedido[] = {isc_info_blob_total_length};
    char resposta[32] = {};
    isc_blob_info(status, &blob, sizeof pedido, pedido, sizeof resposta, resposta);
    conferir(status, "tamanho do blob");
    qint64 total = 0;
    if (resposta[0] == isc_info_blob_total_length) {
        const short largura = short(isc_vax_integer(resposta + 1, 2));
        total = isc_vax_integer(resposta + 3, largura);
    }
    tamanho(total);

    std::vector<char> buffer(kSegmento);
    for (;;) {
        unsigned short lidos = 0;
        const ISC_STATUS r = isc_get_segment(status, &blob, &lidos, static_cast<unsigned short>(buffer.size()),
                                             buffer.data());
        if (r == isc_segstr_eof)
            return true;
        if (r != 0 && r != isc_segment)
            conferir(status, "leitura do blob");
        if (lidos > 0 && !receber(buffer.data(), lidos))
            return false;
    }
}
