/*
 * Runs a SELECT through the Firebird client API on the native handle of a Qt connection and loads
 * every row into memory as QVariants. abrir wraps ler with one reconnect-and-retry; ler takes the
 * connection's long-lived read transaction from transacaoDe, prepares and describes the statement,
 * binds the parameters with prepararParametros, points each output column at its own buffer, then
 * fetches to the end, converting each column with valorDaColuna. The read transactions live in a
 * global table keyed by connection name, guarded by a mutex and shared by every query on that
 * connection; encerrarTransacao rolls one back and forgets it, and Recursos calls it when a read
 * fails.
 */
#include "db/TConsultaSomenteLeitura.h"

#include "db/EConexaoPerdida.h"
#include "db/TReconexao.h"
#include "db/TFirebirdNativo.h"

#include <QHash>
#include <QMutex>
#include <QSqlDatabase>
#include <QTime>


#include <cstring>

namespace {

// O dia zero das datas do Firebird (17/11/1858) no dia juliano do Qt.
constexpr qint64 kDiaZeroFirebird = 2400001;

// A transação de leitura de cada conexão, aberta na primeira leitura e mantida entre
// uma e outra: no motor embarcado (SuperClassic) cada transação que começa grava a
// página de cabeçalho da base e espera o disco. Só de leitura e read committed, ela vê
// o que as outras confirmam e não segura a limpeza das versões antigas dos registros.
struct TransacaoDaConexao {
    // The attachment the transaction was started on; a different handle under the same name means
    // the connection was reopened.
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
};
// Guards gTransacoes; taken by transacaoDe and encerrarTransacao.
QMutex gMutexTransacoes;
// One entry per connection name; operator[] in transacaoDe creates an empty entry (both handles 0)
// on the first read.
QHash<QString, TransacaoDaConexao> gTransacoes;

// Rolls back rather than commits, since the transaction only read; the status is not checked and
// the handle is cleared either way.
void desfazer(TransacaoDaConexao& t)
{
    ISC_STATUS_ARRAY st;
    if (t.tr)
        isc_rollback_transaction(st, &t.tr);
    t.tr = 0;
}

// Reuses the open transaction when it belongs to the same attachment; otherwise rolls back what
// was there and starts a new one. sql only labels the error that conferirStatus raises.
isc_tr_handle transacaoDe(const QString& nomeConexao, isc_db_handle db, const QString& sql)
{
    QMutexLocker trava(&gMutexTransacoes);
    TransacaoDaConexao& t = gTransacoes[nomeConexao];
    if (t.tr && t.db == db)
        return t.tr;
    // Conexão refeita: a transação antiga morreu com a ligação anterior.
    desfazer(t);
    // Read-only and read committed with record versions: each statement sees the latest committed
    // version of a row without waiting for writers.
    static const char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version};
    ISC_STATUS_ARRAY st;
    // Stored before the call because isc_start_transaction takes the address of the attachment
    // handle, and the comparison above uses it on the next read.
    t.db = db;
    isc_start_transaction(st, &t.tr, 1, &t.db, sizeof tpb, tpb);
    conferirStatus(st, sql);
    return t.tr;
}

// O comando é liberado na saída; num erro, a transação da conexão também é encerrada
// (a falha pode ter sido a ligação), e a próxima leitura começa outra.
struct Recursos {
    QString nomeConexao;
    isc_db_handle db;
    isc_tr_handle tr = 0;
    isc_stmt_handle stmt = 0;
    // Set by ler only after the last fetch; while false the destructor ends the connection's
    // transaction, so any exception after Recursos is built leaves the next read to start a new
    // one.
    bool concluido = false;
    ~Recursos()
    {
        ISC_STATUS_ARRAY st;
        if (stmt)
            isc_dsql_free_statement(st, &stmt, DSQL_drop);
        if (!concluido)
            TConsultaSomenteLeitura::encerrarTransacao(nomeConexao);
    }
};

// Valores dos parâmetros no tipo que o comando recebe; o Firebird converte.
struct Parametro {
    // Owns the bytes that sqldata points at, so these must outlive isc_dsql_execute.
    QByteArray dados;
    // Read through sqlind: -1 marks SQL NULL, 0 a value.
    short nulo = 0;
};

