/*
 * Drives the login dialog TfrValidaLoginSenha against a fresh test database holding three
 * accounts. It checks which logins are listed, how a single validation attempt ends, and how the
 * chosen login is remembered in an app-data settings file and reapplied with its account style. It
 * also checks the Caps Lock hint read from a fake LED folder and the forgotten-password mail sent
 * through a local SMTP server. Every test starts from init(), which makes messages land in
 * TDialogos::textos() for the tests to read, deletes the remembered-login file and resets the
 * style to "Sistema". Tests that need the modal dialog register a callback with aoAbrir before
 * calling exec(), and that callback fills the fields and then confirms or closes.
 */
#include "../../mail/ServidorSmtpTeste.h"
#include "ContasTeste.h"
#include "forms/usuario/TfrValidaLoginSenha.h"
#include "mail/TCriptografia.h"
#include "util/TEstilos.h"
#include "util/TUtils.h"

#include <QJsonArray>
#include <QLabel>
#include <memory>

using namespace ContasTeste;

namespace {
// Returns the login text the dialog saved for next time, read from the same app-data file that
// init() deletes, under the edtLogin key.
QString lembrado()
{
    return TUtils::GetIniValue(TUtils::AppDataFile("frValidaLoginSenha"), "edtLogin", "edtLogin");
}

// Pasta que imita /sys/class/leds com um teclado.
class LedsTeste {
public:
    // Creates one LED entry named input3::capslock and writes its brightness as off, so a
    // TCapsLock pointed at pasta() starts by seeing Caps Lock released.
    LedsTeste()
    {
        QDir(fPasta.path()).mkdir("input3::capslock");
        acender(false);
    }
    QString pasta() const { return fPasta.path(); }
    // Truncates before writing 1 or 0 and a newline, so no trace of the previous value remains in
    // the file; the tests give the dialog up to a second to notice the change.
    void acender(bool aceso)
    {
        QFile brilho(fPasta.filePath("input3::capslock/brightness"));
        brilho.open(QIODevice::WriteOnly | QIODevice::Truncate);
        brilho.write(aceso ? "1\n" : "0\n");
    }

private:
    // Removed with all its contents when the LedsTeste goes out of scope.
    QTemporaryDir fPasta;
};
}

// "Autenticação": uma tentativa, o login lembrado, o estilo da conta e o lembrete de senha.
class TstValidaLoginSenha : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;

