// Listagem do navegador de negócios: visibilidade, colunas, marcadores, total dos
// valores, a linha sem dados e cada forma de pesquisa disparada pelos seus controles.
#include "CenarioNegocios.h"
#include "NavegadorNaTela.h"
#include "browse/TGradeNavegador.h"
#include "browse/TListagemNegocios.h"
#include "browse/TNavegadorNegocios.h"
#include "browse/TPeriodoNegocios.h"
#include "browse/TframeTelaInicialNegocios.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// Checks the deals browser TframeTelaInicialNegocios against the CarteiraDeNegocios fixture. Most
// tests build the fixture, a default user and a frame, work one control, then compare tipoPesquisa
// and the titles left in StringGrid1. The static helpers TListagemNegocios::marcadorDaNota and
// TPeriodoNegocios::doBotao are tested directly from tables. kHoje is Saturday 15 March 2025, from
// which the initial date boxes and the week and month periods follow. The last test shows the
// frame at 1024×768 and inspects column widths and rendered pixels.
const QDate kHoje(2025, 3, 15);
using Forma = TGradeHtml::Forma;

// Returns the label exactly as shown, prefix included, so comparisons use the whole sentence.
QString total(const TframeTelaInicialNegocios& frame)
{
    return frame.findChild<QLabel*>("pnlValores")->text();
}

// Matches the action's text exactly; nullptr when no action has it.
QAction* itemDoMenu(const QWidget& frame, const char* menu, const QString& texto)
{
    for (QAction* acao : frame.findChild<QMenu*>(menu)->actions())
        if (acao->text() == texto)
            return acao;
    return nullptr;
}

} // namespace

class TstTelaInicialNegocios : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepararNavegadores(kHoje); }

    void listagemCompleta();
    void semDadosZeraTotal();
    void marcadorDaNota_data();
    void marcadorDaNota();
    void periodos_data();
    void periodos();
    void datasIniciais();
    void pesquisaPorTexto_data();
    void pesquisaPorTexto();
    void pesquisaPorDatas_data();
    void pesquisaPorDatas();
    void botoesDePeriodo_data();
    void botoesDePeriodo();
    void etapaResultado_data();
    void etapaResultado();
    void faixaDeValores();
    void todosVoltaAListagemCompleta();
    void colunasInteirasEm1024();
};

// A listagem completa decide pela visibilidade do próprio negócio: o privado de
// outra conta some, o da própria conta aparece, e o negócio público de um contato
// privado de outra conta aparece.
void TstTelaInicialNegocios::listagemCompleta()
{
    CarteiraDeNegocios carteira;
    auto usuario = CenarioContatos::usuario();
    TframeTelaInicialNegocios frame(usuario.get());
    const TGradeHtml& grade = *frame.StringGrid1;

    QCOMPARE(frame.tipoPesquisa(), int(TframeTelaInicialNegocios::Todos));
    QCOMPARE(grade.columnCount(), 7);
    QCOMPARE(grade.cabecalho(1), "Título");
    QCOMPARE(grade.cabecalho(6), "Resultado");
    QCOMPARE(titulosListados(grade),
             (QStringList{"Meu privado", "Consultoria", "Venda de software", "Locação de sala", "Contrato Bruno"}));
    // Dois telefones e um documento de Ana não repetem os negócios dela.
    QCOMPARE(grade.rowCount(), 5);

    // Consultoria: todas as colunas, o valor de um milhão exato.
    QStringList colunas;
    for (int coluna = 0; coluna < 7; ++coluna)
        colunas << grade.textoPlano(1, coluna);
    QCOMPARE(colunas, (QStringList{"Ana Souza", "Consultoria", "R$ 1.000.000,00", "01/02/2025", "30/04/2025",
                                   "Finalizado", "Negócio Fechado"}));
    // The row object carries both the deal's id and the id of its contact.
    const auto* dono = grade.objetoLinha<TIdentificadorDono>(1);
    QCOMPARE(dono->Identificador(), carteira.consultoria);
    QCOMPARE(dono->IdentificadorDono(), carteira.ana);
    QCOMPARE(grade.textoPlano(3, 5), "Entendimento");
    QCOMPARE(grade.textoPlano(3, 6), "Desistiu");
    // Negócio público de um contato privado de outra conta: o nome do contato não aparece.
    QCOMPARE(grade.textoPlano(4, 0), "(contato privado)");

    // Marcadores vermelhos pela nota: "10" estrela, "08" estrela, "07" para cima,
    // "ab" para baixo, "05" para baixo.
    const QList<Forma> marcadores{Forma::Estrela, Forma::Estrela, Forma::TrianguloAcima, Forma::TrianguloAbaixo,
                                  Forma::TrianguloAbaixo};
    // The marker order follows the listing order above, and every marker is red.
    for (int linha = 0; linha < 5; ++linha) {
        QCOMPARE(grade.forma(linha, 0), marcadores.at(linha));
        QCOMPARE(grade.corForma(linha, 0), QColor(Qt::red));
    }

    // 20,005 + 1.000.000 + 1.234,56 + 250 + 10,005: as quatro casas somam 0,01;
    // somar os valores já arredondados da coluna daria 1.001.514,58.
    QCOMPARE(grade.textoPlano(0, 2), "R$ 20,01");
    QCOMPARE(grade.textoPlano(4, 2), "R$ 10,01");
    QCOMPARE(total(frame), "Valor total dos negócios visualizados R$ 1.001.514,57");
}

