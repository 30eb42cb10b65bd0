#include "pessoa/CenarioPessoa.h"
#include "app/TAplicacao.h"
#include "forms/negocio/TfrCadastroNegocio.h"
#include "forms/pessoa/TfrCadastroPessoa.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

using namespace CenarioPessoa;

namespace {
const QString kFalha = "falha provocada pelo teste";

// Erros que chegaram ao tratador geral, como chegariam à janela principal.
QStringList gErros;

// A n-ésima linha de um mesmo dono numa tabela de detalhes é recusada pelo banco.
void recusarNaLinha(TBaseTeste& base, const QString& tabela, const QString& colunaDono, int n)
{
    base.executar("CREATE EXCEPTION E_FALHA_TESTE '" + kFalha + "'");
    base.executar(QString("CREATE TRIGGER T_FALHA_TESTE FOR %1 BEFORE INSERT AS BEGIN "
                          "IF ((SELECT COUNT(*) FROM %1 WHERE %2 = NEW.%2) >= %3) THEN EXCEPTION E_FALHA_TESTE; END")
                      .arg(tabela, colunaDono)
                      .arg(n - 1));
}

QListWidget* interesses(QWidget& editor)
{
    return campo<QListWidget>(campo<QWidget>(&editor, "frameServicoProdutoPessoa"), "ListBox1");
}

void incluirInteresses(QWidget& editor, int quantos)
{
    const QStringList produtos{"Treinamento", "Consultoria", "Suporte técnico"};
    for (int i = 0; i < quantos; ++i)
        escolherProdutoNaAba(*campo<QWidget>(&editor, "frameServicoProdutoPessoa"), produtos.at(i));
}

// Quantas linhas cada tabela tem, "TABELA=n".
QStringList contagens(TBaseTeste& base, const QStringList& tabelas)
{
    QStringList saida;
    for (const QString& tabela : tabelas)
        saida << tabela + "=" + QString::number(base.contar(tabela));
    return saida;
}

// O clique chega pelo laço de eventos, como o do usuário, e a exceção do banco sobe até
// o tratador geral. Não pelo evento de mouse simulado: atravessar o caminho do mouse e
// do teclado do Qt (compilado sem suporte a exceções) deixa vazar cópias do evento.
void clicarPeloLacoDeEventos(QAbstractButton* botao)
{
    QMetaObject::invokeMethod(botao, &QAbstractButton::click, Qt::QueuedConnection);
    QCoreApplication::processEvents();
}

// "Salvar" com o banco recusando um detalhe: o erro vai ao tratador, nada do registro
// fica na base e o editor continua aberto; sem a recusa, o mesmo "Salvar" grava tudo.
void salvarFalhaEDepoisGrava(QDialog& editor, TBaseTeste& base, const QStringList& tabelas,
                             const QStringList& gravadas)
{
    QStringList vazias;
    for (const QString& tabela : tabelas)
        vazias << tabela + "=0";
    gErros.clear();
    clicarPeloLacoDeEventos(salvar(editor));
    QCOMPARE(gErros.size(), 1);
    QVERIFY2(gErros.first().contains(kFalha), qPrintable(gErros.first()));
    QCOMPARE(contagens(base, tabelas), vazias);
    QVERIFY(editor.isVisible());
    QVERIFY(salvar(editor)->isEnabled());

    base.executar("DROP TRIGGER T_FALHA_TESTE");
    clicarPeloLacoDeEventos(salvar(editor));
    QCOMPARE(gErros.size(), 1);
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QCOMPARE(contagens(base, tabelas), gravadas);
}
}

class TstGravacaoTudoOuNada : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TAplicacao::setTratadorExcecao([](const std::exception& erro) { gErros << QString::fromUtf8(erro.what()); });
    }
    void init() { comecarTesteDeTela(); }

    void contatoComDetalhes_data()
    {
        QTest::addColumn<QString>("tabelaRecusada");
        QTest::addColumn<int>("telefones");
        QTest::addColumn<int>("produtos");
        // Os telefones vão antes dos interesses: no segundo caso já estavam no banco.
        QTest::newRow("segundo telefone") << "TELEFONES" << 3 << 1;
        QTest::newRow("segundo interesse") << "INTERESSES_SERVICOS_PESSOAS" << 2 << 2;
    }

    // Contato novo com telefones e interesses: a recusa de um detalhe não deixa nem o
    // contato nem os detalhes já gravados, e o que foi digitado continua na tela.
    void contatoComDetalhes()
    {
        QFETCH(QString, tabelaRecusada);
        QFETCH(int, telefones);
        QFETCH(int, produtos);
        TBaseTeste base;
        recusarNaLinha(base, tabelaRecusada, "ID_PESSOA", 2);
        auto usuario = conta(kDono);
        TfrCadastroPessoa editor(*usuario);
        editor.show();
        preencherCaixas(&editor);
        QTest::keyClicks(campo<QLineEdit>(&editor, "edtNome"), "Maria Inteira");
        for (int i = 0; i < telefones; ++i)
            incluirTelefone(editor, "CELULAR", "Vivo", QString("1199999000%1").arg(i), false);
        incluirInteresses(editor, produtos);

        salvarFalhaEDepoisGrava(editor, base, {"PESSOAS", "TELEFONES", "INTERESSES_SERVICOS_PESSOAS"},
                                {"PESSOAS=1", QString("TELEFONES=%1").arg(telefones),
                                 QString("INTERESSES_SERVICOS_PESSOAS=%1").arg(produtos)});
        QCOMPARE(campo<QLineEdit>(&editor, "edtNome")->text(), QString("Maria Inteira"));
        auto* tabela = campo<QTableWidget>(campo<QWidget>(&editor, "frameTelefonesPessoa"), "ValueListEditor1");
        QCOMPARE(tabela->rowCount(), telefones);
        QCOMPARE(interesses(editor)->count(), produtos);
    }

    // Negócio novo com interesses: o mesmo tudo ou nada.
    void negocioComInteresses()
    {
        TBaseTeste base;
        novoContato(base, kContato, "Cliente", "0", kDono);
        recusarNaLinha(base, "INTERESSES_SERVICOS_NEGOCIOS", "ID_NEGOCIO", 2);
        auto usuario = conta(kDono);
        TfrCadastroNegocio editor(QString(), kContato, *usuario);
        editor.show();
        campo<QLineEdit>(&editor, "edtTitulo")->insert("Instalação");
        escolher(&editor, "cmbbxEtapas", "Envio proposta");
        escolher(&editor, "cmbbxResultado", "Negócio Fechado");
        escolher(&editor, "cmbbxVisibilidade", "Privada");
        escolher(&editor, "cmbbxNota", "5");
        incluirInteresses(editor, 3);

        salvarFalhaEDepoisGrava(editor, base, {"NEGOCIOS", "INTERESSES_SERVICOS_NEGOCIOS"},
                                {"NEGOCIOS=1", "INTERESSES_SERVICOS_NEGOCIOS=3"});
        QCOMPARE(campo<QLineEdit>(&editor, "edtTitulo")->text(), QString("Instalação"));
        QCOMPARE(interesses(editor)->count(), 3);
    }
};

int main(int argc, char* argv[])
{
    TAplicacao app(argc, argv);
    TstGravacaoTudoOuNada t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_gravacao_tudo_ou_nada.moc"
