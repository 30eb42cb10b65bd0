// Ações do navegador de contatos: Delete, "+", "Novo Negócio", menu da grade,
// duplo clique, repetição da pesquisa, troca de painel e as imagens de aniversário.
#include "CenarioContatos.h"
#include "NavegadorNaTela.h"
#include "TModal.h"
#include "browse/TframeTelaInicial.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

// Drives the contacts browser frame TframeTelaInicial through its user actions with Qt Test. Each
// test builds a fresh TBaseTeste database and a user from CenarioContatos, then uses either a bare
// frame or a QuadroNaTela that shows it at width 900. Dialog answers are queued in TDialogos
// before the action that asks, and the texts it records are compared afterwards. setEditorPessoa
// and setEditorNegocio swap the real editors for lambdas that record the requested ids and decide
// whether a save happened. kHoje is handed to prepararNavegadores once per run, and the birthday
// checks below rely on its day being 15 March.
const QDate kHoje(2025, 3, 15);
// Compared verbatim with the refusal the frame shows, so it must match that text character for
// character.
const char* const kSemPermissaoNegocio = "Você não tem premissão para inserir novos negócios!";
using QuadroNaTela = NavegadorNaTela<TframeTelaInicial, 900>;

// Scans every row and returns the first whose attached TIdentificador has the given id. Rows with
// no object, such as a contact's phone and e-mail lines, are skipped.
int linhaDoContato(const TGradeHtml& grade, const QString& id)
{
    for (int linha = 0; linha < grade.rowCount(); ++linha)
        if (const auto* objeto = grade.objetoLinha<TIdentificador>(linha); objeto && objeto->Identificador() == id)
            return linha;
    // -1 when no row matches, including an empty grid.
    return -1;
}

// Ana Souza com telefone e e-mail (linhas 0, 1 e 2 na forma completa) e Bruno Lima.
struct Agenda {
    // Owns the test database for the fixture's lifetime, so an Agenda must outlive the frame that
    // reads from it.
    TBaseTeste base;
    // Keeps the id returned by contato, because tests compare editor requests and grid objects
    // with it.
    QString ana;
    QString bruno;
    Agenda()
    {
        // The scenario only writes rows into base; it is not needed after the constructor.
        CenarioContatos cenario(base);
        ana = cenario.contato("Ana Souza");
        cenario.telefone(ana, "11987654321");
        cenario.web(ana, "ana@exemplo.com.br");
        bruno = cenario.contato("Bruno Lima", QDate(1970, 1, 1), "Fornecedores", "Inativo");
    }
};

} // namespace

// Each _data slot fills the table that QFETCH reads in the test slot of the same name, and the
// test runs once per row.
class TstTelaInicialAcoes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepararNavegadores(kHoje); }
    // Runs before every test function and every data row. Each row therefore starts in display
    // form 0, where phone and e-mail lines appear under a contact, and with no dialog texts left
    // over from the previous row.
    void init()
    {
        TUtils::SetIniValue(TUtils::AppDataFile("frmOrlimbaPrincipal"), "exibicao_contatos", "forma", "0");
        TDialogos::limparRegistros();
    }

    void teclaDelete_data();
    void teclaDelete();
    void contatoComNegocios_data();
    void contatoComNegocios();
    void permissoesDeExcluirEIncluir_data();
    void permissoesDeExcluirEIncluir();
    void refazPesquisaMantemSelecao_data();
    void refazPesquisaMantemSelecao();
    void botoesNovoNegocio_data();
    void botoesNovoNegocio();
    void menuDaGrade_data();
    void menuDaGrade();
    void novoContatoEDuploClique_data();
    void novoContatoEDuploClique();
    void enterNaCaixaDePesquisa();
    void imagemDeAniversario();
    void contagemDeAniversariantesACadaListagem();
    void painelLembrado_data();
    void painelLembrado();
    void trocaDePainel();
    void largurasDasColunas();
    void homonimos_data();
    void homonimos();
};

