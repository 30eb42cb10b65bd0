/*
 * Tests the address list dialog TfrListaEnderecos with Qt Test. Before each test function and each
 * data row, init creates a fresh TBaseTeste, calls TDialogos::roteirizar(true) and seeds four
 * addresses; cleanup releases the base. Tests find child widgets by object name and read the grid
 * back as "CEP=address" strings through entradas. Address-form modals are answered by a zero-delay
 * timer queued before the click that opens them. Message boxes take their answer from
 * TDialogos::proximaResposta, and the questions asked are checked through TDialogos::registros.
 */
#include "TBaseTeste.h"
#include "UsuarioTeste.h"
#include "forms/base/TfrCadastroEndereco.h"
#include "forms/base/TfrListaEnderecos.h"
#include "util/TDialogos.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {
// Entradas da grade: "CEP=endereço".
QStringList entradas(TfrListaEnderecos& lista)
{
    // Rows are read in grid order, so comparing against an ordered list also checks the sorting.
    auto* grade = lista.findChild<QTableWidget*>("ValueListEditor1");
    QStringList linhas;
    for (int r = 0; r < grade->rowCount(); ++r)
        linhas << grade->item(r, 0)->text() + "=" + grade->item(r, 1)->text();
    return linhas;
}

QTableWidget* grade(TfrListaEnderecos& lista) { return lista.findChild<QTableWidget*>("ValueListEditor1"); }
QPushButton* botao(TfrListaEnderecos& lista, const char* nome) { return lista.findChild<QPushButton*>(nome); }

// Only the Return key starts a search; outrasTeclasNaoBuscam shows that typing alone leaves the
// grid unfiltered.
void buscar(TfrListaEnderecos& lista, const char* campo, const QString& texto)
{
    auto* edit = lista.findChild<QLineEdit*>(campo);
    edit->setText(texto);
    QTest::keyClick(edit, Qt::Key_Return);
}

void selecionarLinha(TfrListaEnderecos& lista, const QString& cep)
{
    // The first row whose CEP column equals cep is selected as a whole row.
    QTableWidget* g = grade(lista);
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, 0)->text() == cep) {
            g->selectRow(r);
            return;
        }
    // Reached only when no row matches, for example a CEP removed earlier in the same test.
    QFAIL(qPrintable("CEP fora da grade: " + cep));
}

// Responde ao próximo "Cadastro de Endereço" modal: troca o logradouro e a UF e confirma.
void confirmarCadastro(const QString& cep, const QString& logradouro, const QString& estado, QString* tituloVisto)
{
    // The zero-delay timer fires inside the event loop of the modal opened by the caller's next
    // click, so this must be called before that click. tituloVisto must stay alive until the
    // dialog closes.
    QTimer::singleShot(0, [=] {
        auto* cadastro = qobject_cast<TfrCadastroEndereco*>(QApplication::activeModalWidget());
        // Closing any other modal lets the blocked click return; the title stays unset, so the
        // caller's title check fails.
        if (!cadastro) {
            if (QWidget* outro = QApplication::activeModalWidget())
                outro->close();
            return;
        }
        *tituloVisto = cadastro->windowTitle();
        // An empty cep keeps the CEP already in the form, so an edit stays on the same CEP.
        if (!cep.isEmpty())
            cadastro->findChild<QLineEdit*>("edtCEP")->setText(cep);
        cadastro->findChild<QLineEdit*>("edtLogradouro")->setText(logradouro);
        cadastro->findChild<QLineEdit*>("edtBairro")->setText("Centro");
        cadastro->findChild<QLineEdit*>("edtCidade")->setText("Cidade");
        auto* uf = cadastro->findChild<QComboBox*>("edtEstados");
        // The state is matched by its displayed text, such as "São Paulo - SP". findText returns
        // -1 when there is no match, and Qt then leaves the combo with no selection.
        uf->setCurrentIndex(uf->findText(estado));
        cadastro->findChild<QPushButton*>("btnOk")->click();
    });
}