// Replaces the type Firebird described for each '?' with the type of the QVariant, so the server
// converts: a QString "42" bound to an INTEGER parameter goes as text. The count must equal sqld,
// otherwise EBancoDados.
void prepararParametros(XSQLDA* entrada, const QList<QVariant>& valores, QVector<Parametro>& guardados, const QString& sql)
{
    if (entrada->sqld != valores.size())
        throw EBancoDados(QStringLiteral("O comando pede %1 parâmetro(s) e recebeu %2:\n%3")
                              .arg(entrada->sqld).arg(valores.size()).arg(sql));
    // Sized once before any pointer is taken; a later resize could move the elements and leave
    // sqldata and sqlind pointing at freed memory.
    guardados.resize(valores.size());
    for (int i = 0; i < valores.size(); ++i) {
        XSQLVAR& var = entrada->sqlvar[i];
        const QVariant& v = valores[i];
        Parametro& p = guardados[i];
        // The described scale and subtype belong to the column type, not to the type sent here.
        var.sqlscale = 0;
        var.sqlsubtype = 0;
        if (v.isNull()) {
            // The +1 on sqltype sets the nullable bit so the server reads this indicator; the 8
            // zero bytes only give sqldata something to point at.
            p.nulo = -1;
            p.dados = QByteArray(8, '\0');
            var.sqltype = SQL_TEXT + 1;
            var.sqllen = 0;
        } else if (v.userType() == QMetaType::QDateTime) {
            const QDateTime dh = v.toDateTime();
            // Days count from the Firebird day zero and time is in tenths of a millisecond:
            // 1858-11-17 12:00 becomes date 0 and time 43,200,000 ms × 10 = 432,000,000.
            ISC_TIMESTAMP ts{static_cast<ISC_DATE>(dh.date().toJulianDay() - kDiaZeroFirebird),
                             static_cast<ISC_TIME>(dh.time().msecsSinceStartOfDay() * 10)};
            p.dados = QByteArray(reinterpret_cast<const char*>(&ts), sizeof ts);
            var.sqltype = SQL_TIMESTAMP + 1;
            var.sqllen = sizeof ts;
        } else if (v.userType() == QMetaType::QDate) {
            const ISC_DATE d = static_cast<ISC_DATE>(v.toDate().toJulianDay() - kDiaZeroFirebird);
            p.dados = QByteArray(reinterpret_cast<const char*>(&d), sizeof d);
            var.sqltype = SQL_TYPE_DATE + 1;
            var.sqllen = sizeof d;
        } else if (v.userType() == QMetaType::Int || v.userType() == QMetaType::LongLong) {
            const ISC_INT64 n = v.toLongLong();
            p.dados = QByteArray(reinterpret_cast<const char*>(&n), sizeof n);
            var.sqltype = SQL_INT64 + 1;
            var.sqllen = sizeof n;
        } else {
            // sqllen is the UTF-8 byte count, not the character count: "ação" is 6 bytes.
            p.dados = v.toString().toUtf8();
            var.sqltype = SQL_TEXT + 1;
            var.sqllen = static_cast<ISC_SHORT>(p.dados.size());
        }
        var.sqldata = p.dados.data();
        var.sqlind = &p.nulo;
    }
}

// Collects the whole blob, reserving the size the server reports before the segments arrive; it
// uses the attachment and transaction of the fetch that produced the id.
QByteArray lerBlob(Recursos& r, ISC_QUAD id)
{
    QByteArray conteudo;
    lerBlobEmPedacos(r.db, r.tr, id, [&](qint64 total) { conteudo.reserve(total); },
                     [&](const char* dados, int tamanho) {
                         conteudo.append(dados, tamanho);
                         return true;
                     });
    return conteudo;
}

// Formats a scaled integer as exact decimal text without floating point: -12345 with scale -2 gets
// the point two places from the end and becomes "-123.45"; 5 with scale -2 is padded to "005" and
// becomes "0.05".
QString decimalExato(ISC_INT64 valor, int escala)
{
    // Padding to -escala+1 digits guarantees at least one digit before the point.
    QString texto = QString::number(valor < 0 ? -valor : valor).rightJustified(-escala + 1, '0');
    texto.insert(texto.size() + escala, '.');
    return valor < 0 ? '-' + texto : texto;
}

// Copies the raw integer of width Inteiro; NUMERIC/DECIMAL columns (negative scale) come back as
// QString from decimalExato, plain integers as qint64.
template<typename Inteiro>
QVariant inteiro(const XSQLVAR& var)
{
    Inteiro n;
    std::memcpy(&n, var.sqldata, sizeof n);
    if (var.sqlscale < 0)
        return decimalExato(n, var.sqlscale);
    return QVariant::fromValue<qint64>(n);
}

