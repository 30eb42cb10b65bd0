/*
 * Tests the check that saving the contact and deal editors runs against changes made elsewhere
 * after the record was opened. OutraEstacao opens a second TDataModuleGeral on the same base and
 * changes or deletes the record while the editor holds unsaved edits. Then this side saves with a
 * scripted answer. Each run compares the recorded question texts, one concatenated row read from
 * the base, the editor's visibility and the field text. Every scenario runs against both the
 * server and the embedded base, with the server slots declared first as the note requires.
 * OutraEstacao points the global DataModuleGeral at its own module only for the length of each
 * action.
 */
#include "pessoa/CenarioPessoa.h"
#include "db/TTransacao.h"
#include "forms/negocio/TfrCadastroNegocio.h"
#include "forms/pessoa/TfrCadastroPessoa.h"
#include "model/TNegocio.h"
#include "model/TPessoa.h"

#include <QLineEdit>
#include <QTableWidget>
#include <stdexcept>

using namespace CenarioPessoa;

namespace {
// Fixed deal id, used both for the direct insert and for opening the editor.
const QString kNegocio = "D0000000000000000000000000000004";
const QString kNomeAqui = "Nome desta estação";
const QString kNomeLa = "Nome da outra estação";

// As perguntas do contato; as do negócio trocam só o começo.
const QString kAlterado = "Este contato foi alterado em outra estação depois de aberto aqui.\n\n"
                          "Sim: gravar por cima o que está nesta tela.\n"
                          "Não: recarregar o que está gravado (o que foi digitado aqui se perde).\n"
                          "Cancelar: voltar à tela sem gravar.";
const QString kExcluido = "Este contato foi excluído em outra estação depois de aberto aqui.\n\n"
                          "Deseja gravá-lo de novo, como novo, com o que está nesta tela?";

// pergunta is taken by value, so replace changes only the copy; just the subject of the question
// is swapped.
QString doNegocio(QString pergunta)
{
    return pergunta.replace("Este contato", "Este negócio");
}

// Outra estação: uma segunda conexão à mesma base (embarcada no mesmo processo, ou no
// servidor). O programa usa a conexão do
// teste, salvo dentro de naOutra.
class OutraEstacao {
public:
    // fBase is declared first, so it is set before fDataModule is built with the same program
    // folder.
    explicit OutraEstacao(TBaseTeste& base)
        : fBase(base), fDataModule(base.pastaPrograma())
    {
        QString erro;
        // A failed connection throws std::runtime_error carrying the message that DataModuleCreate
        // filled in.
        if (!fDataModule.DataModuleCreate(&erro))
            throw std::runtime_error(erro.toStdString());
        // After creation the global points at the test's module again, so the editor keeps using
        // the test's connection.
        DataModuleGeral = &fBase.dataModule();
    }

    // Carrega, muda e grava como a gravação do editor, ou exclui.
    template <class TRegistro, class FMudar>
    void alterar(const QString& id, FMudar mudar)
    {
        // Loads the record, applies mudar, and writes with SQL_Insert inside a confirmed
        // TTransacao. If anything throws, confirmar is never reached.
        naOutra([&] {
            TRegistro registro(id);
            registro.SQL_PegaDados();
            mudar(registro);
            TTransacao transacao;
            registro.SQL_Insert();
            transacao.confirmar();
        });
    }
    template <class TRegistro>
    void excluir(const QString& id)
    {
        naOutra([&] { TRegistro(id).SQL_Delete(); });
    }

private:
    template <class F>
    void naOutra(F acao)
    {
        // The global must be restored on both normal and exceptional exit, otherwise later editor
        // calls would use the second connection; the exception is then rethrown.
        DataModuleGeral = &fDataModule;
        try {
            acao();
        } catch (...) {
            DataModuleGeral = &fBase.dataModule();
            throw;
        }
        DataModuleGeral = &fBase.dataModule();
    }

    TBaseTeste& fBase;
    TDataModuleGeral fDataModule;
};

QString gravado(TBaseTeste& base, const QString& sql)
{
    // value(0) gives an empty QString when no row comes back, which matches an empty naBase
    // meaning the contact is gone.
    return linhas(base, sql).value(0);
}
}

class TstGravacaoConcorrente : public QObject {
    Q_OBJECT

private slots:
    void init() { comecarTesteDeTela(); }

