// Listagem do navegador de contatos: agrupamento das linhas da junção, linhas de
// telefones e endereços web por forma de exibição, visibilidade e as pesquisas.
#include "CenarioContatos.h"
#include "NavegadorNaTela.h"
#include "browse/TListagemContatos.h"
#include "browse/TframeTelaInicial.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QtTest>
#include <algorithm>

namespace {

// A fixed "today", handed once to prepararNavegadores. The birthday searches and the initial month
// of the date selectors depend on it, so a contact born on 15/03 counts as a birthday of the day.
const QDate kHoje(2025, 3, 15);

void gravarForma(const QString& forma)
{
    // Stores the display form in the main window's ini file under exibicao_contatos/forma. init
    // resets it to "0" before each test, so a value from an earlier row never carries over.
    TUtils::SetIniValue(TUtils::AppDataFile("frmOrlimbaPrincipal"), "exibicao_contatos", "forma", forma);
}

// Entradas de uma linha de lista, em ordem alfabética (a ordem da junção não importa).
QString entradas(const TGradeHtml& grade, int linha)
{
    // Takes the plain text of a list cell, splits it at each line break, trims and sorts the
    // entries, and joins them with ';'. The expected strings therefore do not depend on the order
    // of the join rows.
    QStringList itens = grade.textoPlano(linha, 0).split('\n');
    for (QString& item : itens)
        item = item.trimmed();
    itens.sort();
    return itens.join(';');
}

// Uma linha por linha da grade: "contato:<texto>|<data>" ou "lista:<entradas>".
QStringList descrever(const TGradeHtml& grade)
{
    // Rows holding a TIdentificador are contact rows, described by the plain text of columns 0 and
    // 1. Rows spanning every column are lists. Anything else becomes "?", so an unexpected row
    // breaks the comparison.
    QStringList linhas;
    for (int linha = 0; linha < grade.rowCount(); ++linha) {
        if (grade.objetoLinha<TIdentificador>(linha))
            linhas << "contato:" + grade.textoPlano(linha, 0) + "|" + grade.textoPlano(linha, 1);
        else if (grade.extensao(linha, 0) == grade.columnCount())
            linhas << "lista:" + entradas(grade, linha);
        else
            linhas << "?";
    }
    return linhas;
}

void definirDatas(QDateEdit* de, QDateEdit* ate, const QDate& inicio, const QDate& fim)
{
    // Signals are blocked so that setting the dates neither starts a search nor lets each selector
    // move the other's limits.
    const QSignalBlocker b1(de);
    const QSignalBlocker b2(ate);
    // The limits are widened before setDate, so the new dates are not held back by limits the
    // frame derived from earlier dates.
    de->setMinimumDate(QDate(1900, 1, 1));
    de->setMaximumDate(QDate(2100, 1, 1));
    ate->setMinimumDate(QDate(1900, 1, 1));
    ate->setMaximumDate(QDate(2100, 1, 1));
    de->setDate(inicio);
    ate->setDate(fim);
}

} // namespace

class TstTelaInicial : public QObject {
    Q_OBJECT
private slots:
    // Runs once for the whole test class, before any test function.
    void initTestCase() { prepararNavegadores(kHoje); }
    void init()
    {
        gravarForma("0");
        // Clears the records of dialogs left by the previous test.
        TDialogos::limparRegistros();
    }

    void linhasPorFormaDeExibicao_data();
    void linhasPorFormaDeExibicao();
    void linhaDoContato_data();
    void linhaDoContato();
    void contatosDeMesmoNomeSaoEntradasSeparadas();
    void telefoneContidoEmOutroNaoSeRepete();
    void visibilidadeEmTodasAsPesquisas_data();
    void visibilidadeEmTodasAsPesquisas();
    void pesquisas_data();
    void pesquisas();
    void semDadosEImagensDeAniversario_data();
    void semDadosEImagensDeAniversario();
    void limitesDosSeletoresDeData_data();
    void limitesDosSeletoresDeData();
};

