#include "pessoa/CenarioPessoa.h"
#include "TServidorFirebirdProprio.h"
#include "app/TAplicacao.h"
#include "app/TAvisoReconexao.h"
#include "db/EConexaoPerdida.h"
#include "db/TReconexao.h"
#include "forms/pessoa/TGravacaoComAbas.h"
#include "forms/pessoa/TfrCadastroPessoa.h"
#include "model/TVersaoRegistro.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTextEdit>

using namespace CenarioPessoa;

namespace {
const QString kNome = "Maria Reconectada";
const QString kObservacao = "Digitada antes de o servidor cair";

// Erros que chegaram ao tratador geral, como chegariam à janela principal.
QStringList gErros;

// O clique chega pelo laço de eventos, como o do usuário, e a exceção sobe até o tratador geral.
void clicarPeloLacoDeEventos(QAbstractButton* botao)
{
    QMetaObject::invokeMethod(botao, &QAbstractButton::click, Qt::QueuedConnection);
    QCoreApplication::processEvents();
}

// Editor de contato novo com nome, observação e um telefone digitados (as caixas e o
// diálogo do telefone leem o banco: tudo antes da queda).
std::unique_ptr<TfrCadastroPessoa> editorPreenchido(TUsuario& usuario)
{
    auto editor = std::make_unique<TfrCadastroPessoa>(usuario);
    editor->show();
    preencherCaixas(editor.get());
    QTest::keyClicks(campo<QLineEdit>(editor.get(), "edtNome"), kNome);
    campo<QTextEdit>(editor.get(), "edtObs")->setPlainText(kObservacao);
    incluirTelefone(*editor, "CELULAR", "Vivo", "11999990001", false);
    return editor;
}

void conferirNaTela(TfrCadastroPessoa& editor)
{
    QVERIFY(editor.isVisible());
    QCOMPARE(campo<QLineEdit>(&editor, "edtNome")->text(), kNome);
    QCOMPARE(campo<QTextEdit>(&editor, "edtObs")->toPlainText(), kObservacao);
    QCOMPARE(campo<QTableWidget>(campo<QWidget>(&editor, "frameTelefonesPessoa"), "ValueListEditor1")->rowCount(), 1);
    QVERIFY(salvar(editor)->isEnabled());
}

void conferirGravado(TBaseTeste& base)
{
    QCOMPARE(linhas(base, "SELECT NOME || '|' || OBSERVACAO AS LINHA FROM PESSOAS"), QStringList{kNome + "|" + kObservacao});
    QCOMPARE(linhas(base, "SELECT T.NUMERO AS LINHA FROM TELEFONES T JOIN PESSOAS P ON P.ID_PESSOA = T.ID_PESSOA"),
             QStringList{"11999990001"});
}
}

class TstGravacaoReconexao : public QObject {
    Q_OBJECT

    std::unique_ptr<TServidorFirebirdProprio> fServidor;
    std::unique_ptr<TAvisoReconexao> fAviso;

private slots:
    void initTestCase()
    {
        TAplicacao::setTratadorExcecao([](const std::exception& erro) { gErros << QString::fromUtf8(erro.what()); });
        fServidor = std::make_unique<TServidorFirebirdProprio>();
        fAviso = std::make_unique<TAvisoReconexao>();
        TReconexao::setAviso([aviso = fAviso.get()](const QString& texto) { aviso->mostrar(texto); });
    }
    void cleanupTestCase()
    {
        TReconexao::setAviso({});
        fServidor.reset();
    }
    void init()
    {
        comecarTesteDeTela();
        gErros.clear();
        fServidor->subir();
    }

    void gravacaoQueCaiNoMeio_data()
    {
        QTest::addColumn<int>("quedas");
        QTest::addColumn<bool>("gravou");
        QTest::newRow("cai uma vez: refeita inteira") << 1 << true;
        QTest::newRow("cai de novo: não insiste") << 2 << false;
    }

