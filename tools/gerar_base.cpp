// gerar_base ARQUIVO.FDB [N] [--tarefas T] [--duplicados D]
// Faz uma cópia da base entregue com N contatos fictícios (50 000 se N faltar),
// cada um com telefones, e-mails e sites, endereço, documentos, histórico,
// interesses e de 0 a 4 negócios com históricos, interesses e tarefas, para
// experimentar o programa e medir as listagens com volume. Com --tarefas, T
// tarefas repartidas pelos negócios em vez de 0 a 5 por negócio. Com --duplicados,
// D contatos repetidos de propósito (TDuplicadosPlantados), para medir a busca deles.
// Nunca sobrescreve um arquivo: a base é montada numa pasta de trabalho ao lado
// do destino e só entra no lugar se o nome continuar livre.
#include "TDadosBrasileiros.h"
#include "TPastaMotor.h"
#include "TSaidaTexto.h"
#include "geracao/TCarga.h"
#include "geracao/TDetalhesGerados.h"
#include "geracao/TDuplicadosPlantados.h"
#include "geracao/TGeradorNegocios.h"
#include "geracao/TIndicesCarga.h"
#include "db/TIndicePesquisa.h"
#include "db/TResumosPainel.h"
#include "db/TDataModuleGeral.h"
#include "util/TRelogio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