void TstTelaInicial::linhasPorFormaDeExibicao_data()
{
    QTest::addColumn<QString>("forma");
    QTest::addColumn<QStringList>("esperado");
    const QString ana = "contato:Ana Souza (Clientes)|15/03/1980";
    const QString telefones = "lista:(11)3333-4444(FIXO-Oi);(11)98765-4321(CELULAR-Vivo) whatsapp";
    const QString web = "lista:ana@exemplo.com.br(EMAIL);www.anasouza.com.br(SITE - pessoal)";
    // The second contact has no phones, web addresses or birth date, so only its contact row
    // appears, with an empty date column.
    const QString bruno = "contato:Bruno Lima (Fornecedores)|";
    QTest::newRow("0 nome, telefones e e-mails") << "0" << QStringList{ana, telefones, web, bruno};
    QTest::newRow("1 nome e telefones") << "1" << QStringList{ana, telefones, bruno};
    QTest::newRow("2 nome e e-mails") << "2" << QStringList{ana, web, bruno};
    QTest::newRow("3 só o nome") << "3" << QStringList{ana, bruno};
    // A value outside the forms 0 to 3 gives the same rows as form "0".
    QTest::newRow("fora das formas vale a primeira") << "7" << QStringList{ana, telefones, web, bruno};
}

// Dois telefones × dois endereços × dois documentos: oito linhas da junção, um contato.
void TstTelaInicial::linhasPorFormaDeExibicao()
{
    QFETCH(QString, forma);
    QFETCH(QStringList, esperado);
    TBaseTeste base;
    CenarioContatos cenario(base);
    const QString ana = cenario.contato("Ana Souza");
    // The "S" flag makes the phone's entry end in " whatsapp". The second phone is stored already
    // formatted, yet both come out in the same (11)xxxx-xxxx shape.
    cenario.telefone(ana, "11987654321", "CELULAR", "Vivo", "S");
    cenario.telefone(ana, "(11) 3333-4444", "FIXO", "Oi");
    cenario.web(ana, "ana@exemplo.com.br", "EMAIL");
    cenario.web(ana, "www.anasouza.com.br", "SITE", "pessoal");
    // The two documents only multiply the join rows. They add no list row of their own.
    cenario.documento(ana, "12345678909", "CPF");
    cenario.documento(ana, "MG1234567", "RG");
    cenario.contato("Bruno Lima", QDate(), "Fornecedores");
    auto usuario = CenarioContatos::usuario();

    TframeTelaInicial frame(usuario.get());
    // A forma é lida de novo a cada listagem, não só ao criar o quadro.
    gravarForma(forma);
    frame.fazConsultaNome();

    const TGradeHtml& grade = *frame.StringGrid1;
    QCOMPARE(descrever(grade), esperado);
    // Every list row is an HTML unordered list with exactly two <LI> entries. So the eight join
    // rows still yield each phone and each web address once.
    for (int linha = 0; linha < grade.rowCount(); ++linha)
        if (!grade.objetoLinha<TIdentificador>(linha)) {
            QVERIFY(grade.celula(linha, 0).startsWith("<UL><LI>"));
            QVERIFY(grade.celula(linha, 0).endsWith("</UL>"));
            QCOMPARE(grade.celula(linha, 0).count("<LI>"), 2);
        }
}

void TstTelaInicial::linhaDoContato_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("cor");
    QTest::addColumn<QColor>("marcador");
    QTest::newRow("cor com nome") << "Ativo" << "clGreen" << QColor(0, 128, 0);
    QTest::newRow("cor em número") << "Laranja" << "33023" << QColor(0xFF, 0x80, 0x00);
    // A COR text that is neither a color name nor a number leaves the marker at the gray expected
    // in this row.
    QTest::newRow("texto que não é cor") << "Sem cor" << "azulado" << QColor(0xC0, 0xC0, 0xC0);
}