private slots:
    // Runs before every test, so each test gets its own database and no remembered login, and the
    // login combo starts unselected unless a test writes the file itself.
    void init()
    {
        TDialogos::roteirizar(true);
        base = std::make_unique<TBaseTeste>();
        QFile::remove(TUtils::AppDataFile("frValidaLoginSenha"));
        // The arguments are used as identifier, login, password, profile, blocked flag and style;
        // carla is created with "1", the same value the blocked-account test writes to BLOQUEADO,
        // and has no style.
        novoPerfil(*base, "P_VENDAS", "Vendas", "01");
        novaConta(*base, "U_BRUNO", "bruno", "b", "P_VENDAS", "0", "Golden Graphite");
        novaConta(*base, "U_ANA", "ana", "Segredo", kIdAdministrador, "0", "Emerald Light Slate");
        novaConta(*base, "U_CARLA", "carla", "c", "P_VENDAS", "1");
        // Resets the application style, so every style assertion starts from "Sistema" and not
        // from whatever an earlier test applied.
        TEstilos::aplicar("Sistema");
    }
    void cleanup() { base.reset(); }

    // Only unblocked accounts are listed, as "login (profile name)", so carla is absent; nothing
    // is selected because init() removed the remembered login.
    void listaSoContasAtivasPorLogin()
    {
        TfrValidaLoginSenha tela;
        QCOMPARE(tela.windowTitle(), QString("Autenticação"));
        QVERIFY(tela.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(campo<QLabel>(&tela, "lblTitulo")->text(), QString("Tramelo"));
        auto* edtLogin = campo<QComboBox>(&tela, "edtLogin");
        QStringList entradas;
        for (int i = 0; i < edtLogin->count(); ++i)
            entradas << edtLogin->itemText(i);
        QCOMPARE(entradas, QStringList({"ana (Administrador)", "bruno (Vendas)"}));
        QVERIFY(!edtLogin->isEditable());
        QCOMPARE(edtLogin->currentIndex(), -1);
        QCOMPARE(campo<QLineEdit>(&tela, "edtSenha")->echoMode(), QLineEdit::Password);
    }

    // Each row is one attempt: the blanks row shows the typed password is trimmed, and "segredo"
    // against "Segredo" shows the comparison is case-sensitive. A refused password ends the dialog
    // with mrAbort and an empty identifier instead of offering a retry.
    void umaTentativa_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<bool>("comEnter");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<QString>("identificador");
        QTest::addRow("senha certa, botão Ok") << "ana (Administrador)" << "Segredo" << false
                                               << int(TfrValidaLoginSenha::mrOk) << "U_ANA";
        QTest::addRow("senha certa, Enter") << "bruno (Vendas)" << "b" << true << int(TfrValidaLoginSenha::mrOk)
                                            << "U_BRUNO";
        QTest::addRow("brancos em volta da senha") << "ana (Administrador)" << "  Segredo " << true
                                                   << int(TfrValidaLoginSenha::mrOk) << "U_ANA";
        QTest::addRow("senha errada") << "ana (Administrador)" << "segredo" << false
                                      << int(TfrValidaLoginSenha::mrAbort) << "";
        QTest::addRow("senha de outra conta") << "ana (Administrador)" << "b" << true
                                              << int(TfrValidaLoginSenha::mrAbort) << "";
        QTest::addRow("senha vazia") << "bruno (Vendas)" << "" << false << int(TfrValidaLoginSenha::mrAbort) << "";
    }
    void umaTentativa()
    {
        QFETCH(QString, entrada);
        QFETCH(QString, senha);
        QFETCH(bool, comEnter);
        QFETCH(int, resultado);
        QFETCH(QString, identificador);
        TfrValidaLoginSenha tela;
        // The callback runs while exec() is blocking; Enter in the password field and a click on
        // btnEfeutaLogin must lead to the same result.
        aoAbrir("frValidaLoginSenha", [=](QDialog* t) {
            preencher(t, "edtLogin", entrada);
            auto* edtSenha = campo<QLineEdit>(t, "edtSenha");
            QTest::keyClicks(edtSenha, senha);
            if (comEnter)
                QTest::keyClick(edtSenha, Qt::Key_Return);
            else
                campo<QPushButton>(t, "btnEfeutaLogin")->click();
        });
        QCOMPARE(tela.exec(), resultado);
        // Neither success nor failure shows a message, so the return code is all the caller gets.
        QVERIFY(TDialogos::textos().isEmpty());
        QCOMPARE(tela.Usuario().Identificador(), identificador);
        // Login is taken from the chosen entry even when the password fails: section(' ', 0, 0)
        // turns "ana (Administrador)" into "ana".
        QCOMPARE(tela.Usuario().Login(), entrada.section(' ', 0, 0));
    }

    void contaBloqueadaDepoisDeAbrirERecusada()
    {
        TfrValidaLoginSenha tela;
        aoAbrir("frValidaLoginSenha", [this](QDialog* t) {
            preencher(t, "edtLogin", "bruno (Vendas)");
            // Blocking the account after the dialog opened, while it is still listed, proves the
            // blocked flag is read again at validation time and not only when the list was built.
            base->executar("UPDATE USUARIOS SET BLOQUEADO = '1' WHERE ID_USUARIO = 'U_BRUNO'");
            QTest::keyClicks(campo<QLineEdit>(t, "edtSenha"), "b");
            campo<QPushButton>(t, "btnEfeutaLogin")->click();
        });
        QCOMPARE(tela.exec(), int(TfrValidaLoginSenha::mrAbort));
        QCOMPARE(tela.Usuario().Identificador(), QString());
    }

    // With no login selected, both the Ok and the forgotten-password buttons show the same
    // warning, one per click, and the dialog stays open with focus sent back to the login combo.
    void semContaEscolhidaAvisaEContinuaAberta()
    {
        TfrValidaLoginSenha tela;
        tela.show();
        QTest::keyClicks(campo<QLineEdit>(&tela, "edtSenha"), "b");
        QTest::mouseClick(campo<QPushButton>(&tela, "btnEfeutaLogin"), Qt::LeftButton);
        QTest::mouseClick(campo<QPushButton>(&tela, "btnEsqueciMinhaSenha"), Qt::LeftButton);
        QCOMPARE(TDialogos::textos(), QStringList({"Por favor, selecione um login na lista de logins!",
                                                   "Por favor, selecione um login na lista de logins!"}));
        QVERIFY(tela.isVisible());
        QCOMPARE(tela.focusWidget(), campo<QComboBox>(&tela, "edtLogin"));
    }

    void fechadaPeloUsuarioCancela_data()
    {
        QTest::addColumn<bool>("comEsc");
        QTest::addRow("botão fechar da janela") << false;
        QTest::addRow("tecla Esc") << true;
    }
    // Closing by the window button or by Esc gives mrCancel, which differs from the mrAbort of a
    // refused password, and shows no message.
    void fechadaPeloUsuarioCancela()
    {
        QFETCH(bool, comEsc);
        TfrValidaLoginSenha tela;
        aoAbrir("frValidaLoginSenha", [comEsc](QDialog* t) {
            preencher(t, "edtLogin", "ana (Administrador)");
            if (comEsc)
                QTest::keyClick(campo<QLineEdit>(t, "edtSenha"), Qt::Key_Escape);
            else
                t->close();
        });
        QCOMPARE(tela.exec(), int(TfrValidaLoginSenha::mrCancel));
        QVERIFY(TDialogos::textos().isEmpty());
        QCOMPARE(tela.Usuario().Identificador(), QString());
    }

    // The login is saved when the dialog closes even without a successful login; the inner block
    // destroys the first dialog before the file is read.
    void loginLembradoNaProximaVez()
    {
        {
            TfrValidaLoginSenha tela;
            aoAbrir("frValidaLoginSenha", [](QDialog* t) {
                preencher(t, "edtLogin", "bruno (Vendas)");
                t->close();
            });
            tela.exec();
        }
        QCOMPARE(lembrado(), QString("bruno (Vendas)"));
        // Resetting the style here makes the next check prove that the constructor itself applies
        // bruno's style from the remembered login.
        TEstilos::aplicar("Sistema");
        TfrValidaLoginSenha tela;
        QCOMPARE(campo<QComboBox>(&tela, "edtLogin")->currentText(), QString("bruno (Vendas)"));
        QCOMPARE(tela.Usuario().Login(), QString("bruno"));
        QCOMPARE(TEstilos::atual(), QString("Golden Graphite"));
        tela.show();
        // When a login is already selected, focus starts in the password field.
        QCOMPARE(tela.focusWidget(), campo<QLineEdit>(&tela, "edtSenha"));
    }

    // The remembered text is matched against the list without regard to case. A blocked or deleted
    // account leaves nothing selected, leaves the style at "Sistema" and puts focus in the login
    // combo. Index 0 is ana, first in the list order checked earlier.
    void loginLembradoSemDistinguirMaiusculas_data()
    {
        QTest::addColumn<QString>("gravado");
        QTest::addColumn<int>("escolhida");
        QTest::addRow("outra caixa") << "ANA (administrador)" << 0;
        QTest::addRow("conta que agora está bloqueada") << "carla (Vendas)" << -1;
        QTest::addRow("conta que não existe mais") << "zeca (Vendas)" << -1;
    }
    void loginLembradoSemDistinguirMaiusculas()
    {
        QFETCH(QString, gravado);
        QFETCH(int, escolhida);
        TUtils::SetIniValue(TUtils::AppDataFile("frValidaLoginSenha"), "edtLogin", "edtLogin", gravado);
        TfrValidaLoginSenha tela;
        QCOMPARE(campo<QComboBox>(&tela, "edtLogin")->currentIndex(), escolhida);
        QCOMPARE(TEstilos::atual(), QString(escolhida < 0 ? "Sistema" : "Emerald Light Slate"));
        tela.show();
        QVERIFY(tela.focusWidget());
        QCOMPARE(tela.focusWidget()->objectName(), QString(escolhida < 0 ? "edtLogin" : "edtSenha"));
    }

    void escolherContaAplicaSeuEstilo()
    {
        // bruno's style becomes a name TEstilos does not know, so choosing him right after ana
        // shows what happens to an unknown style.
        base->executar("UPDATE USUARIOS SET ESTILO = 'Estilo Que Não Existe' WHERE ID_USUARIO = 'U_BRUNO'");
        TfrValidaLoginSenha tela;
        tela.show();
        preencher(&tela, "edtLogin", "ana (Administrador)");
        QCOMPARE(TEstilos::atual(), QString("Emerald Light Slate"));
        QCOMPARE(tela.Usuario().Login(), QString("ana"));
        // Estilo desconhecido não dá erro: fica o que estava.
        preencher(&tela, "edtLogin", "bruno (Vendas)");
        QCOMPARE(TEstilos::atual(), QString("Emerald Light Slate"));
        QCOMPARE(tela.Usuario().Login(), QString("bruno"));
        QVERIFY(TDialogos::textos().isEmpty());
    }

    // TCapsLock reads the fake LED folder. The label gains the Caps Lock suffix within a second of
    // the LED turning on and loses it within a second of it turning off.
    void avisoDeCapsLock()
    {
        LedsTeste leds;
        TfrValidaLoginSenha tela(nullptr, TCapsLock(leds.pasta()));
        tela.show();
        auto* Label5 = campo<QLabel>(&tela, "Label5");
        QCOMPARE(Label5->text(), QString("Senha"));
        leds.acender(true);
        QTRY_COMPARE_WITH_TIMEOUT(Label5->text(), QString("Senha (Caps Lock)"), 1000);
        leds.acender(false);
        QTRY_COMPARE_WITH_TIMEOUT(Label5->text(), QString("Senha"), 1000);
    }

    // An empty folder has no keyboard LED; after 600 ms the label still reads only Senha, so a
    // missing LED counts as Caps Lock released.
    void semLedDeTecladoFicaSoSenha()
    {
        QTemporaryDir semLeds;
        TfrValidaLoginSenha tela(nullptr, TCapsLock(semLeds.path()));
        tela.show();
        QTest::qWait(600);
        QCOMPARE(campo<QLabel>(&tela, "Label5")->text(), QString("Senha"));
    }

    // Pelo servidor do suporte, só para o e-mail da conta; nome e senha com "<" e "&"
    // chegam inteiros, escapados no HTML.
    void esqueciMinhaSenhaEnviaPeloSuporte()
    {
        ServidorSmtpTeste smtp;
        // The server requires STARTTLS and the support credentials, so the envelope login checked
        // below also shows the encoded password from TRAMELO_SUPORTE_SENHA was decoded correctly.
        QVERIFY2(smtp.iniciar({true, "suporte@teste.local", "senha do suporte", {}}), qPrintable(smtp.erro()));
        // The support server settings are read from these environment variables; the port is
        // whatever free port the test server obtained.
        qputenv("TRAMELO_SUPORTE_EMAIL", "suporte@teste.local");
        qputenv("TRAMELO_SUPORTE_SMTP", "127.0.0.1");
        qputenv("TRAMELO_SUPORTE_PORTA", QByteArray::number(smtp.porta()));
        qputenv("TRAMELO_SUPORTE_LOGIN", "suporte@teste.local");
        qputenv("TRAMELO_SUPORTE_SENHA", TCriptografia::Encode("senha do suporte").toLatin1());
        // The name and password contain characters that HTML treats as markup, so the mail body
        // must carry them escaped.
        base->executar("UPDATE USUARIOS SET NOME = 'Bruno Sá & <b>Cia</b>', SENHA = 'Çe<n&ha 1' WHERE ID_USUARIO = 'U_BRUNO'");

        TfrValidaLoginSenha tela;
        tela.show();
        preencher(&tela, "edtLogin", "bruno (Vendas)");
        campo<QPushButton>(&tela, "btnEsqueciMinhaSenha")->click();
        // The notice joins its two sentences with a carriage return and names the account's e-mail
        // and the support address.
        QCOMPARE(TDialogos::textos(),
                 QStringList{"A senha do usuário \"Bruno Sá & <b>Cia</b>\" será enviada para o e-mail \"bruno@empresa.com.br\"\r"
                             "Caso você não tenha mais acesso a esse e-mail entre em contato com "
                             "\"suporte@teste.local\""});
        // The notice leaves the dialog open and the mail is sent in the background, hence the
        // polling wait that follows.
        QVERIFY(tela.isVisible());

        QTRY_COMPARE_WITH_TIMEOUT(smtp.recebidas().size(), 1, 20000);
        const QJsonObject envelope = smtp.recebidas().first().envelope;
        QCOMPARE(envelope["login"].toString(), QString("suporte@teste.local"));
        QCOMPARE(envelope["tls"].toBool(), true);
        QCOMPARE(envelope["rcpt_tos"].toArray().toVariantList(),
                 QVariantList({"bruno@empresa.com.br"}));
        QCOMPARE(envelope["assunto"].toString(), QString("Tramelo - Informações sobre login e senha!"));
        const QString corpo = envelope["corpo"].toString();
        QVERIFY2(corpo.contains("Caro(a) usuário(a) Bruno Sá &amp; &lt;b&gt;Cia&lt;/b&gt;<br>\r\nseu login é bruno e sua "
                                "senha é Çe&lt;n&amp;ha 1"),
                 qPrintable(corpo));
        // Falha de envio apareceria como mensagem: não houve nenhuma além do aviso.
        QCOMPARE(TDialogos::textos().size(), 1);
    }
};

QTEST_MAIN(TstValidaLoginSenha)
#include "tst_valida_login_senha.moc"
