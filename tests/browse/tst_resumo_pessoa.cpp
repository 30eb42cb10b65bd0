// Resumo de um contato ("Dados da Pessoa"): as linhas de cada seção, na ordem, as
// linhas longas, o texto do banco sempre como texto e os casos de borda.
#include "CenarioResumos.h"
#include "browse/resumo/TfrDadosPessoa.h"

#include <QtTest>
#include <functional>
#include <vector>

namespace {

// Header of a contact created with a name only. The field between group and status is empty, which
// gives "Clientes -  - Ativo" where the full scenario shows "Pessoa Física". Every edge case
// expects this text as its first row.
const QString kCabecalhoAna = "<b>Nome:</b> Ana Souza(Clientes -  - Ativo) <b>Data:</b> 15/03/1980";

// Um caso de borda: o que se grava para um contato sem nada e as linhas que o
// resumo mostra depois do cabeçalho.
struct Caso {
    const char* nome;
    // Receives the database and the id of the freshly created contact, and writes that case's data
    // for it. An empty lambda writes nothing.
    std::function<void(TBaseTeste&, const QString&)> montar;
    // Rows expected after the header. The list is empty when montar writes nothing, so the summary
    // is the header alone.
    QStringList linhas;
};

// Expected rows for ten equal addresses. The section title appears once, then each address gets a
// zero-padded heading (01 to 10) and two detail rows, 31 rows in all.
QStringList dezEnderecos()
{
    QStringList linhas{"<b>Endereços</b>"};
    for (const char* numero : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"})
        linhas << QString("<b>Endereço %1</b>").arg(numero) << "Residencial Rua A - 7" << "Centro Campinas SP CEP: 13010-000";
    return linhas;
}

// The table is a function-local static, so casos_data and casosDeBorda index the very same
// entries. Only the integer index travels through the QTest data column.
const std::vector<Caso>& casos()
{
    static const std::vector<Caso> tabela{
        {"sem detalhes", [](TBaseTeste&, const QString&) {}, {}},
        {"observação com &",
         [](TBaseTeste& b, const QString& id) { CenarioContatos(b).tipoEObservacao(id, "", "Paga em dia & indica"); },
         {"<b></b>Paga em dia &amp; indica"}},
        {"CNPJ com máscara", [](TBaseTeste& b, const QString& id) { CenarioContatos(b).documento(id, "11222333000181", "CNPJ"); },
         {"<b>Documentos</b>", "CNPJ: 11.222.333/0001-81"}},
        {"documento de outro tipo como gravado",
         [](TBaseTeste& b, const QString& id) { CenarioContatos(b).documento(id, "12345678909", "PIS"); },
         {"<b>Documentos</b>", "PIS: 12345678909"}},
        {"dez endereços numerados com dois dígitos",
         [](TBaseTeste& b, const QString& id) {
             // All ten addresses carry identical data, so only the numbered heading tells them
             // apart in the expected rows.
             for (int i = 0; i < 10; ++i)
                 CenarioContatos(b).endereco(id, "Rua A", "7", "Centro", "Campinas", "SP", "13010-000");
         },
         dezEnderecos()},
        {"e-mail sem observação termina em branco",
         [](TBaseTeste& b, const QString& id) { CenarioContatos(b).web(id, "www.ana.com.br", "SITE"); },
         {"<b>E-mails/Redes Sociais/Páginas/Blogs</b>", "SITE www.ana.com.br "}},
        {"telefone sem WhatsApp termina em branco",
         [](TBaseTeste& b, const QString& id) { CenarioContatos(b).telefone(id, "1133334444", "FIXO", "Claro"); },
         {"<b>Telefones</b>", "FIXO Claro (11)3333-4444 "}},
        {"três interesses numa linha, em ordem de nome",
         [](TBaseTeste& b, const QString& id) {
             // Interests are inserted out of name order. The expected row lists them sorted,
             // joined by " - ", with a trailing space.
             for (const char* produto : {"Treinamento", "Consultoria", "Manutenção"})
                 CenarioContatos(b).interesse(id, produto);
         },
         {"<b>Interesse Produtos/Serviços</b>", "Consultoria - Manutenção - Treinamento "}},
        {"histórico sem tipo",
         [](TBaseTeste& b, const QString& id) { CenarioContatos(b).historico(id, QDate(2024, 12, 31), "Anotação"); },
         {"<b>Histórico</b>", "<b>31/12/2024</b> - () Anotação"}},
        {"negócio sem históricos nem título dos históricos",
         [](TBaseTeste& b, const QString& id) {
             // Only product and value are given. The value "250.5" is shown as R$ 250,50, and the
             // dates, stage, result and note come from whatever CenarioNegocios fills in by
             // default. With no histories, the "Históricos do Negócio" title is absent.
             CenarioNegocios(b).negocio(id, CenarioNegocios::Negocio{"Aluguel", "250.5"});
         },
         {"<b>Negócios</b>",
          "<b>10/03/2025</b> a <b>20/03/2025</b> - (Aluguel) R$ 250,50 -  <b>Contato</b>   <b>Aguardando</b>  "
          "Nota: <b>5</b> <br>"}},
    };
    return tabela;
}

} // namespace

class TstResumoPessoa : public QObject {
    Q_OBJECT
private slots:
    void contatoCompleto();
    void casosDeBorda_data();
    void casosDeBorda();
    void textoDoBancoNuncaViraMarcacao();
};

void TstResumoPessoa::contatoCompleto()
{
    ContatoCompleto cenario;
    // The dialog is built from the contact id alone and fills StringGrid1 during construction.
    TfrDadosPessoa dados(cenario.ana);

    // Section order: observation, documents, addresses, web, phones, interests, contact history,
    // businesses. The business histories title and rows follow after the business lines.
    const QStringList esperado{
        "<b>Nome:</b> Ana Souza(Clientes - Pessoa Física - Ativo) <b>Data:</b> 15/03/1980",
        "<b></b>Cliente desde 2010 &amp; indicada",
        "<b>Documentos</b>",
        "CPF: 123.456.789-09",
        "<b>Endereços</b>",
        "<b>Endereço 01</b>",
        "Comercial Rua das Flores - 120",
        "Centro Campinas SP CEP: 13010-000",
        "<b>E-mails/Redes Sociais/Páginas/Blogs</b>",
        "EMAIL ana@exemplo.com.br pessoal",
        "<b>Telefones</b>",
        "CELULAR Vivo (11)98765-4321 WhatsApp",
        "<b>Interesse Produtos/Serviços</b>",
        "Consultoria - Treinamento ",
        "<b>Histórico</b>",
        "<b>05/01/2025</b> - (Visita) Visita ao escritório",
        "<b>10/02/2025</b> - (Ligação) Primeiro contato",
        "<b>Negócios</b>",
        "<b>01/02/2025</b> a <b>30/04/2025</b> - (Consultoria) R$ 1.000.000,00 -  <b>Finalizado</b>   "
        "<b>Negócio Fechado</b>  Nota: <b>8</b> <br>cliente antigo",
        "<b>10/03/2025</b> a <b>14/03/2025</b> - (Venda de software) R$ 1.234,56 -  <b>Contato</b>   "
        "<b>Aguardando</b>  Nota: <b>7</b> <br>",
        "<b>Históricos do Negócio</b>",
        "<b>10/03/2025</b> - (Reunião) Reunião de abertura",
        "<b>11/03/2025</b> - (Proposta) Proposta enviada",
    };
    QCOMPARE(celulasDoResumo(*dados.StringGrid1), esperado);
    // Observação, históricos e negócios crescem com o texto; títulos e detalhes não.
    QCOMPARE(linhasLongas(*dados.StringGrid1), QList<int>({1, 15, 16, 18, 19, 21, 22}));
    // In plain text the <br> of the business line becomes a line break, the bold tags vanish and
    // the runs of spaces collapse to one. So row 18 splits into the business line and its
    // observation "cliente antigo".
    QCOMPARE(dados.StringGrid1->textoPlano(18, 0).split('\n'),
             QStringList({"01/02/2025 a 30/04/2025 - (Consultoria) R$ 1.000.000,00 - Finalizado Negócio Fechado "
                          "Nota: 8 ",
                          "cliente antigo"}));
}

void TstResumoPessoa::casosDeBorda_data()
{
    QTest::addColumn<int>("caso");
    // One data row per table entry, named by the entry's nome. Each call to casos() returns the
    // same static table.
    for (size_t i = 0; i < casos().size(); ++i)
        QTest::newRow(casos()[i].nome) << int(i);
}

void TstResumoPessoa::casosDeBorda()
{
    QFETCH(int, caso);
    // A fresh database per case, so the data written by one case never shows up in another case's
    // summary.
    TBaseTeste base;
    // A contact with a name only; the case's montar adds the rest.
    const QString ana = CenarioContatos(base).contato("Ana Souza");
    casos()[size_t(caso)].montar(base, ana);

    TfrDadosPessoa dados(ana);
    // The expected summary is the fixed header followed by the rows of the chosen case.
    QCOMPARE(celulasDoResumo(*dados.StringGrid1), QStringList{kCabecalhoAna} + casos()[size_t(caso)].linhas);
}

// Nome, observação, documento, endereço, e-mail, históricos e negócio com marcação
// e "&": cada linha mostra o texto digitado, nenhuma marcação dele vale.
void TstResumoPessoa::textoDoBancoNuncaViraMarcacao()
{
    TBaseTeste base;
    CenarioContatos contatos(base);
    // The name mixes a bold tag, & and double quotes to check that each one is escaped in the
    // cell.
    const QString id = contatos.contato("Zé <b>&</b> \"Cia\"");
    contatos.tipoEObservacao(id, "Pessoa Jurídica", "<i>VIP</i> & amigo");
    contatos.documento(id, "<RG>&1", "RG");
    contatos.endereco(id, "Rua <u>Um</u>", "1&2", "Centro", "Campinas", "SP", "13010-000");
    contatos.web(id, "a&b@<x>.com", "EMAIL", "<script>");
    // The history text holds both a literal <br> and a real newline. Plain text keeps the typed
    // <br> as text and the \n as it was stored.
    contatos.historico(id, QDate(2025, 1, 2), "linha 1 <br> & fim\nlinha 2", "Ligação");
    CenarioNegocios negocios(base);
    const QString negocio = negocios.negocio(id, CenarioNegocios::Negocio{"<b>Grande</b> & cia", "1", {2025, 3, 10},
                                                                       {2025, 3, 20}, "9", "9", "99", "0",
                                                                       CenarioContatos::kUsuario, "<i>obs</i> & mais"});
    // A business history with heading markup and no type. The type slot shows as an empty "()".
    negocios.historico(negocio, "<h1>título</h1>", QDate(2025, 3, 11));

    TfrDadosPessoa dados(id);
    const TGradeHtml& grade = *dados.StringGrid1;
    // In the raw cell the typed characters < > & " become entities, while the labels the code
    // itself adds stay as real bold markup.
    QCOMPARE(grade.celula(0, 0),
             "<b>Nome:</b> Zé &lt;b&gt;&amp;&lt;/b&gt; &quot;Cia&quot;(Clientes - Pessoa Jurídica - Ativo) <b>Data:</b> "
             "15/03/1980");
    // Etapa, resultado e nota fora das tabelas não mostram nada.
    QCOMPARE(textosDoResumo(grade),
             QStringList({"Nome: Zé <b>&</b> \"Cia\"(Clientes - Pessoa Jurídica - Ativo) Data: 15/03/1980",
                          "<i>VIP</i> & amigo", "Documentos", "RG: <RG>&1", "Endereços", "Endereço 01",
                          "Residencial Rua <u>Um</u> - 1&2", "Centro Campinas SP CEP: 13010-000",
                          "E-mails/Redes Sociais/Páginas/Blogs", "EMAIL a&b@<x>.com <script>", "Histórico",
                          "02/01/2025 - (Ligação) linha 1 <br> & fim\nlinha 2", "Negócios",
                          "10/03/2025 a 20/03/2025 - (<b>Grande</b> & cia) R$ 1,00 - \n<i>obs</i> & mais",
                          "Históricos do Negócio", "11/03/2025 - () <h1>título</h1>"}));
}

QTEST_MAIN(TstResumoPessoa)
#include "tst_resumo_pessoa.moc"