QVariant valorDaColuna(Recursos& r, const XSQLVAR& var, const QString& sql)
{
    // Bit 0 of sqltype is the nullable flag; it is masked off to get the type, and a negative
    // indicator means NULL.
    const int tipo = var.sqltype & ~1;
    if ((var.sqltype & 1) && *var.sqlind < 0)
        return QVariant();
    switch (tipo) {
    case SQL_VARYING: {
        short tamanho;
        std::memcpy(&tamanho, var.sqldata, sizeof tamanho);
        // VARYING data is a 2-byte length followed by the bytes, which is why ler adds
        // sizeof(short) to these buffers.
        return QString::fromUtf8(var.sqldata + sizeof(short), tamanho);
    }
    case SQL_TEXT:
        // CHAR arrives padded to its declared length; the trailing spaces are kept.
        return QString::fromUtf8(var.sqldata, var.sqllen);
    case SQL_SHORT:
        return inteiro<ISC_SHORT>(var);
    case SQL_LONG:
        return inteiro<ISC_LONG>(var);
    case SQL_INT64:
        return inteiro<ISC_INT64>(var);
    case SQL_DOUBLE: {
        double d;
        std::memcpy(&d, var.sqldata, sizeof d);
        return d;
    }
    case SQL_FLOAT: {
        float f;
        std::memcpy(&f, var.sqldata, sizeof f);
        return static_cast<double>(f);
    }
    case SQL_BOOLEAN:
        return *var.sqldata != 0;
    case SQL_TYPE_DATE: {
        ISC_DATE d;
        std::memcpy(&d, var.sqldata, sizeof d);
        return QDate::fromJulianDay(d + kDiaZeroFirebird);
    }
    case SQL_TYPE_TIME: {
        ISC_TIME t;
        std::memcpy(&t, var.sqldata, sizeof t);
        // 432,000,000 tenths of a millisecond become 43,200,000 ms, 12:00; the sub-millisecond
        // digit is dropped.
        return QTime::fromMSecsSinceStartOfDay(static_cast<int>(t / 10));
    }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP ts;
        std::memcpy(&ts, var.sqldata, sizeof ts);
        // Built without a time spec, so Qt treats it as local time.
        return QDateTime(QDate::fromJulianDay(ts.timestamp_date + kDiaZeroFirebird),
                         QTime::fromMSecsSinceStartOfDay(static_cast<int>(ts.timestamp_time / 10)));
    }
    case SQL_BLOB: {
        ISC_QUAD id;
        std::memcpy(&id, var.sqldata, sizeof id);
        // Returned as QByteArray whatever the blob subtype, text blobs included.
        return lerBlob(r, id);
    }
    default:
        // Any other type stops the whole read, with its numeric code and the SQL.
        throw EBancoDados(QStringLiteral("Tipo de coluna sem leitura (%1) em:\n%2").arg(tipo).arg(sql));
    }
}

} // namespace

TConsultaSomenteLeitura::TConsultaSomenteLeitura(const QString& nomeConexao)
    : fNomeConexao(nomeConexao)
{
}

// Uma leitura sempre pode ser repetida: com a conexão perdida, reconecta e lê de novo
// uma vez.
void TConsultaSomenteLeitura::abrir(const QString& sql, const QList<QVariant>& parametros)
{
    // Runs at most twice: repetida is false on the first pass and true after one successful
    // reconnection, so a second loss ends in EConexaoPerdida.
    for (bool repetida = false;; repetida = true) {
        // Checked on each pass, so a read fails at once while TReconexao reports a reconnection in
        // progress.
        if (TReconexao::emAndamento())
            throw EConexaoPerdida::duranteReconexao();
        try {
            ler(sql, parametros);
            return;
        } catch (const EBancoDados&) {
            // Only errors that TReconexao judges a lost connection are retried; SQL and conversion
            // errors propagate unchanged.
            if (!TReconexao::conexaoPerdida(fNomeConexao))
                throw;
            if (repetida || !TReconexao::reconectar(fNomeConexao))
                throw EConexaoPerdida::semConexao(TReconexao::destino(fNomeConexao), TReconexao::kTentativas);
        }
    }
}