void TstTelaInicial::linhaDoContato()
{
    QFETCH(QString, status);
    QFETCH(QString, cor);
    QFETCH(QColor, marcador);
    TBaseTeste base;
    // MATCHING(NOME) updates the status of the same name if it exists, so rows reusing a seeded
    // status such as "Ativo" change its color and do not duplicate it.
    base.executar(QString("UPDATE OR INSERT INTO STATUS(ID_STATUS, NOME, COR) VALUES('%1', '%2', '%3') MATCHING(NOME)")
                      .arg(TTipoBase::novoIdentificador(), status, cor));
    // The group name carries & and angle brackets to check that the group part of the cell is
    // escaped too.
    base.executar("INSERT INTO GRUPOS(ID_GRUPO, NOME) VALUES('G1', 'Sócios & <Amigos>')");
    CenarioContatos cenario(base);
    const QString id = cenario.contato("Mário & \"Filhos\" <Ltda>", QDate(2001, 12, 31), "Sócios & <Amigos>", status);
    auto usuario = CenarioContatos::usuario();

    TframeTelaInicial frame(usuario.get());
    const TGradeHtml& grade = *frame.StringGrid1;
    QCOMPARE(grade.rowCount(), 1);
    QCOMPARE(grade.objetoLinha<TIdentificador>(0)->Identificador(), id);
    // The name is set in size 12 and the group in size 8, both HTML-escaped. The plain text in the
    // next check shows the raw characters again.
    QCOMPARE(grade.celula(0, 0), "<font size=\"12\">Mário &amp; &quot;Filhos&quot; &lt;Ltda&gt;</font>"
                                 "<font size=\"8\"> (Sócios &amp; &lt;Amigos&gt;)</font>");
    QCOMPARE(grade.textoPlano(0, 0), "Mário & \"Filhos\" <Ltda> (Sócios & <Amigos>)");
    QCOMPARE(grade.celula(0, 1), "31/12/2001");
    // Column 0 gets a rectangle marker in the status color, and the contact row is 5 pixels taller
    // than the default row.
    QCOMPARE(grade.forma(0, 0), TGradeHtml::Forma::Retangulo);
    QCOMPARE(grade.corForma(0, 0), marcador);
    QCOMPARE(grade.rowHeight(0), grade.alturaPadrao() + 5);
}

void TstTelaInicial::contatosDeMesmoNomeSaoEntradasSeparadas()
{
    TBaseTeste base;
    CenarioContatos cenario(base);
    const QString primeira = cenario.contato("Carla Dias");
    const QString segunda = cenario.contato("Carla Dias");
    cenario.telefone(primeira, "11911112222");
    cenario.telefone(segunda, "11933334444");
    cenario.web(segunda, "carla@exemplo.com.br");
    auto usuario = CenarioContatos::usuario();

    TframeTelaInicial frame(usuario.get());
    const TGradeHtml& grade = *frame.StringGrid1;
    // Mesmo nome: a ordem entre as duas é a do identificador.
    const bool primeiraAntes = primeira < segunda;
    const QStringList daPrimeira{"contato:Carla Dias (Clientes)|15/03/1980", "lista:(11)91111-2222(CELULAR-Vivo)"};
    const QStringList daSegunda{"contato:Carla Dias (Clientes)|15/03/1980", "lista:(11)93333-4444(CELULAR-Vivo)",
                                "lista:carla@exemplo.com.br(EMAIL)"};
    // The first contact has a contact row plus one phone list. The second has a contact row plus a
    // phone list and a web list.
    QCOMPARE(descrever(grade), primeiraAntes ? daPrimeira + daSegunda : daSegunda + daPrimeira);
    QCOMPARE(grade.objetoLinha<TIdentificador>(0)->Identificador(), primeiraAntes ? primeira : segunda);
    // The second contact row sits at index 2 when the first contact leads (1 + 1 rows before it),
    // or at 3 when the second leads (1 + 2 rows before it).
    QCOMPARE(grade.objetoLinha<TIdentificador>(primeiraAntes ? 2 : 3)->Identificador(),
             primeiraAntes ? segunda : primeira);
}