namespace {

// Default and ceiling for the contact count given on the command line.
constexpr int kContatosPadrao = 50000;
constexpr int kContatosMaximo = 2000000;
// Shared addresses, written first and then linked at random to contacts, one or two each.
constexpr int kEnderecosBase = 4000;
// Confirma a cada tantos contatos, para a transação não crescer sem fim.
constexpr int kContatosPorTransacao = 5000;
// Tasks are also committed every 5000 deals.
constexpr int kNegociosPorTransacao = 5000;
// Ceiling for --tarefas.
constexpr qint64 kTarefasMaximo = 20000000;
// Tarefas sorteadas por negócio (de 0 a 5) quando a quantidade não é dada.
constexpr qint64 kTarefasSorteadas = -1;

// Identificadores de cadastro de uma tabela da base: nome → identificador.
QHash<QString, QString> idsPorNome(const QSqlDatabase& banco, const QString& tabela, const QString& chave)
{
    // Reads the whole lookup table into a name → id map. With repeated names the last row read
    // wins, and a name that is absent later gives an empty id through QHash::value.
    QHash<QString, QString> ids;
    QSqlQuery q(banco);
    if (!q.exec("SELECT " + chave + ", NOME FROM " + tabela))
        throw std::runtime_error(q.lastError().text().toStdString());
    while (q.next())
        ids.insert(q.value(1).toString(), q.value(0).toString());
    return ids;
}

// Identificadores de cadastro na ordem do nome: a ordem de um QHash muda a cada
// execução, e o sorteio por posição daria outra base com a mesma semente.
QStringList idsNaOrdemDoNome(const QSqlDatabase& banco, const QString& tabela, const QString& chave)
{
    QStringList ids;
    QSqlQuery q(banco);
    // Ties on NOME fall back to the key, so the order is total and the draw by position is
    // repeatable.
    if (!q.exec("SELECT " + chave + " FROM " + tabela + " ORDER BY NOME, " + chave))
        throw std::runtime_error(q.lastError().text().toStdString());
    while (q.next())
        ids << q.value(0).toString();
    return ids;
}

// Os comandos de inserção, preparados dentro da transação em que rodam: o
// driver prende cada comando à transação aberta quando ele é preparado.
struct Comandos {
    // Eight statements for contacts and their details. telefone binds DD as an empty string, and
    // enderecoPessoa leaves CAIXA_POSTAL, LATITUDE and LONGITUDE empty.
    explicit Comandos(const QSqlDatabase& banco)
        : pessoa(banco, "INSERT INTO PESSOAS(ID_PESSOA, NOME, DATA_NASCIMENTO_FUNDACAO, OBSERVACAO, VISIBILIDADE, "
                         "ID_GRUPO, TIPO_PESSOA, ID_STATUS, ID_USUARIO) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          telefone(banco, "INSERT INTO TELEFONES(ID_TELEFONE, ID_PESSOA, ID_OPERADORA, ID_TIPO_TELEFONE, DD, NUMERO, "
                           "WHATSAPP) VALUES(?, ?, ?, ?, '', ?, ?)"),
          web(banco, "INSERT INTO HP_MIDIAS_SOCIAIS(ID_HP_MIDIAS_SOCIAIS, ID_PESSOA, ID_TIPO_MIDIA_SOCIAL, URL, "
                      "OBSERVACAO) VALUES(?, ?, ?, ?, ?)"),
          endereco(banco, "INSERT INTO ENDERECOS(ID_ENDERECO, LOGRADOURO, ESTADO, CIDADE, BAIRRO, CEP) "
                           "VALUES(?, ?, ?, ?, ?, ?)"),
          enderecoPessoa(banco, "INSERT INTO ENDERECOS_PESSOAS(ID_ENDERECO_PESSOA, ID_ENDERECO, ID_PESSOA, "
                                 "ID_TIPO_ENDERECO, NUMERO, PRINCIPAL, CAIXA_POSTAL, LATITUDE, LONGITUDE) "
                                 "VALUES(?, ?, ?, ?, ?, ?, '', '', '')"),
          documento(banco, "INSERT INTO DOCUMENTOS(ID_DOCUMENTO, ID_PESSOA, ID_TIPO_DOCUMENTO, VALOR) "
                            "VALUES(?, ?, ?, ?)"),
          historico(banco, "INSERT INTO HISTORICOS(ID_HISTORICO, ID_PESSOA, ID_TIPO_HISTORICO, DATA, TEXTO) "
                            "VALUES(?, ?, ?, ?, ?)"),
          interesse(banco, "INSERT INTO INTERESSES_SERVICOS_PESSOAS(ID_INTERESSE_SERVICO, ID_PESSOA) VALUES(?, ?)")
    {
    }
    Insercao pessoa, telefone, web, endereco, enderecoPessoa, documento, historico, interesse;
};

// Writes contacts and, through fNegocios, their deals and tasks. Members initialize in declaration
// order, which lets fChaves take its prefix from fDados and lets fNegocios receive the two lists
// filled just before it.
class GeradorBase {
public:
    // The deal generator gets semente + 1, so the contact draws do not depend on how many draws
    // the deals use.
    GeradorBase(const QSqlDatabase& banco, quint32 semente)
        : fBanco(banco),
          fDados(semente),
          fChaves(fDados.numero64()),
          fGrupos(idsPorNome(banco, "GRUPOS", "ID_GRUPO")),
          fStatus(idsPorNome(banco, "STATUS", "ID_STATUS")),
          fTiposPessoa(idsPorNome(banco, "TIPO_PESSOAS", "TIPO_PESSOA")),
          fOperadoras(idsPorNome(banco, "OPERADORAS", "ID_OPERADORA")),
          fTiposTelefone(idsPorNome(banco, "TIPOS_TELEFONE", "ID_TIPO_TELEFONE")),
          fMidias(idsPorNome(banco, "HP_TIPOS_MIDIA_SOCIAL", "ID_TIPO_MIDIA_SOCIAL")),
          fTiposEndereco(idsPorNome(banco, "TIPOS_ENDERECO", "ID_TIPO_ENDERECO")),
          fTiposDocumento(idsPorNome(banco, "TIPO_DOCUMENTOS", "ID_TIPO_DOCUMENTO")),
          fTiposHistorico(idsNaOrdemDoNome(banco, "TIPO_HISTORICOS", "ID_TIPO_HISTORICO")),
          fProdutos(idsNaOrdemDoNome(banco, "INTERESSES_SERVICOS", "ID_INTERESSE_SERVICO")),
          fNegocios(fChaves, semente + 1, fTiposHistorico, fProdutos)
    {
    }

