// O gerador de base é repetível: a mesma semente dá as mesmas linhas, e a
// quantidade de tarefas não muda os contatos nem os negócios.
#include "TBaseTeste.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Todas as linhas das tabelas que o gerador enche, em ordem de chave; os textos
// longos convertidos, para comparar o conteúdo e não a posição de gravação.
const QString kContatosENegocios = QStringLiteral(
    "select * from enderecos order by 1;\n"
    "select * from pessoas order by 1;\n"
    "select * from telefones order by 1;\n"
    "select * from hp_midias_sociais order by 1;\n"
    "select * from enderecos_pessoas order by 1;\n"
    "select * from documentos order by 1;\n"
    "select id_historico, id_pessoa, id_tipo_historico, data, cast(texto as varchar(2000)) from historicos order by 1;\n"
    "select * from interesses_servicos_pessoas order by 1, 2;\n"
    "select * from negocios order by 1;\n"
    "select id_historico, id_negocio, id_tipo_historico, data, cast(texto as varchar(2000)) "
    "from historicos_negocios order by 1;\n"
    "select * from interesses_servicos_negocios order by 1, 2;\n");
const QString kTarefas = QStringLiteral(
    "select id_tarefa, id_negocio, id_usuario, data_hora_aviso, data_hora_efetiva, avisado, enviar_email, "
    "cast(texto as varchar(2000)), status from tarefas order by 1;\n");

QString gerar(const QString& base, const QStringList& opcoes)
{
    QProcess gerador;
    gerador.start(TBaseTeste::pastaBuild() + "tools/gerar_base", QStringList{base} + opcoes);
    if (!gerador.waitForFinished(120000) || gerador.exitCode() != 0)
        return QString::fromUtf8(gerador.readAllStandardError());
    return QString();
}

// A saída do isql embarcado, com o motor da pasta do build.
QString consultar(const QString& base, const QString& sql)
{
    QProcess isql;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("FIREBIRD", TBaseTeste::pastaBuild());
    isql.setProcessEnvironment(ambiente);
    isql.start("isql-fb", {"-user", "SYSDBA", "-q", base});
    isql.write(sql.toUtf8());
    isql.closeWriteChannel();
    isql.waitForFinished(120000);
    return QString::fromUtf8(isql.readAllStandardOutput() + isql.readAllStandardError());
}

int contar(const QString& base, const QString& tabela)
{
    const QString saida = consultar(base, "set list on; select count(*) as quantas from " + tabela + ";");
    const QRegularExpressionMatch achado = QRegularExpression("QUANTAS\\s+(\\d+)").match(saida);
    return achado.hasMatch() ? achado.captured(1).toInt() : -1;
}

} // namespace

class TstGerarBase : public QObject {
    Q_OBJECT
private slots:
    void mesmaSementeMesmaBase()
    {
        QTemporaryDir pasta;
        const QString a = pasta.filePath("a.fdb");
        const QString b = pasta.filePath("b.fdb");
        const QString c = pasta.filePath("c.fdb");
        QCOMPARE(gerar(a, {"40"}), QString());
        QCOMPARE(gerar(b, {"40"}), QString());
        QCOMPARE(gerar(c, {"40", "--tarefas", "333"}), QString());

        QVERIFY(contar(a, "negocios") > 0);
        QVERIFY(contar(a, "tarefas") > 0);
        QCOMPARE(contar(c, "tarefas"), 333);

        const QString dadosA = consultar(a, kContatosENegocios + kTarefas);
        QVERIFY2(!dadosA.contains("error", Qt::CaseInsensitive), qPrintable(dadosA.left(500)));
        QCOMPARE(dadosA, consultar(b, kContatosENegocios + kTarefas));
        // Contatos e negócios não dependem das tarefas pedidas; as tarefas, sim.
        QCOMPARE(consultar(c, kContatosENegocios), consultar(a, kContatosENegocios));
        QVERIFY(consultar(c, kTarefas) != consultar(a, kTarefas));
    }
};

QTEST_GUILESS_MAIN(TstGerarBase)
#include "tst_gerar_base.moc"