// Rows 1 and 2 are Ana's phone and e-mail lines. Delete there must open no dialog, so no answer is
// queued. Row 0 is Ana herself: the question appears, and only Yes leaves Bruno alone in PESSOAS.
void TstTelaInicialAcoes::teclaDelete_data()
{
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QStringList>("perguntas");
    QTest::addColumn<QStringList>("restantes");
    const QStringList pergunta{"Deseja excluir o contato \"Ana Souza\" agora?"};
    QTest::newRow("linha de telefone não faz nada") << 1 << int(QMessageBox::Yes) << QStringList{}
                                                   << QStringList{"Ana Souza", "Bruno Lima"};
    QTest::newRow("linha de e-mail não faz nada") << 2 << int(QMessageBox::Yes) << QStringList{}
                                                 << QStringList{"Ana Souza", "Bruno Lima"};
    QTest::newRow("contato, resposta não") << 0 << int(QMessageBox::No) << pergunta
                                          << QStringList{"Ana Souza", "Bruno Lima"};
    QTest::newRow("contato, resposta sim") << 0 << int(QMessageBox::Yes) << pergunta << QStringList{"Bruno Lima"};
}

// The text search "i" comes before the switch to the Clientes group filter. After a deletion the
// frame is expected to return to that text search, not to the group that was on screen.
void TstTelaInicialAcoes::teclaDelete()
{
    QFETCH(int, linha);
    QFETCH(int, resposta);
    QFETCH(QStringList, perguntas);
    QFETCH(QStringList, restantes);
    Agenda agenda;
    auto usuario = CenarioContatos::usuario();
    QuadroNaTela tela(usuario.get());
    // A exclusão repete a última pesquisa de texto, qualquer que seja a pesquisa atual.
    tela.frame.fazConsultaNome("i");
    tela.frame.findChild<QComboBox*>("cmbbxGrupos")->setCurrentText("Clientes");
    QCOMPARE(nomesListados(tela.grade()), QStringList{"Ana Souza"});

    // An answer is queued only when a question is expected, so a stray dialog on the phone or
    // e-mail line shows up as an extra text.
    if (!perguntas.isEmpty())
        TDialogos::proximaResposta(QMessageBox::StandardButton(resposta));
    tela.grade().selecionarLinha(linha);
    QTest::keyClick(&tela.grade(), Qt::Key_Delete);

    QCOMPARE(TDialogos::textos(), perguntas);
    if (!perguntas.isEmpty())
        conferirPerguntaDeExclusao();
    // Each listed name is one PESSOAS row, so the remaining count equals the size of restantes.
    QCOMPARE(agenda.base.contar("PESSOAS"), restantes.size());
    // Only the "contato, resposta sim" row leaves a single contact, so this identifies the row
    // where the deletion went through.
    const bool excluiu = restantes.size() == 1;
    // Without a deletion the group filter stays. After one, the search type goes back to Texto
    // with the query "i", and the list then shows only Bruno.
    QCOMPARE(tela.frame.tipoPesquisa(), int(excluiu ? TframeTelaInicial::Texto : TframeTelaInicial::Grupo));
    if (excluiu) {
        QCOMPARE(tela.frame.consulta(), "i");
        QCOMPARE(nomesListados(tela.grade()), restantes);
    }
}

// Contato com negócios: depois da pergunta de sempre, uma segunda diz quantos negócios
// ficarão sem contato; no Sim o contato sai e os negócios ficam.
void TstTelaInicialAcoes::contatoComNegocios_data()
{
    QTest::addColumn<int>("segundaResposta");
    QTest::addColumn<int>("contatos");
    QTest::newRow("sim") << int(QMessageBox::Yes) << 1;
    QTest::newRow("não") << int(QMessageBox::No) << 2;
}

