// O início diante de bases que não abrem ou não servem: servidor que aceita e não
// responde, cancelamento, motivos do Firebird em português e base que não é do Tramelo.
#include "ProgramaDeTeste.h"
#include "app/TConexaoInicial.h"
#include "app/TMensagemConexao.h"
#include "util/TUtils.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
const int kEspera = 60000;

void escrever(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

void apontarServidor(quint16 porta)
{
    escrever(TUtils::AppDataPathRaiz() + "conexao.ini",
             "[SERVIDOR]\nNOME_MAQUINA=127.0.0.1\nPORTA=" + QByteArray::number(porta) + "\nBANCO=/tmp/nenhuma.fdb\n");
}

// Uma porta onde ninguém escuta.
quint16 portaLivre()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    return s.serverPort();
}

// Servidor que aceita a conexão e nunca responde. Ao fim, recusa novas conexões e
// derruba as aceitas: a tentativa presa no cliente do Firebird termina.
struct ServidorMudo {
    QTcpServer servidor;
    ServidorMudo() { servidor.listen(QHostAddress::LocalHost); }
    void derrubar()
    {
        servidor.close();
        while (QTcpSocket* s = servidor.nextPendingConnection())
            s->abort();
    }
};

// A janela "Conectando a …", quando à vista.
QWidget* janelaConectando()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frConectando" && w->isVisible())
            return w;
    return nullptr;
}

// Base Firebird válida, sem as tabelas do Tramelo, criada pelo isql como a base entregue.
void criarOutraBase(const QString& caminho)
{
    QProcess isql;
    isql.start("isql-fb", {"-q", "-bail"});
    QVERIFY(isql.waitForStarted());
    isql.write(QString("CREATE DATABASE '%1' USER 'SYSDBA' PASSWORD 'masterkey' DEFAULT CHARACTER SET UTF8;\n"
                       "CREATE TABLE CLIENTES (ID INTEGER);\nCOMMIT;\n")
                   .arg(caminho)
                   .toUtf8());
    isql.closeWriteChannel();
    QVERIFY(isql.waitForFinished(kEspera));
    QVERIFY2(isql.exitCode() == 0, isql.readAllStandardError().constData());
}

// Pasta do programa de verdade, com o motor embarcado ou sem ele (modo servidor).
QString montarPrograma(const QTemporaryDir& pasta, bool motor)
{
    if (motor)
        TBaseTeste::montarMotor(pasta.path());
    return copiarPrograma(pasta.path());
}

// Roda o programa até sair; devolve o que ele disse e quanto tempo levou.
QString rodar(const QString& programa, qint64& ms, int& codigo)
{
    QProcess p;
    p.setProcessEnvironment(ambienteDoPrograma("teste-inicio-"));
    QElapsedTimer relogio;
    relogio.start();
    p.start(programa, {});
    if (!p.waitForFinished(kEspera))
        p.kill();
    ms = relogio.elapsed();
    codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAllStandardError());
}
}

