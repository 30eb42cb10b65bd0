// medir_listagens ARQUIVO.FDB [REPETICOES] [--somente-lembretes]
// Para cada forma de pesquisa dos navegadores de contatos, de negócios e de
// tarefas, mede o comando sozinho (abrir e ler todas as linhas) e a listagem
// inteira do navegador (o mesmo comando e a grade montada; nos contatos também a
// contagem de aniversariantes), na plataforma offscreen. Imprime:
//   browser=B mode=N statement_ms=X listing_ms=Y ratio=R      (uma por forma)
//   browser=B slowest_mode=N slowest_over_first_page=Q        (Q: a mais lenta / a do modo 0)
//   browser=B over_contacts_first_page=R                      (negócios e tarefas: a mais lenta / contatos modo 0)
//   browser=duplicados groups=G finder_ms=X over_contacts_first_page=R planted=P planted_found=F
//                                                              (a busca dos duplicados; P e F: as cópias do
//                                                               gerar_base --duplicados e as achadas)
//   browser=painel statement_ms=X listing_ms=Y over_deals_first_page=R
//                                      (os quatro gráficos do painel / a primeira listagem dos negócios)
//   tick tasks=N tick_ms=X                                     (o disparo de um minuto dos lembretes)
//   overdue tasks=N closed_minutes=M overdue_ms=X             (as vencidas com o programa fechado)
// Com --somente-lembretes, só as duas últimas linhas (numa base com um milhão de
// tarefas os navegadores levariam muitos minutos).
// Cada número é a mediana das repetições (5 se faltar), depois de uma rodada de
// aquecimento. A base é aberta pelo motor embarcado, como o programa a abriria;
// as configurações do usuário vão para uma pasta temporária.
#include "TDadosBrasileiros.h"
#include "TPastaMotor.h"
#include "TSaidaTexto.h"
#include "browse/TGradeHtml.h"
#include "browse/TframeTelaInicial.h"
#include "browse/TframeTelaInicialNegocioTarefas.h"
#include "browse/TframeTelaInicialNegocios.h"
#include "browse/painel/TframePainel.h"
#include "db/TDataModuleGeral.h"
#include "medicao/TFormasPesquisa.h"
#include "medicao/TMedidaDuplicados.h"
#include "medicao/TMedidaLembretes.h"
#include "medicao/TMedidaPainel.h"
#include "model/TUsuario.h"

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>