// Sem resultado a barra mostra zero, não o total da pesquisa anterior.
void TstTelaInicialNegocios::semDadosZeraTotal()
{
    CarteiraDeNegocios carteira;
    auto usuario = CenarioContatos::usuario();
    TframeTelaInicialNegocios frame(usuario.get());
    // The starting total must be nonzero; otherwise the zero checked later would prove nothing.
    QVERIFY(total(frame) != "Valor total dos negócios visualizados R$ 0,00");

    frame.fazConsultaNome("nada parecido");

    const TGradeHtml& grade = *frame.StringGrid1;
    // An empty result still leaves one placeholder row with no object, spanning all 7 columns and
    // 30 pixels tall.
    QCOMPARE(grade.rowCount(), 1);
    QVERIFY(!grade.objetoLinha<TIdentificadorDono>(0));
    QCOMPARE(grade.celula(0, 0), TGradeNavegador::textoSemDados());
    QCOMPARE(grade.extensao(0, 0), 7);
    QCOMPARE(grade.rowHeight(0), 30);
    QCOMPARE(total(frame), "Valor total dos negócios visualizados R$ 0,00");

    // A new search with results brings the total back, here only the "Venda de software" value.
    frame.fazConsultaNome("Venda");
    QCOMPARE(total(frame), "Valor total dos negócios visualizados R$ 1.234,56");
}

// From the table: 8 to 10 give a star and 6 or 7 an up triangle. Everything else gives a down
// triangle: 0 to 5, "5" without a leading zero, 11, -1, non-numeric text and the empty string.
void TstTelaInicialNegocios::marcadorDaNota_data()
{
    QTest::addColumn<QString>("nota");
    QTest::addColumn<Forma>("forma");
    const struct {
        const char* nota;
        Forma forma;
    } casos[] = {{"00", Forma::TrianguloAbaixo}, {"5", Forma::TrianguloAbaixo},  {"06", Forma::TrianguloAcima},
                 {"07", Forma::TrianguloAcima},  {"08", Forma::Estrela},         {"10", Forma::Estrela},
                 {"11", Forma::TrianguloAbaixo}, {"-1", Forma::TrianguloAbaixo}, {"x", Forma::TrianguloAbaixo},
                 {"", Forma::TrianguloAbaixo}};
    for (const auto& c : casos)
        QTest::addRow("nota '%s'", c.nota) << QString(c.nota) << c.forma;
}

void TstTelaInicialNegocios::marcadorDaNota()
{
    QFETCH(QString, nota);
    QFETCH(Forma, forma);
    QCOMPARE(TListagemNegocios::marcadorDaNota(nota), forma);
}