void TstTelaInicial::telefoneContidoEmOutroNaoSeRepete()
{
    TBaseTeste base;
    CenarioContatos cenario(base);
    const QString id = cenario.contato("Davi Rocha");
    cenario.telefone(id, "11987654321");
    // "4321" is contained in the digits of the cell phone, so it is left out. "1130304040"
    // contains no other number and is listed, which leaves two entries.
    cenario.telefone(id, "4321", "FIXO");
    cenario.telefone(id, "1130304040", "FIXO");
    auto usuario = CenarioContatos::usuario();

    TframeTelaInicial frame(usuario.get());
    QCOMPARE(descrever(*frame.StringGrid1),
             (QStringList{"contato:Davi Rocha (Clientes)|15/03/1980",
                          "lista:(11)3030-4040(FIXO-Vivo);(11)98765-4321(CELULAR-Vivo)"}));
}

void TstTelaInicial::visibilidadeEmTodasAsPesquisas_data()
{
    QTest::addColumn<int>("pesquisa");
    // One row per search type. The enum is stored as int, since the column is declared int.
    QTest::newRow("todos") << int(TframeTelaInicial::Todos);
    QTest::newRow("texto") << int(TframeTelaInicial::Texto);
    QTest::newRow("aniversariantes do dia") << int(TframeTelaInicial::AniversariantesDoDia);
    QTest::newRow("aniversários entre datas") << int(TframeTelaInicial::AniversariantesEntreDatas);
    QTest::newRow("datas do histórico") << int(TframeTelaInicial::DatasHistorico);
    QTest::newRow("grupo") << int(TframeTelaInicial::Grupo);
    QTest::newRow("produto") << int(TframeTelaInicial::Produto);
    QTest::newRow("status") << int(TframeTelaInicial::Status);
}

// Privado só aparece para o dono; somente leitura e público, para todos.
void TstTelaInicial::visibilidadeEmTodasAsPesquisas()
{
    QFETCH(int, pesquisa);
    TBaseTeste base;
    CenarioContatos cenario(base);
    // Visibility codes as the names show them: "0" public, "1" private, "2" read-only. Each
    // contact is born 30 years before today and gets a history today and a Consultoria interest,
    // so every search type matches all four before visibility is applied.
    const struct {
        const char* nome;
        const char* visibilidade;
        const char* dono;
    } contatos[] = {{"Alheia Privada", "1", CenarioContatos::kOutroUsuario},
                    {"Alheia Pública", "0", CenarioContatos::kOutroUsuario},
                    {"Alheia Somente Leitura", "2", CenarioContatos::kOutroUsuario},
                    {"Minha Privada", "1", CenarioContatos::kUsuario}};
    for (const auto& c : contatos) {
        const QString id = cenario.contato(c.nome, kHoje.addYears(-30), "Clientes", "Ativo", c.visibilidade, c.dono);
        cenario.historico(id, kHoje, "Ligação de apresentação");
        cenario.interesse(id, "Consultoria");
    }
    auto usuario = CenarioContatos::usuario();
    TframeTelaInicial frame(usuario.get());

    switch (pesquisa) {
    case TframeTelaInicial::Todos:
        frame.fazConsultaNome();
        break;
    case TframeTelaInicial::Texto:
        frame.fazConsultaNome("a");
        break;
    case TframeTelaInicial::AniversariantesDoDia:
        frame.fazConsultaAniversariantesDoDia();
        break;
    case TframeTelaInicial::AniversariantesEntreDatas:
        frame.fazConsultaAniversariantesEntreDatas();
        break;
    case TframeTelaInicial::DatasHistorico:
        frame.fazConsultaDataHistorico();
        break;
    case TframeTelaInicial::Grupo:
        // Selecting a combobox entry starts the search by itself, with no fazConsulta call. The
        // tipoPesquisa check after the switch confirms that the search ran.
        frame.findChild<QComboBox*>("cmbbxGrupos")->setCurrentText("Clientes");
        break;
    case TframeTelaInicial::Produto:
        frame.findChild<QComboBox*>("cmbbxProdutos")->setCurrentText("Consultoria");
        break;
    case TframeTelaInicial::Status:
        frame.findChild<QComboBox*>("cmbbxStatusPessoa")->setCurrentText("Ativo");
        break;
    }
    QCOMPARE(frame.tipoPesquisa(), pesquisa);
    QCOMPARE(nomesListados(*frame.StringGrid1),
             (QStringList{"Alheia Pública", "Alheia Somente Leitura", "Minha Privada"}));
}

