// medir_resumos [REPETICOES]
// Monta numa cópia descartável da base entregue um contato pequeno (2 históricos,
// 2 negócios, 2 tarefas) e um grande (200 históricos, 50 negócios com 4 históricos
// cada, 200 tarefas no primeiro negócio), e mede, na plataforma offscreen, quanto
// custa abrir o resumo de cada um: montar a janela (leitura e grade) e mostrá-la
// até a primeira pintura. Imprime uma linha por resumo e contato:
//   summary=pessoa contact=small rows=N statements=S build_ms=X open_ms=Y
// Os tempos são a mediana das repetições (5 se faltar), depois de um aquecimento.
#include "TPastaMotor.h"
#include "TSaidaTexto.h"
#include "browse/TGradeHtml.h"
#include "browse/resumo/TfrDadosNegocio.h"
#include "browse/resumo/TfrDadosPessoa.h"
#include "db/TDataModuleGeral.h"
#include "model/TDocumentoPessoa.h"
#include "model/THPMidiasSociais.h"
#include "model/THistoricoNegocio.h"
#include "model/THistoricoPessoa.h"
#include "model/TNegocio.h"
#include "model/TTarefasNegocio.h"
#include "model/TTelefone.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Texto de histórico como o editor de texto rico grava: só 7 bits, acentos em \'hh.
QByteArray rtf(const QString& texto)
{
    QByteArray corpo;
    // The fixed sentence appended to every label makes each history row carry a realistic amount
    // of text.
    for (const QChar c : texto + " Cliente pediu retorno na semana que vem, com a proposta revisada e os prazos.")
        corpo += c.unicode() < 128 ? QByteArray(1, char(c.unicode()))
                                   : QByteArray("\\'") + QByteArray::number(c.unicode(), 16);
    // The body is wrapped in an RTF header with code page 1252 and a single font, closed by \par
    // and the final brace.
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Segoe UI;}}\\pard\\f0\\fs20 " + corpo + "\\par}";
}

// The person's id, plus the id of its first deal, which the deal summary opens and which holds all
// tasks.
struct Contato {
    QString pessoa;
    QString negocio;
};

// Contato com n históricos, n/4 negócios (4 históricos cada) e n tarefas no primeiro.
Contato montar(const QString& nome, int n)
{
    // The person is inserted first because its id keys every row inserted after it.
    TPessoa pessoa;
    pessoa.setNome(nome);
    pessoa.setObservacao("Contato para medir o resumo");
    pessoa.SQL_Insert();
    Contato c{pessoa.Identificador(), QString()};
    // Two phones, two documents and two social links, whatever n is.
    for (int i = 0; i < 2; ++i) {
        TTelefone telefone(c.pessoa);
        telefone.setNumero(QString("1198765432%1").arg(i));
        telefone.SQL_Insert();
        TDocumentoPessoa documento(c.pessoa);
        documento.setIdPessoa(c.pessoa);
        documento.setValor(QString("12.345.67%1-0").arg(i));
        documento.SQL_Insert();
        THPMidiasSociais midia(c.pessoa);
        midia.setURL(QString("contato%1@exemplo.com.br").arg(i));
        midia.SQL_Insert();
    }
    // n person histories, one per day starting 2020-01-01.
    for (int i = 0; i < n; ++i) {
        THistoricoPessoa historico(c.pessoa);
        historico.setIdPessoa(c.pessoa);
        historico.setData(QDate(2020, 1, 1).addDays(i));
        historico.setTexto(rtf(QString("Anotação %1.").arg(i)));
        historico.SQL_Insert();
    }
    // At least two deals: n = 200 gives 50, while n = 2 gives 2 even though n / 4 is 0.
    for (int i = 0; i < std::max(2, n / 4); ++i) {
        TNegocio negocio;
        negocio.setIdPessoa(c.pessoa);
        negocio.setTitulo(QString("Negócio %1").arg(i));
        negocio.setDataIniciar(QDate(2024, 1, 1).addDays(i));
        negocio.setDataTerminar(QDate(2024, 6, 1).addDays(i));
        negocio.setValorNegocio(TDinheiro::deCentesimosDeMilesimo(12345600 + i));
        negocio.setEtapas("1");
        negocio.setResultado("0");
        negocio.setNota("07");
        negocio.setObservacao("Observação do negócio");
        negocio.SQL_Insert();
        // Only the first deal's id is kept; the tasks below all go to it.
        if (c.negocio.isEmpty())
            c.negocio = negocio.Identificador();
        for (int h = 0; h < 4; ++h) {
            THistoricoNegocio historico(negocio.Identificador());
            historico.setIdNegocio(negocio.Identificador());
            historico.setData(QDate(2024, 2, 1).addDays(h));
            historico.setTexto(rtf(QString("Histórico %1 do negócio %2.").arg(h).arg(i)));
            historico.SQL_Insert();
        }
    }
    // All n tasks hang on the first deal, one hour apart from 2024-03-01 08:00; with n = 200 they
    // span a little over eight days.
    for (int i = 0; i < n; ++i) {
        TTarefasNegocio tarefa;
        tarefa.setIdNegocio(c.negocio);
        tarefa.setDataHoraEfetiva(QDateTime(QDate(2024, 3, 1), QTime(8, 0)).addSecs(3600 * i));
        tarefa.setStatus("2");
        tarefa.setTexto(rtf(QString("Tarefa %1.").arg(i)));
        tarefa.SQL_Insert();
    }
    return c;
}

