// Listagem do navegador de tarefas: visibilidade, colunas, marcador do status,
// texto da tarefa sem formatação e cada forma de pesquisa disparada pelos seus
// controles.
#include "CenarioTarefas.h"
#include "NavegadorNaTela.h"
#include "browse/TGradeNavegador.h"
#include "browse/TListagemTarefas.h"
#include "browse/TframeTelaInicialNegocioTarefas.h"
#include "db/TDataModuleGeral.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

const QDate kHoje(2025, 3, 15);
using F = TframeTelaInicialNegocioTarefas;

// Textos das tarefas listadas, na ordem da grade.
QStringList tarefasListadas(const TGradeHtml& grade)
{
    return textosListados<TIdentificadorDono>(grade, 4);
}

} // namespace

class TstTelaInicialTarefas : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepararNavegadores(kHoje); }

    void listagemCompleta();
    void semDados();
    void textoDaCelula_data();
    void textoDaCelula();
    void controlesIniciais();
    void pesquisaPorTexto_data();
    void pesquisaPorTexto();
    void pesquisaPorDatas_data();
    void pesquisaPorDatas();
    void variosCampos_data();
    void variosCampos();
    void faixaDeValores();
    void todosVoltaAListagemCompleta();
    void contatoPrivadoDeOutraConta();
};

// A tarefa da conta num negócio privado de outra conta aparece; a tarefa de
// outra conta nesse negócio, não. Ordem da hora marcada.
void TstTelaInicialTarefas::listagemCompleta()
{
    CarteiraDeTarefas carteira;
    auto usuario = CenarioContatos::usuario();
    F frame(usuario.get());
    const TGradeHtml& grade = *frame.StringGrid1;

    QCOMPARE(frame.tipoPesquisa(), int(F::Todos));
    QCOMPARE(grade.columnCount(), 5);
    QStringList cabecalhos;
    for (int coluna = 0; coluna < 5; ++coluna)
        cabecalhos << grade.cabecalho(coluna);
    QCOMPARE(cabecalhos, (QStringList{"Contato", "Título", "Valor", "Data Hora", "Texto"}));
    QCOMPARE(tarefasListadas(grade), (QStringList{"Ligar para Ana", "Enviar proposta", "Revisar contrato sigiloso",
                                                 "Reunião com o síndico", "Renovar daqui a séculos"}));
    QCOMPARE(grade.rowCount(), 5);

    QStringList colunas;
    for (int coluna = 0; coluna < 5; ++coluna)
        colunas << grade.textoPlano(2, coluna);
    QCOMPARE(colunas, (QStringList{"Carla Mota", "Projeto sigiloso", "R$ 5.000,00", "20/03/2025 08:00",
                                   "Revisar contrato sigiloso"}));
    const auto* dono = grade.objetoLinha<TIdentificadorDono>(2);
    QCOMPARE(dono->Identificador(), carteira.revisar);
    QCOMPARE(dono->IdentificadorDono(), carteira.sigiloso);
    QCOMPARE(grade.textoPlano(3, 3), "31/03/2025 23:59");
    QCOMPARE(grade.textoPlano(0, 2), "R$ 1.000.000,00");

    // Marcador na cor do status: não realizado vermelho, realizado verde, pendente amarelo.
    const QList<QColor> cores{Qt::red, Qt::yellow, QColor(0, 128, 0), Qt::red, Qt::yellow};
    for (int linha = 0; linha < 5; ++linha) {
        QCOMPARE(grade.forma(linha, 0), TGradeHtml::Forma::Retangulo);
        QCOMPARE(grade.corForma(linha, 0), cores.at(linha));
    }
}

void TstTelaInicialTarefas::semDados()
{
    CarteiraDeTarefas carteira;
    auto usuario = CenarioContatos::usuario();
    F frame(usuario.get());

    frame.fazConsultaNome("nada parecido");

    const TGradeHtml& grade = *frame.StringGrid1;
    QCOMPARE(grade.rowCount(), 1);
    QVERIFY(!grade.objetoLinha<TIdentificadorDono>(0));
    QCOMPARE(grade.celula(0, 0), TGradeNavegador::textoSemDados());
    QCOMPARE(grade.extensao(0, 0), 5);
    QCOMPARE(frame.findChild<QLabel*>("pnlValores")->text(), QString());
}

