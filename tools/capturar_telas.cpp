// capturar_telas PASTA_SAIDA [CONTATOS]
// As figuras do manual, tiradas do programa de verdade: gera uma base fictícia com
// gerar_base (300 contatos se CONTATOS faltar), cria a conta "ana", entra pela tela de
// login como o programa entra e grava em PASTA_SAIDA um PNG por tela (a janela
// principal em cada aba e os editores e cadastros abertos sobre um registro gerado).
// Precisa de uma tela gráfica: scripts/capturar_telas.sh roda este programa num Xvfb.
#include "TPastaMotor.h"
#include "TSaidaTexto.h"
#include "app/TEntradaRoteirizada.h"
#include "app/TfrmOrlimbaPrincipal.h"
#include "browse/TframeTelaInicial.h"
#include "db/TDataModuleGeral.h"
#include "forms/negocio/TfrCadastroNegocio.h"
#include "forms/pessoa/TfrCadastroPessoa.h"
#include "forms/tarefa/TfrCadastroTarefaNegocio.h"
#include "forms/usuario/TfrCadastroPerfil.h"
#include "forms/usuario/TfrGerenciaUsuarios.h"
#include "forms/usuario/TfrValidaLoginSenha.h"
#include "mail/TfrServidorSMPT.h"
#include "model/TUsuario.h"
#include "util/TDialogos.h"
#include "util/TEstilos.h"
#include "util/TFormatos.h"
#include "util/TUtils.h"

#include <QApplication>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Absolute output folder ending in '/', set by main before any capture; gravar appends the figure
// name and ".png" to it.
QString gPasta;

// Keeps the event loop turning for ms milliseconds in 20 ms steps, rather than sleeping outright,
// so pending layouts, paints and queued signals reach the widget before it is grabbed.
void esperar(int ms = 300)
{
    const qint64 fim = QDateTime::currentMSecsSinceEpoch() + ms;
    while (QDateTime::currentMSecsSinceEpoch() < fim) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
}

// Waits the default 300 ms, renders the widget into a pixmap and saves it as PNG. The path goes to
// stdout on success and to stderr on failure, and only a failed save returns false.
bool gravar(QWidget& tela, const QString& nome)
{
    esperar();
    const QString arquivo = gPasta + nome + ".png";
    if (!tela.grab().save(arquivo, "PNG")) {
        erro() << "Não foi possível gravar " << arquivo << Qt::endl;
        return false;
    }
    saida() << arquivo << Qt::endl;
    return true;
}

// O diálogo aberto sem modal, do tamanho que ele pede, fotografado e fechado.
template <class Dialogo>
bool fotografar(Dialogo& dialogo, const QString& nome, const std::function<void(Dialogo&)>& preparar = {})
{
    // The dialog is shown before preparar runs, so a tab switch acts on the visible widget; it is
    // closed only after the grab.
    dialogo.show();
    if (preparar)
        preparar(dialogo);
    const bool ok = gravar(dialogo, nome);
    dialogo.close();
    return ok;
}

// A aba do editor cujo título começa pelo texto dado.
void mostrarAba(QWidget& janela, const QString& inicio)
{
    // Searches every QTabWidget inside the window and selects the first tab whose text, with '&'
    // mnemonic markers removed, starts with inicio. For example "&Histórico" matches "Hist". With
    // no match the current tab stays.
    for (QTabWidget* abas : janela.findChildren<QTabWidget*>())
        for (int i = 0; i < abas->count(); ++i)
            if (abas->tabText(i).remove('&').startsWith(inicio)) {
                abas->setCurrentIndex(i);
                return;
            }
}

// Must run after the data module opens the base, since both inserts go to it. The login and
// password are the ones capturar places in TRAMELO_ENTRAR. The profile's permissions are a string
// of 17 '1' characters.
void criarConta()
{
    TTipoPerfil perfil("", "Vendas");
    perfil.setPERMISSOES(QString(17, '1'));
    perfil.SQL_Insert();
    TUsuario conta;
    conta.setNome("Ana Souza");
    conta.setLogin("ana");
    conta.setSenha("s3nha");
    conta.setEmail("ana@empresa.com.br");
    conta.TipoPerfil()->Assign(perfil);
    conta.SQL_Insert();
}

// The three record identifiers as text, used to open the editors in capturar.
struct Registro {
    QString pessoa, negocio, tarefa;
};

// Um contato público com um negócio público que tem tarefa e histórico.
Registro registroDeExemplo()
{
    // Borrows the data module's shared query and closes it again before returning.
    TConsulta& q = DataModuleGeral->FDQuery1;
    // Picks, first by name, a public contact with a public deal that has a task, where the contact
    // also has at least one history. The chosen record therefore fills the contact, history, deal
    // and task editors.
    q.novoSql("select first 1 p.id_pessoa, n.id_negocio, t.id_tarefa from pessoas p join negocios n on "
              "n.id_pessoa = p.id_pessoa join tarefas t on t.id_negocio = n.id_negocio where p.visibilidade = '0' "
              "and n.visibilidade = '0' and exists (select 1 from historicos h where h.id_pessoa = p.id_pessoa) "
              "order by p.nome");
    q.abrir();
    Registro r{q.campoTexto("ID_PESSOA"), q.campoTexto("ID_NEGOCIO"), q.campoTexto("ID_TAREFA")};
    q.fechar();
    return r;
}

