// medir_listagens ARQUIVO.FDB [REPETICOES]
// Para cada forma de pesquisa do navegador de contatos, mede o comando sozinho
// (abrir e ler todas as linhas) e a listagem inteira do navegador (o mesmo
// comando, a grade montada e a contagem de aniversariantes), na plataforma
// offscreen. Imprime uma linha por forma:
//   mode=N statement_ms=X listing_ms=Y ratio=R
// Cada número é a mediana das repetições (5 se faltar), depois de uma rodada de
// aquecimento; comando e listagem se alternam a cada repetição. A base é aberta pelo motor embarcado, como o programa a abriria;
// as configurações do usuário vão para uma pasta temporária.
#include "TDadosBrasileiros.h"
#include "TPastaMotor.h"
#include "TSaidaTexto.h"
#include "db/TDataModuleGeral.h"
#include "browse/TGradeHtml.h"
#include "browse/TPesquisaContatos.h"
#include "browse/TframeTelaInicial.h"
#include "model/TUsuario.h"
#include "util/TRelogio.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Sobrenome comum: a pesquisa de texto acha muitos contatos e percorre históricos.
const QString kTextoPesquisado = QStringLiteral("silva");
const QString kGrupo = QStringLiteral("Clientes");
const QString kProduto = QStringLiteral("Consultoria");
const QString kStatus = QStringLiteral("Ativo");

double msDe(const std::function<void()>& passo)
{
    QElapsedTimer relogio;
    relogio.start();
    passo();
    return relogio.nsecsElapsed() / 1e6;
}

double mediana(std::vector<double> tempos)
{
    std::sort(tempos.begin(), tempos.end());
    return tempos[tempos.size() / 2];
}

// O comando sozinho: abrir e buscar todas as linhas.
int lerTudo(TConsulta& q)
{
    int linhas = 0;
    for (q.abrir(); !q.eof(); q.proximo())
        ++linhas;
    q.fechar();
    return linhas;
}

void escolher(TframeTelaInicial& frame, const char* filtro, const QString& nome)
{
    auto* combo = frame.findChild<QComboBox*>(filtro);
    const QSignalBlocker bloqueio(combo);
    combo->setCurrentText(nome);
}

struct Forma {
    int modo;
    std::function<void(TConsulta&)> preparar;  // o comando, como o navegador o monta
    std::function<void()> listar;               // a operação do navegador
};