// O RTF guardado aparece como texto: sem palavras de controle, com os acentos,
// as quebras de parágrafo e o que o usuário escreveu sem virar marcação.
void TstTelaInicialTarefas::textoDaCelula_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("celula");
    QTest::newRow("negrito e acentos") << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\b Reuni\\'e3o} "
                                                     "\\'e0s 10h\\par}")
                                       << "Reunião às 10h";
    QTest::newRow("dois parágrafos") << QByteArray("{\\rtf1\\ansi Ligar\\par Enviar proposta\\par}")
                                     << "Ligar<br>Enviar proposta";
    QTest::newRow("marcação digitada") << QByteArray("{\\rtf1\\ansi <b>pre\\'e7o</b> & \"cia\"\\par}")
                                       << "&lt;b&gt;preço&lt;/b&gt; &amp; &quot;cia&quot;";
    QTest::newRow("texto que não é RTF") << QByteArray("só texto") << "só texto";
    QTest::newRow("vazio") << QByteArray() << "";
}

void TstTelaInicialTarefas::textoDaCelula()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, celula);
    QCOMPARE(TListagemTarefas::textoDaCelula(rtf), celula);
}

void TstTelaInicialTarefas::controlesIniciais()
{
    TBaseTeste base;
    auto usuario = CenarioContatos::usuario();
    F frame(usuario.get());
    QCOMPARE(frame.findChild<QDateEdit*>("edtData_01")->date(), QDate(2025, 3, 1));
    QCOMPARE(frame.findChild<QDateEdit*>("edtData_02")->date(), QDate(2025, 3, 31));
    QCOMPARE(frame.findChild<QDateEdit*>("edtDataIniciarAPartirde")->date(), QDate(2025, 3, 10));
    QCOMPARE(frame.findChild<QDateEdit*>("edtDataTerminarAte")->date(), QDate(2025, 3, 16));
    auto* status = frame.findChild<QComboBox*>("cmbxStatus");
    QStringList itens;
    for (int i = 0; i < status->count(); ++i)
        itens << status->itemText(i);
    QCOMPARE(itens, (QStringList{"Não realizado", "Realizado", "Pendente", "Todos"}));
    QCOMPARE(status->currentText(), "Todos");
    const QString dica = "Pesquisa por etapa e resultado do negócio e status da tarefa";
    for (const char* lista : {"cmbbxAndamento", "cmbbxResultado", "cmbxStatus"})
        QCOMPARE(frame.findChild<QComboBox*>(lista)->toolTip(), dica);
    QCOMPARE(frame.findChild<QLineEdit*>("Edit1")->placeholderText(),
             "Pesquise por: contato, título, valor, observação, texto da tarefa, etc.");
    // Acertar os controles não pesquisa.
    QCOMPARE(frame.tipoPesquisa(), int(F::Todos));
}

void TstTelaInicialTarefas::pesquisaPorTexto_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("textos");
    QTest::newRow("texto da tarefa") << "proposta" << QStringList{"Enviar proposta"};
    // O RTF guarda "Reuni\'e3o": a pesquisa acentuada acha a tarefa mesmo assim.
    QTest::newRow("texto acentuado da tarefa") << "Reunião" << QStringList{"Reunião com o síndico"};
    QTest::newRow("nome do contato") << "Souza"
                                     << QStringList{"Ligar para Ana", "Enviar proposta", "Renovar daqui a séculos"};
    QTest::newRow("título do negócio") << "Locação" << QStringList{"Reunião com o síndico"};
    QTest::newRow("observação do negócio") << "antigo" << QStringList{"Ligar para Ana", "Enviar proposta"};
    QTest::newRow("valor do negócio") << "5000" << QStringList{"Revisar contrato sigiloso"};
    // Só a tarefa da conta: a da outra conta no negócio privado fica de fora.
    QTest::newRow("negócio privado de outra conta") << "sigiloso" << QStringList{"Revisar contrato sigiloso"};
}

