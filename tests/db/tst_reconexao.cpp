#include "TBaseTeste.h"
#include "TServidorFirebirdProprio.h"
#include "db/EConexaoPerdida.h"
#include "db/TConsultaSomenteLeitura.h"
#include "db/TReconexao.h"
#include "db/TTransacao.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QtTest>
#include <memory>

namespace {
// Textos que o aviso recebeu, na ordem; vazio = escondido.
QStringList gAvisos;

int gruposChamados(TBaseTeste& base, const QString& nome)
{
    return base.contar("GRUPOS WHERE NOME = '" + nome + "'");
}

void incluirGrupo(TBaseTeste& base, const QString& id, const QString& nome)
{
    base.executar("INSERT INTO GRUPOS (ID_GRUPO, NOME) VALUES ('" + id + "', '" + nome + "')");
}

QStringList tentativasAvisadas()
{
    QStringList tentativas;
    for (const QString& aviso : gAvisos)
        if (!aviso.isEmpty())
            tentativas << aviso.section("(", 1);
    return tentativas;
}
}

class TstReconexao : public QObject {
    Q_OBJECT

    std::unique_ptr<TServidorFirebirdProprio> fServidor;

    std::unique_ptr<TBaseTeste> baseNoServidor()
    {
        return std::make_unique<TBaseTeste>(fServidor->porta(), fServidor->pastaBases());
    }

private slots:
    void initTestCase()
    {
        fServidor = std::make_unique<TServidorFirebirdProprio>();
        TReconexao::setAviso([](const QString& texto) { gAvisos << texto; });
    }
    void cleanupTestCase()
    {
        TReconexao::setAviso({});
        fServidor.reset();
    }
    void init()
    {
        gAvisos.clear();
        fServidor->subir();  // um teste anterior pode tê-lo deixado parado
    }

    void listagemDepoisDaQueda_data()
    {
        QTest::addColumn<bool>("noServidor");
        QTest::newRow("servidor reiniciado") << true;
        // O embarcado não perde servidor; a conexão fechada é o estado de uma reconexão que
        // falhou, e a mesma tentativa a reabre.
        QTest::newRow("embarcado fechado") << false;
    }

    // A conexão do programa caiu: a próxima listagem reconecta e é repetida, sem reiniciar
    // o programa; o aviso aparece desde a primeira tentativa e some no fim.
    void listagemDepoisDaQueda()
    {
        QFETCH(bool, noServidor);
        auto base = noServidor ? baseNoServidor() : std::make_unique<TBaseTeste>();
        incluirGrupo(*base, "G1", "Antes da queda");
        if (noServidor) {
            fServidor->parar();
            fServidor->subir();
        } else {
            QSqlDatabase::database(base->dataModule().nomeConexao(), false).close();
        }
        QCOMPARE(gruposChamados(*base, "Antes da queda"), 1);
        QVERIFY(!gAvisos.isEmpty());
        QCOMPARE(gAvisos.first(), QString("A conexão com a base de dados caiu. Reconectando… (tentativa 1 de 5)"));
        QCOMPARE(gAvisos.last(), QString());
        // E a conexão refeita grava.
        incluirGrupo(*base, "G2", "Depois da queda");
        QCOMPARE(gruposChamados(*base, "Depois da queda"), 1);
    }

    // A leitura só de leitura (a dos lembretes de cada minuto) guarda uma transação aberta
    // na conexão: depois da queda ela é largada, a conexão refeita e a leitura repetida.
    void leituraSoDeLeituraDepoisDaQueda()
    {
        auto base = baseNoServidor();
        incluirGrupo(*base, "G1", "Antes da queda");
        const QString sql = "SELECT COUNT(*) AS QUANTOS FROM GRUPOS WHERE NOME = ?";
        TConsultaSomenteLeitura leitura(base->dataModule().nomeConexao());
        leitura.abrir(sql, {QString("Antes da queda")});
        QCOMPARE(leitura.campoInteiro("QUANTOS"), qint64(1));
        fServidor->parar();
        fServidor->subir();
        leitura.abrir(sql, {QString("Antes da queda")});
        QCOMPARE(leitura.campoInteiro("QUANTOS"), qint64(1));
        QVERIFY(!gAvisos.isEmpty());
        QCOMPARE(gAvisos.last(), QString());
        // A conexão refeita também grava, e a leitura vê o que foi gravado depois.
        incluirGrupo(*base, "G2", "Depois da queda");
        leitura.abrir(sql, {QString("Depois da queda")});
        QCOMPARE(leitura.campoInteiro("QUANTOS"), qint64(1));
    }