// The week runs Monday to Sunday. Saturday 15 and Sunday 16 March both give 10 to 16, Monday 17
// starts a new week, and Wednesday 1 January 2025 reaches back to 30 December 2024. The "started"
// periods keep the start and put the end about a century ahead. The "ended" periods keep the end
// and put the start about a century back. The month runs from the 1st to its last day, 29 in
// February 2024.
void TstTelaInicialNegocios::periodos_data()
{
    QTest::addColumn<int>("botao");
    QTest::addColumn<QDate>("hoje");
    QTest::addColumn<QDate>("de");
    QTest::addColumn<QDate>("ate");
    using P = TPeriodoNegocios;
    const QDate sabado(2025, 3, 15);
    QTest::newRow("semana num sábado") << int(P::SemanaAtual) << sabado << QDate(2025, 3, 10) << QDate(2025, 3, 16);
    QTest::newRow("semana num domingo") << int(P::SemanaAtual) << QDate(2025, 3, 16) << QDate(2025, 3, 10)
                                        << QDate(2025, 3, 16);
    QTest::newRow("semana numa segunda") << int(P::SemanaAtual) << QDate(2025, 3, 17) << QDate(2025, 3, 17)
                                         << QDate(2025, 3, 23);
    QTest::newRow("semana na virada do ano") << int(P::SemanaAtual) << QDate(2025, 1, 1) << QDate(2024, 12, 30)
                                             << QDate(2025, 1, 5);
    QTest::newRow("começaram na semana") << int(P::ComecaramNaSemana) << sabado << QDate(2025, 3, 10)
                                         << QDate(2125, 3, 18);
    QTest::newRow("terminaram na semana") << int(P::TerminaramNaSemana) << sabado << QDate(1925, 3, 9)
                                          << QDate(2025, 3, 16);
    QTest::newRow("mês") << int(P::MesAtual) << sabado << QDate(2025, 3, 1) << QDate(2025, 3, 31);
    QTest::newRow("fevereiro bissexto") << int(P::MesAtual) << QDate(2024, 2, 10) << QDate(2024, 2, 1)
                                        << QDate(2024, 2, 29);
    QTest::newRow("começaram no mês") << int(P::ComecaramNoMes) << sabado << QDate(2025, 3, 1)
                                      << QDate(2125, 3, 31);
    QTest::newRow("terminaram no mês") << int(P::TerminaramNoMes) << sabado << QDate(1925, 3, 1)
                                       << QDate(2025, 3, 31);
}

void TstTelaInicialNegocios::periodos()
{
    QFETCH(int, botao);
    QFETCH(QDate, hoje);
    QFETCH(QDate, de);
    QFETCH(QDate, ate);
    // doBotao takes today as an argument, so the periods are checked without the clock.
    const TPeriodoNegocios periodo = TPeriodoNegocios::doBotao(TPeriodoNegocios::Botao(botao), hoje);
    QCOMPARE(periodo.de, de);
    QCOMPARE(periodo.ate, ate);
}

// From kHoje 15/03: the between-dates pair takes the month, 01 to 31, and the start-from and
// end-by boxes take the week, Monday 10 to Sunday 16.
void TstTelaInicialNegocios::datasIniciais()
{
    CarteiraDeNegocios carteira;
    auto usuario = CenarioContatos::usuario();
    TframeTelaInicialNegocios frame(usuario.get());
    QCOMPARE(frame.findChild<QDateEdit*>("edtData_01")->date(), QDate(2025, 3, 1));
    QCOMPARE(frame.findChild<QDateEdit*>("edtData_02")->date(), QDate(2025, 3, 31));
    QCOMPARE(frame.findChild<QDateEdit*>("edtDataIniciarAPartirde")->date(), QDate(2025, 3, 10));
    QCOMPARE(frame.findChild<QDateEdit*>("edtDataTerminarAte")->date(), QDate(2025, 3, 16));
    // Acertar as datas não pesquisa.
    QCOMPARE(frame.tipoPesquisa(), int(TframeTelaInicialNegocios::Todos));
}

// As pesquisas decidem pela visibilidade do próprio negócio, como a listagem completa: o
// negócio privado de outra conta não aparece, o público de um contato privado aparece
// (achado pelos dados do negócio, nunca pelos do contato que o usuário não vê).
void TstTelaInicialNegocios::pesquisaPorTexto_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("titulos");
    const QStringList daAna{"Meu privado", "Consultoria", "Venda de software"};
    QTest::newRow("título") << "software" << QStringList{"Venda de software"};
    QTest::newRow("nome do contato") << "Mota" << QStringList{"Locação de sala"};
    QTest::newRow("parte do telefone") << "98765" << daAna;
    QTest::newRow("documento") << "456789" << daAna;
    QTest::newRow("endereço web") << "exemplo.com" << daAna;
    QTest::newRow("observação do negócio") << "antigo" << QStringList{"Consultoria"};
    // The value can be typed with a dot decimal, with a thousands dot and a comma, with a comma
    // only, or as shown with "R$". One cent off finds nothing.
    QTest::newRow("valor do negócio") << "1234.56" << QStringList{"Venda de software"};
    QTest::newRow("valor com milhar e vírgula") << "1.234,56" << QStringList{"Venda de software"};
    QTest::newRow("valor com vírgula") << "1234,56" << QStringList{"Venda de software"};
    QTest::newRow("valor como mostrado") << "R$ 1.234,56" << QStringList{"Venda de software"};
    QTest::newRow("valor que não existe") << "1.234,57" << QStringList{};
    QTest::newRow("histórico do negócio") << "síndico" << QStringList{"Locação de sala"};
    QTest::newRow("nome de contato privado não acha") << "Lima" << QStringList{};
    QTest::newRow("título do negócio de contato privado") << "Bruno" << QStringList{"Contrato Bruno"};
    QTest::newRow("texto vazio lista todos os visíveis")
        << "" << QStringList{"Meu privado", "Consultoria", "Venda de software", "Locação de sala", "Contrato Bruno"};
}