void TstTelaInicial::pesquisas_data()
{
    QTest::addColumn<int>("pesquisa");
    QTest::addColumn<QString>("valor");  // texto, nome do filtro ou "dd/MM/yyyy-dd/MM/yyyy"
    QTest::addColumn<QStringList>("esperado");
    const int texto = TframeTelaInicial::Texto;
    QTest::newRow("nome sem distinguir maiúsculas") << texto << "SOUZA" << QStringList{"Ana Souza"};
    QTest::newRow("parte do telefone") << texto << "98765" << QStringList{"Ana Souza"};
    QTest::newRow("documento") << texto << "123456789" << QStringList{"Ana Souza"};
    QTest::newRow("endereço web") << texto << "brunolima" << QStringList{"Bruno Lima"};
    QTest::newRow("texto do histórico") << texto << "orçamento" << QStringList{"Ana Souza"};
    QTest::newRow("texto vazio lista todos") << texto << "" << QStringList{"Ana Souza", "Bruno Lima", "Carla Dias"};
    QTest::newRow("nada encontrado") << texto << "xyzzy" << QStringList{};
    QTest::newRow("grupo") << int(TframeTelaInicial::Grupo) << "Fornecedores" << QStringList{"Bruno Lima"};
    QTest::newRow("status com acento") << int(TframeTelaInicial::Status) << "Em negociação" << QStringList{"Ana Souza"};
    QTest::newRow("produto com acento") << int(TframeTelaInicial::Produto) << "Suporte técnico"
                                        << QStringList{"Ana Souza"};
    QTest::newRow("datas do histórico") << int(TframeTelaInicial::DatasHistorico) << "01/03/2025-31/03/2025"
                                        << QStringList{"Ana Souza"};
    QTest::newRow("histórico fora do período") << int(TframeTelaInicial::DatasHistorico) << "02/01/2024-28/02/2025"
                                               << QStringList{};
    // A range crossing the new year matches the births on 25/12 and 05/01 and skips 15/03.
    QTest::newRow("aniversários de 20/12 a 10/01 passam pela virada do ano")
        << int(TframeTelaInicial::AniversariantesEntreDatas) << "20/12/2024-10/01/2025"
        << QStringList{"Bruno Lima", "Carla Dias"};
    QTest::newRow("aniversários de 01/12 a 30/03") << int(TframeTelaInicial::AniversariantesEntreDatas)
                                                   << "01/12/2024-30/03/2025"
                                                   << QStringList{"Ana Souza", "Bruno Lima", "Carla Dias"};
    // A range that starts after 15/03 and ends before 25/12 matches none of the three birthdays.
    QTest::newRow("aniversários de 16/03 a 24/12 não passam pela virada")
        << int(TframeTelaInicial::AniversariantesEntreDatas) << "16/03/2025-24/12/2025" << QStringList{};
    // Only day and month are compared, so the range's year has no effect.
    QTest::newRow("aniversário num só dia, de qualquer ano")
        << int(TframeTelaInicial::AniversariantesEntreDatas) << "25/12/2030-25/12/2030" << QStringList{"Bruno Lima"};
    QTest::newRow("aniversários do ano inteiro") << int(TframeTelaInicial::AniversariantesEntreDatas)
                                                 << "01/01/2025-31/12/2025"
                                                 << QStringList{"Ana Souza", "Bruno Lima", "Carla Dias"};
    // Uses the fixed today, 15/03, so only the contact born on that day matches; valor is empty.
    QTest::newRow("aniversariantes do dia") << int(TframeTelaInicial::AniversariantesDoDia) << ""
                                            << QStringList{"Ana Souza"};
}

