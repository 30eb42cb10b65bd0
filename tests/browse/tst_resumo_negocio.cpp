// Resumo de um negócio ("Dados do Negócio"): o contato no alto, a linha do negócio
// sempre, depois interesses, históricos e tarefas, e a entrada que acha o contato
// pelo negócio.
#include "CenarioResumos.h"
#include "TModal.h"
#include "browse/resumo/TfrDadosNegocio.h"

#include <QtTest>

namespace {

// Expected header cell for row 0. The summary of a business opens with its contact's header. The
// same text must also be the first cell that the dialog shows in mostrarAchaOContatoPeloNegocio.
const QString kCabecalho = "<b>Nome:</b> Ana Souza(Clientes - Pessoa Física - Ativo) <b>Data:</b> 15/03/1980";
// Expected observation row of the contact. The bold label is empty, and the & stored in the
// database arrives escaped as &amp; instead of being read as markup.
const QString kObservacao = "<b></b>Cliente desde 2010 &amp; indicada";

} // namespace

class TstResumoNegocio : public QObject {
    Q_OBJECT
private slots:
    void linhas_data();
    void linhas();
    void mostrarAchaOContatoPeloNegocio();
};

void TstResumoNegocio::linhas_data()
{
    QTest::addColumn<bool>("venda");  // senão, a consultoria, sem interesses, históricos nem tarefas
    QTest::addColumn<QStringList>("esperado");
    // Row indexes that linhasLongas must report. In the first data row the header (0) and the
    // section titles (3, 5, 8) are absent. Only the observation, the business line, the histories
    // and the tasks grow with their text.
    QTest::addColumn<QList<int>>("longas");
    QTest::newRow("com interesses, históricos e tarefas")
        << true
        << QStringList{kCabecalho,
                       kObservacao,
                       "<b>10/03/2025</b> a <b>14/03/2025</b> - (Venda de software) R$ 1.234,56 -  <b>Contato</b>   "
                       "<b>Aguardando</b>  Nota: <b>7</b> <br>",
                       "<b>Interesse Produtos/Serviços</b>",
                       "Consultoria - Treinamento ",
                       "<b>Históricos do Negócio</b>",
                       "<b>10/03/2025</b> - (Reunião) Reunião de abertura",
                       "<b>11/03/2025</b> - (Proposta) Proposta enviada",
                       "<b>Tarefas do Negócio</b>",
                       "<b>11/03/25 09:05</b> - ( <b>realizado</b> ) Ligar &amp; confirmar",
                       "<b>12/03/25 14:30</b> - ( <b>Pendente</b> ) Enviar contrato"}
        << QList<int>{1, 2, 6, 7, 9, 10};
    // The consultoria business has no interests, histories or tasks, so no section title follows
    // its line. Its own observation comes after the <br> at the end of the business line.
    QTest::newRow("só a linha do negócio")
        << false
        << QStringList{kCabecalho, kObservacao,
                       "<b>01/02/2025</b> a <b>30/04/2025</b> - (Consultoria) R$ 1.000.000,00 -  <b>Finalizado</b>   "
                       "<b>Negócio Fechado</b>  Nota: <b>8</b> <br>cliente antigo"}
        << QList<int>{1, 2};
}

void TstResumoNegocio::linhas()
{
    QFETCH(bool, venda);
    QFETCH(QStringList, esperado);
    QFETCH(QList<int>, longas);
    ContatoCompleto cenario;
    // The business is chosen by the venda flag, and the contact id goes along with it, so the
    // header rows come from that contact.
    TfrDadosNegocio dados(venda ? cenario.venda : cenario.consultoria, cenario.ana);
    QCOMPARE(celulasDoResumo(*dados.StringGrid1), esperado);
    QCOMPARE(linhasLongas(*dados.StringGrid1), longas);
}

void TstResumoNegocio::mostrarAchaOContatoPeloNegocio()
{
    ContatoCompleto cenario;
    QStringList vistos;
    // Registers a handler for the dialog named frDadosNegocio. It records the title, the business
    // id, the contact the dialog resolved and the first cell. It then accepts the dialog so that
    // mostrar returns.
    aoAbrir("frDadosNegocio", [&](QDialog* tela) {
        auto* dados = qobject_cast<TfrDadosNegocio*>(tela);
        vistos << tela->windowTitle() << dados->idNegocio << dados->Pessoa->Identificador()
               << dados->StringGrid1->celula(0, 0);
        tela->accept();
    });
    // mostrar receives only the business id. The recorded contact id shows that the dialog looked
    // the contact up from the business.
    TfrDadosNegocio::mostrar(cenario.venda);
    QCOMPARE(vistos, QStringList({"Dados do Negócio", cenario.venda, cenario.ana, kCabecalho}));
}

QTEST_MAIN(TstResumoNegocio)
#include "tst_resumo_negocio.moc"
