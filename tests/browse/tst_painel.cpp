// O "Painel": os números de cada gráfico com a visibilidade dos navegadores e os
// limites de datas, o clique que pede a lista certa, a lista que cada navegador
// mostra para o pedido e "Salvar imagem".
#include "CenarioNegocios.h"
#include "NavegadorNaTela.h"
#include "browse/TframeTelaInicialNegocioTarefas.h"
#include "browse/TframeTelaInicialNegocios.h"
#include "browse/painel/TGraficosPainel.h"
#include "browse/painel/TframePainel.h"
#include "model/TUsuario.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLineSeries>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QDate kHoje(2025, 3, 15);

// A carteira comum dos navegadores de negócios e, para o painel, mais negócios
// fechados nas bordas da janela de 12 meses, tarefas em volta de hoje e aniversariantes.
struct CarteiraDoPainel : CarteiraDeNegocios {
    QString fechadoAbril;

    CarteiraDoPainel()
    {
        CenarioNegocios negocios(base);
        using N = CenarioNegocios::Negocio;
        const QString outra = CenarioContatos::kOutroUsuario;
        // Primeiro mês da janela (abril de 2024) conta; março de 2024 já ficou de fora.
        fechadoAbril = negocios.negocio(ana, N{"Fechado em abril", "300", {2024, 1, 1}, {2024, 4, 1}, "4", "2"});
        negocios.negocio(ana, N{"Fechado antes", "7000", {2024, 1, 1}, {2024, 3, 31}, "4", "2"});
        // Privado de outra conta: nunca entra nas somas de quem não é o dono.
        negocios.negocio(carla, N{"Fechado sigiloso", "9000", {2025, 1, 1}, {2025, 2, 10}, "4", "2", "05", "1", outra});

        const QDateTime hoje(kHoje, QTime(9, 0));
        negocios.tarefa(venda, hoje.addDays(-1), "2", "Ligar ontem");            // vencida, pendente
        negocios.tarefa(venda, hoje.addMonths(-2), "0", "Visita de janeiro");     // vencida, não realizada
        negocios.tarefa(venda, hoje.addDays(-5), "1", "Feita semana passada");    // realizada: não vence
        negocios.tarefa(venda, hoje, "1", "Feita hoje");                          // hoje, realizada
        negocios.tarefa(venda, QDateTime(kHoje, QTime(23, 59, 59, 500)), "2", "Fim do dia");
        negocios.tarefa(venda, QDateTime(kHoje.addDays(1), QTime(0, 0)), "2", "Amanhã");
        // De outra conta num negócio privado de outra conta: invisível.
        base.executar(QString("INSERT INTO TAREFAS(ID_TAREFA, ID_NEGOCIO, ID_USUARIO, DATA_HORA_EFETIVA, "
                              "DATA_HORA_AVISO, AVISADO, ENVIAR_EMAIL, TEXTO, STATUS) VALUES('T9', '%1', '%2', "
                              "'2025-03-15 08:00:00', '2025-03-15 08:00:00', '0', '0', 'Sigilosa', '2')")
                          .arg(sigiloso, outra));

        // Ana Souza (15/03/1980, "Clientes", da conta) já faz aniversário hoje.
        CenarioContatos contatos(base);
        contatos.contato("Davi Reis", QDate(1990, 3, 15), "Fornecedores", "Ativo", "0", outra);
        contatos.contato("Eva Privada", QDate(1991, 3, 15), "Clientes", "Ativo", "1", outra);
        contatos.contato("Fábio Sem Grupo", QDate(1992, 3, 15), "", "Ativo", "1");
        contatos.contato("Gil Amanhã", QDate(1993, 3, 16), "Clientes");
    }
};

// A conta dona da carteira, com todas as permissões.
struct UsuarioDaCarteira : TUsuario {
    UsuarioDaCarteira()
    {
        setIdentificador(CenarioContatos::kUsuario);
        TipoPerfil()->setPERMISSOES(QString(17, '1'));
    }
};

QBarSet* serie(QChartView* vista, int indice)
{
    for (QAbstractSeries* s : vista->chart()->series())
        if (auto* barras = qobject_cast<QAbstractBarSeries*>(s))
            return barras->barSets().value(indice);
    return nullptr;
}

// O painel à vista (os gráficos se montam ao aparecer), visto pela conta da carteira.
struct PainelNaTela {
    UsuarioDaCarteira usuario;
    TframePainel painel{&usuario};
    PainelNaTela()
    {
        painel.resize(1000, 700);
        painel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&painel));
    }
};

} // namespace