    // Caiu no meio de uma transação: o comando do meio não é repetido (só a metade iria ao
    // banco), a queda sai como desfeita no servidor, e nada da transação fica gravado.
    void quedaNoMeioDaTransacao()
    {
        auto base = baseNoServidor();
        bool desfeita = false;
        try {
            TTransacao transacao;
            incluirGrupo(*base, "G1", "Primeira metade");
            fServidor->parar();
            fServidor->subir();
            incluirGrupo(*base, "G2", "Segunda metade");
            transacao.confirmar();
            QFAIL("a gravação na conexão que caiu não falhou");
        } catch (const EConexaoPerdida& queda) {
            desfeita = queda.desfeitaNoServidor();
        }
        QVERIFY(desfeita);
        QVERIFY(tentativasAvisadas().isEmpty());  // no meio da transação, ninguém reconecta
        QVERIFY(!TTransacao::ativa(base->dataModule().nomeConexao()));
        QCOMPARE(base->contar("GRUPOS WHERE ID_GRUPO IN ('G1', 'G2')"), 0);
        // A gravação inteira, refeita, grava as duas metades.
        {
            TTransacao transacao;
            incluirGrupo(*base, "G1", "Primeira metade");
            incluirGrupo(*base, "G2", "Segunda metade");
            transacao.confirmar();
        }
        QCOMPARE(base->contar("GRUPOS WHERE ID_GRUPO IN ('G1', 'G2')"), 2);
    }

    // Servidor fora do ar: as tentativas, espaçadas, desistem num tempo curto e dizem
    // claramente o que houve; a gravação não começa. Com o servidor de volta, tudo volta.
    void servidorForaDoAr()
    {
        auto base = baseNoServidor();
        fServidor->parar();
        QElapsedTimer relogio;
        relogio.start();
        QString mensagem;
        try {
            TTransacao transacao;
            incluirGrupo(*base, "G1", "Durante a queda");
            transacao.confirmar();
        } catch (const EConexaoPerdida& queda) {
            mensagem = queda.mensagem();
            QVERIFY(!queda.desfeitaNoServidor());
        }
        const qint64 ms = relogio.elapsed();
        qInfo("desistiu em %lld ms", ms);
        QVERIFY2(mensagem.startsWith("A conexão com a base de dados (127.0.0.1/" + fServidor->porta()
                                     + ") caiu e não voltou em 5 tentativas."),
                 qPrintable(mensagem));
        QCOMPARE(tentativasAvisadas(), QStringList({"tentativa 1 de 5)", "tentativa 2 de 5)", "tentativa 3 de 5)",
                                                    "tentativa 4 de 5)", "tentativa 5 de 5)"}));
        QCOMPARE(gAvisos.last(), QString());
        const int esperado = (TReconexao::kTentativas - 1) * TReconexao::kIntervaloMs;
        QVERIFY2(ms >= esperado && ms < esperado + 3000, qPrintable(QString::number(ms)));

        fServidor->subir();
        QCOMPARE(gruposChamados(*base, "Durante a queda"), 0);
    }

    void erroComumNaoReconecta_data()
    {
        QTest::addColumn<bool>("noServidor");
        QTest::newRow("servidor") << true;
        QTest::newRow("embarcado") << false;
    }

    // Um erro que não é de conexão (a chave repetida) sai como antes, sem tentar reconectar
    // e sem repetir o comando.
    void erroComumNaoReconecta()
    {
        QFETCH(bool, noServidor);
        auto base = noServidor ? baseNoServidor() : std::make_unique<TBaseTeste>();
        incluirGrupo(*base, "G1", "Único");
        bool conexaoPerdida = false;
        QString mensagem;
        try {
            incluirGrupo(*base, "G1", "Repetido");
        } catch (const EConexaoPerdida&) {
            conexaoPerdida = true;
        } catch (const EBancoDados& erro) {
            mensagem = erro.mensagem();
        }
        QVERIFY(!conexaoPerdida);
        QVERIFY2(mensagem.contains("PRIMARY or UNIQUE KEY"), qPrintable(mensagem));
        QVERIFY(gAvisos.isEmpty());
        QCOMPARE(base->contar("GRUPOS WHERE ID_GRUPO = 'G1'"), 1);
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TstReconexao t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_reconexao.moc"