// This is the full grid in ascending CEP order. The address column joins logradouro, bairro and
// cidade with " - ".
const QStringList kTodos{
    "01310-100=Avenida Paulista - Bela Vista - São Paulo",
    "01310-200=Rua Augusta - Consolação - São Paulo",
    "20040-020=Avenida Rio Branco - Centro - Rio de Janeiro",
    "30140-071=Avenida Afonso Pena - Centro - Belo Horizonte",
};
}

class TstListaEnderecos : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;

    void inserir(const char* id, const char* cep, const char* logradouro, const char* bairro, const char* cidade,
                 const char* uf)
    {
        // The arguments follow the column list, not the parameter order. For example, uf is the
        // third value because ESTADO is the third column.
        base->executar(QString("INSERT INTO ENDERECOS(ID_ENDERECO, LOGRADOURO, ESTADO, CIDADE, BAIRRO, CEP) "
                               "VALUES('%1', '%2', '%3', '%4', '%5', '%6')")
                           .arg(id, logradouro, uf, cidade, bairro, cep));
    }

private slots:
    void init()
    {
        base = std::make_unique<TBaseTeste>();
        TDialogos::roteirizar(true);
        // Fora de ordem de CEP, para a grade mostrar a ordenação.
        inserir("00000000000000000000000000000003", "30140-071", "Avenida Afonso Pena", "Centro", "Belo Horizonte", "MG");
        inserir("00000000000000000000000000000001", "01310-100", "Avenida Paulista", "Bela Vista", "São Paulo", "SP");
        inserir("00000000000000000000000000000004", "20040-020", "Avenida Rio Branco", "Centro", "Rio de Janeiro", "RJ");
        inserir("00000000000000000000000000000002", "01310-200", "Rua Augusta", "Consolação", "São Paulo", "SP");
    }
    void cleanup() { base.reset(); }

    void telaComTodosEmOrdemDeCep()
    {
        // Passing true gives the user the permission called "posição 9". semPosicao9NaoMuda uses
        // false.
        TfrListaEnderecos lista(usuarioTeste(true));
        QCOMPARE(lista.objectName(), QString("frListaEnderecos"));
        QCOMPARE(lista.windowTitle(), QString("Lista de Endereços"));
        QCOMPARE(grade(lista)->horizontalHeaderItem(0)->text(), QString("CEP"));
        QCOMPARE(grade(lista)->horizontalHeaderItem(1)->text(), QString("Endereço"));
        QCOMPARE(grade(lista)->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(grade(lista)->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
        auto* cep = lista.findChild<QLineEdit*>("edtLocalizaCEP");
        auto* logradouro = lista.findChild<QLineEdit*>("edtLocalizaLogradouro");
        QCOMPARE(cep->toolTip(), QString("Informe o CEP e tecle enter."));
        QCOMPARE(cep->placeholderText(), QString("Localiza por CEP (tecle ENTER)"));
        QCOMPARE(logradouro->toolTip(), QString("Informe o logradouro e tecle enter."));
        QCOMPARE(logradouro->placeholderText(), QString("Localiza por logradouro (tecle ENTER)"));
        QCOMPARE(botao(lista, "btnInsert")->text(), QString("+"));
        QCOMPARE(botao(lista, "btnUpdate")->text(), QString("Alterar"));
        QCOMPARE(entradas(lista), kTodos);
        lista.show();
        // After show, keyboard focus starts on the grid.
        QCOMPARE(lista.focusWidget(), grade(lista));
    }

    void buscas_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("esperadas");
        // Filtered rows show only the logradouro, not bairro and cidade. "013" matches both 01310
        // CEPs.
        QTest::addRow("CEP 013") << "edtLocalizaCEP" << "013"
                                 << QStringList({"01310-100=Avenida Paulista", "01310-200=Rua Augusta"});
        QTest::addRow("CEP sem resultado") << "edtLocalizaCEP" << "99" << QStringList();
        // Logradouro search ignores case: "paulista" finds "Avenida Paulista", and "AVENIDA" finds
        // three rows, still in CEP order.
        QTest::addRow("logradouro sem caixa") << "edtLocalizaLogradouro" << "paulista"
                                              << QStringList({"01310-100=Avenida Paulista"});
        QTest::addRow("logradouro avenida") << "edtLocalizaLogradouro" << "AVENIDA"
                                            << QStringList({"01310-100=Avenida Paulista",
                                                            "20040-020=Avenida Rio Branco",
                                                            "30140-071=Avenida Afonso Pena"});
    }
    void buscas()
    {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QStringList, esperadas);
        TfrListaEnderecos lista(usuarioTeste(true));
        lista.show();
        buscar(lista, qPrintable(campo), texto);
        QCOMPARE(entradas(lista), esperadas);
        QVERIFY(lista.isVisible());
        // A search opens no dialog, even when nothing is found.
        QVERIFY(TDialogos::registros().isEmpty());
    }

    void outrasTeclasNaoBuscam()
    {
        TfrListaEnderecos lista(usuarioTeste(true));
        lista.show();
        QTest::keyClicks(lista.findChild<QLineEdit*>("edtLocalizaCEP"), "013");
        QCOMPARE(entradas(lista), kTodos);
    }

    // Depois de incluir, alterar ou excluir, a grade volta a mostrar tudo, qualquer que fosse a busca.
    void depoisDeMudarVoltaTudo_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QStringList>("esperadas");
        QStringList incluido = kTodos;
        // Index 2 is used because 04538-133 sorts between 01310-200 and 20040-020. "Centro -
        // Cidade" comes from the bairro and cidade that confirmarCadastro always fills in.
        incluido.insert(2, "04538-133=Avenida Faria Lima - Centro - Cidade");
        QStringList alterado = kTodos;
        alterado[1] = "01310-200=Rua Augusta, 1500 - Centro - Cidade";
        QStringList excluido = kTodos;
        // Index 1 is the 01310-200 row that the excluir case deletes.
        excluido.removeAt(1);
        QTest::addRow("+") << "+" << incluido;
        QTest::addRow("Alterar") << "Alterar" << alterado;
        QTest::addRow("excluir") << "excluir" << excluido;
    }
    void depoisDeMudarVoltaTudo()
    {
        QFETCH(QString, acao);
        QFETCH(QStringList, esperadas);
        TfrListaEnderecos lista(usuarioTeste(true));
        lista.show();
        // The filter is applied first to show that any change brings back the unfiltered grid.
        buscar(lista, "edtLocalizaCEP", "013");
        QCOMPARE(entradas(lista), QStringList({"01310-100=Avenida Paulista", "01310-200=Rua Augusta"}));
        QString titulo;
        if (acao == "+") {
            confirmarCadastro("04538-133", "Avenida Faria Lima", "São Paulo - SP", &titulo);
            botao(lista, "btnInsert")->click();
            QCOMPARE(titulo, QString("Cadastro de Endereço"));
        } else if (acao == "Alterar") {
            selecionarLinha(lista, "01310-200");
            confirmarCadastro(QString(), "Rua Augusta, 1500", "São Paulo - SP", &titulo);
            botao(lista, "btnUpdate")->click();
            QCOMPARE(titulo, QString("Cadastro de Endereço"));
            // The edit must update the existing row, with id 2 and the same CEP, not insert a new
            // one.
            QCOMPARE(base->contar("ENDERECOS WHERE ID_ENDERECO = '00000000000000000000000000000002' "
                                  "AND LOGRADOURO = 'Rua Augusta, 1500' AND CEP = '01310-200'"),
                     1);
        } else {
            selecionarLinha(lista, "01310-200");
            TDialogos::proximaResposta(QMessageBox::Yes);
            QTest::keyClick(grade(lista), Qt::Key_Delete);
            // The Delete key must have produced at least one recorded question, so first() has
            // something to return.
            const TDialogos::Registro pergunta = TDialogos::registros().first();
            QCOMPARE(pergunta.texto, QString("Deseja excluir o(s) registro(s) selecionado(s)?"));
            QCOMPARE(pergunta.botoes, QMessageBox::Yes | QMessageBox::No);
        }
        QCOMPARE(entradas(lista), esperadas);
        // The table count matches the grid: 5 rows after adding, 4 after editing, 3 after
        // deleting.
        QCOMPARE(base->contar("ENDERECOS"), int(esperadas.size()));
    }

    void exclusaoRecusadaNaoApaga()
    {
        TfrListaEnderecos lista(usuarioTeste(true));
        lista.show();
        selecionarLinha(lista, "01310-200");
        TDialogos::proximaResposta(QMessageBox::No);
        QTest::keyClick(grade(lista), Qt::Key_Delete);
        // Exactly one question is recorded. Answering No keeps all four rows in the grid and in
        // the table.
        QCOMPARE(TDialogos::registros().size(), 1);
        QCOMPARE(entradas(lista), kTodos);
        QCOMPARE(base->contar("ENDERECOS"), 4);
    }

    void semPosicao9NaoMuda()
    {
        // Without the permission, the insert and edit buttons are disabled. Delete asks no
        // question and removes nothing.
        TfrListaEnderecos lista(usuarioTeste(false));
        lista.show();
        QVERIFY(!botao(lista, "btnInsert")->isEnabled());
        QVERIFY(!botao(lista, "btnUpdate")->isEnabled());
        selecionarLinha(lista, "01310-200");
        TDialogos::proximaResposta(QMessageBox::Yes);
        QTest::keyClick(grade(lista), Qt::Key_Delete);
        QVERIFY(TDialogos::registros().isEmpty());
        QCOMPARE(base->contar("ENDERECOS"), 4);
    }

    // O contato escolhe o endereço com duplo clique, com ou sem a posição 9.
    void duploCliqueEscolhe_data()
    {
        QTest::addColumn<bool>("comPosicao9");
        QTest::addRow("com a posição 9") << true;
        QTest::addRow("sem a posição 9") << false;
    }
    void duploCliqueEscolhe()
    {
        QFETCH(bool, comPosicao9);
        TfrListaEnderecos lista(usuarioTeste(comPosicao9));
        // The timer runs once exec has started its event loop. Row 2 in CEP order is 20040-020,
        // which has id 4. The single click selects the row before the double click chooses it.
        QTimer::singleShot(0, [&lista] {
            QTableWidget* g = grade(lista);
            const QRect area = g->visualItemRect(g->item(2, 1));
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, area.center());
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, area.center());
            // If the double click did not close the dialog, reject makes exec return Rejected, so
            // the test fails instead of hanging.
            if (lista.isVisible())
                lista.reject();
        });
        QCOMPARE(lista.exec(), int(QDialog::Accepted));
        QVERIFY(lista.Endereco());
        TEndereco copia;
        // The chosen address is copied with Assign, and the test checks the copy's fields.
        copia.Assign(*lista.Endereco());
        QCOMPARE(copia.Identificador(), QString("00000000000000000000000000000004"));
        QCOMPARE(copia.Logradouro(), QString("Avenida Rio Branco"));
        QCOMPARE(copia.Estado(), QString("RJ"));
    }

    void semLinhaNadaAcontece()
    {
        base->executar("DELETE FROM ENDERECOS");
        TfrListaEnderecos lista(usuarioTeste(true));
        lista.show();
        QCOMPARE(grade(lista)->rowCount(), 0);
        // In an empty grid, point (20, 20) hits no item. The double click, Delete and Alterar must
        // all do nothing: no choice, no dialog, and the window stays open.
        QTest::mouseDClick(grade(lista)->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QTest::keyClick(grade(lista), Qt::Key_Delete);
        botao(lista, "btnUpdate")->click();
        QVERIFY(lista.isVisible());
        QVERIFY(!lista.Endereco());
        QVERIFY(TDialogos::registros().isEmpty());
    }
};

QTEST_MAIN(TstListaEnderecos)
#include "tst_lista_enderecos.moc"