// Ana gets two deals and Bruno one, so the "2" in the second question proves only the deleted
// contact's deals are counted. NEGOCIOS stays at 3 whatever the answer, since the deals are kept
// without a contact.
void TstTelaInicialAcoes::contatoComNegocios()
{
    QFETCH(int, segundaResposta);
    Agenda agenda;
    // arg fills %1 with the deal id and %2 with Ana's id.
    for (const char* negocio : {"N1", "N2"})
        agenda.base.executar(QString("INSERT INTO NEGOCIOS(ID_NEGOCIO, ID_PESSOA, TITULO) VALUES('%1', '%2', 'Venda')")
                                 .arg(negocio, agenda.ana));
    agenda.base.executar("INSERT INTO NEGOCIOS(ID_NEGOCIO, ID_PESSOA, TITULO) VALUES('N3', '" + agenda.bruno
                         + "', 'Outro')");
    auto usuario = CenarioContatos::usuario();
    QuadroNaTela tela(usuario.get());
    tela.frame.fazConsultaNome("Ana");
    QCOMPARE(nomesListados(tela.grade()), QStringList{"Ana Souza"});

    // Both answers are queued in the order the two questions appear, before the key press.
    TDialogos::proximaResposta(QMessageBox::Yes);
    TDialogos::proximaResposta(QMessageBox::StandardButton(segundaResposta));
    tela.grade().selecionarLinha(0);
    QTest::keyClick(&tela.grade(), Qt::Key_Delete);

    QCOMPARE(TDialogos::textos(),
             QStringList({"Deseja excluir o contato \"Ana Souza\" agora?",
                          "O contato tem 2 negócio(s), que ficarão sem contato. Excluir mesmo assim?"}));
    // The last record belongs to the second question, which must offer exactly Yes and No.
    QCOMPARE(TDialogos::registros().last().botoes, QMessageBox::Yes | QMessageBox::No);
    QTEST(agenda.base.contar("PESSOAS"), "contatos");
    QCOMPARE(agenda.base.contar("NEGOCIOS"), 3);
}

// Excluir e incluir contatos pedem a posição 2; um contato "Somente Leitura" de outra
// conta só o dono exclui.
void TstTelaInicialAcoes::permissoesDeExcluirEIncluir_data()
{
    QTest::addColumn<bool>("posicao2");
    QTest::addColumn<QString>("dono");
    QTest::addColumn<QString>("visibilidade");
    QTest::addColumn<QString>("acao");  // "Delete" ou "+"
    QTest::addColumn<QString>("recusa"); // vazia: permitido
    const QString outro = CenarioContatos::kOutroUsuario;
    const QString eu = CenarioContatos::kUsuario;
    const QString semDeletar = "Você não tem premissão para deletar pessoas!";
    const QString somenteLeitura = "Você não tem premissão para deletar este contato: ele é \"Somente Leitura\" e só "
                                   "o login que o cadastrou pode alterá-lo ou excluí-lo.";
    QTest::newRow("sem posição 2, Delete") << false << eu << "0" << "Delete" << semDeletar;
    QTest::newRow("sem posição 2, +") << false << eu << "0" << "+"
                                      << "Você não tem premissão para inserir/alterar pessoas!";
    QTest::newRow("somente leitura de outra conta") << true << outro << "2" << "Delete" << somenteLeitura;
    QTest::newRow("somente leitura própria") << true << eu << "2" << "Delete" << "";
    QTest::newRow("pública de outra conta") << true << outro << "0" << "Delete" << "";
    QTest::newRow("com posição 2, +") << true << eu << "0" << "+" << "";
}

