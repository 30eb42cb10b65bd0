/*
 * Generates deals and their tasks for the base generator, with a random source of its own.
 * gerarNegocios is called per contact inside a transaction whose statements prepararComandos
 * built. It writes each deal with histories and interests and keeps the deal's key number in
 * fNegocios. After all contacts, gerarTarefas is called by deal index and rebuilds the key from
 * that number. Dates are relative to fHoje, read once at construction.
 */
#include "TGeradorNegocios.h"

#include "TDetalhesGerados.h"
#include "model/TNegocioConstantes.h"
#include "util/TDinheiro.h"
#include "util/TRelogio.h"

namespace {
// "0" Pública, "2" Somente Leitura, "1" Privada, nas proporções dos contatos.
const char* const kVisibilidades[] = {"0", "2", "1"};
// Tarefas marcadas até dois anos e meio antes e depois de hoje: cinco anos.
constexpr int kMeioPeriodoTarefasDias = 913;
}

// The four statements exist only between prepararComandos and liberarComandos, and the generating
// methods need them prepared.
struct TGeradorNegocios::Comandos {
    explicit Comandos(const QSqlDatabase& banco)
        : negocio(banco, "INSERT INTO NEGOCIOS(ID_NEGOCIO, ID_PESSOA, ID_USUARIO, TITULO, DATA_INICIAR, "
                         "DATA_TERMINAR, VALOR_NEGOCIO, ETAPAS, OBSERVACAO, RESULTADO, VISIBILIDADE, NOTA) "
                         "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          historico(banco, "INSERT INTO HISTORICOS_NEGOCIOS(ID_HISTORICO, ID_NEGOCIO, ID_TIPO_HISTORICO, DATA, "
                           "TEXTO) VALUES(?, ?, ?, ?, ?)"),
          interesse(banco, "INSERT INTO INTERESSES_SERVICOS_NEGOCIOS(ID_INTERESSE_SERVICO, ID_NEGOCIO) VALUES(?, ?)"),
          tarefa(banco, "INSERT INTO TAREFAS(ID_TAREFA, ID_NEGOCIO, ID_USUARIO, DATA_HORA_AVISO, DATA_HORA_EFETIVA, "
                        "AVISADO, ENVIAR_EMAIL, TEXTO, STATUS) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)")
    {
    }
    Insercao negocio, historico, interesse, tarefa;
};

TGeradorNegocios::TGeradorNegocios(TChaves& chaves, quint32 semente, const QStringList& tiposHistorico,
                                   const QStringList& produtos)
    : fChaves(chaves), fDados(semente), fTiposHistorico(tiposHistorico), fProdutos(produtos),
      fHoje(TRelogio::hoje())
{
}

TGeradorNegocios::~TGeradorNegocios() = default;

void TGeradorNegocios::prepararComandos(const QSqlDatabase& banco) { fComandos = std::make_unique<Comandos>(banco); }

void TGeradorNegocios::liberarComandos() { fComandos.reset(); }

void TGeradorNegocios::gerarNegocios(const QString& idPessoa)
{
    // Zero to four deals, weighted 15/20/30/20/15. Each deal starts between three years ago and
    // three months ahead and ends 7 to 180 days later.
    for (int i = fDados.porPeso({15, 20, 30, 20, 15}); i > 0; --i) {
        const QString id = fChaves.nova();
        // Only the key's number is kept, since TChaves::deNumero can rebuild the text later.
        fNegocios.push_back(fChaves.ultima());
        const QDate inicio = fDados.data(fHoje.addYears(-3), fHoje.addMonths(3));
        const QDate fim = inicio.addDays(fDados.numero(7, 180));
        const int etapa = fDados.porPeso({25, 20, 20, 20, 15});
        // The last stage index counts as finished, and its result is weighted 10/40/50 instead of
        // 70/20/10.
        const int finalizado = int(TNegocioConstantes::Etapas().size()) - 1;
        // Negócio finalizado quase sempre tem desfecho; os outros em geral aguardam.
        const int resultado = etapa == finalizado ? fDados.porPeso({10, 40, 50}) : fDados.porPeso({70, 20, 10});
        // NOTA is zero-padded to two digits, so 7 gives "07" and 10 gives "10".
        fComandos->negocio({id, idPessoa, dono(), fDados.tituloNegocio() + ' ' + QString::number(inicio.year()),
                            inicio, fim, valor(), QString::number(etapa),
                            fDados.chance(30) ? fDados.observacaoNegocio() : QString(), QString::number(resultado),
                            kVisibilidades[fDados.porPeso({88, 8, 4})],
                            QStringLiteral("%1").arg(fDados.numero(0, 10), 2, 10, QChar('0'))});
        // Histories fall between the start and the earlier of the end and today, but never before
        // the start. A deal starting next month gets all of its histories on its start day.
        gerarHistoricos(fDados, fChaves, fComandos->historico, fTiposHistorico, id, inicio,
                        std::max(inicio, std::min(fim, fHoje)));
        gerarInteresses(fDados, fComandos->interesse, fProdutos, id);
    }
}

// Até R$ 1.000.000,00 em centavos; a maioria dos negócios é pequena.
QString TGeradorNegocios::valor()
{
    static const int tetos[] = {5000, 50000, 1000000};
    // The ceiling is R$ 5.000, 50.000 or 1.000.000, weighted 50/35/15. centavos runs from 1000 (R$
    // 10,00) up to the ceiling times 100.
    const int centavos = fDados.numero(1000, tetos[fDados.porPeso({50, 35, 15})] * 100);
    // The extra factor of 100 turns cents into the hundred-thousandths TDinheiro takes, so 1000
    // cents becomes 100000.
    return TDinheiro::deCentesimosDeMilesimo(qint64(centavos) * 100).textoBanco();
}

QDateTime TGeradorNegocios::horaMarcada()
{
    // Any day within 913 days either side of fHoje, at a time from 07:00 to 19:59.
    const QDate dia = fDados.data(fHoje.addDays(-kMeioPeriodoTarefasDias), fHoje.addDays(kMeioPeriodoTarefasDias));
    return QDateTime(dia, QTime(fDados.numero(7, 19), fDados.numero(0, 59)));
}

void TGeradorNegocios::gerarTarefas(qint64 negocio, int quantas)
{
    // negocio indexes fNegocios in generation order, so it must be below negocios().
    const QString idNegocio = fChaves.deNumero(fNegocios[size_t(negocio)]);
    // Read once per call; scheduled times before this moment count as past.
    const QDateTime agora = TRelogio::agora();
    fTarefas += quantas;
    for (int i = 0; i < quantas; ++i) {
        const QDateTime marcada = horaMarcada();
        // "Avisar Antes": na hora, 30 min, 1 h, 2 h, 1 dia ou 2 dias antes.
        const int avisarAntes = fDados.porPeso({40, 20, 15, 10, 10, 5});
        // Status "0" não realizado, "1" realizado, "2" pendente: as passadas em geral feitas.
        const int status = marcada < agora ? fDados.porPeso({15, 75, 10}) : fDados.porPeso({60, 0, 40});
        // In the status draw, future tasks have weight 0 for "1", so they are never marked done.
        // ENVIAR_EMAIL is drawn from 0 to 2, weighted 60/30/10.
        fComandos->tarefa({fChaves.nova(), idNegocio, dono(),
                           TNegocioConstantes::retornaDataHoraAExibir(avisarAntes, marcada), marcada,
                           QString::number(avisarAntes), QString::number(fDados.porPeso({60, 30, 10})),
                           TDadosBrasileiros::rtf(fDados.textoTarefa()), QString::number(status)});
    }
}