// Even the empty text sets the search type to Texto while listing every visible deal.
void TstTelaInicialNegocios::pesquisaPorTexto()
{
    QFETCH(QString, texto);
    QFETCH(QStringList, titulos);
    CarteiraDeNegocios carteira;
    auto usuario = CenarioContatos::usuario();
    TframeTelaInicialNegocios frame(usuario.get());

    pesquisarPelaCaixa(frame, texto);

    QCOMPARE(frame.tipoPesquisa(), int(TframeTelaInicialNegocios::Texto));
    QCOMPARE(frame.consulta(), texto);
    QCOMPARE(titulosListados(*frame.StringGrid1), titulos);
}

void TstTelaInicialNegocios::pesquisaPorDatas_data()
{
    QTest::addColumn<QString>("seletor");
    QTest::addColumn<QDate>("data");
    QTest::addColumn<int>("pesquisa");
    QTest::addColumn<QStringList>("titulos");
    using F = TframeTelaInicialNegocios;
    QTest::newRow("terminar até") << "edtDataTerminarAte" << QDate(2025, 3, 14) << int(F::DataFinalizarAte)
                                  << QStringList{"Meu privado", "Venda de software"};
    QTest::newRow("iniciar a partir de") << "edtDataIniciarAPartirde" << QDate(2025, 3, 11)
                                         << int(F::DataIniciarAPartirDe)
                                         << QStringList{"Locação de sala", "Contrato Bruno"};
    // Com edtData_02 em 31/03: começou em 05/01 ou depois e termina até 31/03.
    QTest::newRow("entre datas pelo primeiro") << "edtData_01" << QDate(2025, 1, 5) << int(F::DataIniciarFinalizar)
                                               << QStringList{"Venda de software", "Locação de sala"};
    // Com edtData_01 em 01/03.
    QTest::newRow("entre datas pelo segundo") << "edtData_02" << QDate(2025, 3, 15) << int(F::DataIniciarFinalizar)
                                              << QStringList{"Venda de software"};
}

// Changing a date box alone runs the search of its kind. The two between-dates boxes share one
// kind and use the other box's current value as the other limit.
void TstTelaInicialNegocios::pesquisaPorDatas()
{
    QFETCH(QString, seletor);
    QFETCH(QDate, data);
    QFETCH(int, pesquisa);
    QFETCH(QStringList, titulos);
    CarteiraDeNegocios carteira;
    auto usuario = CenarioContatos::usuario();
    TframeTelaInicialNegocios frame(usuario.get());

    frame.findChild<QDateEdit*>(seletor)->setDate(data);

    QCOMPARE(frame.tipoPesquisa(), pesquisa);
    QCOMPARE(titulosListados(*frame.StringGrid1), titulos);
}

void TstTelaInicialNegocios::botoesDePeriodo_data()
{
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("menu");  // vazio: clique no próprio botão
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("titulos");
    const QStringList daSemana{"Venda de software", "Locação de sala"};
    QTest::newRow("Semana Atual") << "btnSemanaAtual" << "" << "" << daSemana;
    // "Começaram" lista a partir do começo do período: "Contrato Bruno" começa na semana que vem.
    QTest::newRow("começaram nesta semana") << "" << "PopupMenu4" << "Começaram nesta semana"
                                            << QStringList{"Venda de software", "Locação de sala", "Contrato Bruno"};
    QTest::newRow("terminaram nessa semana") << "" << "PopupMenu4" << "Terminaram nessa semana"
                                             << QStringList{"Meu privado", "Venda de software", "Locação de sala"};
    QTest::newRow("Mês Atual") << "Button4" << "" << "" << daSemana;
    QTest::newRow("começaram esse mês") << "" << "PopupMenu3" << "Começaram esse mês"
                                        << QStringList{"Venda de software", "Locação de sala", "Contrato Bruno"};
    QTest::newRow("terminaram esse mês")
        << "" << "PopupMenu3" << "Terminaram esse mês"
        << QStringList{"Meu privado", "Venda de software", "Locação de sala"};
}