void TstTelaInicialAcoes::permissoesDeExcluirEIncluir()
{
    QFETCH(bool, posicao2);
    QFETCH(QString, dono);
    QFETCH(QString, visibilidade);
    QFETCH(QString, acao);
    QFETCH(QString, recusa);
    TBaseTeste base;
    CenarioContatos(base).contato("Carla Dias", QDate(1980, 3, 15), "Clientes", "Ativo", visibilidade, dono);
    // Seventeen '1's grant every position. Index 1 is the second character, which the row names
    // call position 2.
    QString permissoes(17, '1');
    if (!posicao2)
        permissoes[1] = '0';
    auto usuario = CenarioContatos::usuario(permissoes);
    QuadroNaTela tela(usuario.get());
    int editorAberto = 0;
    // Counts how many times the contact editor opens and reports no save, so nothing is listed
    // again.
    tela.frame.setEditorPessoa([&](const QString&) {
        ++editorAberto;
        return false;
    });
    if (acao == "+") {
        tela.frame.findChild<QPushButton*>("btnAddPessoa")->click();
        // "+" must open the editor exactly once when allowed and never when refused.
        QCOMPARE(editorAberto, recusa.isEmpty() ? 1 : 0);
    } else {
        TDialogos::proximaResposta(QMessageBox::Yes);
        tela.grade().selecionarLinha(0);
        QTest::keyClick(&tela.grade(), Qt::Key_Delete);
        // The only contact, Carla, disappears just in the allowed rows.
        QCOMPARE(base.contar("PESSOAS"), recusa.isEmpty() ? 0 : 1);
    }
    // Allowed Delete rows still show the deletion question, so the check only makes sure no
    // refusal text, all of which contain "premissão", was shown.
    if (recusa.isEmpty())
        QVERIFY(!TDialogos::textos().join('|').contains("premissão"));
    else
        QCOMPARE(TDialogos::textos(), QStringList{recusa});
}

// With "l", the box held "Carla" when Return was pressed and "l" afterwards, without a search. The
// expected list and query show that refazPesquisa uses the box's current text. With an empty box
// the full listing is repeated.
void TstTelaInicialAcoes::refazPesquisaMantemSelecao_data()
{
    QTest::addColumn<QString>("caixa");  // vazio: listagem completa
    QTest::addColumn<QStringList>("depois");
    QTest::newRow("listagem completa") << "" << QStringList{"Aline Prado", "Bruno Dias", "Carla Mota"};
    QTest::newRow("texto atual da caixa") << "l" << QStringList{"Aline Prado", "Carla Mota"};
}

// Every contact here has a phone, so each one takes two rows. Full case: Bruno 0, phone 1, Carla
// 2, phone 3, and adding Aline before them moves Carla to 4. Text case: Carla is at 0, then after
// the repeat Aline 0, phone 1, Carla 2. Both cases give antes + 2.
void TstTelaInicialAcoes::refazPesquisaMantemSelecao()
{
    QFETCH(QString, caixa);
    QFETCH(QStringList, depois);
    TBaseTeste base;
    CenarioContatos cenario(base);
    cenario.telefone(cenario.contato("Bruno Dias"), "2133334444");
    const QString carla = cenario.contato("Carla Mota");
    cenario.telefone(carla, "2144445555");
    auto usuario = CenarioContatos::usuario();
    QuadroNaTela tela(usuario.get());
    auto* edit = tela.frame.findChild<QLineEdit*>("Edit1");
    if (!caixa.isEmpty()) {
        edit->setText("Carla");
        QTest::keyClick(edit, Qt::Key_Return);
        edit->setText(caixa);
    }
    // Carla is found by id, since her row depends on which search ran.
    tela.grade().selecionarLinha(linhaDoContato(tela.grade(), carla));
    const int antes = tela.grade().linhaAtual();

    // Um contato novo que entra antes na ordem empurra a linha de Carla para baixo.
    cenario.telefone(cenario.contato("Aline Prado"), "2155556666");
    tela.frame.refazPesquisa();

    QCOMPARE(nomesListados(tela.grade()), depois);
    QCOMPARE(idAtual(tela.grade()), carla);
    QCOMPARE(tela.grade().linhaAtual(), antes + 2);
    QCOMPARE(tela.frame.consulta(), caixa);
}

// sem15 is fourteen '1's followed by "011", so only the fifteenth position is '0'. Row 1 is Ana's
// phone line, so a permitted button must pass Ana's id, the contact owning that line. With no
// current row nothing opens and no message appears.
void TstTelaInicialAcoes::botoesNovoNegocio_data()
{
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("permissoes");
    QTest::addColumn<int>("linha");  // -1: nenhuma linha atual
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<bool>("abriu");
    const QString todas(17, '1');
    const QString sem15 = QString(14, '1') + "011";
    for (const char* botao : {"btnNovoNegocio_01", "btnNovoNegocio_02", "btnNovoNegocio_03"}) {
        QTest::addRow("%s sem permissão", botao) << botao << sem15 << 1 << QStringList{kSemPermissaoNegocio} << false;
        QTest::addRow("%s na linha do telefone", botao) << botao << todas << 1 << QStringList{} << true;
    }
    QTest::newRow("sem linha atual") << "btnNovoNegocio_01" << todas << -1 << QStringList{} << false;
}