// Any name other than "pessoa" builds the deal summary, which receives both the deal and the
// person id.
std::unique_ptr<TfrDadosBase> criar(const QString& resumo, const Contato& c)
{
    if (resumo == "pessoa")
        return std::make_unique<TfrDadosPessoa>(c.pessoa);
    return std::make_unique<TfrDadosNegocio>(c.negocio, c.pessoa);
}

// Sorts a copy and takes index size / 2, the upper middle for even counts: four timings pick the
// third smallest. repeticoes >= 1 guarantees at least one entry.
double mediana(std::vector<double> tempos)
{
    std::sort(tempos.begin(), tempos.end());
    return tempos[tempos.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList argumentos = app.arguments().mid(1);
    bool ok = true;
    // With no argument the count is 5; a non-numeric argument clears ok, and the check below
    // rejects it.
    const int repeticoes = argumentos.size() == 1 ? argumentos[0].toInt(&ok) : 5;
    if (argumentos.size() > 1 || !ok || repeticoes < 1)
        return falhar("Uso: medir_resumos [REPETICOES]\n"
                      "Mede a abertura dos resumos de um contato pequeno e de um grande numa base descartável.");

    TPastaMotor motor(app.applicationDirPath() + "/..", QDir::tempPath());
    if (!motor.valida())
        return falhar(motor.erro());
    // Everything is inserted into a copy of the delivered base, which itself is left untouched.
    if (!motor.copiarBase(motor.baseEntregue()))
        return falhar("Não foi possível copiar a base entregue " + motor.baseEntregue() + ".");
    TDataModuleGeral dataModule(motor.pasta());
    QString motivo;
    if (!dataModule.DataModuleCreate(&motivo))
        return falhar("A base não abriu: " + motivo);

    // Both contacts are built once before any timing, so every repetition opens the same rows.
    const std::vector<std::pair<QString, Contato>> contatos{{"small", montar("Contato pequeno", 2)},
                                                            {"large", montar("Contato grande", 200)}};
    for (const QString resumo : {"pessoa", "negocio"}) {
        for (const auto& [tamanho, contato] : contatos) {
            std::vector<double> montagem, abertura;
            quint64 comandos = 0;
            int linhas = 0;
            // Runs repeticoes + 1 passes; the first is discarded as a warm-up.
            for (int i = 0; i <= repeticoes; ++i) {
                // Draining events here lets the previous window's teardown and leftover paints run
                // before the clock starts.
                QCoreApplication::processEvents();
                QElapsedTimer relogio;
                relogio.start();
                // The global statement counter is read around construction only, so the statements
                // count covers building the window, not showing it; the value kept is from the
                // last pass.
                const quint64 antes = TConsulta::comandosExecutados();
                auto dados = criar(resumo, contato);
                comandos = TConsulta::comandosExecutados() - antes;
                const double msMontagem = relogio.nsecsElapsed() / 1e6;
                dados->show();
                QCoreApplication::processEvents();
                // The clock is not restarted, so the open time includes the build time plus the
                // first paint.
                const double msAbertura = relogio.nsecsElapsed() / 1e6;
                // Grid rows are taken after the window is shown; the last pass's count is printed.
                linhas = dados->StringGrid1->rowCount();
                if (i == 0)
                    continue;  // aquecimento
                montagem.push_back(msMontagem);
                abertura.push_back(msAbertura);
            }
            saida() << QString("summary=%1 contact=%2 rows=%3 statements=%4 build_ms=%5 open_ms=%6")
                           .arg(resumo, tamanho)
                           .arg(linhas)
                           .arg(comandos)
                           .arg(mediana(montagem), 0, 'f', 1)
                           .arg(mediana(abertura), 0, 'f', 1)
                    << Qt::endl;
        }
    }
    return 0;
}
