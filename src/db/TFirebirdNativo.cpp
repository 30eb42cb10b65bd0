/*
 * Helpers for calling the Firebird client API on a connection Qt has opened: fetching the native
 * attachment handle, turning a status vector into EBancoDados, allocating XSQLDA descriptors and
 * streaming a blob through callbacks. Callers check each API call with conferirStatus, which
 * throws on error.
 */
#include "db/TFirebirdNativo.h"

#include "db/EBancoDados.h"

#include <QSqlDriver>
#include <QVariant>

#include <vector>

namespace {
// O maior segmento que a API aceita numa chamada.
constexpr int kSegmento = 65535;
}

isc_db_handle ligacaoNativa(const QSqlDatabase& base)
{
    // Throws unless the QVariant holds exactly the client library's isc_db_handle type, which also
    // covers a closed connection or missing driver.
    const QVariant h = base.isOpen() && base.driver() ? base.driver()->handle() : QVariant();
    // O driver entrega o número da ligação da biblioteca cliente (o mesmo tipo dela).
    if (!h.isValid() || h.metaType() != QMetaType::fromType<isc_db_handle>())
        throw EBancoDados(QStringLiteral("Conexão com o banco de dados fechada: %1").arg(base.connectionName()));
    return *static_cast<const isc_db_handle*>(h.constData());
}

QStringList linhasDoStatus(const ISC_STATUS* status)
{
    QStringList linhas;
    char linha[1024];
    const ISC_STATUS* vetor = status;
    // fb_interpret advances vetor, giving one message line per call until it returns 0.
    while (fb_interpret(linha, sizeof linha, &vetor) > 0)
        linhas << QString::fromUtf8(linha);
    return linhas;
}

void conferirStatus(const ISC_STATUS* status, const QString& contexto)
{
    // An error is reported as 1 in the first element and a non-zero code in the second; any other
    // vector returns without throwing.
    if (status[0] != 1 || status[1] == 0)
        return;
    throw EBancoDados(linhasDoStatus(status).join('\n') + '\n' + contexto);
}

TDescritorSql::TDescritorSql(short n)
    : fMemoria(new char[XSQLDA_LENGTH(n)]())
{
    da()->version = SQLDA_VERSION1;
    da()->sqln = da()->sqld = n;
}

bool lerBlobEmPedacos(isc_db_handle db, isc_tr_handle tr, ISC_QUAD id, const std::function<void(qint64)>& tamanho,
                      const std::function<bool(const char*, int)>& receber)
{
    ISC_STATUS_ARRAY status;
    isc_blob_handle blob = 0;
    isc_open_blob2(status, &db, &tr, &blob, &id, 0, nullptr);
    conferirStatus(status, "abertura do blob");
    // Closes the blob on every exit, including exceptions from conferirStatus or the callbacks.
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
    conferirStatus(status, "tamanho do blob");
    qint64 total = 0;
    // The reply is the item code, a 2-byte little-endian length, then the value in that many
    // bytes; with any other first byte the size stays 0.
    if (resposta[0] == isc_info_blob_total_length) {
        const short largura = short(isc_vax_integer(resposta + 1, 2));
        total = isc_vax_integer(resposta + 3, largura);
    }
    tamanho(total);

    std::vector<char> buffer(kSegmento);
    for (;;) {
        unsigned short lidos = 0;
        // isc_segment means the segment was larger than the buffer and only part was read; the
        // rest arrives on the next call, so it is not an error.
        const ISC_STATUS r = isc_get_segment(status, &blob, &lidos, static_cast<unsigned short>(buffer.size()),
                                             buffer.data());
        if (r == isc_segstr_eof)
            return true;
        if (r != 0 && r != isc_segment)
            conferirStatus(status, "leitura do blob");
        // When receber returns false the read stops and the function returns false.
        if (lidos > 0 && !receber(buffer.data(), lidos))
            return false;
    }
}