class TstPainel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepararNavegadores(kHoje); }

    void numerosSeguemVisibilidadeEDatas();
    void cliquePedeALista_data();
    void cliquePedeALista();
    void navegadoresListamOPedido();
    void salvarImagem();
    void nomeDeGrupoNaoViraHtml();
};

void TstPainel::numerosSeguemVisibilidadeEDatas()
{
    CarteiraDoPainel carteira;
    const TDadosPainel d = TDadosPainel::carregar(CenarioContatos::kUsuario, kHoje);

    // "Aguardando": Venda de software e Contrato Bruno na etapa 0; o "Projeto sigiloso"
    // (etapa 2) é privado de outra conta.
    QCOMPARE(d.abertosPorEtapa[0].quantidade, 2);
    QCOMPARE(d.abertosPorEtapa[0].valor.textoBanco(), QString("1244.5650"));
    for (int etapa = 1; etapa < TDadosPainel::kEtapas; ++etapa)
        QCOMPARE(d.abertosPorEtapa[size_t(etapa)].quantidade, 0);

    QCOMPARE(d.meses.size(), 12);
    QCOMPARE(d.meses.first().inicio, QDate(2024, 4, 1));
    QCOMPARE(d.meses.last().inicio, QDate(2025, 3, 1));
    QCOMPARE(d.meses.first().ganho.textoBanco(), QString("300.0000"));
    // Março: "Meu privado" (da conta) e "Locação de sala" perdidos; a "Consultoria"
    // fechada termina em abril, depois do mês de hoje.
    QCOMPARE(d.meses.last().perdido.textoBanco(), QString("270.0050"));
    TDinheiro ganhos;
    for (const TDadosPainel::Mes& mes : d.meses)
        ganhos = TDinheiro::deCentesimosDeMilesimo(ganhos.valorBruto() + mes.ganho.valorBruto());
    QCOMPARE(ganhos.textoBanco(), QString("300.0000"));

    const auto& t = d.tarefasPorStatus;
    QCOMPARE((QList<qint64>{t[0].vencidas, t[0].hoje, t[1].vencidas, t[1].hoje, t[2].vencidas, t[2].hoje}),
             (QList<qint64>{1, 0, 0, 1, 1, 1}));

    QMap<QString, qint64> aniversariantes;
    for (const TDadosPainel::Grupo& g : d.aniversariantes)
        aniversariantes[g.nome] = g.quantidade;
    QCOMPARE(aniversariantes, (QMap<QString, qint64>{{"", 1}, {"Clientes", 1}, {"Fornecedores", 1}}));
}

void TstPainel::cliquePedeALista_data()
{
    QTest::addColumn<int>("grafico");
    QTest::addColumn<int>("serie");
    QTest::addColumn<int>("categoria");
    QTest::addColumn<QString>("sinal");
    QTest::addColumn<QVariantList>("argumentos");
    QTest::newRow("etapa") << int(TframePainel::NegociosAbertos) << 0 << 2 << "negociosAbertosPedidos"
                           << QVariantList{2};
    QTest::newRow("ganhos no primeiro mês") << int(TframePainel::GanhosPerdidos) << 0 << 0 << "negociosDoMesPedidos"
                                            << QVariantList{2, QDate(2024, 4, 1), QDate(2024, 4, 30)};
    QTest::newRow("perdidos em fevereiro") << int(TframePainel::GanhosPerdidos) << 1 << 10 << "negociosDoMesPedidos"
                                           << QVariantList{1, QDate(2025, 2, 1), QDate(2025, 2, 28)};
    QTest::newRow("vencidas pendentes") << int(TframePainel::Tarefas) << 2 << 0 << "tarefasPedidas"
                                        << QVariantList{2, QDate(1900, 1, 1), QDate(2025, 3, 14)};
    QTest::newRow("de hoje não realizadas") << int(TframePainel::Tarefas) << 0 << 1 << "tarefasPedidas"
                                            << QVariantList{0, kHoje, kHoje};
    QTest::newRow("aniversariantes") << int(TframePainel::Aniversariantes) << 0 << 1 << "aniversariantesPedidos"
                                     << QVariantList{};
}