// Every button and menu item ends in the EntreDatas search type. Only the period differs, and with
// it the listed titles.
void TstTelaInicialNegocios::botoesDePeriodo()
{
    QFETCH(QString, botao);
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QStringList, titulos);
    CarteiraDeNegocios carteira;
    auto usuario = CenarioContatos::usuario();
    TframeTelaInicialNegocios frame(usuario.get());

    if (menu.isEmpty())
        frame.findChild<QToolButton*>(botao)->click();
    else
        itemDoMenu(frame, qPrintable(menu), item)->trigger();

    QCOMPARE(frame.tipoPesquisa(), int(TframeTelaInicialNegocios::EntreDatas));
    QCOMPARE(titulosListados(*frame.StringGrid1), titulos);
}

void TstTelaInicialNegocios::etapaResultado_data()
{
    QTest::addColumn<int>("etapa");
    QTest::addColumn<int>("resultado");
    QTest::addColumn<QStringList>("titulos");
    QTest::newRow("etapa Contato, resultado Todos") << 0 << 3
                                                    << QStringList{"Meu privado", "Venda de software", "Contrato Bruno"};
    QTest::newRow("etapa Todos, resultado Aguardando") << 5 << 0
                                                       << QStringList{"Venda de software", "Contrato Bruno"};
    QTest::newRow("Contato e Desistiu") << 0 << 1 << QStringList{"Meu privado"};
    QTest::newRow("Finalizado e Negócio Fechado") << 4 << 2 << QStringList{"Consultoria"};
    QTest::newRow("Acompanhamento") << 3 << 3 << QStringList{};
}

void TstTelaInicialNegocios::etapaResultado()
{
    QFETCH(int, etapa);
    QFETCH(int, resultado);
    QFETCH(QStringList, titulos);
    CarteiraDeNegocios carteira;
    auto usuario = CenarioContatos::usuario();
    TframeTelaInicialNegocios frame(usuario.get());
    auto* etapas = frame.findChild<QComboBox*>("cmbbxAndamento");
    auto* resultados = frame.findChild<QComboBox*>("cmbbxResultado");
    QCOMPARE(etapas->currentText(), "Todos");
    QCOMPARE(resultados->currentText(), "Todos");

    // Each change runs a search; the second one combines both boxes into the VariosCampos type.
    resultados->setCurrentIndex(resultado);
    etapas->setCurrentIndex(etapa);

    QCOMPARE(frame.tipoPesquisa(), int(TframeTelaInicialNegocios::VariosCampos));
    QCOMPARE(titulosListados(*frame.StringGrid1), titulos);
}

// keyClicks sends one key at a time, and each key runs an EntreValores search.
void TstTelaInicialNegocios::faixaDeValores()
{
    CarteiraDeNegocios carteira;
    auto usuario = CenarioContatos::usuario();
    TframeTelaInicialNegocios frame(usuario.get());
    auto* de = frame.findChild<QLineEdit*>("edtValor_In");
    auto* ate = frame.findChild<QLineEdit*>("edtValor_Out");

    // Cada valor digitado pesquisa: com "a" ainda em zero nada cabe na faixa.
    QTest::keyClicks(de, "250");
    QCOMPARE(frame.tipoPesquisa(), int(TframeTelaInicialNegocios::EntreValores));
    QCOMPARE(titulosListados(*frame.StringGrid1), QStringList{});

    // Do maior para o menor; os limites entram.
    QTest::keyClicks(ate, "5.000");
    QCOMPARE(titulosListados(*frame.StringGrid1),
             (QStringList{"Venda de software", "Locação de sala"}));
    QCOMPARE(total(frame), "Valor total dos negócios visualizados R$ 1.484,56");

    // Enter no "De" procura só aquele valor.
    de->setText("R$ 1.234,56");
    // After Return, only deals equal to the formatted value in the De box remain.
    QTest::keyClick(de, Qt::Key_Return);
    QCOMPARE(titulosListados(*frame.StringGrid1), QStringList{"Venda de software"});
}