std::vector<Forma> formas(TframeTelaInicial& frame, const QString& idUsuario)
{
    const QDate hoje = TRelogio::hoje();
    const QDate inicioMes(hoje.year(), hoje.month(), 1);
    const QDate fimMes(hoje.year(), hoje.month(), hoje.daysInMonth());
    escolher(frame, "cmbbxGrupos", kGrupo);
    escolher(frame, "cmbbxProdutos", kProduto);
    escolher(frame, "cmbbxStatusPessoa", kStatus);
    // Os seletores de data nascem no mês corrente.
    TframeTelaInicial* f = &frame;
    return {
        {0, [=](TConsulta& q) { TPesquisaContatos::prepararTodos(q, idUsuario); }, [=] { f->fazConsultaNome(); }},
        {1, [=](TConsulta& q) { TPesquisaContatos::prepararTexto(q, idUsuario, kTextoPesquisado); },
         [=] { f->fazConsultaNome(kTextoPesquisado); }},
        {2, [=](TConsulta& q) { TPesquisaContatos::prepararAniversarios(q, idUsuario, hoje, hoje); },
         [=] { f->fazConsultaAniversariantesDoDia(); }},
        {3, [=](TConsulta& q) { TPesquisaContatos::prepararAniversarios(q, idUsuario, inicioMes, fimMes); },
         [=] { f->fazConsultaAniversariantesEntreDatas(); }},
        {4, [=](TConsulta& q) { TPesquisaContatos::prepararDatasHistorico(q, idUsuario, inicioMes, fimMes); },
         [=] { f->fazConsultaDataHistorico(); }},
        {5, [=](TConsulta& q) { TPesquisaContatos::prepararGrupo(q, idUsuario, kGrupo); },
         [=] { f->fazConsultaNomeGrupo(); }},
        {6, [=](TConsulta& q) { TPesquisaContatos::prepararProduto(q, idUsuario, kProduto); },
         [=] { f->fazConsultaProdutos(); }},
        {7, [=](TConsulta& q) { TPesquisaContatos::prepararStatus(q, idUsuario, kStatus); },
         [=] { f->fazConsultaTipoStatus(); }},
    };
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir pastaUsuario;
    qputenv("XDG_DATA_HOME", QFile::encodeName(pastaUsuario.path()));
    QApplication app(argc, argv);

    const QStringList argumentos = app.arguments().mid(1);
    bool ok = true;
    const int repeticoes = argumentos.size() == 2 ? argumentos[1].toInt(&ok) : 5;
    if (argumentos.isEmpty() || argumentos.size() > 2 || !ok || repeticoes < 1)
        return falhar("Uso: medir_listagens ARQUIVO.FDB [REPETICOES]\n"
                      "Mede cada forma de pesquisa do navegador de contatos na base ARQUIVO.FDB.");
    const QString base = QFileInfo(argumentos[0]).absoluteFilePath();
    if (!QFileInfo(base).isFile())
        return falhar("A base " + base + " não existe.");

    TPastaMotor motor(app.applicationDirPath() + "/..", QDir::tempPath());
    if (!motor.valida())
        return falhar(motor.erro());
    QFile::link(base, motor.base());
    TDataModuleGeral dataModule(motor.pasta());
    QString motivo;
    if (!dataModule.DataModuleCreate(&motivo))
        return falhar("A base não abriu: " + motivo);

    TUsuario usuario;
    usuario.setIdentificador(TDadosBrasileiros::kDonos[0]);
    usuario.TipoPerfil()->setPERMISSOES(QString(17, '1'));
    TframeTelaInicial frame(&usuario);
    frame.resize(1280, 800);
    frame.show();
    QCoreApplication::processEvents();
    frame.Resize();

    TConsulta& q = dataModule.qryConsulta;
    for (const Forma& forma : formas(frame, usuario.Identificador())) {
        int linhas = 0;
        auto comando = [&] {
            forma.preparar(q);
            linhas = lerTudo(q);
        };
        comando();
        forma.listar();
        // Comando e listagem se alternam, para que a carga da máquina pese igual
        // nos dois; antes de cada medida a fila de eventos se esvazia (a pintura
        // do resultado anterior), para que uma medida não pague a outra.
        std::vector<double> temposComando;
        std::vector<double> temposListagem;
        for (int i = 0; i < repeticoes; ++i) {
            QCoreApplication::processEvents();
            temposComando.push_back(msDe(comando));
            QCoreApplication::processEvents();
            temposListagem.push_back(msDe(forma.listar));
        }
        const double msComando = mediana(temposComando);
        const double msListagem = mediana(temposListagem);
        saida() << QString("mode=%1 statement_ms=%2 listing_ms=%3 ratio=%4")
                       .arg(forma.modo)
                       .arg(msComando, 0, 'f', 1)
                       .arg(msListagem, 0, 'f', 1)
                       .arg(msListagem / msComando, 0, 'f', 2)
                << Qt::endl;
        // A última listagem ainda não foi pintada: quanto custa mostrá-la.
        const double msPintura = msDe([] { QCoreApplication::processEvents(); });
        erro() << QString("  mode=%1: %2 linhas da junção, %3 linhas na grade, pintura %4 ms")
                      .arg(forma.modo)
                      .arg(linhas)
                      .arg(frame.StringGrid1->rowCount())
                      .arg(msPintura, 0, 'f', 1)
               << Qt::endl;
    }
    return 0;
}