void TstTelaInicialTarefas::pesquisaPorTexto()
{
    QFETCH(QString, texto);
    QFETCH(QStringList, textos);
    CarteiraDeTarefas carteira;
    auto usuario = CenarioContatos::usuario();
    F frame(usuario.get());

    pesquisarPelaCaixa(frame, texto);

    QCOMPARE(frame.tipoPesquisa(), int(F::Texto));
    QCOMPARE(frame.consulta(), texto);
    QCOMPARE(tarefasListadas(*frame.StringGrid1), textos);
}

// Todos os controles de datas pesquisam entre duas datas inteiras (até o último
// instante do último dia).
void TstTelaInicialTarefas::pesquisaPorDatas_data()
{
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QDate>("data");
    QTest::addColumn<QStringList>("textos");
    const QStringList daSemana{"Ligar para Ana", "Enviar proposta"};
    // Com edtData_01 em 01/03: a tarefa das 16:30 do último dia entra.
    QTest::newRow("entre datas") << "edtData_02" << QDate(2025, 3, 14) << daSemana;
    // Com edtData_02 em 31/03: a tarefa de 23:59:59,5 do último dia entra.
    QTest::newRow("entre datas pelo primeiro")
        << "edtData_01" << QDate(2025, 3, 15) << QStringList{"Revisar contrato sigiloso", "Reunião com o síndico"};
    // Quinhentos anos para a frente: até o fim de 15/03/2525, não o dia seguinte.
    QTest::newRow("a partir de")
        << "edtDataIniciarAPartirde" << QDate(2025, 3, 15)
        << QStringList{"Revisar contrato sigiloso", "Reunião com o síndico", "Renovar daqui a séculos",
                       "No limite dos 500 anos"};
    QTest::newRow("até") << "edtDataTerminarAte" << QDate(2025, 3, 14) << daSemana;
    QTest::newRow("Semana Atual") << "btnSemanaAtual" << QDate() << daSemana;
    QTest::newRow("Mês Atual") << "Button4" << QDate()
                               << QStringList{"Ligar para Ana", "Enviar proposta", "Revisar contrato sigiloso",
                                              "Reunião com o síndico"};
}

void TstTelaInicialTarefas::pesquisaPorDatas()
{
    QFETCH(QString, controle);
    QFETCH(QDate, data);
    QFETCH(QStringList, textos);
    CarteiraDeTarefas carteira;
    CenarioTarefas::tarefa(carteira.consultoria, {{2525, 3, 15}, {23, 0}}, "No limite dos 500 anos", "0");
    CenarioTarefas::tarefa(carteira.consultoria, {{2525, 3, 16}, {8, 0}}, "Além dos 500 anos", "0");
    auto usuario = CenarioContatos::usuario();
    F frame(usuario.get());

    if (data.isValid())
        frame.findChild<QDateEdit*>(controle)->setDate(data);
    else
        frame.findChild<QPushButton*>(controle)->click();

    QCOMPARE(frame.tipoPesquisa(), int(F::EntreDatas));
    QCOMPARE(tarefasListadas(*frame.StringGrid1), textos);
}

// Cada lista só acrescenta a sua condição quando não está em "Todos". A ordem é
// a dos negócios (início, término, valor, contato) e, num negócio, a hora marcada.
void TstTelaInicialTarefas::variosCampos_data()
{
    QTest::addColumn<int>("etapa");
    QTest::addColumn<int>("resultado");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("condicoes");
    QTest::addColumn<QStringList>("textos");
    QTest::newRow("Pendente") << 5 << 3 << 2 << QStringList{"AND t.status = :status"}
                              << QStringList{"Renovar daqui a séculos", "Enviar proposta"};
    QTest::newRow("Finalizado") << 4 << 3 << 3 << QStringList{"AND n.etapas = :etapas"}
                                << QStringList{"Ligar para Ana", "Enviar proposta"};
    QTest::newRow("Aguardando e Realizado")
        << 5 << 0 << 1 << QStringList{"AND n.resultado = :resultado", "AND t.status = :status"}
        << QStringList{"Revisar contrato sigiloso"};
    QTest::newRow("as três") << 1 << 1 << 0
                             << QStringList{"AND n.etapas = :etapas", "AND n.resultado = :resultado",
                                            "AND t.status = :status"}
                             << QStringList{"Reunião com o síndico"};
}