void TstTelaInicial::pesquisas()
{
    QFETCH(int, pesquisa);
    QFETCH(QString, valor);
    QFETCH(QStringList, esperado);
    TBaseTeste base;
    CenarioContatos cenario(base);
    const QString ana = cenario.contato("Ana Souza", QDate(1980, 3, 15), "Clientes", "Em negociação");
    cenario.telefone(ana, "11987654321");
    cenario.web(ana, "ana@exemplo.com.br");
    cenario.documento(ana, "12345678909");
    cenario.historico(ana, QDate(2025, 3, 10), "Ligou pedindo orçamento");
    cenario.interesse(ana, "Suporte técnico");
    const QString bruno = cenario.contato("Bruno Lima", QDate(1975, 12, 25), "Fornecedores", "Ativo");
    cenario.telefone(bruno, "2133334444", "FIXO");
    cenario.web(bruno, "www.brunolima.com.br", "SITE");
    cenario.documento(bruno, "MG1234567", "RG");
    cenario.historico(bruno, QDate(2024, 1, 1), "Visita técnica");
    cenario.interesse(bruno, "Consultoria");
    cenario.contato("Carla Dias", QDate(1990, 1, 5), "Parceiros", "Inativo");
    auto usuario = CenarioContatos::usuario();
    TframeTelaInicial frame(usuario.get());

    // Both dates are parsed for every row. In rows without dates they come out invalid and are not
    // used.
    const QDate inicio = QDate::fromString(valor.section('-', 0, 0), "dd/MM/yyyy");
    const QDate fim = QDate::fromString(valor.section('-', 1, 1), "dd/MM/yyyy");
    switch (pesquisa) {
    case TframeTelaInicial::Texto:
        // Pressing Enter in Edit1 starts the text search. consulta then returns the typed text,
        // including the empty text.
        frame.findChild<QLineEdit*>("Edit1")->setText(valor);
        QTest::keyClick(frame.findChild<QLineEdit*>("Edit1"), Qt::Key_Return);
        QCOMPARE(frame.consulta(), valor);
        break;
    case TframeTelaInicial::Grupo:
        frame.findChild<QComboBox*>("cmbbxGrupos")->setCurrentText(valor);
        break;
    case TframeTelaInicial::Status:
        frame.findChild<QComboBox*>("cmbbxStatusPessoa")->setCurrentText(valor);
        break;
    case TframeTelaInicial::Produto:
        frame.findChild<QComboBox*>("cmbbxProdutos")->setCurrentText(valor);
        break;
    case TframeTelaInicial::DatasHistorico:
        // definirDatas blocks the selectors' signals, so the search has to be called explicitly.
        definirDatas(frame.findChild<QDateEdit*>("edtData_01"), frame.findChild<QDateEdit*>("edtData_02"), inicio, fim);
        frame.fazConsultaDataHistorico();
        break;
    case TframeTelaInicial::AniversariantesEntreDatas:
        definirDatas(frame.findChild<QDateEdit*>("edtDataNiver_01"), frame.findChild<QDateEdit*>("edtDataNiver_02"),
                     inicio, fim);
        frame.fazConsultaAniversariantesEntreDatas();
        break;
    case TframeTelaInicial::AniversariantesDoDia:
        frame.fazConsultaAniversariantesDoDia();
        break;
    }
    QCOMPARE(frame.tipoPesquisa(), pesquisa);
    QCOMPARE(nomesListados(*frame.StringGrid1), esperado);
}

void TstTelaInicial::semDadosEImagensDeAniversario_data()
{
    QTest::addColumn<QDate>("nascimento");
    QTest::addColumn<bool>("imagens");
    QTest::newRow("ninguém faz aniversário hoje") << QDate(1980, 3, 16) << false;
    QTest::newRow("um aniversariante hoje") << QDate(1980, 3, 15) << true;
}