    // O cliente do Firebird toma a configuração do primeiro uso no processo: depois do
    // motor embarcado ele não chega mais ao servidor. Os casos no servidor vêm primeiro.
    void contatoNoServidor_data() { casosContato(true); }
    void contatoNoServidor() { contato(); }
    void negocioNoServidor_data() { casosNegocio(true); }
    void negocioNoServidor() { negocio(); }
    void contatoEmbarcado_data() { casosContato(false); }
    void contatoEmbarcado() { contato(); }
    void negocioEmbarcado_data() { casosNegocio(false); }
    void negocioEmbarcado() { negocio(); }

private:
    static void casosContato(bool servidor)
    {
        QTest::addColumn<bool>("noServidor");
        QTest::addColumn<QString>("outra");  // o que a outra estação faz com o contato aberto aqui
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QStringList>("perguntas");
        // Example: "alterado, por cima" expects this station's name with VERSAO 2 and one phone.
        QTest::addColumn<QString>("naBase");  // NOME|VERSAO|telefones; vazio: contato ausente
        QTest::addColumn<bool>("fechou");
        QTest::addColumn<QString>("naTela");
        const QStringList alterado{kAlterado};
        const QStringList excluido{kExcluido};
        {
            // Every row starts with the same noServidor flag, and the lambda returns the stream so
            // the remaining columns can follow.
            const auto linha = [servidor](const char* caso) { return &(QTest::newRow(caso) << servidor); };
            *linha("ninguém mexeu") << "" << int(QMessageBox::NoButton) << QStringList() << kNomeAqui + "|1|1"
                                    << true << kNomeAqui;
            *linha("alterado, por cima") << "altera" << int(QMessageBox::Yes) << alterado << kNomeAqui + "|2|1"
                                         << true << kNomeAqui;
            *linha("alterado, recarrega") << "altera" << int(QMessageBox::No) << alterado << kNomeLa + "|1|1"
                                          << false << kNomeLa;
            *linha("alterado, cancela") << "altera" << int(QMessageBox::Cancel) << alterado << kNomeLa + "|1|1"
                                        << false << kNomeAqui;
            // O telefone excluído junto com o contato volta com ele.
            *linha("excluído, grava como novo") << "exclui" << int(QMessageBox::Yes) << excluido
                                                << kNomeAqui + "|1|1" << true << kNomeAqui;
            *linha("excluído, não grava") << "exclui" << int(QMessageBox::No) << excluido << QString() << false
                                          << kNomeAqui;
        }
    }

    // Duas estações com o mesmo contato aberto: a gravação desta vê o que a outra fez
    // depois da abertura e pergunta; a resposta decide o que fica na base e na tela.
    static void contato()
    {
        QFETCH(bool, noServidor);
        QFETCH(QString, outra);
        QFETCH(int, resposta);
        QFETCH(QStringList, perguntas);
        QFETCH(QString, naBase);
        QFETCH(bool, fechou);
        QFETCH(QString, naTela);
        TBaseTeste base(noServidor);
        OutraEstacao estacao(base);
        novoContato(base, kContato, "Nome original", "0", kDono);
        // One phone is created so the count in naBase can show whether the phone comes back with a
        // recreated contact.
        novoTelefone(base, "E0000000000000000000000000000005", kContato, "11911112222");
        auto usuario = conta(kDono);
        TfrCadastroPessoa editor(kContato, *usuario);
        editor.show();
        auto* nome = campo<QLineEdit>(&editor, "edtNome");
        // The name is edited on screen before the other station acts, so the editor holds unsaved
        // changes.
        nome->clear();
        nome->insert(kNomeAqui);

        // An empty outra leaves the record untouched, and no question is expected.
        if (outra == "altera")
            estacao.alterar<TPessoa>(kContato, [](TPessoa& p) { p.setNome(kNomeLa); });
        else if (outra == "exclui")
            estacao.excluir<TPessoa>(kContato);
        // NoButton queues no answer, because no question should be asked.
        if (resposta != QMessageBox::NoButton)
            TDialogos::proximaResposta(QMessageBox::StandardButton(resposta));
        // Clearing the records here means only the texts shown by this save are compared.
        TDialogos::limparRegistros();
        QTest::mouseClick(salvar(editor), Qt::LeftButton);

        QCOMPARE(TDialogos::textos(), perguntas);
        // Builds NOME|VERSAO|phone count from the single contact row and compares it with naBase.
        QCOMPARE(gravado(base, "SELECT P.NOME || '|' || P.VERSAO || '|' || (SELECT COUNT(*) FROM TELEFONES T WHERE "
                               "T.ID_PESSOA = P.ID_PESSOA) AS LINHA FROM PESSOAS P"),
                 naBase);
        QCOMPARE(editor.isVisible(), !fechou);
        QCOMPARE(nome->text(), naTela);
        if (fechou)
            return;
        // Aberto, o editor grava de novo; recarregado, sem perguntar.
        QCOMPARE(salvar(editor)->isEnabled(), naTela == kNomeAqui);
        if (naTela != kNomeAqui) {
            // After a reload, typing re-enables save, and the second save must write without
            // asking, raising VERSAO to 2.
            nome->insert(" mais");
            TDialogos::limparRegistros();
            QTest::mouseClick(salvar(editor), Qt::LeftButton);
            QCOMPARE(TDialogos::textos(), QStringList());
            QCOMPARE(gravado(base, "SELECT NOME || '|' || VERSAO AS LINHA FROM PESSOAS"), kNomeLa + " mais|2");
            QVERIFY(!editor.isVisible());
        }
    }