    // tarefas: o total, repartido igualmente pelos negócios, ou kTarefasSorteadas.
    void gerar(int contatos, qint64 tarefas)
    {
        // Addresses come first, in their own transaction, because every contact picks from
        // fEnderecosBase.
        transacao([this] { gerarEnderecosBase(); });
        // Contacts are written in batches of kContatosPorTransacao, so 12000 contacts commit after
        // 5000, 10000 and 12000.
        for (int feitos = 0; feitos < contatos; feitos += kContatosPorTransacao)
            transacao([&] {
                for (int i = feitos; i < std::min(contatos, feitos + kContatosPorTransacao); ++i)
                    gerarContato();
            });
        // As tarefas vêm depois de todos os negócios, em chaves que continuam
        // crescendo, para que o total dado possa ser repartido.
        const qint64 negocios = fNegocios.negocios();
        for (qint64 feitos = 0; feitos < negocios; feitos += kNegociosPorTransacao)
            transacao([&] {
                // Deal i gets floor(T(i+1)/N) − floor(Ti/N) tasks, which adds up to exactly T:
                // with T = 10 and N = 4 the shares are 2, 3, 2, 3. With no deals the loop does not
                // run, so there is no division by zero.
                for (qint64 i = feitos; i < std::min(negocios, feitos + kNegociosPorTransacao); ++i)
                    fNegocios.gerarTarefas(i, tarefas == kTarefasSorteadas
                                                  ? fNegocios.tarefasSorteadas()
                                                  : int(tarefas * (i + 1) / negocios - tarefas * i / negocios));
            });
    }

    qint64 negocios() const { return fNegocios.negocios(); }
    qint64 tarefas() const { return fNegocios.tarefas(); }

private:
    QString novoId() { return fChaves.nova(); }

    template <class F>
    void transacao(F passo)
    {
        // Works on a copy of the connection handle. The statements are built after transaction()
        // and destroyed before commit(), and an exception from passo skips the commit and reaches
        // main's catch.
        QSqlDatabase banco = fBanco;
        banco.transaction();
        fComandos = std::make_unique<Comandos>(banco);
        fNegocios.prepararComandos(banco);
        passo();
        fNegocios.liberarComandos();
        fComandos.reset();
        if (!banco.commit())
            throw std::runtime_error(banco.lastError().text().toStdString());
    }

    void gerarEnderecosBase()
    {
        // Each address gets a key from the same TChaves, so keys keep growing across every table.
        for (int i = 0; i < kEnderecosBase; ++i) {
            const auto& cidade = fDados.cidade();
            const QString id = novoId();
            fComandos->endereco({id, fDados.logradouro(), cidade.uf, cidade.nome, fDados.bairro(), fDados.cep(cidade)});
            fEnderecosBase.push_back(id);
        }
    }