// A listagem completa mostra só contatos alheios privados: nada visível.
void TstTelaInicial::semDadosEImagensDeAniversario()
{
    QFETCH(QDate, nascimento);
    QFETCH(bool, imagens);
    TBaseTeste base;
    CenarioContatos cenario(base);
    // A private contact of another user is born today but is neither counted nor shown, so the
    // birthday images depend only on the user's own contact.
    cenario.contato("Contato Alheio", QDate(1980, 3, 15), "Clientes", "Ativo", "1", CenarioContatos::kOutroUsuario);
    cenario.contato("Contato Meu", nascimento);
    auto usuario = CenarioContatos::usuario();
    TframeTelaInicial frame(usuario.get());
    // All three birthday buttons are shown only when some visible contact has a birthday today,
    // and all three are hidden otherwise.
    for (const char* nome : {"btnNiver1", "btnNiver2", "btnNiver3"})
        QCOMPARE(!frame.findChild<QWidget*>(nome)->isHidden(), imagens);
    QCOMPARE(frame.getCountAniversariantes(), imagens ? 1 : 0);

    // A text that matches nothing leaves a single placeholder row. It spans both columns, is 30
    // pixels tall and holds no object.
    frame.fazConsultaNome("ninguém");
    const TGradeHtml& grade = *frame.StringGrid1;
    QCOMPARE(grade.rowCount(), 1);
    QCOMPARE(grade.celula(0, 0), TListagemContatos::textoSemDados());
    QCOMPARE(grade.textoPlano(0, 0), "Não há dados para serem exibidos!");
    QCOMPARE(grade.extensao(0, 0), 2);
    QCOMPARE(grade.rowHeight(0), 30);
    QVERIFY(!grade.objetoLinha(0));
}

void TstTelaInicial::limitesDosSeletoresDeData_data()
{
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("ate");
    QTest::addColumn<int>("pesquisa");
    QTest::newRow("histórico") << "edtData_01" << "edtData_02" << int(TframeTelaInicial::DatasHistorico);
    QTest::newRow("aniversários") << "edtDataNiver_01" << "edtDataNiver_02"
                                  << int(TframeTelaInicial::AniversariantesEntreDatas);
}

void TstTelaInicial::limitesDosSeletoresDeData()
{
    QFETCH(QString, de);
    QFETCH(QString, ate);
    QFETCH(int, pesquisa);
    TBaseTeste base;
    auto usuario = CenarioContatos::usuario();
    TframeTelaInicial frame(usuario.get());
    auto* inicio = frame.findChild<QDateEdit*>(de);
    auto* fim = frame.findChild<QDateEdit*>(ate);
    // Ao nascer o quadro mostra o mês corrente, sem pesquisar por ele.
    QCOMPARE(inicio->date(), QDate(2025, 3, 1));
    QCOMPARE(fim->date(), QDate(2025, 3, 31));
    QCOMPARE(frame.tipoPesquisa(), int(TframeTelaInicial::Todos));

    // Changing a selector switches to that selector's search. Each selector is then limited to one
    // day beyond the other's date: inicio up to 19/03 and fim down to 28/02.
    fim->setDate(QDate(2025, 3, 20));
    QCOMPARE(frame.tipoPesquisa(), pesquisa);
    QCOMPARE(inicio->maximumDate(), QDate(2025, 3, 19));
    QCOMPARE(fim->minimumDate(), QDate(2025, 2, 28));

    // A name search sets the search type back. Changing inicio switches it again and moves fim's
    // minimum to 09/03, one day before the new start, while inicio's maximum stays at 19/03.
    frame.fazConsultaNome();
    inicio->setDate(QDate(2025, 3, 10));
    QCOMPARE(frame.tipoPesquisa(), pesquisa);
    QCOMPARE(fim->minimumDate(), QDate(2025, 3, 9));
    QCOMPARE(inicio->maximumDate(), QDate(2025, 3, 19));
}

QTEST_MAIN(TstTelaInicial)
#include "tst_tela_inicial.moc"
