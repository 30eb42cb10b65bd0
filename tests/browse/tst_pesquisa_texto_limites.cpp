// Pesquisa de texto dos três navegadores com textos que o usuário pode colar na caixa:
// longos demais, emojis e quebras de linha. Nenhum faz o banco recusar o comando, e o
// texto no limite de uma coluna ainda a acha.
#include "CenarioTarefas.h"
#include "browse/TPesquisaContatos.h"
#include "browse/TPesquisaNegocios.h"
#include "browse/TPesquisaTarefas.h"

#include <QSet>
#include <QtTest>
#include <memory>

namespace {
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");
const QString kTitulo = QString(100, 'T');  // NEGOCIOS.TITULO inteiro
const QString kNome = QString(255, 'N');    // PESSOAS.NOME inteiro

using Preparar = void (*)(TConsulta&, const QString&, const QString&);

// Identificadores distintos da coluna dada no resultado da pesquisa.
int achados(TConsulta& q, Preparar preparar, const QString& texto, const char* coluna)
{
    preparar(q, CenarioContatos::kUsuario, texto);
    q.abrir();
    QSet<QString> ids;
    for (; !q.eof(); q.proximo())
        ids << q.campoTexto(coluna);
    q.fechar();
    return int(ids.size());
}
}

class TstPesquisaTextoLimites : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;

private slots:
    void initTestCase()
    {
        base = std::make_unique<TBaseTeste>();
        CenarioContatos contatos(*base);
        const QString pessoa = contatos.contato(kNome);
        CenarioNegocios::Negocio negocio;
        negocio.titulo = kTitulo;
        const QString idNegocio = CenarioNegocios(*base).negocio(pessoa, negocio);
        CenarioTarefas::tarefa(idNegocio, QDateTime(QDate(2025, 3, 12), QTime(9, 0)), "Ligar", "0");
    }
    void cleanupTestCase() { base.reset(); }

    void textoNuncaDaErro_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("contatos");
        QTest::addColumn<int>("negocios");  // e tarefas desses negócios
        QTest::newRow("título inteiro (100)") << kTitulo << 0 << 1;
        QTest::newRow("101 letras") << kTitulo + "T" << 0 << 0;
        QTest::newRow("nome inteiro (255)") << kNome << 1 << 1;
        QTest::newRow("600 letras") << QString(600, 'x') << 0 << 0;
        QTest::newRow("300 emojis") << kEmoji.repeated(300) << 0 << 0;
        QTest::newRow("emoji no fim do título") << kTitulo + kEmoji << 0 << 0;
        QTest::newRow("quebras de linha") << QString("T\r\nT\n").repeated(120) << 0 << 0;
        QTest::newRow("acentos que o RTF escreve com vários caracteres") << QString("ção").repeated(160) << 0 << 0;
    }
    void textoNuncaDaErro()
    {
        QFETCH(QString, texto);
        QFETCH(int, contatos);
        QFETCH(int, negocios);
        TConsulta& q = base->dataModule().qryConsulta;
        QCOMPARE(achados(q, TPesquisaContatos::prepararTexto, texto, "ID_PESSOA"), contatos);
        QCOMPARE(achados(q, TPesquisaNegocios::prepararTexto, texto, "ID_NEGOCIO"), negocios);
        QCOMPARE(achados(q, TPesquisaTarefas::prepararTexto, texto, "ID_TAREFA"), negocios);
    }
};

QTEST_GUILESS_MAIN(TstPesquisaTextoLimites)
#include "tst_pesquisa_texto_limites.moc"
