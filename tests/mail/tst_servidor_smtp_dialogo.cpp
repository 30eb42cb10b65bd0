/*
 * Tests TfrServidorSMPT, the dialog where a user enters SMTP settings. It covers labels and
 * tooltips, loading the login's saved file, the order of field checks on Ok and Testar, and Ok
 * saving and closing. It also covers Testar mailing the user without saving, and recovery from an
 * unreadable stored password. Tela builds, shows and activates the dialog and drives its controls
 * by object name with simulated keys and clicks. Before each test, TDialogos is scripted and
 * maria's settings file is removed, so every test starts with nothing saved.
 */
#include "ServidorSmtpTeste.h"
#include "TBaseTeste.h"
#include "mail/TCriptografia.h"
#include "mail/TServidorSMPT.h"
#include "mail/TfrServidorSMPT.h"
#include "model/TUsuario.h"
#include "util/TDialogos.h"
#include "util/TUtils.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// Expected information text after Testar; it names maria's email as the test recipient.
const char* const kMensagemTeste =
    "Caso você não receba nenhuma mensagem de erro após alguns instante verifique a conta de e-mail "
    "maria@loja.com para onde o e-mail de testes foi enviado\r"
    "Verifique também a caixa de lixo eletrônico(SPAM).";

// Diálogo aberto e ativo, dirigido pelos nomes dos controles.
class Tela {
public:
    // Showing and activating the dialog lets typed keys and focus checks reach it.
    explicit Tela(const TUsuario& usuario) : fDialogo(usuario)
    {
        fDialogo.show();
        QApplication::setActiveWindow(&fDialogo);
    }
    TfrServidorSMPT& dialogo() { return fDialogo; }
    // Defaults to QLineEdit because most lookups are edit fields.
    template <class T = QLineEdit>
    T* controle(const char* nome)
    {
        T* w = fDialogo.findChild<T*>(nome);
        if (!w)
            qFatal("controle %s não encontrado", nome);
        return w;
    }
    void digitar(const char* nome, const QString& texto)
    {
        QLineEdit* edit = controle(nome);
        // Clearing first stops typed text from mixing with values loaded from the file.
        edit->clear();
        QTest::keyClicks(edit, texto);
    }
    void preencher(const QString& servidor, const QString& login, const QString& senha, const QString& porta,
                   bool ssl)
    {
        digitar("edtServidor", servidor);
        digitar("edtLogin", login);
        digitar("edtSenha", senha);
        digitar("edtPorta", porta);
        // The checkbox is set directly, not clicked.
        controle<QCheckBox>("chcSSL")->setChecked(ssl);
    }
    void clicar(const char* botao) { QTest::mouseClick(controle<QPushButton>(botao), Qt::LeftButton); }

private:
    TfrServidorSMPT fDialogo;
};
}

