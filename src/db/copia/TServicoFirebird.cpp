/*
 * Calls the Firebird client library directly, attaching to the service manager locally for the
 * embedded engine or through host/port otherwise. iniciar starts an action, and its output is
 * drained through repeated consultar calls. copiar streams a backup into any QIODevice, and
 * validar runs a full validation that fails on any report line. The static helpers check a file's
 * first bytes, or attach to a base to test or drop it.
 */
#include "db/copia/TServicoFirebird.h"

#include "db/TFirebirdNativo.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QStringList>
#include <ibase.h>
#include <type_traits>

static_assert(std::is_same_v<isc_svc_handle, unsigned int>, "isc_svc_handle mudou de tipo");
static_assert(std::is_same_v<ISC_STATUS, long>, "ISC_STATUS mudou de tipo");

namespace {

// Appends the marker, a 16-bit little-endian length, then the bytes; for example, "stdout" becomes
// marker, 6, 0 and six characters.
void anexarTexto(QByteArray& spb, char marca, const QByteArray& texto)
{
    spb += marca;
    spb += char(texto.size() & 0xFF);
    spb += char((texto.size() >> 8) & 0xFF);
    spb += texto;
}

// Appends the marker, then the value in four bytes, least significant first.
void anexarInteiro(QByteArray& spb, char marca, quint32 valor)
{
    spb += marca;
    for (int i = 0; i < 4; ++i)
        spb += char((valor >> (8 * i)) & 0xFF);
}

// Espera de até um segundo por consulta: o andamento é chamado mesmo sem dados novos.
QByteArray envioComEspera()
{
    QByteArray envio;
    // Builds the timeout item with a 2-byte length of 4, then the 32-bit value 1.
    envio += char(isc_info_svc_timeout);
    envio += char(4);
    envio += char(0);
    for (int i = 0; i < 4; ++i)
        envio += char(i == 0 ? 1 : 0);
    return envio;
}

} // namespace

// Maior resposta que uma consulta ao serviço aceita (o tamanho vai em 16 bits).
const int TServicoFirebird::kResposta = 65000;

TServicoFirebird::TServicoFirebird(const TLocalServico& local)
    : fDescricao(local.descricao())
    , fResposta(kResposta, Qt::Uninitialized)
{
    // The embedded engine's manager is reached by its bare name, and a server's by
    // "host/port:service_mgr".
    const QByteArray nome = local.embarcado()
        ? QByteArrayLiteral("service_mgr")
        : (local.servidor + '/' + local.porta + ":service_mgr").toUtf8();
    QByteArray spb;
    spb += char(isc_spb_version);
    spb += char(isc_spb_current_version);
    for (const auto& [marca, valor] : {std::pair<char, QByteArray>{char(isc_spb_user_name), "SYSDBA"},
                                       std::pair<char, QByteArray>{char(isc_spb_password), local.senha.toUtf8()}}) {
        spb += marca;
        spb += char(valor.size());
        spb += valor;
    }
    ISC_STATUS_ARRAY status;
    isc_svc_handle servico = 0;
    if (isc_service_attach(status, 0, nome.constData(), &servico, static_cast<unsigned short>(spb.size()),
                           spb.constData()))
        falhar("Não foi possível falar com o gerenciador de serviços do Firebird (" + fDescricao + ")", status);
    // The handle is stored only after a successful attach, so the destructor detaches only a
    // handle that exists.
    fServico = servico;
}

TServicoFirebird::~TServicoFirebird()
{
    ISC_STATUS_ARRAY status;
    isc_svc_handle servico = fServico;
    if (servico)
        isc_service_detach(status, &servico);
}

// Always throws, with the status lines joined by "; ".
void TServicoFirebird::falhar(const QString& oQue, const long* status)
{
    throw ECopia(oQue + ": " + linhasDoStatus(status).join(QStringLiteral("; ")));
}

void TServicoFirebird::iniciar(const QByteArray& pedido, const QString& oQue)
{
    ISC_STATUS_ARRAY status;
    isc_svc_handle servico = fServico;
    // Only starts the action; its output is read afterwards with consultar or linhasAteOFim.
    if (isc_service_start(status, &servico, nullptr, static_cast<unsigned short>(pedido.size()), pedido.constData()))
        falhar(oQue, status);
}

bool TServicoFirebird::consultar(const QByteArray& envio, const QByteArray& itens, const TTratadorItem& tratar,
                                 const QString& oQue)
{
    ISC_STATUS_ARRAY status;
    isc_svc_handle servico = fServico;
    if (isc_service_query(status, &servico, nullptr, static_cast<unsigned short>(envio.size()), envio.constData(),
                          static_cast<unsigned short>(itens.size()), itens.constData(),
                          static_cast<unsigned short>(fResposta.size()), fResposta.data()))
        falhar(oQue, status);
    bool continua = false;
    const char* p = fResposta.constData();
    const char* const fim = p + fResposta.size();
    // The reply is a sequence of items ending at isc_info_end. A true return tells the caller to
    // query again.
    while (p < fim && *p != isc_info_end) {
        const char marca = *p++;
        switch (marca) {
        case isc_info_truncated:
        case isc_info_svc_timeout:
        case isc_info_data_not_ready:
            // Timeout, truncation or data not ready mean the action is still running.
            continua = true;
            break;
        case isc_info_svc_line:
        case isc_info_svc_to_eof: {
            // Tamanho sem sinal: um bloco passa de 32 KiB.
            const int n = int(uchar(p[0])) | (int(uchar(p[1])) << 8);
            p += 2;
            // fromRawData does not copy, so tratar must use the bytes before the next query
            // overwrites fResposta. Because tratar runs before the ||, it is called for every
            // block.
            continua = tratar(marca, QByteArray::fromRawData(p, n)) || continua;
            p += n;
            break;
        }
        default:
            // An unknown item has no known length to skip, so parsing cannot go on.
            throw ECopia(oQue + ": resposta inesperada do gerenciador de serviços do Firebird.");
        }
    }
    return continua;
}

