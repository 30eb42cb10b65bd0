/*
 * Tests TRelatorioErro, the error report. One test checks the HTML lines it builds. Another fills
 * a report from a caught exception, including a chain built with std::throw_with_nested. The last
 * offers the report through a scripted TDialogos question and sends it over SMTP only when the
 * answer is Yes. The support server settings come from the TRAMELO_SUPORTE_* environment
 * variables.
 */
#include "ServidorSmtpTeste.h"
#include "TBaseTeste.h"
#include "mail/TCriptografia.h"
#include "mail/TRelatorioErro.h"
#include "util/TDialogos.h"

#include <QDialog>
#include <QJsonArray>
#include <QtTest>
#include <stdexcept>

namespace {
// Every recorded question is compared with this text, so it must match character for character,
// including the \r.
const char* const kPergunta =
    "ATENÇÃO: \rDeculpa, algo de errado ocorreu. Deseja enviar o erro ao suporte para que seja corrigido?";

// Relatório montado dentro do catch, como faz o tratador geral: a cadeia de causas
// só existe no objeto lançado.
TRelatorioErro relatorioDoErro(bool comCausas)
{
    try {
        // With a single exception, the message and the inner message come out the same.
        if (!comCausas)
            throw std::runtime_error("falha simples");
        try {
            try {
                throw std::runtime_error("violação de chave estrangeira");
            } catch (...) {
                // The innermost database error is wrapped twice; the test expects mensagem to be
                // the outermost text and mensagemInterna the innermost.
                std::throw_with_nested(std::runtime_error("falha ao gravar o telefone"));
            }
        } catch (...) {
            std::throw_with_nested(std::runtime_error("erro ao salvar o contato"));
        }
    } catch (const std::exception& e) {
        return TRelatorioErro::daExcecao(e);
    }
    // Reached only if neither branch throws; both always do.
    return {};
}

QStringList textos(const QJsonValue& lista)
{
    QStringList saida;
    for (const QJsonValue& v : lista.toArray())
        saida << v.toString();
    return saida;
}
}

class TstRelatorioErro : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { isolarPastasDoUsuario(); }
    void init() { TDialogos::roteirizar(true); }

    void linhasDoCorpoEmOrdem()
    {
        TRelatorioErro relatorio;
        relatorio.mensagem = "erro ao salvar";
        relatorio.pilha = "#0 gravar";
        relatorio.mensagemInterna = "valor < 0 & nulo";
        relatorio.formAtivo = "frCadastroPessoa";
        relatorio.ultimoForm = "frmOrlimbaPrincipal";
        // Separator lines surround the date (dd/MM/yyyy HH:mm:ss), the message/stack/inner block
        // and the form names. The inner message is HTML-escaped (<, &), and formAtivo and
        // ultimoForm are joined with no separator.
        QCOMPARE(relatorio.linhas(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 3))),
                 QStringList({"--------------<br>", "07/03/2025 09:05:03<br>", "--------------<br>",
                              "erro ao salvar<br>", "#0 gravar<br>", "valor &lt; 0 &amp; nulo<br>",
                              "--------------<br>", "frCadastroPessoafrmOrlimbaPrincipal<br>",
                              "--------------<br>"}));
    }

    void daExcecao_data()
    {
        QTest::addColumn<bool>("aninhada");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("interna");
        QTest::addRow("sem causa") << false << "falha simples" << "falha simples";
        QTest::addRow("com causas") << true << "erro ao salvar o contato" << "violação de chave estrangeira";
    }
    void daExcecao()
    {
        QFETCH(bool, aninhada);
        QFETCH(QString, mensagem);
        QFETCH(QString, interna);
        QDialog janela;
        janela.setObjectName("frCadastroPessoa");
        janela.show();
        // The window must really be active, because the report takes both formAtivo and ultimoForm
        // from it.
        QApplication::setActiveWindow(&janela);
        QVERIFY(QTest::qWaitForWindowActive(&janela));

        const TRelatorioErro relatorio = relatorioDoErro(aninhada);
        QCOMPARE(relatorio.mensagem, mensagem);
        QCOMPARE(relatorio.mensagemInterna, interna);
        // A report built from an exception carries no stack text.
        QCOMPARE(relatorio.pilha, QString());
        QCOMPARE(relatorio.formAtivo, QString("frCadastroPessoa"));
        QCOMPARE(relatorio.ultimoForm, QString("frCadastroPessoa"));
    }

    void soEnviaAoSuporteQuandoOUsuarioAceita()
    {
        ServidorSmtpTeste smtp;
        QVERIFY2(smtp.iniciar({true, "suporte@teste.local", "senhaSupor1", {}}), qPrintable(smtp.erro()));
        qputenv("TRAMELO_SUPORTE_SMTP", "127.0.0.1");
        qputenv("TRAMELO_SUPORTE_PORTA", QByteArray::number(smtp.porta()));
        qputenv("TRAMELO_SUPORTE_LOGIN", "suporte@teste.local");
        // The password variable holds the TCriptografia-encoded form, not the plain text the
        // server expects.
        qputenv("TRAMELO_SUPORTE_SENHA", TCriptografia::Encode("senhaSupor1").toLatin1());
        qputenv("TRAMELO_SUPORTE_EMAIL", "suporte@teste.local");
        qputenv("TRAMELO_SUPORTE_EMAIL2", "desenvolvimento@teste.local");

        TRelatorioErro recusado;
        recusado.mensagem = "primeiro erro";
        // Each scripted answer is queued just before the offer that uses it: No for the first, Yes
        // for the second.
        TDialogos::proximaResposta(QMessageBox::No);
        recusado.oferecer();
        TRelatorioErro aceito;
        aceito.mensagem = "segundo erro";
        TDialogos::proximaResposta(QMessageBox::Yes);
        aceito.oferecer();

        QCOMPARE(TDialogos::registros().size(), 2);
        for (const TDialogos::Registro& r : TDialogos::registros()) {
            QCOMPARE(r.tipo, QString("pergunta"));
            QCOMPARE(r.texto, QString(kPergunta));
            QCOMPARE(r.botoes, TDialogos::Botoes(QMessageBox::Yes | QMessageBox::No));
        }
        QTRY_COMPARE_WITH_TIMEOUT(smtp.recebidas().size(), 1, 20000);
        // The extra wait gives a refused report time to arrive, so its absence is meaningful.
        QTest::qWait(500);  // a recusada, se tivesse saído, chegaria junto
        QCOMPARE(smtp.recebidas().size(), 1);
        const QJsonObject envelope = smtp.recebidas().first().envelope;
        QCOMPARE(envelope["assunto"].toString(), QString("Tramelo - Informações sobre exception"));
        // The message goes to both support addresses, in this order.
        QCOMPARE(textos(envelope["rcpt_tos"]), QStringList({"suporte@teste.local", "desenvolvimento@teste.local"}));
        QCOMPARE(envelope["login"].toString(), QString("suporte@teste.local"));
        QCOMPARE(envelope["tls"].toBool(), true);
        QVERIFY(envelope["corpo"].toString().contains("segundo erro<br>"));
        QVERIFY(!envelope["corpo"].toString().contains("primeiro erro"));
        QCOMPARE(TDialogos::registros().size(), 2);  // nenhum erro de envio
    }
};

QTEST_MAIN(TstRelatorioErro)
#include "tst_relatorio_erro.moc"