class TstServidorSmtpDialogo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        isolarPastasDoUsuario();
        // The login picks the file Servidor_maria.ini, and the email is where the test message
        // goes.
        maria.setLogin("maria");
        maria.setEmail("maria@loja.com");
    }
    void init()
    {
        TDialogos::roteirizar(true);
        QFile::remove(TServidorSMPT::arquivoDoLogin("maria"));
    }

    void controlesTextosEDica()
    {
        Tela tela(maria);
        QCOMPARE(tela.dialogo().objectName(), QString("frServidorSMPT"));
        QCOMPARE(tela.dialogo().windowTitle(), QString("Servidor SMTP"));
        QVERIFY(tela.dialogo().isModal());
        QCOMPARE(tela.controle<QCheckBox>("chcSSL")->text(), QString("Conexão segura"));
        QCOMPARE(tela.controle<QPushButton>("btnCarregar")->text(), QString("Ok"));
        QCOMPARE(tela.controle<QPushButton>("btnTestar")->text(), QString("Testar"));
        QCOMPARE(tela.controle<QLabel>("AdvPanel2")->text(),
                 QString("Caso você não tenha essas informações entre em contato com seu provedor."));
        QCOMPARE(tela.controle("edtSenha")->echoMode(), QLineEdit::Password);
        const QString dica = tela.controle("edtServidor")->toolTip();
        const QStringList linhas = dica.split('\n');
        // The tooltip has six lines; only the last four are checked.
        QCOMPARE(linhas.size(), 6);
        QCOMPARE(linhas.mid(2), QStringList({"Login: seu e-mail. (seu e-mail completo).", "Senha: sua senha.",
                                              "Porta: 587.", "Deixe marcado o campo conexão segura."}));
        // All four edits share the server field's tooltip.
        for (const char* nome : {"edtLogin", "edtSenha", "edtPorta"})
            QCOMPARE(tela.controle(nome)->toolTip(), dica);
        // Rótulos dos campos, na ordem da tela.
        QStringList rotulos;
        for (const char* nome : {"edtServidor", "edtLogin", "edtSenha", "edtPorta"}) {
            // Labels are matched by buddy, once per field in field order, so the list follows the
            // screen order.
            const auto labels = tela.dialogo().findChildren<QLabel*>();
            for (QLabel* l : labels)
                if (l->buddy() == tela.controle(nome))
                    rotulos << l->text();
        }
        QCOMPARE(rotulos, QStringList({"Servidor SMTP", "Login ou e-mail", "Senha", "Porta"}));
    }

    void abreComOQueEstaGravado_data()
    {
        QTest::addColumn<int>("porta");
        QTest::addColumn<QString>("portaExibida");
        QTest::addColumn<bool>("ssl");
        // A one-digit port is shown padded with a leading zero.
        QTest::addRow("porta de um dígito ganha zero") << 5 << "05" << true;
        QTest::addRow("porta 587") << 587 << "587" << false;
    }
    void abreComOQueEstaGravado()
    {
        QFETCH(int, porta);
        QFETCH(QString, portaExibida);
        QFETCH(bool, ssl);
        TServidorSMPT gravado;
        gravado.setServidor("smtp.loja.com");
        gravado.setLogin("maria@loja.com");
        gravado.setSenha("s3nha secreta");
        gravado.setPorta(porta);
        gravado.setSSL(ssl);
        gravado.gravar(TServidorSMPT::arquivoDoLogin("maria"));

        Tela tela(maria);
        QCOMPARE(tela.controle("edtServidor")->text(), QString("smtp.loja.com"));
        QCOMPARE(tela.controle("edtLogin")->text(), QString("maria@loja.com"));
        QCOMPARE(tela.controle("edtSenha")->text(), QString("s3nha secreta"));
        QCOMPARE(tela.controle("edtPorta")->text(), portaExibida);
        QCOMPARE(tela.controle<QCheckBox>("chcSSL")->isChecked(), ssl);
    }

    void abreVazioSemArquivo()
    {
        Tela tela(maria);
        QCOMPARE(tela.controle("edtServidor")->text(), QString());
        QCOMPARE(tela.controle("edtSenha")->text(), QString());
        // With no file, the port field shows the default 25.
        QCOMPARE(tela.controle("edtPorta")->text(), QString("25"));
        QCOMPARE(tela.controle<QCheckBox>("chcSSL")->isChecked(), false);
    }

    void verificacoesEmOrdem_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("servidor");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        // Both buttons get the same rows, because both run the same checks.
        for (const QString botao : {"btnCarregar", "btnTestar"}) {
            const auto linha = [&](const char* nome) -> QTestData& {
                return QTest::addRow("%s: %s", qPrintable(botao), nome) << botao;
            };
            // Checks run in the order server, login, password, port, and the first failure wins;
            // "login vazio" also has an empty password and port but reports only the login.
            linha("tudo vazio") << "" << "" << "" << "" << "Servidor SMTP inválido!" << "edtServidor";
            linha("servidor só brancos") << "   " << "a@b.com" << "x" << "25" << "Servidor SMTP inválido!" << "edtServidor";
            linha("login vazio") << "smtp.x" << "" << "" << "" << "Login inválido!" << "edtLogin";
            // "ana@" is rejected, while "ana" and "maria" pass, so a login containing @ needs text
            // after it.
            linha("login com arroba inválido") << "smtp.x" << "ana@" << "x" << "25" << "Login inválido!" << "edtLogin";
            linha("senha vazia") << "smtp.x" << "ana@loja.com" << "" << "" << "Senha inválida!" << "edtSenha";
            // An empty foco skips the focus check for the port case.
            linha("porta vazia") << "127.0.0.1" << "ana" << "x" << "" << "Porta inválida!" << "";
        }
    }
    void verificacoesEmOrdem()
    {
        QFETCH(QString, botao);
        QFETCH(QString, servidor);
        QFETCH(QString, login);
        QFETCH(QString, senha);
        QFETCH(QString, porta);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        Tela tela(maria);
        tela.preencher(servidor, login, senha, porta, true);
        // Moving focus to the checkbox first means the focus check proves validation moved it.
        tela.controle<QCheckBox>("chcSSL")->setFocus();
        tela.clicar(qPrintable(botao));
        QCOMPARE(TDialogos::textos(), QStringList{mensagem});
        if (!foco.isEmpty())
            QCOMPARE(tela.dialogo().focusWidget()->objectName(), foco);
        QVERIFY(tela.dialogo().isVisible());
        // A failed check saves nothing.
        QVERIFY(!QFile::exists(TServidorSMPT::arquivoDoLogin("maria")));
        // Nada foi enviado: um envio para 127.0.0.1 sem servidor falharia logo com outra mensagem.
        QTest::qWait(300);
        QCOMPARE(TDialogos::textos().size(), 1);
    }

    void okGravaEFecha_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("porta");
        QTest::addColumn<int>("portaGravada");
        QTest::addRow("e-mail completo, porta 587") << "maria@loja.com" << "587" << 587;
        QTest::addRow("login sem arroba passa") << "maria" << "25" << 25;
    }
    void okGravaEFecha()
    {
        QFETCH(QString, login);
        QFETCH(QString, porta);
        QFETCH(int, portaGravada);
        {
            Tela tela(maria);
            tela.preencher("smtp.loja.com", login, "minha senha", porta, true);
            tela.clicar("btnCarregar");
            QCOMPARE(TDialogos::textos(), QStringList{"Servidor Configurado!"});
            QCOMPARE(tela.dialogo().result(), int(QDialog::Accepted));
            QVERIFY(!tela.dialogo().isVisible());
        }
        const QString arquivo = TServidorSMPT::arquivoDoLogin("maria");
        const TServidorSMPT gravado(arquivo);
        QCOMPARE(gravado.Servidor(), QString("smtp.loja.com"));
        QCOMPARE(gravado.Login(), login);
        QCOMPARE(gravado.Senha(), QString("minha senha"));
        QCOMPARE(gravado.Porta(), portaGravada);
        QCOMPARE(gravado.SSL(), true);
        QCOMPARE(TUtils::GetIniValue(arquivo, "Servidor", "PORTA"), QString::number(portaGravada));
        // The password is not stored in plain text.
        QVERIFY(TUtils::GetIniValue(arquivo, "Servidor", "Senha") != "minha senha");

        Tela reaberta(maria);
        // A three-digit or two-digit port reopens without padding.
        QCOMPARE(reaberta.controle("edtPorta")->text(), QString::number(portaGravada));
    }

    void testarEnviaAoUsuarioSemGravar()
    {
        ServidorSmtpTeste smtp;
        // The test server is started with maria's credentials.
        QVERIFY2(smtp.iniciar({true, "maria@loja.com", "minha senha", {}}), qPrintable(smtp.erro()));
        Tela tela(maria);
        tela.preencher("127.0.0.1", "maria@loja.com", "minha senha", QString::number(smtp.porta()), true);
        tela.clicar("btnTestar");
        // The information message appears right after the click, and the dialog stays open.
        QCOMPARE(TDialogos::textos(), QStringList{kMensagemTeste});
        QVERIFY(tela.dialogo().isVisible());

        QTRY_COMPARE_WITH_TIMEOUT(smtp.recebidas().size(), 1, 20000);
        const ServidorSmtpTeste::Recebida recebida = smtp.recebidas().first();
        QCOMPARE(recebida.envelope["rcpt_tos"].toArray().first().toString(), QString("maria@loja.com"));
        QCOMPARE(recebida.envelope["assunto"].toString(), QString("Tramelo - Teste servidor SMTP"));
        QCOMPARE(recebida.envelope["tls"].toBool(), true);
        // The body is compared byte for byte, including the CRLF line ends.
        QCOMPARE(recebida.corpo(),
                 QByteArray("<html><body><p align=Left><font color=black ><bhr>TESTE<hr>\r\n"
                            "</font></p><br><hr></body></html>\r\n"));
        // Testar does not save the settings.
        QVERIFY(!QFile::exists(TServidorSMPT::arquivoDoLogin("maria")));
        QCOMPARE(TDialogos::textos().size(), 1);
    }

    void erroDoTesteChegaDepoisDaMensagemDoDialogo()
    {
        Tela tela(maria);
        // A free port with no server behind it makes the connection fail; SSL is off.
        tela.preencher("127.0.0.1", "maria@loja.com", "x", QString::number(ServidorSmtpTeste::portaLivre()), false);
        tela.clicar("btnTestar");
        // The failure arrives asynchronously as a second dialog, after the information message.
        QTRY_COMPARE_WITH_TIMEOUT(TDialogos::textos().size(), 2, 20000);
        QCOMPARE(TDialogos::textos().first(), QString(kMensagemTeste));
        QVERIFY2(TDialogos::textos().last().contains("connect"), qPrintable(TDialogos::textos().last()));
    }

    void senhaGravadaIlegivelAbreVaziaEDizPorque_data()
    {
        QTest::addColumn<QString>("senhaGravada");
        QTest::addRow("texto claro") << "texto claro";
        // A 0x prefix, a sign and a trailing non-hex letter must all be rejected as non-hex.
        QTest::addRow("prefixo 0x") << "0x1F2E";
        QTest::addRow("sinal") << "+1FF";
        QTest::addRow("letra fora do hexadecimal no fim") << "1F2G";
    }
    void senhaGravadaIlegivelAbreVaziaEDizPorque()
    {
        QFETCH(QString, senhaGravada);
        const QString arquivo = TServidorSMPT::arquivoDoLogin("maria");
        TServidorSMPT gravado;
        gravado.setServidor("smtp.loja.com");
        gravado.setLogin("maria@loja.com");
        gravado.setPorta(587);
        gravado.setSSL(true);
        gravado.gravar(arquivo);
        // The raw value overwrites the encoded password written by gravar.
        TUtils::SetIniValue(arquivo, "Servidor", "Senha", senhaGravada);
        // O envio de lembretes continua recebendo o erro, que o relata.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TServidorSMPT{arquivo});

        // The dialog catches the error, explains it, leaves the password blank and still loads the
        // other fields.
        Tela tela(maria);
        QCOMPARE(TDialogos::textos(),
                 QStringList{"A senha gravada em Servidor_maria.ini não é um texto hexadecimal e não pôde ser lida: "
                             "o campo \"Senha\" ficou em branco.\rDigite a senha de novo e clique em \"Ok\" "
                             "para gravá-la."});
        QCOMPARE(tela.controle("edtSenha")->text(), QString());
        QCOMPARE(tela.controle("edtServidor")->text(), QString("smtp.loja.com"));
        QCOMPARE(tela.controle("edtLogin")->text(), QString("maria@loja.com"));
        QCOMPARE(tela.controle("edtPorta")->text(), QString("587"));
        QCOMPARE(tela.controle<QCheckBox>("chcSSL")->isChecked(), true);

        // O usuário corrige: a senha nova é gravada e lida de novo sem erro.
        tela.digitar("edtSenha", "senha nova");
        // Ok with the new password saves it in a form that reads back without error.
        tela.clicar("btnCarregar");
        QCOMPARE(TDialogos::textos().last(), QString("Servidor Configurado!"));
        QCOMPARE(TServidorSMPT(arquivo).Senha(), QString("senha nova"));
    }

private:
    TUsuario maria;
};

QTEST_MAIN(TstServidorSmtpDialogo)
#include "tst_servidor_smtp_dialogo.moc"