namespace {

struct NavegadorMedido {
    QString nome;
    TNavegador* tela;
    std::vector<TFormaPesquisa> formas;
};

// A listagem do modo 0 e a mais lenta de um navegador.
struct Extremos {
    TMedida primeira;
    TMedida lenta;
};

// A tela do navegador como na janela principal, já com a listagem completa.
void mostrar(TNavegador& tela)
{
    tela.resize(1280, 800);
    tela.show();
    QCoreApplication::processEvents();
    tela.Resize();
}

QString numero(double valor, int casas) { return QString::number(valor, 'f', casas); }

// Mede e imprime as formas do navegador e a razão da listagem mais lenta pela do modo 0.
Extremos medirNavegador(const NavegadorMedido& navegador, int repeticoes)
{
    std::vector<TMedida> medidas;
    for (const TFormaPesquisa& forma : navegador.formas) {
        const TMedida m = medir(forma, DataModuleGeral->qryConsulta, *navegador.tela->StringGrid1, repeticoes);
        saida() << "browser=" << navegador.nome << " mode=" << m.modo << " statement_ms=" << numero(m.comandoMs, 1)
                << " listing_ms=" << numero(m.listagemMs, 1) << " ratio=" << numero(m.listagemMs / m.comandoMs, 2)
                << Qt::endl;
        erro() << QString("  %1 mode=%2: %3 linhas do comando, %4 linhas na grade, pintura %5 ms")
                      .arg(navegador.nome)
                      .arg(m.modo)
                      .arg(m.linhasComando)
                      .arg(m.linhasGrade)
                      .arg(numero(m.pinturaMs, 1))
               << Qt::endl;
        medidas.push_back(m);
    }
    const TMedida& lenta = *std::max_element(medidas.begin(), medidas.end(), [](const TMedida& a, const TMedida& b) {
        return a.listagemMs < b.listagemMs;
    });
    saida() << "browser=" << navegador.nome << " slowest_mode=" << lenta.modo
            << " slowest_over_first_page=" << numero(lenta.listagemMs / medidas.front().listagemMs, 2) << Qt::endl;
    return {medidas.front(), lenta};
}

// Os três navegadores como na janela principal, com a conta que é dona de parte
// dos registros gerados e todas as permissões.
void medirNavegadores(int repeticoes)
{
    TUsuario usuario;
    usuario.setIdentificador(TDadosBrasileiros::kDonos[0]);
    usuario.TipoPerfil()->setPERMISSOES(QString(17, '1'));
    const QString id = usuario.Identificador();
    TframeTelaInicial contatos(&usuario);
    TframeTelaInicialNegocios negocios(&usuario);
    TframeTelaInicialNegocioTarefas tarefas(&usuario);
    for (TNavegador* tela : std::initializer_list<TNavegador*>{&contatos, &negocios, &tarefas})
        mostrar(*tela);

    const double primeiraPaginaContatos =
        medirNavegador({"contatos", &contatos, formasContatos(contatos, id)}, repeticoes).primeira.listagemMs;
    const NavegadorMedido outros[] = {{"negocios", &negocios, formasNegocios(negocios, id)},
                                      {"tarefas", &tarefas, formasTarefas(tarefas, id)}};
    std::vector<std::pair<QString, double>> maisLentas;
    double primeiraPaginaNegocios = 0;
    for (const NavegadorMedido& navegador : outros) {
        const Extremos extremos = medirNavegador(navegador, repeticoes);
        maisLentas.emplace_back(navegador.nome, extremos.lenta.listagemMs);
        if (navegador.tela == &negocios)
            primeiraPaginaNegocios = extremos.primeira.listagemMs;
    }
    for (const auto& [nome, ms] : maisLentas)
        saida() << "browser=" << nome << " over_contacts_first_page=" << numero(ms / primeiraPaginaContatos, 2)
                << Qt::endl;
    const TMedidaDuplicados duplicados = medirDuplicados(id, repeticoes);
    saida() << "browser=duplicados groups=" << duplicados.grupos << " finder_ms=" << numero(duplicados.buscaMs, 1)
            << " over_contacts_first_page=" << numero(duplicados.buscaMs / primeiraPaginaContatos, 2)
            << " planted=" << duplicados.plantados << " planted_found=" << duplicados.achados << Qt::endl;

    TframePainel painel(&usuario);
    painel.resize(1280, 800);
    painel.show();
    const TMedida m = medirPainel(painel, id, repeticoes);
    saida() << "browser=painel statement_ms=" << numero(m.comandoMs, 1) << " listing_ms=" << numero(m.listagemMs, 1)
            << " over_deals_first_page=" << numero(m.listagemMs / primeiraPaginaNegocios, 2) << Qt::endl;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir pastaUsuario;
    qputenv("XDG_DATA_HOME", QFile::encodeName(pastaUsuario.path()));
    QApplication app(argc, argv);

    QStringList argumentos = app.arguments().mid(1);
    const bool somenteLembretes = argumentos.removeAll("--somente-lembretes") > 0;
    bool ok = true;
    const int repeticoes = argumentos.size() == 2 ? argumentos[1].toInt(&ok) : 5;
    if (argumentos.isEmpty() || argumentos.size() > 2 || !ok || repeticoes < 1)
        return falhar("Uso: medir_listagens ARQUIVO.FDB [REPETICOES] [--somente-lembretes]\n"
                      "Mede cada forma de pesquisa dos navegadores de contatos, negócios e tarefas e o disparo "
                      "dos lembretes na base ARQUIVO.FDB (REPETICOES: 5 se faltar).\n"
                      "  --somente-lembretes  mede só o disparo dos lembretes e a conferência das vencidas.");
    const QString base = QFileInfo(argumentos[0]).absoluteFilePath();
    if (!QFileInfo(base).isFile())
        return falhar("A base " + base + " não existe.");

    TPastaMotor motor(app.applicationDirPath() + "/..", QDir::tempPath());
    if (!motor.valida())
        return falhar(motor.erro());
    if (!motor.ligarBase(base))
        return falhar("Não foi possível usar a base " + base + " na pasta " + motor.pasta() + ".");
    TDataModuleGeral dataModule(motor.pasta());
    QString motivo;
    if (!dataModule.DataModuleCreate(&motivo))
        return falhar("A base não abriu: " + motivo);

    if (!somenteLembretes)
        medirNavegadores(repeticoes);
    const TMedidaLembretes lembretes = medirLembretes(repeticoes);
    saida() << "tick tasks=" << lembretes.tarefas << " tick_ms=" << numero(lembretes.tiqueMs, 2) << Qt::endl;
    saida() << "overdue tasks=" << lembretes.tarefas << " closed_minutes=" << lembretes.minutosFechado
            << " overdue_ms=" << numero(lembretes.vencidasMs, 2) << Qt::endl;
    erro() << QString("  lembretes: %1 tarefas em %2 disparos, %3 vencidas na conferência")
                  .arg(lembretes.achadasNosTiques)
                  .arg(repeticoes)
                  .arg(lembretes.vencidas)
           << Qt::endl;
    return 0;
}