void TstTelaInicialAcoes::botoesNovoNegocio()
{
    QFETCH(QString, botao);
    QFETCH(QString, permissoes);
    QFETCH(int, linha);
    QFETCH(QStringList, mensagens);
    QFETCH(bool, abriu);
    Agenda agenda;
    auto usuario = CenarioContatos::usuario(permissoes);
    QuadroNaTela tela(usuario.get());
    QStringList pedidos;
    // The stub inserts "Aaron Alves", who sorts first, so his presence in the list proves the
    // search ran again after the save.
    tela.frame.setEditorNegocio([&](const QString& idPessoa) {
        pedidos << idPessoa;
        // O negócio salvo não mexe nos contatos, mas a pesquisa se repete.
        CenarioContatos(agenda.base).contato("Aaron Alves");
        return true;
    });
    // -1 leaves the grid with no current row.
    tela.grade().selecionarLinha(linha);

    tela.frame.findChild<QPushButton*>(botao)->click();

    QCOMPARE(TDialogos::textos(), mensagens);
    QCOMPARE(pedidos, abriu ? QStringList{agenda.ana} : QStringList{});
    if (abriu) {
        QCOMPARE(nomesListados(tela.grade()), (QStringList{"Aaron Alves", "Ana Souza", "Bruno Lima"}));
        QCOMPARE(idAtual(tela.grade()), QString());  // a linha do telefone não tem objeto
    }
}

// Same permission strings as botoesNovoNegocio: the "sem" row lacks only the fifteenth position.
void TstTelaInicialAcoes::menuDaGrade_data()
{
    QTest::addColumn<QString>("permissoes");
    QTest::addColumn<bool>("permitido");
    QTest::newRow("com permissão de negócios") << QString(17, '1') << true;
    QTest::newRow("sem permissão de negócios") << QString(14, '1') + "011" << false;
}

void TstTelaInicialAcoes::menuDaGrade()
{
    QFETCH(QString, permissoes);
    QFETCH(bool, permitido);
    Agenda agenda;
    auto usuario = CenarioContatos::usuario(permissoes);
    QuadroNaTela tela(usuario.get());
    QStringList negocios;
    QStringList resumos;  // o cabeçalho de cada resumo aberto
    tela.frame.setEditorNegocio([&](const QString& id) {
        negocios << id;
        return true;
    });
    auto* menu = tela.frame.findChild<QMenu*>("PopupMenu1");
    auto* novoNegocio = tela.frame.findChild<QAction*>("ppmnNovoNegocio");
    auto* verCadastro = tela.frame.findChild<QAction*>("Vercadastrocompleto1");

    // A right press on row 2, Ana's e-mail line, has to make that row current and open PopupMenu1.
    // The menu item text then names Ana, the contact owning the line.
    QTest::mousePress(tela.grade().viewport(), Qt::RightButton, {}, centroDaLinha(tela.grade(), 2));
    QCOMPARE(tela.grade().linhaAtual(), 2);
    // The menu may appear after the press returns, so this polls until it is visible.
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(novoNegocio->text(), "Novo negócio para \"Ana Souza\"");
    QCOMPARE(novoNegocio->isEnabled(), permitido);
    // The menu is closed first, and the actions are then triggered directly.
    menu->hide();

    // QAction::trigger does nothing on a disabled action, which the "sem" row relies on.
    novoNegocio->trigger();
    if (permitido)
        aoAbrir("frDadosPessoa", [&](QDialog* dados) {
            resumos << dados->findChild<TGradeHtml*>("StringGrid1")->celula(0, 0);
            dados->accept();
        });
    verCadastro->trigger();
    if (permitido) {
        QCOMPARE(negocios, QStringList{agenda.ana});
        QCOMPARE(resumos, QStringList{"<b>Nome:</b> Ana Souza(Clientes -  - Ativo) <b>Data:</b> 15/03/1980"});
        QCOMPARE(TDialogos::textos(), QStringList{});
    } else {
        QCOMPARE(negocios, QStringList{});
        QCOMPARE(resumos, QStringList{});
        // O item desabilitado não dispara; "Ver Cadastro Completo" recusa com mensagem.
        QCOMPARE(TDialogos::textos(), QStringList{"Você não tem premissão para ver o cadastro completo!"});
    }
    // O negócio criado pelo menu não refaz a lista.
    QCOMPARE(tela.frame.tipoPesquisa(), int(TframeTelaInicial::Todos));
}