void TstTelaInicialTarefas::variosCampos()
{
    QFETCH(int, etapa);
    QFETCH(int, resultado);
    QFETCH(int, status);
    QFETCH(QStringList, condicoes);
    QFETCH(QStringList, textos);
    CarteiraDeTarefas carteira;
    auto usuario = CenarioContatos::usuario();
    F frame(usuario.get());

    frame.findChild<QComboBox*>("cmbxStatus")->setCurrentIndex(status);
    frame.findChild<QComboBox*>("cmbbxResultado")->setCurrentIndex(resultado);
    frame.findChild<QComboBox*>("cmbbxAndamento")->setCurrentIndex(etapa);

    QCOMPARE(frame.tipoPesquisa(), int(F::VariosCampos));
    QCOMPARE(tarefasListadas(*frame.StringGrid1), textos);
    // Só as listas fora de "Todos" põem a sua condição no comando.
    const QString sql = DataModuleGeral->qryConsulta.sql();
    for (const QString condicao : {"AND n.etapas = :etapas", "AND n.resultado = :resultado", "AND t.status = :status"})
        QCOMPARE(sql.contains(condicao.mid(4), Qt::CaseInsensitive), condicoes.contains(condicao));
}

void TstTelaInicialTarefas::faixaDeValores()
{
    CarteiraDeTarefas carteira;
    auto usuario = CenarioContatos::usuario();
    F frame(usuario.get());
    auto* de = frame.findChild<QLineEdit*>("edtValor_In");
    auto* ate = frame.findChild<QLineEdit*>("edtValor_Out");

    QTest::keyClicks(ate, "5.000");
    QTest::keyClicks(de, "250");
    QCOMPARE(frame.tipoPesquisa(), int(F::EntreValores));
    QCOMPARE(tarefasListadas(*frame.StringGrid1), (QStringList{"Revisar contrato sigiloso", "Reunião com o síndico"}));

    // Enter no "De" procura só aquele valor.
    QTest::keyClick(de, Qt::Key_Return);
    QCOMPARE(tarefasListadas(*frame.StringGrid1), QStringList{"Reunião com o síndico"});
}

void TstTelaInicialTarefas::todosVoltaAListagemCompleta()
{
    CarteiraDeTarefas carteira;
    auto usuario = CenarioContatos::usuario();
    F frame(usuario.get());
    frame.fazConsultaNome("proposta");
    QCOMPARE(tarefasListadas(*frame.StringGrid1).size(), 1);

    frame.findChild<QPushButton*>("btnTodos")->click();

    QCOMPARE(frame.tipoPesquisa(), int(F::Todos));
    QCOMPARE(frame.consulta(), QString());
    QCOMPARE(tarefasListadas(*frame.StringGrid1).size(), 5);
}

// A tarefa de um negócio visível de um contato privado de outra conta aparece, mas sem
// o nome do contato, e os dados desse contato não a acham na pesquisa por texto.
void TstTelaInicialTarefas::contatoPrivadoDeOutraConta()
{
    CarteiraDeTarefas carteira;
    const QString doBruno = CenarioTarefas::tarefa(carteira.contratoBruno, {{2025, 3, 18}, {9, 0}}, "Assinar contrato",
                                                   "0");
    auto usuario = CenarioContatos::usuario();
    F frame(usuario.get());
    const TGradeHtml& grade = *frame.StringGrid1;
    int linha = -1;
    for (int l = 0; l < grade.rowCount(); ++l)
        if (const auto* dono = grade.objetoLinha<TIdentificadorDono>(l); dono && dono->Identificador() == doBruno)
            linha = l;
    QVERIFY(linha >= 0);
    QCOMPARE(grade.textoPlano(linha, 0), "(contato privado)");
    QCOMPARE(grade.textoPlano(linha, 1), "Contrato Bruno");

    pesquisarPelaCaixa(frame, "Lima");
    QCOMPARE(tarefasListadas(*frame.StringGrid1), QStringList{});
}

QTEST_MAIN(TstTelaInicialTarefas)
#include "tst_tela_inicial_tarefas.moc"