class TstConexaoInicial : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        isolarPastasDoUsuario();
        QDir().mkpath(TUtils::AppDataPathRaiz());
    }
    void cleanup() { QFile::remove(TUtils::AppDataPathRaiz() + "conexao.ini"); }

    // Sem resposta, desiste no prazo; a janela "Conectando a …" apareceu enquanto esperava.
    void servidorMudoDesisteNoPrazo()
    {
        ServidorMudo mudo;
        apontarServidor(mudo.servidor.serverPort());
        QTemporaryDir programa;  // sem motor: modo servidor
        TDataModuleGeral dataModule(programa.path() + '/');
        TConexaoInicial conexao(dataModule);
        // Antes de a conexão esperar a thread, mesmo num teste que falhou no meio.
        const auto derrubarAoSair = qScopeGuard([&mudo] { mudo.derrubar(); });
        QString vista;
        QTimer::singleShot(1000, [&vista] {
            if (QWidget* janela = janelaConectando())
                vista = janela->findChild<QLabel*>("lblDestino")->text();
        });
        QElapsedTimer relogio;
        relogio.start();
        QCOMPARE(conexao.conectar(2000), TConexaoInicial::SemResposta);
        const qint64 ms = relogio.elapsed();
        qInfo("desistiu em %lld ms (prazo 2000)", ms);
        QVERIFY2(ms >= 1900 && ms < 4000, qPrintable(QString::number(ms)));
        QCOMPARE(vista, "Conectando a 127.0.0.1/" + QString::number(mudo.servidor.serverPort()) + "…");
        QVERIFY(!janelaConectando());
    }

    void cancelarDesisteNaHora()
    {
        ServidorMudo mudo;
        apontarServidor(mudo.servidor.serverPort());
        QTemporaryDir programa;
        TDataModuleGeral dataModule(programa.path() + '/');
        TConexaoInicial conexao(dataModule);
        // Antes de a conexão esperar a thread, mesmo num teste que falhou no meio.
        const auto derrubarAoSair = qScopeGuard([&mudo] { mudo.derrubar(); });
        QElapsedTimer relogio;
        std::function<void()> cancelarQuandoAparecer = [&] {
            if (QWidget* janela = janelaConectando()) {
                relogio.start();
                QTest::mouseClick(janela->findChild<QPushButton*>("btnCancelar"), Qt::LeftButton);
            } else {
                QTimer::singleShot(50, cancelarQuandoAparecer);
            }
        };
        QTimer::singleShot(0, cancelarQuandoAparecer);
        QCOMPARE(conexao.conectar(30000), TConexaoInicial::Cancelado);
        QVERIFY2(relogio.isValid() && relogio.elapsed() < 1000, "Cancelar responde na hora");
    }

    // Aberta na thread da conexão, a base serve à thread da interface.
    void baseEmbarcadaAbreEServeAInterface()
    {
        QTemporaryDir programa;
        TBaseTeste::montarMotor(programa.path());
        QVERIFY(QFile::copy(TBaseTeste::baseEntregue(), programa.path() + "/DataBase/DB.FDB"));
        QFile(programa.path() + "/DataBase/DB.FDB").setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        TDataModuleGeral dataModule(programa.path() + '/');
        TConexaoInicial conexao(dataModule);
        QCOMPARE(conexao.conectar(), TConexaoInicial::Conectado);
        TConsulta& q = dataModule.FDQuery1;
        q.novoSql("SELECT COUNT(*) AS TOTAL FROM PERFIS");
        q.abrir();
        QVERIFY(q.campoInteiro("TOTAL") > 0);
        q.fechar();
    }

    // O motivo do Firebird em português, e o texto dele logo depois.
    void motivoEmPortugues_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("primeiraLinha");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("arquivo ausente") << "ausente" << "Erro ao abrir o arquivo da base de dados!"
                                         << "Motivo: o arquivo da base de dados não existe.";
        QTest::newRow("arquivo que não é base") << "lixo" << "Erro ao abrir o arquivo da base de dados!"
                                                << "Motivo: o arquivo não é uma base de dados do Firebird.";
        QTest::newRow("servidor fora do ar") << "servidor" << "Erro ao conectar-se ao servidor!"
                                             << "Motivo: o servidor não respondeu: está desligado, o endereço ou "
                                                "a porta no conexao.ini estão errados, ou a rede está fora do ar.";
    }
    void motivoEmPortugues()
    {
        QFETCH(QString, caso);
        QFETCH(QString, primeiraLinha);
        QFETCH(QString, motivo);
        QTemporaryDir programa;
        if (caso == "servidor") {
            apontarServidor(portaLivre());
        } else {
            TBaseTeste::montarMotor(programa.path());
            if (caso == "lixo")
                escrever(programa.path() + "/DataBase/DB.FDB", QByteArray(20000, 'x'));
        }
        TDataModuleGeral dataModule(programa.path() + '/');
        TConexaoInicial conexao(dataModule);
        QCOMPARE(conexao.conectar(), TConexaoInicial::Falhou);
        const QStringList linhas =
            TMensagemConexao::falha(dataModule.embarcado(), dataModule.parametrosParaExibir(), conexao.erro())
                .split('\r');
        QCOMPARE(linhas.first(), primeiraLinha);
        QCOMPARE(linhas.mid(1, linhas.size() - 3), dataModule.parametrosParaExibir());
        QCOMPARE(linhas.at(linhas.size() - 2), motivo);
        QCOMPARE(linhas.last(), "(Firebird: " + conexao.erro().simplified() + ")");
        QVERIFY(!linhas.join('\r').contains("masterkey"));
    }

    void motivoDesconhecidoFicaComOTextoDoFirebird()
    {
        QCOMPARE(TMensagemConexao::motivo(true, "lock time-out on wait transaction"),
                 QString("Motivo: lock time-out on wait transaction"));
        QCOMPARE(TMensagemConexao::motivo(false, "I/O error during \"open\" operation - Permission denied"),
                 QString("Motivo: o servidor não tem permissão para abrir o arquivo da base de dados.\r(Firebird: "
                         "I/O error during \"open\" operation - Permission denied)"));
    }

    // O programa de verdade diante de um servidor mudo: a mensagem no prazo e sai com 0.
    void programaDesisteDoServidorMudo()
    {
        ServidorMudo mudo;
        apontarServidor(mudo.servidor.serverPort());
        QTemporaryDir pasta;
        const QString programa = montarPrograma(pasta, false);
        qint64 ms = 0;
        int codigo = -2;
        const QString saida = rodar(programa, ms, codigo);
        qInfo("o programa desistiu e saiu em %lld ms", ms);
        QCOMPARE(codigo, 0);
        QVERIFY2(ms >= TConexaoInicial::kPrazoSegundos * 1000 && ms < (TConexaoInicial::kPrazoSegundos + 8) * 1000,
                 qPrintable(QString::number(ms)));
        QVERIFY2(saida.contains("[mensagem] Erro ao conectar-se ao servidor!\n"), qPrintable(saida));
        QVERIFY2(saida.contains("Motivo: o servidor aceitou a conexão mas não respondeu em 10 segundos."),
                 qPrintable(saida));
        QVERIFY2(!saida.contains("masterkey"), qPrintable(saida));
        mudo.derrubar();
    }

    // Outra base Firebird: a mensagem própria, sem o relatório de erro, e sai com 0.
    void outraBaseTemMensagemPropria()
    {
        QTemporaryDir pasta;
        const QString programa = montarPrograma(pasta, true);
        const QString base = pasta.path() + "/DataBase/DB.FDB";
        criarOutraBase(base);
        if (QTest::currentTestFailed())
            return;
        qint64 ms = 0;
        int codigo = -2;
        const QString saida = rodar(programa, ms, codigo);
        QCOMPARE(codigo, 0);
        QVERIFY2(saida.contains("[mensagem] A base de dados " + base + " não é uma base do Tramelo"),
                 qPrintable(saida));
        QVERIFY2(!saida.contains("[pergunta]"), qPrintable(saida));
    }
};

QTEST_MAIN(TstConexaoInicial)
#include "tst_conexao_inicial.moc"