// The three buttons create a new contact, so the editor gets an empty id. A double click on row 2,
// Ana's e-mail line, opens the editor for Ana.
void TstTelaInicialAcoes::novoContatoEDuploClique_data()
{
    QTest::addColumn<QString>("origem");  // nome do botão ou "duplo clique"
    QTest::addColumn<bool>("aceito");
    QTest::addColumn<bool>("doContato");  // o editor recebe o contato da linha
    for (const char* botao : {"btnAddPessoa", "Button1", "Button3"}) {
        QTest::addRow("%s salvo", botao) << botao << true << false;
        QTest::addRow("%s cancelado", botao) << botao << false << false;
    }
    QTest::newRow("duplo clique na linha do e-mail, salvo") << "duplo clique" << true << true;
    QTest::newRow("duplo clique na linha do e-mail, cancelado") << "duplo clique" << false << true;
}

void TstTelaInicialAcoes::novoContatoEDuploClique()
{
    QFETCH(QString, origem);
    QFETCH(bool, aceito);
    QFETCH(bool, doContato);
    Agenda agenda;
    auto usuario = CenarioContatos::usuario();
    QuadroNaTela tela(usuario.get());
    QStringList pedidos;
    tela.frame.setEditorPessoa([&](const QString& id) {
        pedidos << id;
        return aceito;
    });
    // The text search "a" followed by the Ativo status filter lists only Ana, since Bruno is
    // Inativo. After a save the text search "a" runs again and brings Bruno back.
    tela.frame.fazConsultaNome("a");
    tela.frame.findChild<QComboBox*>("cmbbxStatusPessoa")->setCurrentText("Ativo");

    if (origem == "duplo clique") {
        duploCliqueNaLinha(tela.grade(), 2);
    } else {
        tela.frame.findChild<QPushButton*>(origem)->click();
    }

    // QString() is the id passed when the editor creates a contact.
    QCOMPARE(pedidos, QStringList{doContato ? agenda.ana : QString()});
    // Salvo, a pesquisa de texto se repete com o último texto pesquisado;
    // cancelado, o filtro de status continua.
    QCOMPARE(tela.frame.tipoPesquisa(), int(aceito ? TframeTelaInicial::Texto : TframeTelaInicial::Status));
    QCOMPARE(tela.frame.consulta(), "a");
    QCOMPARE(nomesListados(tela.grade()), aceito ? (QStringList{"Ana Souza", "Bruno Lima"}) : QStringList{"Ana Souza"});
}

// Keypad Enter, not Return, must run the text search. Afterwards the box stays enabled, gets focus
// back and has its cursor at 4, the length of "Lima", although it was put at 0.
void TstTelaInicialAcoes::enterNaCaixaDePesquisa()
{
    Agenda agenda;
    auto usuario = CenarioContatos::usuario();
    QuadroNaTela tela(usuario.get());
    // Activating the window lets the line edit hold keyboard focus, which the final checks read.
    tela.frame.activateWindow();
    auto* edit = tela.frame.findChild<QLineEdit*>("Edit1");
    tela.frame.ppmnuOutrosClick(0);
    edit->setFocus();
    QTest::keyClicks(edit, "Lima");
    edit->setCursorPosition(0);
    // The cursor starts at 0, so the later position 4 shows it moved to the end of the text.
    QTest::keyClick(edit, Qt::Key_Enter);

    QCOMPARE(tela.frame.tipoPesquisa(), int(TframeTelaInicial::Texto));
    QCOMPARE(tela.frame.consulta(), "Lima");
    QCOMPARE(nomesListados(tela.grade()), QStringList{"Bruno Lima"});
    QVERIFY(edit->isEnabled());
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(edit->cursorPosition(), 4);
}