void TstTelaInicialNegocios::todosVoltaAListagemCompleta()
{
    CarteiraDeNegocios carteira;
    auto usuario = CenarioContatos::usuario();
    TframeTelaInicialNegocios frame(usuario.get());
    frame.fazConsultaNome("software");
    QCOMPARE(titulosListados(*frame.StringGrid1).size(), 1);

    // btnTodos clears the query as well as the search type, and the full listing of 5 deals comes
    // back.
    frame.findChild<QPushButton*>("btnTodos")->click();

    QCOMPARE(frame.tipoPesquisa(), int(TframeTelaInicialNegocios::Todos));
    QCOMPARE(frame.consulta(), QString());
    QCOMPARE(titulosListados(*frame.StringGrid1).size(), 5);
}

// Generates main, which runs every private slot of the test object; the moc include supplies the
// Q_OBJECT code.
QTEST_MAIN(TstTelaInicialNegocios)
#include "tst_tela_inicial_negocios.moc"

// Numa tela de 1024×768 nenhuma célula de valor, datas, etapa e resultado fica cortada
// ("Acompanhamento", "Negócio Fechado", o maior valor), a grade não rola para o lado e o
// valor fica encostado à direita.
void TstTelaInicialNegocios::colunasInteirasEm1024()
{
    CarteiraDeNegocios carteira;
    CenarioNegocios(carteira.base)
        .negocio(carteira.ana, {"Acompanhando", "987654321.99", {2025, 3, 1}, {2025, 12, 28}, "3", "2"});
    auto usuario = CenarioContatos::usuario();
    TframeTelaInicialNegocios frame(usuario.get());
    frame.resize(1024 - 24, 768 - 160); // a janela maximizada, menos bordas, menu e abas
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // The sizes are adjusted after the window is exposed, so the column widths are based on the
    // real viewport width.
    frame.AjustaTamanho();
    const TGradeHtml& grade = *frame.StringGrid1;
    QVERIFY(grade.rowCount() >= 5);

    const QFontMetrics medida(grade.font());
    int soma = 0;
    for (int coluna = 0; coluna < grade.columnCount(); ++coluna)
        soma += grade.columnWidth(coluna);
    // A total width no larger than the viewport means no horizontal scroll bar is needed.
    QVERIFY2(soma <= grade.viewport()->width(), qPrintable(QString("%1 > %2").arg(soma).arg(grade.viewport()->width())));
    bool viuAcompanhamento = false;
    bool viuFechado = false;
    for (int linha = 0; linha < grade.rowCount(); ++linha) {
        // Columns 2 and up are the value, the two dates, the step and the result.
        for (int coluna = 2; coluna < grade.columnCount(); ++coluna) {
            const QString texto = grade.textoPlano(linha, coluna);
            viuAcompanhamento |= texto == "Acompanhamento";
            viuFechado |= texto == "Negócio Fechado";
            // 2 pixels de margem do documento de cada lado.
            QVERIFY2(medida.horizontalAdvance(texto) + 4 <= grade.columnWidth(coluna),
                     qPrintable(QString("\"%1\" em %2 pixels").arg(texto).arg(grade.columnWidth(coluna))));
        }
    }
    QVERIFY(viuAcompanhamento && viuFechado);

    // Valor à direita: pouca sobra à direita do texto, muita à esquerda.
    const QImage imagem = grade.viewport()->grab().toImage();
    const QRect celula = grade.visualRect(grade.model()->index(0, TNavegadorNegocios::kColunaValor));
    // Samples the background one pixel inside the cell's left edge, where right-aligned text
    // should leave empty space.
    const QColor fundo = imagem.pixelColor(celula.left() + 1, celula.center().y());
    int primeiro = -1;
    int ultimo = -1;
    for (int x = celula.left() + 1; x < celula.right() - 1; ++x)
        for (int y = celula.top() + 2; y < celula.bottom() - 2; ++y)
            if (qAbs(imagem.pixelColor(x, y).lightness() - fundo.lightness()) > 80) {
                primeiro = primeiro < 0 ? x : primeiro;
                ultimo = x;
            }
    QVERIFY(primeiro > 0);
    // Example: a cell from 0 to 99 with text from 40 to 95 passes, since 99 − 95 = 4 < 10 and 40 >
    // 4 + 10.
    QVERIFY2(celula.right() - ultimo < 10 && primeiro - celula.left() > celula.right() - ultimo + 10,
             qPrintable(QString("texto de %1 a %2 na célula de %3 a %4")
                            .arg(primeiro).arg(ultimo).arg(celula.left()).arg(celula.right())));
}