    void gerarContato()
    {
        // A quarter of contacts are companies. In the date draw, 3% have no date; otherwise dates
        // run from 1970 to a year ago for companies and from 1945 to eighteen years ago for
        // people.
        const bool empresa = fDados.chance(25);
        const QString nome = empresa ? fDados.nomeEmpresa() : fDados.nomePessoa();
        const QString id = novoId();
        const QDate hoje = TRelogio::hoje();
        const QDate data = fDados.chance(3) ? QDate()
            : empresa ? fDados.data(QDate(1970, 1, 1), hoje.addYears(-1))
                      : fDados.data(QDate(1945, 1, 1), hoje.addYears(-18));
        static const char* const grupos[] = {"Clientes", "Prospects", "Fornecedores", "Parceiros", "Colaboradores"};
        static const char* const status[] = {"Ativo", "Potencial", "Em negociação", "Inativo", "Inadimplente"};
        static const char* const visibilidades[] = {"0", "2", "1"};
        // A null QVariant of type QDate writes SQL NULL for the missing date.
        fComandos->pessoa({id, nome, data.isValid() ? QVariant(data) : QVariant(QMetaType::fromType<QDate>()),
                 fDados.chance(30) ? fDados.observacaoContato() : QString(),
                 visibilidades[fDados.porPeso({88, 8, 4})], fGrupos.value(grupos[fDados.porPeso({45, 25, 10, 10, 10})]),
                 fTiposPessoa.value(empresa ? "Pessoa Jurídica" : "Pessoa Física"),
                 fStatus.value(status[fDados.porPeso({50, 15, 15, 15, 5})]),
                 TDadosBrasileiros::kDonos[fDados.numero(0, int(TDadosBrasileiros::kDonos.size()) - 1)]});

        // This city only gives the phone area code, since addresses come from the shared list.
        const auto& cidade = fDados.cidade();
        gerarTelefones(id, cidade.ddd, empresa);
        gerarWeb(id, nome, empresa);
        gerarEnderecos(id, empresa);
        gerarDocumentos(id, empresa);
        gerarHistoricos(fDados, fChaves, fComandos->historico, fTiposHistorico, id, hoje.addYears(-2), hoje);
        gerarInteresses(fDados, fComandos->interesse, fProdutos, id);
        fNegocios.gerarNegocios(id);
    }

    void gerarTelefones(const QString& id, int ddd, bool empresa)
    {
        static const char* const operadoras[] = {"Vivo", "Claro", "TIM", "Oi"};
        auto operadora = [&] { return fOperadoras.value(operadoras[fDados.porPeso({38, 30, 24, 8})]); };
        // Every contact gets two phones, a mobile and a landline. A third phone comes 40% of the
        // time: a fax for companies, another mobile for people.
        fComandos->telefone({novoId(), id, operadora(), fTiposTelefone.value("CELULAR"), fDados.celular(ddd),
                   fDados.chance(80) ? "S" : "N"});
        fComandos->telefone({novoId(), id, operadora(), fTiposTelefone.value(empresa ? "COMERCIAL" : "RESIDENCIAL"),
                   fDados.fixo(ddd), "N"});
        if (fDados.chance(40))
            fComandos->telefone({novoId(), id, operadora(), fTiposTelefone.value(empresa ? "FAX" : "CELULAR"),
                       empresa ? fDados.fixo(ddd) : fDados.celular(ddd), fDados.chance(50) ? "S" : "N"});
    }

    void gerarWeb(const QString& id, const QString& nome, bool empresa)
    {
        // The name without its last word, stripped of accents and dots, becomes the company's
        // domain and handle. A one-word name gives an empty string here.
        const QString marca = TDadosBrasileiros::semAcento(nome.section(' ', 0, -2)).remove('.');
        if (empresa) {
            fComandos->web({novoId(), id, fMidias.value("EMAIL"), "contato@" + marca + ".com.br", QString()});
            if (fDados.chance(80))
                fComandos->web({novoId(), id, fMidias.value("SITE"), "www." + marca + ".com.br", QString()});
            if (fDados.chance(40))
                fComandos->web({novoId(), id, fMidias.value("INSTAGRAM"), "instagram.com/" + marca, QString()});
            return;
        }
        // People always get a personal e-mail. 35% also get a LinkedIn or Instagram address, with
        // the dots in the unaccented name replaced by '-' or '_'.
        fComandos->web({novoId(), id, fMidias.value("EMAIL"), fDados.emailPessoal(nome),
              fDados.chance(20) ? "pessoal" : QString()});
        if (fDados.chance(35)) {
            const bool profissional = fDados.chance(50);
            fComandos->web({novoId(), id, fMidias.value(profissional ? "LINKEDIN" : "INSTAGRAM"),
                  (profissional ? "linkedin.com/in/" : "instagram.com/")
                      + TDadosBrasileiros::semAcento(nome).replace('.', profissional ? '-' : '_'),
                  QString()});
        }
    }