// After ppmnuOutrosClick(2) btnNiver3 is visible here. Clicking it lists only contacts whose
// birthday falls on kHoje's day and month, so the one born on the 16th is left out.
void TstTelaInicialAcoes::imagemDeAniversario()
{
    TBaseTeste base;
    CenarioContatos cenario(base);
    cenario.contato("Aniversariante Hoje", QDate(1999, 3, 15));
    cenario.contato("Aniversariante Amanhã", QDate(1999, 3, 16));
    auto usuario = CenarioContatos::usuario();
    QuadroNaTela tela(usuario.get());
    tela.frame.ppmnuOutrosClick(2);
    auto* imagem = tela.frame.findChild<QWidget*>("btnNiver3");
    QVERIFY(imagem->isVisible());

    QTest::mouseClick(imagem, Qt::LeftButton);

    QCOMPARE(tela.frame.tipoPesquisa(), int(TframeTelaInicial::AniversariantesDoDia));
    QCOMPARE(nomesListados(tela.grade()), QStringList{"Aniversariante Hoje"});
    QVERIFY(imagem->isEnabled());
}

// A contagem se refaz a cada listagem: o que outra estação grava ou exclui aparece
// na pesquisa seguinte, e a virada do dia também.
void TstTelaInicialAcoes::contagemDeAniversariantesACadaListagem()
{
    // Puts the clock back at kHoje 10:00 when the function exits, including early exits from a
    // failed check, so later tests keep the fixed date.
    const auto voltarRelogio = qScopeGuard([] { TRelogio::fixar(QDateTime(kHoje, QTime(10, 0))); });
    TBaseTeste base;
    CenarioContatos cenario(base);
    cenario.contato("Nasceu em Julho", QDate(1990, 7, 20));
    auto usuario = CenarioContatos::usuario();
    // This frame is never shown, so isVisible would always be false. isHidden is checked instead,
    // because it only reports the widget's own hidden state.
    TframeTelaInicial frame(usuario.get());
    auto* imagem = frame.findChild<QWidget*>("btnNiver1");
    QVERIFY(imagem->isHidden());
    // Saving through "+" inserts a contact born on 16 March, and the listing that follows runs
    // after the clock has moved to that day.
    frame.setEditorPessoa([&](const QString&) {
        cenario.contato("Nasceu no Dia Seguinte", QDate(1990, 3, 16));
        return true;
    });

    // Written behind the frame's back; the image may only change at the next listing.
    const QString outra = cenario.contato("Outra Estação", QDate(1985, 3, 15));
    QVERIFY(imagem->isHidden());
    frame.fazConsultaNome();
    QVERIFY(!imagem->isHidden());

    // Removing the only 15 March birthday makes the next search count zero again.
    base.executar("DELETE FROM PESSOAS WHERE ID_PESSOA = '" + outra + "'");
    frame.fazConsultaNome();
    QVERIFY(imagem->isHidden());

    // O dia vira: conta o aniversariante do novo dia.
    TRelogio::fixar(QDateTime(kHoje.addDays(1), QTime(0, 0, 30)));
    frame.findChild<QPushButton*>("btnAddPessoa")->click();
    QVERIFY(!imagem->isHidden());
}

void TstTelaInicialAcoes::painelLembrado_data()
{
    dadosPainelLembrado("PNL00");
}

void TstTelaInicialAcoes::painelLembrado()
{
    // The shared check works on this frame type, and its settings are identified by
    // "frameTelaInicial".
    conferirPainelLembrado<TframeTelaInicial>("frameTelaInicial");
}

void TstTelaInicialAcoes::trocaDePainel()
{
    TBaseTeste base;
    auto usuario = CenarioContatos::usuario();
    TframeTelaInicial frame(usuario.get());
    conferirTrocaDePainel(frame);
}