// The order matters. The login screen is photographed first, then the scripted login is requested
// through the environment, then the main window goes through its tabs and the search menu, and
// last each editor opens on the record from registroDeExemplo.
int capturar(const QString& pastaPrograma)
{
    TUsuario usuario;
    {
        // Its own scope, so the login dialog is destroyed before the scripted login is set up.
        TfrValidaLoginSenha login;
        fotografar(login, "login");
    }
    // Set before agendarSePedida and before the main window is built, both of which come after in
    // this function.
    qputenv("TRAMELO_DIALOGOS_ROTEIRIZADOS", "1");
    qputenv("TRAMELO_ENTRAR", "ana:s3nha");
    TDialogos::roteirizar(true);
    TEntradaRoteirizada::agendarSePedida();
    TfrmOrlimbaPrincipal janela(pastaPrograma);
    // A false FormCreate is reported as the login being refused, ending with exit code 1.
    if (!janela.FormCreate())
        return falhar("O login da conta \"ana\" foi recusado.");
    // A fixed size, so every run yields figures with the same dimensions.
    janela.resize(1180, 760);
    janela.show();
    // A longer first wait than gravar's 300 ms, for the window's first display.
    esperar(800);
    // interna -1 leaves PageControl2 alone. Deals and tasks share tabNegociosTarefas and differ
    // only by inner page 0 or 1.
    const struct {
        QWidget* aba;
        int interna;
        const char* nome;
    } abas[] = {{janela.tabMostraPessoa, -1, "contatos"},
                {janela.tabNegociosTarefas, 0, "negocios"},
                {janela.tabNegociosTarefas, 1, "tarefas"},
                {janela.tabPainel, -1, "painel"}};
    for (const auto& a : abas) {
        janela.PageControl1->setCurrentWidget(a.aba);
        if (a.interna >= 0)
            janela.PageControl2->setCurrentIndex(a.interna);
        gravar(janela, a.nome);
    }
    janela.PageControl1->setCurrentWidget(janela.tabMostraPessoa);
    // Called with 1 for the "pesquisa_contatos" shot and with 0 right after it, with the contacts
    // tab current.
    janela.FrameTelaInicial->ppmnuOutrosClick(1);
    gravar(janela, "pesquisa_contatos");
    janela.FrameTelaInicial->ppmnuOutrosClick(0);

    // Each editor below is built in its own block, so it is destroyed before the next one opens.
    // The contact editor opens twice, the second time on the tab whose title starts with "Hist".
    const TUsuario& ana = *janela.Usuario();
    const Registro r = registroDeExemplo();
    {
        TfrCadastroPessoa contato(r.pessoa, ana, &janela);
        fotografar<TfrCadastroPessoa>(contato, "contato");
    }
    {
        TfrCadastroPessoa contato(r.pessoa, ana, &janela);
        fotografar<TfrCadastroPessoa>(contato, "contato_historico",
                                      [](TfrCadastroPessoa& d) { mostrarAba(d, "Hist"); });
    }
    {
        TfrCadastroNegocio negocio(r.negocio, r.pessoa, ana, &janela);
        fotografar<TfrCadastroNegocio>(negocio, "negocio");
    }
    {
        TfrCadastroTarefaNegocio tarefa(r.negocio, r.tarefa, ana, &janela);
        fotografar<TfrCadastroTarefaNegocio>(tarefa, "tarefa");
    }
    {
        TfrServidorSMPT smtp(ana, &janela);
        fotografar<TfrServidorSMPT>(smtp, "servidor_smtp");
    }
    {
        TfrGerenciaUsuarios usuarios(ana, &janela);
        fotografar<TfrGerenciaUsuarios>(usuarios, "usuarios");
    }
    {
        TfrCadastroPerfil perfil(&janela);
        fotografar<TfrCadastroPerfil>(perfil, "perfil");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication exists, so per-user data go to a temporary folder that is deleted
    // when main returns.
    QTemporaryDir pastaUsuario;
    qputenv("XDG_DATA_HOME", QFile::encodeName(pastaUsuario.path()));
    QApplication app(argc, argv);
    const QStringList argumentos = app.arguments().mid(1);
    bool ok = true;
    // With only the folder given, ok stays true and 300 contacts are used. A second argument must
    // parse as an integer of at least 1.
    const int contatos = argumentos.size() == 2 ? argumentos[1].toInt(&ok) : 300;
    if (argumentos.isEmpty() || argumentos.size() > 2 || !ok || contatos < 1)
        return falhar("Uso: capturar_telas PASTA_SAIDA [CONTATOS]\n"
                      "Grava em PASTA_SAIDA as figuras do manual, tiradas do programa numa base gerada.");
    gPasta = QDir(argumentos[0]).absolutePath() + '/';
    if (!QDir().mkpath(gPasta))
        return falhar("Não foi possível criar a pasta " + gPasta);
    QApplication::setApplicationName("Tramelo");
    TUtils::setEstilo(TEstilos::kPadrao);
    TFormatos::aplicar();

    QTemporaryDir trabalho;
    const QString base = trabalho.path() + "/gerada.FDB";
    // gerar_base is looked for beside this executable. QProcess::execute blocks until it ends, and
    // any exit code other than 0, including a failure to start, stops here.
    const QString gerador = app.applicationDirPath() + "/gerar_base";
    if (QProcess::execute(gerador, {base, QString::number(contatos)}) != 0)
        return falhar("gerar_base falhou ao criar " + base);
    TPastaMotor motor(app.applicationDirPath() + "/..", trabalho.path());
    if (!motor.valida())
        return falhar(motor.erro());
    if (!motor.ligarBase(base))
        return falhar("Não foi possível usar a base " + base + " na pasta " + motor.pasta() + ".");
    // The account is created after the base opens and before capturar logs in with it.
    TDataModuleGeral dataModule(motor.pasta());
    QString motivo;
    if (!dataModule.DataModuleCreate(&motivo))
        return falhar("A base não abriu: " + motivo);
    criarConta();
    return capturar(motor.pasta());
}