    // A conexão cai com a gravação no meio (o registro já foi ao banco, os detalhes não):
    // o servidor desfez tudo, então a gravação inteira é refeita uma vez, numa transação
    // nova depois de reconectar. Caindo de novo, a queda chega a quem gravou.
    void gravacaoQueCaiNoMeio()
    {
        QFETCH(int, quedas);
        QFETCH(bool, gravou);
        TBaseTeste base(fServidor->porta(), fServidor->pastaBases());
        TVersaoRegistro versao("PESSOAS", "ID_PESSOA");
        int chamadas = 0;
        const auto gravarRegistro = [&] {
            ++chamadas;
            base.executar("INSERT INTO GRUPOS (ID_GRUPO, NOME) VALUES ('G" + QString::number(chamadas) + "', 'Metade')");
            if (chamadas <= quedas) {
                fServidor->parar();
                fServidor->subir();
            }
            base.executar("INSERT INTO GRUPOS (ID_GRUPO, NOME) VALUES ('H" + QString::number(chamadas) + "', 'Metade')");
        };
        bool chegouAQuemGravou = false;
        try {
            QCOMPARE(gravarComAbas(versao, QString(), "Este contato", gravarRegistro, {}, nullptr),
                     TDesfechoGravacao::Gravado);
        } catch (const EConexaoPerdida& queda) {
            chegouAQuemGravou = queda.desfeitaNoServidor();
        }
        QCOMPARE(chamadas, 2);
        QCOMPARE(chegouAQuemGravou, !gravou);
        QCOMPARE(linhas(base, "SELECT ID_GRUPO AS LINHA FROM GRUPOS WHERE NOME = 'Metade' ORDER BY 1"),
                 gravou ? QStringList({"G2", "H2"}) : QStringList());
    }

    // O servidor foi reiniciado com o editor aberto: "Salvar" grava o que foi digitado,
    // sem erro e sem reiniciar o programa.
    void salvarDepoisDeReiniciar()
    {
        TBaseTeste base(fServidor->porta(), fServidor->pastaBases());
        auto usuario = conta(kDono);
        auto editor = editorPreenchido(*usuario);
        fServidor->parar();
        fServidor->subir();

        clicarPeloLacoDeEventos(salvar(*editor));
        QCOMPARE(gErros, QStringList());
        QCOMPARE(editor->result(), int(QDialog::Accepted));
        conferirGravado(base);
    }

    // "Salvar" com o servidor fora do ar: uma mensagem clara, nada gravado pela metade, o
    // editor aberto com o que foi digitado; com o servidor de volta, o mesmo "Salvar" grava.
    void salvarComServidorFora()
    {
        TBaseTeste base(fServidor->porta(), fServidor->pastaBases());
        auto usuario = conta(kDono);
        auto editor = editorPreenchido(*usuario);
        fServidor->parar();

        clicarPeloLacoDeEventos(salvar(*editor));
        QCOMPARE(gErros.size(), 1);
        QVERIFY2(gErros.first().contains("caiu e não voltou em 5 tentativas"), qPrintable(gErros.first()));
        QVERIFY2(gErros.first().contains("Nada foi gravado"), qPrintable(gErros.first()));
        QVERIFY(!fAviso->isVisible());
        conferirNaTela(*editor);

        fServidor->subir();
        QCOMPARE(base.contar("PESSOAS"), 0);
        QCOMPARE(base.contar("TELEFONES"), 0);
        clicarPeloLacoDeEventos(salvar(*editor));
        QCOMPARE(gErros.size(), 1);
        QCOMPARE(editor->result(), int(QDialog::Accepted));
        conferirGravado(base);
    }

    // O servidor volta enquanto as tentativas esperam: o aviso está na tela, a tela não
    // está presa (o relógio do teste dispara no meio do "Salvar") e um clique só grava.
    void servidorVoltaDuranteAsTentativas()
    {
        TBaseTeste base(fServidor->porta(), fServidor->pastaBases());
        auto usuario = conta(kDono);
        auto editor = editorPreenchido(*usuario);
        fServidor->parar();

        QString avisoNaTela;
        QTimer::singleShot(1500, [&] {
            avisoNaTela = fAviso->isVisible() ? campo<QLabel>(fAviso.get(), "lblAviso")->text() : QString();
            fServidor->subir();
        });
        clicarPeloLacoDeEventos(salvar(*editor));
        QVERIFY2(avisoNaTela.startsWith("A conexão com a base de dados caiu. Reconectando… (tentativa "),
                 qPrintable(avisoNaTela));
        QVERIFY(!fAviso->isVisible());
        QCOMPARE(gErros, QStringList());
        QCOMPARE(editor->result(), int(QDialog::Accepted));
        conferirGravado(base);
    }
};

int main(int argc, char* argv[])
{
    TAplicacao app(argc, argv);
    TstGravacaoReconexao t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_gravacao_reconexao.moc"