void TstTelaInicialAcoes::largurasDasColunas()
{
    // The Agenda fixture gives the grid rows before the column widths are checked.
    Agenda agenda;
    auto usuario = CenarioContatos::usuario();
    QuadroNaTela tela(usuario.get());
    conferirLarguras(tela, {90, 10}, {900, 613});
}


// Covers the full listing, a text search for "Silva" and the Clientes group filter, which all
// three lists must show both homonyms in.
void TstTelaInicialAcoes::homonimos_data()
{
    QTest::addColumn<QString>("pesquisa");
    QTest::newRow("todos") << "todos";
    QTest::newRow("texto") << "texto";
    QTest::newRow("grupo") << "grupo";
}

// Dois contatos com o mesmo nome são duas linhas, cada uma com o seu identificador
// e os seus telefones; abrir e excluir pela grade atingem o contato da linha.
void TstTelaInicialAcoes::homonimos()
{
    QFETCH(QString, pesquisa);
    TBaseTeste base;
    CenarioContatos cenario(base);
    const QString maria1 = cenario.contato("Maria Silva");
    cenario.telefone(maria1, "11911112222");
    const QString maria2 = cenario.contato("Maria Silva", QDate(1990, 6, 1));
    cenario.telefone(maria2, "11933334444");
    cenario.web(maria2, "maria2@exemplo.com.br");
    auto usuario = CenarioContatos::usuario();
    QuadroNaTela tela(usuario.get());
    QStringList pedidos;
    tela.frame.setEditorPessoa([&](const QString& id) {
        pedidos << id;
        return false;
    });
    if (pesquisa == "texto")
        tela.frame.fazConsultaNome("Silva");
    else if (pesquisa == "grupo")
        tela.frame.findChild<QComboBox*>("cmbbxGrupos")->setCurrentText("Clientes");
    TGradeHtml& grade = tela.grade();

    QCOMPARE(nomesListados(grade), (QStringList{"Maria Silva", "Maria Silva"}));
    const int linha1 = linhaDoContato(grade, maria1);
    const int linha2 = linhaDoContato(grade, maria2);
    QVERIFY(linha1 >= 0 && linha2 >= 0);
    QVERIFY2(grade.textoPlano(linha1, 1) == "15/03/1980" && grade.textoPlano(linha2, 1) == "01/06/1990",
             "cada linha com a data do seu contato");
    const QString telefones1 = grade.textoPlano(linha1 + 1, 0);
    const QString listas2 = grade.textoPlano(linha2 + 1, 0) + grade.textoPlano(linha2 + 2, 0);
    QVERIFY2(telefones1.contains("91111-2222") && !telefones1.contains("93333-4444"), qPrintable(telefones1));
    QVERIFY2(listas2.contains("93333-4444") && listas2.contains("maria2@exemplo.com.br")
                 && !listas2.contains("91111-2222"),
             qPrintable(listas2));

    // Clicking in reverse order shows that each request carries the id of the clicked row, not the
    // first match by name.
    duploCliqueNaLinha(grade, linha2);
    duploCliqueNaLinha(grade, linha1);
    QCOMPARE(pedidos, (QStringList{maria2, maria1}));

    TDialogos::proximaResposta(QMessageBox::Yes);
    grade.selecionarLinha(linhaDoContato(grade, maria2));
    QTest::keyClick(&grade, Qt::Key_Delete);
    QCOMPARE(TDialogos::textos(), QStringList{"Deseja excluir o contato \"Maria Silva\" agora?"});
    // The WHERE clause is appended to the table name, so this counts only Maria 1, who must
    // survive her homonym's deletion.
    QCOMPARE(base.contar("PESSOAS WHERE ID_PESSOA = '" + maria1 + "'"), 1);
    QCOMPARE(base.contar("PESSOAS"), 1);
    QCOMPARE(nomesListados(grade), QStringList{"Maria Silva"});
    QVERIFY(linhaDoContato(grade, maria1) >= 0);
}

QTEST_MAIN(TstTelaInicialAcoes)
#include "tst_tela_inicial_acoes.moc"
