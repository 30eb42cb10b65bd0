#include "ContasTeste.h"
#include "forms/usuario/TfrCadastroUsuario.h"
#include "forms/usuario/TfrValidaLoginSenha.h"

#include <QScreen>
#include <memory>

using namespace ContasTeste;

// O login e a primeira conta abrem antes de a janela principal aparecer, e abrem no
// centro da tela, não no centro da janela principal ainda escondida num canto.
class TstJanelasCentralizadas : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;

private slots:
    void init()
    {
        TDialogos::roteirizar(true);
        base = std::make_unique<TBaseTeste>();
        novaConta(*base, "U_ANA", "ana", "Segredo", kIdAdministrador);
    }
    void cleanup() { base.reset(); }

    void noCentroDaTela_data()
    {
        QTest::addColumn<QString>("tela");
        QTest::newRow("login") << "frValidaLoginSenha";
        QTest::newRow("primeira conta") << "frCadastroUsuario";
    }
    void noCentroDaTela()
    {
        QFETCH(QString, tela);
        QWidget principal; // escondida, no canto de cima da tela, como antes de aparecer
        principal.setGeometry(0, 0, 240, 160);
        QPoint centro;
        QPoint centroDaTela;
        aoAbrir(tela, [&](QDialog* janela) {
            centro = janela->frameGeometry().center();
            centroDaTela = janela->screen()->availableGeometry().center();
        });
        if (tela == "frValidaLoginSenha") {
            TfrValidaLoginSenha login(&principal);
            login.exec();
        } else {
            TfrCadastroUsuario::cadastrarPrimeiroUsuario(&principal);
        }
        QVERIFY(!centroDaTela.isNull());
        QVERIFY2((centro - centroDaTela).manhattanLength() <= 4,
                 qPrintable(QString("centro (%1, %2), tela (%3, %4)").arg(centro.x()).arg(centro.y())
                                .arg(centroDaTela.x()).arg(centroDaTela.y())));
    }
};

QTEST_MAIN(TstJanelasCentralizadas)
#include "tst_janelas_centralizadas.moc"