QStringList TServicoFirebird::linhasAteOFim(const QString& oQue)
{
    const QByteArray envio = envioComEspera() + char(isc_info_end);
    QStringList linhas;
    const auto guardar = [&linhas](char, const QByteArray& linha) {
        if (!linha.isEmpty())
            linhas << QString::fromUtf8(linha);
        return !linha.isEmpty();
    };
    // Repeats until a query brings no non-empty line and no sign that the action is still running.
    while (consultar(envio, QByteArray(1, char(isc_info_svc_line)), guardar, oQue)) {
    }
    return linhas;
}

bool TServicoFirebird::copiar(const QString& base, QIODevice& saida, const TAndamento& andamento)
{
    QByteArray pedido(1, char(isc_action_svc_backup));
    anexarTexto(pedido, isc_spb_dbname, base.toUtf8());
    // With "stdout" as the file name, the service sends the backup bytes back through the to_eof
    // queries.
    anexarTexto(pedido, isc_spb_bkp_file, "stdout");
    iniciar(pedido, "A cópia de segurança não começou");

    const QByteArray envio = envioComEspera() + char(isc_info_end);
    qint64 passados = 0;
    const auto gravar = [&](char, const QByteArray& dados) {
        if (!dados.isEmpty() && saida.write(dados) != dados.size())
            throw ECopia("Não foi possível gravar a cópia de segurança: " + saida.errorString());
        passados += dados.size();
        // An empty block by itself does not ask for another query.
        return !dados.isEmpty();
    };
    // andamento is called after each query, even one that timed out with no data, with the total
    // bytes written so far; false stops the copy.
    while (consultar(envio, QByteArray(1, char(isc_info_svc_to_eof)), gravar, "A cópia de segurança falhou"))
        if (!andamento(passados))
            return false;
    return true;
}

void TServicoFirebird::conferirCabecalho(const QString& arquivo)
{
    // Todo arquivo do gbak começa pelo registro da cópia com o formato dela.
    static const QByteArray kInicio("\x00\x02\x04", 3);
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw ECopia("Não foi possível ler a cópia de segurança " + QDir::toNativeSeparators(arquivo) + ": "
                     + f.errorString() + '.');
    // A file shorter than kInicio also fails, since read then returns fewer bytes.
    if (f.read(kInicio.size()) != kInicio)
        throw ECopia("O arquivo " + QDir::toNativeSeparators(arquivo)
                     + " não é uma cópia de segurança do Firebird (.fbk).");
}

void TServicoFirebird::validar(const QString& base)
{
    QByteArray pedido(1, char(isc_action_svc_repair));
    anexarTexto(pedido, isc_spb_dbname, base.toUtf8());
    // Requests validation with the full option, the two flags combined into one 32-bit option
    // value.
    anexarInteiro(pedido, isc_spb_options, isc_spb_rpr_validate_db | isc_spb_rpr_full);
    iniciar(pedido, "A validação não começou");
    // A validação só escreve quando encontra erros.
    const QStringList relatorio = linhasAteOFim("A validação da base restaurada falhou");
    if (!relatorio.isEmpty())
        throw ECopia("A base restaurada tem erros: " + relatorio.join(' '));
}

QString TServicoFirebird::nomeDeConexao(const TLocalServico& local, const QString& base)
{
    // A server base takes the "host/port:base" form, while an embedded base is opened by its path
    // alone.
    return local.embarcado() ? base : local.servidor + '/' + local.porta + ':' + base;
}

namespace {
// Conexão direta pela biblioteca cliente; 0 quando a base não abre.
isc_db_handle conectar(const TLocalServico& local, const QString& base)
{
    QByteArray dpb(1, char(isc_dpb_version1));
    for (const auto& [marca, valor] : {std::pair<char, QByteArray>{char(isc_dpb_user_name), "SYSDBA"},
                                       std::pair<char, QByteArray>{char(isc_dpb_password), local.senha.toUtf8()}}) {
        dpb += marca;
        dpb += char(valor.size());
        dpb += valor;
    }
    const QByteArray nome = TServicoFirebird::nomeDeConexao(local, base).toUtf8();
    ISC_STATUS_ARRAY status;
    isc_db_handle conexao = 0;
    // The status is discarded, so any attach failure, not only a missing base, yields 0 and
    // existeBase reports false.
    if (isc_attach_database(status, 0, nome.constData(), &conexao, static_cast<short>(dpb.size()), dpb.constData()))
        return 0;
    return conexao;
}
}

bool TServicoFirebird::existeBase(const TLocalServico& local, const QString& base)
{
    isc_db_handle conexao = conectar(local, base);
    if (!conexao)
        return false;
    ISC_STATUS_ARRAY status;
    isc_detach_database(status, &conexao);
    return true;
}

void TServicoFirebird::apagarBase(const TLocalServico& local, const QString& base)
{
    // When the attach fails, nothing is dropped and no error is reported.
    isc_db_handle conexao = conectar(local, base);
    ISC_STATUS_ARRAY status;
    if (conexao)
        isc_drop_database(status, &conexao);
}