// O clique chega pelo sinal da série do gráfico, como o Qt Charts o dá.
void TstPainel::cliquePedeALista()
{
    QFETCH(int, grafico);
    QFETCH(int, serie);
    QFETCH(int, categoria);
    QFETCH(QString, sinal);
    QFETCH(QVariantList, argumentos);
    CarteiraDoPainel carteira;
    PainelNaTela tela;
    TframePainel& painel = tela.painel;

    const QByteArray assinatura = QMetaObject::normalizedSignature(
        (sinal + (sinal == "negociosAbertosPedidos" ? "(int)"
                  : sinal == "aniversariantesPedidos" ? "()"
                                                      : "(int,QDate,QDate)"))
            .toLatin1());
    const QMetaMethod metodo = painel.metaObject()->method(painel.metaObject()->indexOfSignal(assinatura));
    QSignalSpy pedidos(&painel, metodo);
    QSignalSpy outros(&painel, &TframePainel::negociosAbertosPedidos);
    QBarSet* barras = ::serie(painel.grafico(TframePainel::Grafico(grafico)), serie);
    QVERIFY(barras);
    emit barras->clicked(categoria);
    QCOMPARE(pedidos.count(), 1);
    QCOMPARE(pedidos.first(), argumentos);
    if (sinal != "negociosAbertosPedidos")
        QCOMPARE(outros.count(), 0);
}

void TstPainel::navegadoresListamOPedido()
{
    CarteiraDoPainel carteira;
    UsuarioDaCarteira usuario;
    {
        NavegadorNaTela<TframeTelaInicialNegocios, 900> negocios(&usuario);
        negocios.frame.fazConsultaEtapaResultado(0, TDadosPainel::kAguardando);
        QCOMPARE(titulosListados(negocios.grade()), (QStringList{"Venda de software", "Contrato Bruno"}));
        QCOMPARE(negocios.frame.painelVisivel(), 2);
        // "Atualizar" depois de gravar repete a mesma lista.
        negocios.frame.fazConsultaResultadoEntreDatas(TDadosPainel::kDesistiu, {2025, 3, 1}, {2025, 3, 31});
        QCOMPARE(titulosListados(negocios.grade()), (QStringList{"Meu privado", "Locação de sala"}));
        negocios.frame.refazPesquisa();
        QCOMPARE(titulosListados(negocios.grade()), (QStringList{"Meu privado", "Locação de sala"}));
        negocios.frame.fazConsultaResultadoEntreDatas(TDadosPainel::kFechado, {2025, 2, 1}, {2025, 2, 28});
        QVERIFY(titulosListados(negocios.grade()).isEmpty());
    }
    NavegadorNaTela<TframeTelaInicialNegocioTarefas, 900> tarefas(&usuario);
    // A tarefa de outra conta no negócio privado dela não aparece; o fim do dia entra.
    tarefas.frame.fazConsultaStatusEntreDatas(2, kHoje, kHoje);
    QCOMPARE(textosListados<TIdentificadorDono>(tarefas.grade(), 4), QStringList{"Fim do dia"});
    tarefas.frame.fazConsultaStatusEntreDatas(2, TDadosPainel::inicioDasVencidas(), kHoje.addDays(-1));
    QCOMPARE(textosListados<TIdentificadorDono>(tarefas.grade(), 4), QStringList{"Ligar ontem"});
}

void TstPainel::salvarImagem()
{
    CarteiraDoPainel carteira;
    PainelNaTela tela;
    TframePainel& painel = tela.painel;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("grafico");
    TDialogos::proximoTexto(arquivo);
    painel.findChild<QPushButton*>("btnSalvarImagem_grfGanhosPerdidos")->click();
    const QImage imagem(arquivo + ".png", "PNG");
    QVERIFY(!imagem.isNull());
    QCOMPARE(imagem.size(), painel.grafico(TframePainel::GanhosPerdidos)->size());

    // Pasta que não existe: a mensagem diz onde, e nada é gravado.
    TDialogos::limparRegistros();
    const QString semPasta = pasta.filePath("nao/existe.png");
    QVERIFY(!painel.salvarImagem(TframePainel::Tarefas, semPasta));
    QVERIFY(TDialogos::textos().last().startsWith("Não foi possível gravar a imagem em \"" + semPasta + "\""));
    QVERIFY(!QFile::exists(semPasta));
}

// O eixo desenha os rótulos como HTML: o nome de um grupo aparece como foi digitado.
void TstPainel::nomeDeGrupoNaoViraHtml()
{
    TDadosPainel dados;
    dados.aniversariantes << TDadosPainel::Grupo{"<b>Vip</b> & Cia", 2};
    std::unique_ptr<QChart> grafico(TGraficosPainel::aniversariantes(dados, [](int, int) {}));
    const auto eixos = grafico->axes(Qt::Horizontal);
    QCOMPARE(eixos.size(), 1);
    auto* eixo = qobject_cast<QBarCategoryAxis*>(eixos.first());
    QVERIFY(eixo);
    QCOMPARE(eixo->categories(), QStringList{"&lt;b&gt;Vip&lt;/b&gt; &amp; Cia"});
}

QTEST_MAIN(TstPainel)
#include "tst_painel.moc"