    void gerarEnderecos(const QString& id, bool empresa)
    {
        auto base = [&] { return fEnderecosBase[fDados.numero(0, int(fEnderecosBase.size()) - 1)]; };
        // One primary address, marked "S", and 25% of the time a second one marked "N"; the number
        // runs from 1 to 3999.
        fComandos->enderecoPessoa({novoId(), base(), id, fTiposEndereco.value(empresa ? "Comercial" : "Residencial"),
                         QString::number(fDados.numero(1, 3999)), "S"});
        if (fDados.chance(25))
            fComandos->enderecoPessoa({novoId(), base(), id, fTiposEndereco.value(empresa ? "Cobrança" : "Comercial"),
                             QString::number(fDados.numero(1, 3999)), "N"});
    }

    void gerarDocumentos(const QString& id, bool empresa)
    {
        // A CPF or CNPJ always, plus an RG or a nine-digit number 40% of the time.
        fComandos->documento({novoId(), id, fTiposDocumento.value(empresa ? "CNPJ" : "CPF"),
                    empresa ? fDados.cnpj() : fDados.cpf()});
        if (fDados.chance(40))
            fComandos->documento({novoId(), id, fTiposDocumento.value(empresa ? "Inscrição Estadual" : "RG"),
                        empresa ? QString::number(fDados.numero(100000000, 999999999)) : fDados.rg()});
    }