void TConsultaSomenteLeitura::ler(const QString& sql, const QList<QVariant>& parametros)
{
    // Reset before anything can throw, so after a failed read eof() is true and campo throws.
    fSql = sql;
    fColunas.clear();
    fLinhas.clear();
    fLinha = 0;

    ISC_STATUS_ARRAY st;
    // ligacaoNativa throws when the Qt connection is closed; Recursos exists before the
    // transaction is fetched, so its destructor covers every later failure.
    Recursos r{fNomeConexao, ligacaoNativa(QSqlDatabase::database(fNomeConexao, false))};
    r.tr = transacaoDe(fNomeConexao, r.db, sql);
    isc_dsql_allocate_statement(st, &r.db, &r.stmt);
    conferirStatus(st, sql);

    // Room for 16 columns first; a wider result is described again into a descriptor of the exact
    // size.
    TDescritorSql saida(16);
    const QByteArray texto = sql.toUtf8();
    // Dialect 3; length 0 tells the API the text ends at its NUL terminator, which QByteArray
    // keeps.
    isc_dsql_prepare(st, &r.tr, &r.stmt, 0, texto.constData(), SQL_DIALECT_V6, saida.da());
    conferirStatus(st, sql);
    if (saida.da()->sqld > saida.da()->sqln) {
        saida = TDescritorSql(saida.da()->sqld);
        isc_dsql_describe(st, &r.stmt, SQL_DIALECT_V6, saida.da());
        conferirStatus(st, sql);
    }

    // Sized for the parameters given, at least 1; if the statement asks for more, sqld exceeds
    // that and prepararParametros rejects the count.
    TDescritorSql entrada(static_cast<short>(qMax(1, int(parametros.size()))));
    isc_dsql_describe_bind(st, &r.stmt, SQL_DIALECT_V6, entrada.da());
    conferirStatus(st, sql);
    QVector<Parametro> valores;
    prepararParametros(entrada.da(), parametros, valores, sql);

    const int colunas = saida.da()->sqld;
    // Buffers and indicators are sized before the loop, so the pointers stored in sqldata and
    // sqlind stay valid across every fetch.
    QVector<QByteArray> buffers(colunas);
    QVector<short> nulos(colunas);
    for (int i = 0; i < colunas; ++i) {
        XSQLVAR& var = saida.da()->sqlvar[i];
        const int tipo = var.sqltype & ~1;
        buffers[i] = QByteArray(var.sqllen + (tipo == SQL_VARYING ? int(sizeof(short)) : 0), '\0');
        var.sqldata = buffers[i].data();
        var.sqlind = &nulos[i];
        // Keyed by the upper-cased alias; with two columns of the same alias the later one wins.
        fColunas.insert(QString::fromUtf8(var.aliasname, var.aliasname_length).toUpper(), i);
    }

    isc_dsql_execute(st, &r.tr, &r.stmt, SQL_DIALECT_V6, parametros.isEmpty() ? nullptr : entrada.da());
    conferirStatus(st, sql);
    for (;;) {
        const ISC_STATUS s = isc_dsql_fetch(st, &r.stmt, SQL_DIALECT_V6, saida.da());
        // 100 is the end-of-cursor code; any other result is checked as an error.
        if (s == 100)
            break;
        conferirStatus(st, sql);
        QVector<QVariant> linha(colunas);
        for (int i = 0; i < colunas; ++i)
            linha[i] = valorDaColuna(r, saida.da()->sqlvar[i], sql);
        fLinhas.append(linha);
    }
    // Marked only after the last row, which keeps the transaction open for the next read on this
    // connection.
    r.concluido = true;
}

// Does nothing when the connection never read; otherwise rolls back and removes the entry, so the
// next read starts a new transaction.
void TConsultaSomenteLeitura::encerrarTransacao(const QString& nomeConexao)
{
    QMutexLocker trava(&gMutexTransacoes);
    auto achada = gTransacoes.find(nomeConexao);
    if (achada == gTransacoes.end())
        return;
    desfazer(*achada);
    gTransacoes.erase(achada);
}

// Looks the column up case-insensitively in the current row; throws at eof or for an unknown name,
// the message carrying the SQL.
QVariant TConsultaSomenteLeitura::campo(const QString& nome) const
{
    if (eof())
        throw EBancoDados(QStringLiteral("Consulta sem registro ao ler o campo %1").arg(nome));
    const int i = fColunas.value(nome.toUpper(), -1);
    if (i < 0)
        throw EBancoDados(QStringLiteral("Campo inexistente: %1\n%2").arg(nome, fSql));
    return fLinhas[fLinha][i];
}