    static void casosNegocio(bool servidor)
    {
        QTest::addColumn<bool>("noServidor");
        QTest::addColumn<QString>("outra");
        QTest::addColumn<QStringList>("perguntas");
        // Both deal rows answer Yes, so only the question text differs between them.
        QTest::newRow("alterado") << servidor << "altera" << QStringList{doNegocio(kAlterado)};
        QTest::newRow("excluído") << servidor << "exclui" << QStringList{doNegocio(kExcluido)};
    }

    // O mesmo para o negócio: respondendo "Sim", fica o desta estação, com os interesses.
    static void negocio()
    {
        QFETCH(bool, noServidor);
        QFETCH(QString, outra);
        QFETCH(QStringList, perguntas);
        TBaseTeste base(noServidor);
        OutraEstacao estacao(base);
        novoContato(base, kContato, "Cliente", "0", kDono);
        // The deal is inserted directly with fixed field values, so the editor opens an existing
        // record.
        base.executar(QString("INSERT INTO NEGOCIOS(ID_NEGOCIO, ID_PESSOA, ID_USUARIO, TITULO, DATA_INICIAR, "
                              "DATA_TERMINAR, ETAPAS, RESULTADO, VISIBILIDADE, NOTA) VALUES('%1', '%2', '%3', "
                              "'Original', '2026-03-01', '2026-03-20', '1', '1', '0', '03')")
                          .arg(kNegocio, kContato, kDono));
        auto usuario = conta(kDono);
        TfrCadastroNegocio editor(kNegocio, kContato, *usuario);
        editor.show();
        auto* titulo = campo<QLineEdit>(&editor, "edtTitulo");
        titulo->clear();
        titulo->insert(kNomeAqui);
        // Choosing a product adds one interest row, which the final check counts.
        escolherProdutoNaAba(*campo<QWidget>(&editor, "frameServicoProdutoPessoa"), "Treinamento");

        if (outra == "altera")
            estacao.alterar<TNegocio>(kNegocio, [](TNegocio& n) { n.setTitulo(kNomeLa); });
        else
            estacao.excluir<TNegocio>(kNegocio);
        // Yes overwrites after a change and recreates the deal after a deletion.
        TDialogos::proximaResposta(QMessageBox::Yes);
        TDialogos::limparRegistros();
        QTest::mouseClick(salvar(editor), Qt::LeftButton);

        QCOMPARE(TDialogos::textos(), perguntas);
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        // Title, owner contact and interest count must all come from this station's editor.
        QCOMPARE(gravado(base, "SELECT N.TITULO || '|' || N.ID_PESSOA || '|' || (SELECT COUNT(*) FROM "
                               "INTERESSES_SERVICOS_NEGOCIOS I WHERE I.ID_NEGOCIO = N.ID_NEGOCIO) AS LINHA "
                               "FROM NEGOCIOS N"),
                 kNomeAqui + "|" + kContato + "|1");
    }
};

QTEST_MAIN(TstGravacaoConcorrente)
#include "tst_gravacao_concorrente.moc"
