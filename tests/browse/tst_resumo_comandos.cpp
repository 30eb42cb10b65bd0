// Os resumos custam um número fixo de comandos ao banco: um contato com 200
// históricos, 50 negócios e muitos detalhes abre com os mesmos comandos que um
// contato com dois (nenhuma consulta por linha de seção).
#include "CenarioResumos.h"
#include "browse/resumo/TfrDadosNegocio.h"
#include "browse/resumo/TfrDadosPessoa.h"

#include <QtTest>

namespace {

struct Contato {
    QString pessoa;
    QString negocio;  // o primeiro, com n tarefas, n históricos e todos os interesses
};

// Identificador novo a cada linha.
const QString kNovoId = "REPLACE(UUID_TO_CHAR(GEN_UUID()), '-', '')";

// Insere n linhas num comando só (cada comando confirmado custa uma gravação em
// disco): os valores leem I, de 0 a n-1.
void repetir(TBaseTeste& base, int n, const QString& tabelaEColunas, const QString& valores)
{
    base.executar(QString("INSERT INTO %1 WITH RECURSIVE N(I) AS (SELECT 0 FROM RDB$DATABASE UNION ALL "
                          "SELECT I + 1 FROM N WHERE I < %2) SELECT %3 FROM N")
                      .arg(tabelaEColunas)
                      .arg(n - 1)
                      .arg(valores));
}

// Contato com n históricos, n/4 negócios (cada um com 4 históricos) e n/10 de cada
// detalhe; o primeiro negócio tem ainda n tarefas, n históricos e interesses.
Contato montar(TBaseTeste& base, int n)
{
    CenarioContatos contatos(base);
    CenarioNegocios negocios(base);
    Contato c;
    c.pessoa = contatos.contato(QString("Contato de %1").arg(n));
    contatos.tipoEObservacao(c.pessoa, "Pessoa Física", "observação");
    c.negocio = negocios.negocio(c.pessoa, CenarioNegocios::Negocio{"Negócio principal", "10"});
    const QString p = "'" + c.pessoa + "'";
    const QString neg = "'" + c.negocio + "'";
    const QString tipo = "(SELECT ID_TIPO_HISTORICO FROM TIPO_HISTORICOS WHERE NOME = 'Ligação')";

    repetir(base, n, "HISTORICOS(ID_HISTORICO, ID_PESSOA, DATA, TEXTO, ID_TIPO_HISTORICO)",
            kNovoId + ", " + p + ", DATEADD(I DAY TO DATE '2024-01-01'), 'histórico ' || I, " + tipo);
    const int detalhes = qMax(1, n / 10);
    repetir(base, detalhes, "DOCUMENTOS(ID_DOCUMENTO, ID_PESSOA, ID_TIPO_DOCUMENTO, VALOR)",
            kNovoId + ", " + p + ", (SELECT ID_TIPO_DOCUMENTO FROM TIPO_DOCUMENTOS WHERE NOME = 'RG'), 1000 + I");
    // O endereço da base tem a chave feita do contato e de I, para a ligação achá-lo.
    const QString idEndereco = "SUBSTRING(" + p + " FROM 1 FOR 26) || LPAD(I, 6, '0')";
    repetir(base, detalhes, "ENDERECOS(ID_ENDERECO, LOGRADOURO, ESTADO, CIDADE, BAIRRO, CEP)",
            idEndereco + ", 'Rua A', 'SP', 'Campinas', 'Centro', '13010-000'");
    repetir(base, detalhes, "ENDERECOS_PESSOAS(ID_ENDERECO_PESSOA, ID_ENDERECO, ID_PESSOA, ID_TIPO_ENDERECO, NUMERO)",
            kNovoId + ", " + idEndereco + ", " + p +
                ", (SELECT ID_TIPO_ENDERECO FROM TIPOS_ENDERECO WHERE NOME = 'Comercial'), I");
    repetir(base, detalhes, "HP_MIDIAS_SOCIAIS(ID_HP_MIDIAS_SOCIAIS, ID_PESSOA, ID_TIPO_MIDIA_SOCIAL, URL)",
            kNovoId + ", " + p +
                ", (SELECT ID_TIPO_MIDIA_SOCIAL FROM HP_TIPOS_MIDIA_SOCIAL WHERE NOME = 'EMAIL'), 'c' || I || '@x.com'");
    repetir(base, detalhes, "TELEFONES(ID_TELEFONE, ID_PESSOA, ID_OPERADORA, ID_TIPO_TELEFONE, NUMERO, WHATSAPP)",
            kNovoId + ", " + p + ", (SELECT ID_OPERADORA FROM OPERADORAS WHERE NOME = 'Vivo'), (SELECT "
                "ID_TIPO_TELEFONE FROM TIPOS_TELEFONE WHERE NOME = 'CELULAR'), '119876543' || LPAD(I, 2, '0'), 'S'");
    repetir(base, qMax(2, n / 4) - 1,
            "NEGOCIOS(ID_NEGOCIO, ID_PESSOA, TITULO, DATA_INICIAR, DATA_TERMINAR, VALOR_NEGOCIO, ETAPAS, RESULTADO, NOTA)",
            kNovoId + ", " + p + ", 'Negócio ' || I, DATE '2025-01-01', DATE '2025-02-01', 10 + I, '1', '0', '07'");
    for (int h = 0; h < 4; ++h)
        base.executar("INSERT INTO HISTORICOS_NEGOCIOS(ID_HISTORICO, ID_NEGOCIO, DATA, TEXTO, ID_TIPO_HISTORICO) "
                      "SELECT " + kNovoId + ", ID_NEGOCIO, DATE '2025-01-01', 'histórico do negócio', " + tipo +
                      " FROM NEGOCIOS WHERE ID_PESSOA = " + p);
    repetir(base, n, "TAREFAS(ID_TAREFA, ID_NEGOCIO, DATA_HORA_EFETIVA, TEXTO, STATUS)",
            kNovoId + ", " + neg + ", DATEADD(10 * I MINUTE TO TIMESTAMP '2025-04-01 08:00'), 'tarefa ' || I, '2'");
    repetir(base, n, "HISTORICOS_NEGOCIOS(ID_HISTORICO, ID_NEGOCIO, DATA, TEXTO, ID_TIPO_HISTORICO)",
            kNovoId + ", " + neg + ", DATE '2025-02-01', 'mais um ' || I, " + tipo);
    for (const char* produto : {"Consultoria", "Instalação", "Manutenção", "Treinamento"}) {
        contatos.interesse(c.pessoa, produto);
        negocios.interesse(c.negocio, produto);
    }
    return c;
}

// Comandos gastos para montar o resumo e quantas linhas ele tem.
QPair<quint64, int> custo(const QString& resumo, const Contato& c)
{
    const quint64 antes = TConsulta::comandosExecutados();
    std::unique_ptr<TfrDadosBase> dados;
    if (resumo == "pessoa")
        dados = std::make_unique<TfrDadosPessoa>(c.pessoa);
    else
        dados = std::make_unique<TfrDadosNegocio>(c.negocio, c.pessoa);
    return {TConsulta::comandosExecutados() - antes, dados->StringGrid1->rowCount()};
}

} // namespace

class TstResumoComandos : public QObject {
    Q_OBJECT
private slots:
    void mesmoNumeroDeComandos_data();
    void mesmoNumeroDeComandos();
};

void TstResumoComandos::mesmoNumeroDeComandos_data()
{
    QTest::addColumn<QString>("resumo");
    QTest::newRow("pessoa") << "pessoa";
    QTest::newRow("negócio") << "negocio";
}

void TstResumoComandos::mesmoNumeroDeComandos()
{
    QFETCH(QString, resumo);
    TBaseTeste base;
    const Contato pequeno = montar(base, 2);
    const Contato grande = montar(base, 200);

    const auto [comandosPequeno, linhasPequeno] = custo(resumo, pequeno);
    const auto [comandosGrande, linhasGrande] = custo(resumo, grande);
    // O grande mostra centenas de linhas a mais, com os mesmos comandos.
    QVERIFY2(linhasGrande > linhasPequeno + 200, qPrintable(QString("%1 x %2").arg(linhasGrande).arg(linhasPequeno)));
    QCOMPARE(comandosGrande, comandosPequeno);
    QVERIFY(comandosPequeno > 0);
}

QTEST_MAIN(TstResumoComandos)
#include "tst_resumo_comandos.moc"