    QSqlDatabase fBanco;
    TDadosBrasileiros fDados;
    TChaves fChaves;
    const QHash<QString, QString> fGrupos, fStatus, fTiposPessoa, fOperadoras, fTiposTelefone, fMidias,
        fTiposEndereco, fTiposDocumento;
    const QStringList fTiposHistorico, fProdutos;
    std::vector<QString> fEnderecosBase;
    TGeradorNegocios fNegocios;
    // Set only inside transacao.
    std::unique_ptr<Comandos> fComandos;
};

// Gravação forçada (cada página direto no disco) é o padrão da base entregue e
// deixa a carga cinco vezes mais lenta; durante a carga ela fica desligada e
// volta ao fim. Sem o gfix a carga só demora mais.
bool definirGravacaoForcada(const QString& base, bool ligada)
{
    // Runs gfix with -write sync or async and waits up to 60 s. A failure to start, a timeout, a
    // crash or a non-zero exit all return false.
    QProcess gfix;
    gfix.start("gfix", {"-user", "SYSDBA", "-password", TDataModuleGeral::kSenhaAdministrador, "-write",
                        ligada ? "sync" : "async", base});
    return gfix.waitForFinished(60000) && gfix.exitStatus() == QProcess::NormalExit && gfix.exitCode() == 0;
}

// Põe o arquivo pronto no destino sem nunca trocar um que tenha aparecido.
bool colocarNoDestino(const QString& pronto, const QString& destino, QString& motivo)
{
    // link() fails with EEXIST when the destination exists, so a file that appeared meanwhile is
    // never replaced. It also needs both names on one file system, which the working folder beside
    // the destination gives. After the link, the working name is removed.
    if (::link(QFile::encodeName(pronto).constData(), QFile::encodeName(destino).constData()) != 0) {
        motivo = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    QFile::remove(pronto);
    return true;
}

// Defaults are 50000 contacts, tasks drawn per deal and no copies.
struct Argumentos {
    QString destino;
    int contatos = kContatosPadrao;
    qint64 tarefas = kTarefasSorteadas;
    int duplicados = 0;
};

const QString kUso = QStringLiteral(
    "Uso: gerar_base ARQUIVO.FDB [QUANTIDADE_DE_CONTATOS] [--tarefas QUANTIDADE_DE_TAREFAS] "
    "[--duplicados QUANTIDADE]\n"
    "Cria ARQUIVO.FDB, uma cópia da base entregue com contatos fictícios (50000 se a quantidade faltar), "
    "de 0 a 4 negócios por contato e de 0 a 5 tarefas por negócio.\n"
    "  --tarefas N     cria N tarefas ao todo (de 0 a 20000000), repartidas igualmente pelos negócios.\n"
    "  --duplicados N  repete N contatos públicos (de 0 a 10000), cada cópia com um documento, um e-mail, um "
    "telefone ou o nome do original.");

// O número depois da opção, de 0 a maximo; a mensagem do erro quando não serve.
QString lerQuantidade(QStringList& lista, const QString& opcao, const QString& oQue, qint64 maximo, qint64& valor)
{
    // Removes the option and its number from lista, so only positional arguments remain. For
    // example, ["a.fdb", "--tarefas", "100"] yields valor 100 and lista ["a.fdb"]. An absent
    // option leaves valor unchanged and returns an empty message.
    if (lista.count(opcao) > 1)
        return "A opção " + opcao + " foi dada mais de uma vez.\n" + kUso;
    const int posicao = int(lista.indexOf(opcao));
    if (posicao < 0)
        return QString();
    if (posicao + 1 >= lista.size())
        return "Falta a quantidade depois de " + opcao + ".\n" + kUso;
    bool ok = false;
    valor = lista[posicao + 1].toLongLong(&ok);
    if (!ok || valor < 0 || valor > maximo)
        return QString("Quantidade de %1 inválida: \"%2\". Informe um número de 0 a %3.")
            .arg(oQue, lista[posicao + 1])
            .arg(maximo);
    lista.remove(posicao, 2);
    return QString();
}

// A mensagem do que está errado nos argumentos; vazia quando eles servem.
QString lerArgumentos(QStringList lista, Argumentos& argumentos)
{
    // The options are taken out first, so anything still starting with '-' afterwards is unknown.
    if (const QString erro = lerQuantidade(lista, "--tarefas", "tarefas", kTarefasMaximo, argumentos.tarefas);
        !erro.isEmpty())
        return erro;
    qint64 duplicados = 0;
    if (const QString erro = lerQuantidade(lista, "--duplicados", "contatos repetidos", TDuplicadosPlantados::kMaximo,
                                           duplicados);
        !erro.isEmpty())
        return erro;
    argumentos.duplicados = int(duplicados);
    for (const QString& argumento : lista)
        if (argumento.startsWith('-'))
            return "Opção desconhecida: " + argumento + '\n' + kUso;
    // Exactly one or two positional arguments are accepted: the file and an optional count from 1
    // to kContatosMaximo.
    if (lista.isEmpty() || lista.size() > 2)
        return kUso;
    argumentos.destino = lista[0];
    if (lista.size() == 2) {
        bool ok = false;
        argumentos.contatos = lista[1].toInt(&ok);
        if (!ok || argumentos.contatos < 1 || argumentos.contatos > kContatosMaximo)
            return QString("Quantidade de contatos inválida: \"%1\". Informe um número de 1 a %2.")
                .arg(lista[1])
                .arg(kContatosMaximo);
    }
    return QString();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Argumentos argumentos;
    const QString problema = lerArgumentos(app.arguments().mid(1), argumentos);
    if (!problema.isEmpty())
        return falhar(problema);
    const QString destino = QFileInfo(argumentos.destino).absoluteFilePath();
    // An existing file is refused here before any work, and again by colocarNoDestino at the end.
    if (QFileInfo::exists(destino))
        return falhar("O arquivo " + destino + " já existe e não será alterado. Informe um nome novo.");
    if (!QFileInfo(QFileInfo(destino).absolutePath()).isDir())
        return falhar("A pasta de " + destino + " não existe.");

    // The base is built in a working folder inside the destination's folder.
    TPastaMotor motor(app.applicationDirPath() + "/..", QFileInfo(destino).absolutePath());
    if (!motor.valida())
        return falhar(motor.erro());
    if (!motor.copiarBase(motor.baseEntregue()))
        return falhar("Não foi possível copiar a base entregue " + motor.baseEntregue() + ".");
    // A failure here is only a warning, and the load then runs with forced writes.
    if (!definirGravacaoForcada(motor.base(), false))
        erro() << "Aviso: gfix não disponível; a carga segue com gravação forçada (mais lenta)." << Qt::endl;

    QElapsedTimer relogio;
    relogio.start();
    qint64 negocios = 0;
    qint64 tarefas = 0;
    int plantados = 0;
    // Any exception from here on ends with exit code 1 and the destination untouched, since
    // colocarNoDestino runs only after this block.
    try {
        TDataModuleGeral dataModule(motor.pasta());
        QString motivo;
        if (!dataModule.DataModuleCreate(&motivo))
            return falhar("A cópia da base não abriu: " + motivo);
        // O módulo de dados tem a única conexão do processo; a carga usa os
        // comandos preparados dela dentro de transações.
        const QSqlDatabase banco = QSqlDatabase::database(QSqlDatabase::connectionNames().constFirst());
        // The list of indexes to toggle is read before any of them is switched off.
        TIndicesCarga indices(banco);
        indices.desligar();
        // A fixed seed, so the same arguments produce the same base.
        GeradorBase gerador(banco, 20250315);
        gerador.gerar(argumentos.contatos, argumentos.tarefas);
        negocios = gerador.negocios();
        tarefas = gerador.tarefas();
        if (argumentos.duplicados > 0) {
            // banco is const, so transaction and commit go through temporary copies of the same
            // connection handle.
            QSqlDatabase(banco).transaction();
            plantados = TDuplicadosPlantados::plantar(banco, argumentos.duplicados);
            if (!QSqlDatabase(banco).commit())
                throw std::runtime_error(banco.lastError().text().toStdString());
        }
        // O índice da pesquisa (contatos, negócios e tarefas) sai pronto, como o programa
        // o deixaria.
        if (TIndicePesquisa::atualizar(dataModule.nomeConexao()) < argumentos.contatos + plantados + negocios + tarefas)
            throw std::runtime_error("o índice da pesquisa não foi montado");
        // Os resumos do painel juntados, como o programa os deixa depois de mostrá-lo.
        TResumosPainel::juntar(dataModule.nomeConexao());
        // Reactivation rebuilds each index in one pass, and only afterwards are statistics taken.
        indices.religar();
        indices.atualizarEstatisticas();
    } catch (const std::exception& e) {
        return falhar(QString("A geração falhou; nada foi criado em %1.\n%2").arg(destino, QString::fromUtf8(e.what())));
    }

    // Sem ela a base gerada mede outra coisa: cada confirmação deixa de esperar o disco.
    if (!definirGravacaoForcada(motor.base(), true))
        erro() << "Aviso: a gravação forçada não foi religada (gfix); a base ficou com gravação assíncrona."
               << Qt::endl;
    QString motivo;
    if (!colocarNoDestino(motor.base(), destino, motivo))
        return falhar("A base não foi colocada em " + destino + ": " + motivo);
    // With drawn tasks the requested value is -1, so this warns only when an explicit total could
    // not be placed, for example when there are no deals.
    if (tarefas < argumentos.tarefas)
        erro() << "Aviso: a base não tem negócios para receber as tarefas pedidas." << Qt::endl;
    if (plantados < argumentos.duplicados)
        erro() << "Aviso: só " << plantados << " contatos públicos para repetir." << Qt::endl;
    if (plantados > 0)
        saida() << plantados << " contatos repetidos de propósito (observação \"" << TDuplicadosPlantados::kPrefixoObservacao
                << "<original>\")." << Qt::endl;
    // Insercao::linhas totals the rows inserted through every Insercao, so it does not count the
    // planted copies written by executar.
    saida() << QString("Base gerada: %1\n%2 contatos, %3 negócios, %4 tarefas, %5 linhas gravadas em %6 s.")
                   .arg(destino)
                   .arg(argumentos.contatos)
                   .arg(negocios)
                   .arg(tarefas)
                   .arg(Insercao::linhas())
                   .arg(relogio.elapsed() / 1000.0, 0, 'f', 1)
            << Qt::endl;
    return 0;
}
