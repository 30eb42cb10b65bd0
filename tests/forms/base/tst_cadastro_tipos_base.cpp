/*
 * Tests for the type-list forms derived from TfrCadastroTiposBase: insert, rename, delete, row
 * colours and picking by double click. cadastros() lists the ten forms with their tables, so one
 * data-driven test covers them all, and other data rows refer to entries by position. Input boxes
 * and questions are answered ahead of time through TDialogos::proximoTexto, proximaResposta and
 * proximaCor. The modal TfrNomeCor used by STATUS and TIPO_HISTORICOS is driven by a zero-delay
 * timer that fires inside its event loop. Results are checked in the list rows, in the dialogs
 * recorded by TDialogos and in counts from TBaseTeste::contar, whose argument may carry a WHERE
 * clause after the table name.
 */
#include "TBaseTeste.h"
#include "UsuarioTeste.h"
#include "forms/base/TfrCadastroTipos.h"
#include "forms/base/TfrNomeCor.h"
#include "util/TDialogos.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
// Table name plus a factory that builds the form for a given user.
struct Cadastro {
    const char* tabela;
    std::function<std::unique_ptr<TfrCadastroTiposBase>(const TUsuario&)> criar;
};

// The lambda captures nothing and returns the form through a base-class pointer.
template <class T>
Cadastro cadastro(const char* tabela)
{
    return {tabela, [](const TUsuario& u) { return std::make_unique<T>(u); }};
}

// Built once. The order matters because exclusaoDizQuemUsa_data uses positions: 0 is GRUPOS, 3
// OPERADORAS, 7 INTERESSES_SERVICOS and 9 TIPO_HISTORICOS.
const std::vector<Cadastro>& cadastros()
{
    static const std::vector<Cadastro> lista{
        cadastro<TfrCadastroGrupos>("GRUPOS"),
        cadastro<TfrCadastroTipoStatus>("STATUS"),
        cadastro<TfrCadastroTiposPessoas>("TIPO_PESSOAS"),
        cadastro<TfrCadastroTiposOperadoras>("OPERADORAS"),
        cadastro<TfrCadastroTiposTelefones>("TIPOS_TELEFONE"),
        cadastro<TfrCadastroTiposHPMidiasSociais>("HP_TIPOS_MIDIA_SOCIAL"),
        cadastro<TfrCadastroTiposEnderecos>("TIPOS_ENDERECO"),
        cadastro<TfrCadastroTiposServicosProdutos>("INTERESSES_SERVICOS"),
        cadastro<TfrCadastroTiposDocumentos>("TIPO_DOCUMENTOS"),
        cadastro<TfrCadastroTipoHistoricos>("TIPO_HISTORICOS"),
    };
    return lista;
}

// Both helpers return null when no child has the given name.
QListWidget* lista(QWidget& form) { return form.findChild<QListWidget*>("lstbxTipos"); }
QPushButton* botao(QWidget& form, const char* nome) { return form.findChild<QPushButton*>(nome); }

// Row texts in display order.
QStringList linhas(QWidget& form)
{
    QStringList textos;
    for (int i = 0; i < lista(form)->count(); ++i)
        textos << lista(form)->item(i)->text();
    return textos;
}

// Each name must match exactly one row; otherwise the helper records a failure and returns,
// leaving the earlier names selected. The Select flag moves the current item without dropping rows
// already selected, so several names build a multiple selection.
void selecionar(QWidget& form, const QStringList& nomes)
{
    QListWidget* l = lista(form);
    l->clearSelection();
    for (const QString& nome : nomes) {
        const auto achados = l->findItems(nome, Qt::MatchExactly);
        QVERIFY2(achados.size() == 1, qPrintable(nome));
        achados.first()->setSelected(true);
        l->setCurrentItem(achados.first(), QItemSelectionModel::Select);
    }
}

// O que o TfrNomeCor mostrou ao abrir e como o teste responde a ele.
struct NomeCor {
    // Name and colour the dialog showed on opening, and whether it opened at all.
    QString nomeMostrado;
    TColor corMostrada = 0;
    bool abriu = false;
};

// Dirige o próximo TfrNomeCor modal: digita o nome, escolhe a cor (inválida = não
// escolhe) e confirma ou cancela.
void responderNomeCor(NomeCor& visto, const QString& nome, const QColor& cor, bool confirmar = true)
{
    // The single shot fires once control reaches an event loop, which is the modal dialog's own
    // loop started by the click that follows. visto is captured by reference, so it must outlive
    // that click. Any other modal widget is closed, so the test cannot hang waiting for it.
    QTimer::singleShot(0, [&visto, nome, cor, confirmar] {
        auto* dialogo = qobject_cast<TfrNomeCor*>(QApplication::activeModalWidget());
        if (!dialogo) {
            if (QWidget* outro = QApplication::activeModalWidget())
                outro->close();
            return;
        }
        visto.abriu = true;
        // Read before the new name is typed, to record what the dialog opened with.
        visto.nomeMostrado = dialogo->findChild<QLineEdit*>("edtNome")->text();
        visto.corMostrada = dialogo->Cor();
        dialogo->findChild<QLineEdit*>("edtNome")->setText(nome);
        if (cor.isValid()) {
            // The colour is queued before the click, so it is already waiting when the click is
            // handled.
            TDialogos::proximaCor(cor);
            QTest::mouseClick(dialogo->findChild<QWidget*>("PaintBox1"), Qt::LeftButton);
        }
        // Button2 confirms and Button1 cancels, as chosen by confirmar.
        dialogo->findChild<QPushButton*>(confirmar ? "Button2" : "Button1")->click();
    });
}

// Returns "<nenhum>" when no row matches, so a missing row differs from an empty colour. The table
// name is placed in the SQL text, and the name is bound as a parameter.
QString corGravada(TBaseTeste& base, const QString& tabela, const QString& nome)
{
    TConsulta& q = base.dataModule().FDQuery4;
    q.novoSql(QString("SELECT COR FROM %1 WHERE NOME = :NOME").arg(tabela));
    q.setTextoInteiro("NOME", nome);
    q.abrir();
    const QString cor = q.eof() ? QString("<nenhum>") : q.campoTexto("COR");
    q.fechar();
    return cor;
}

// Returns an invalid QColor when the name matches no row or several. The pixel is sampled 12
// pixels left of the row's right edge, at its vertical centre. Callers show the form and clear the
// selection and current item first, so the highlight does not replace the row colour.
QColor corNaLinha(QWidget& form, const QString& nome)
{
    QListWidget* l = lista(form);
    const auto achados = l->findItems(nome, Qt::MatchExactly);
    if (achados.size() != 1)
        return QColor();
    const QRect area = l->visualItemRect(achados.first());
    // À direita do texto só há preenchimento.
    return l->viewport()->grab().toImage().pixelColor(area.right() - 12, area.center().y());
}
}

class TstCadastroTiposBase : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;

private slots:
    // Each test gets a new database, and its dialogs are answered by script.
    void init()
    {
        base = std::make_unique<TBaseTeste>();
        TDialogos::roteirizar(true);
    }
    void cleanup() { base.reset(); }

    void telaEmOrdemDeNome()
    {
        TfrCadastroGrupos form(usuarioTeste(true));
        QCOMPARE(form.objectName(), QString("frCadastroGrupos"));
        QCOMPARE(form.windowTitle(), QString("Cadastro de Grupos"));
        QVERIFY(form.isModal());
        QCOMPARE(botao(form, "btnInsert")->text(), QString("+"));
        QCOMPARE(botao(form, "btnUpdate")->text(), QString("Alterar"));
        QCOMPARE(lista(form)->selectionMode(), QAbstractItemView::ExtendedSelection);
        // Rows come sorted by name.
        QCOMPARE(linhas(form),
                 QStringList({"Clientes", "Colaboradores", "Fornecedores", "Parceiros", "Prospects"}));
        form.show();
        // Rows are 20 pixels high once the form is shown.
        QCOMPARE(lista(form)->visualItemRect(lista(form)->item(0)).height(), 20);
        QCOMPARE(form.focusWidget(), lista(form));
    }

    // Cada um dos dez cadastros grava na sua tabela e mostra o novo valor.
    void incluirEmCadaCadastro_data()
    {
        // One row per entry of cadastros(), named after its table.
        QTest::addColumn<int>("qual");
        for (int i = 0; i < int(cadastros().size()); ++i)
            QTest::addRow("%s", cadastros()[i].tabela) << i;
    }
    void incluirEmCadaCadastro()
    {
        QFETCH(int, qual);
        const Cadastro& c = cadastros()[qual];
        const int antes = base->contar(c.tabela);
        auto form = c.criar(usuarioTeste(true));
        // Only these two tables use TfrNomeCor; the others ask for the name through a text input.
        const bool colorido = QString(c.tabela) == "STATUS" || QString(c.tabela) == "TIPO_HISTORICOS";
        // The name is given with spaces around it; the checks below show that it is stored and
        // listed trimmed.
        NomeCor visto;
        if (colorido)
            responderNomeCor(visto, "  Zê novo  ", QColor(128, 255, 128));
        else
            TDialogos::proximoTexto("  Zê novo  ");
        botao(*form, "btnInsert")->click();
        QCOMPARE(visto.abriu, colorido);
        QCOMPARE(base->contar(c.tabela), antes + 1);
        QCOMPARE(base->contar(QString(c.tabela) + " WHERE NOME = 'Zê novo'"), 1);
        QVERIFY(linhas(*form).contains("Zê novo"));
        if (colorido) {
            // A new entry opens the dialog with an empty name and clBtnFace. QColor(128, 255, 128)
            // is stored as the text "$0080FF80".
            QCOMPARE(visto.nomeMostrado, QString());
            QCOMPARE(visto.corMostrada, TCores::clBtnFace);
            QCOMPARE(corGravada(*base, c.tabela, "Zê novo"), QString("$0080FF80"));
        } else {
            // On the text input path there is exactly one dialog: the input titled "Inserindo"
            // with the prompt "valor".
            QCOMPARE(TDialogos::registros().size(), 1);
            QCOMPARE(TDialogos::registros().first().titulo, QString("Inserindo"));
            QCOMPARE(TDialogos::registros().first().texto, QString("valor"));
        }
    }

    void incluirSemCor_data()
    {
        QTest::addColumn<QString>("digitado");  // vazio = cancelar a caixa de entrada
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<int>("novos");
        // Duplicates are found ignoring case and surrounding spaces. A name made only of spaces
        // adds nothing and shows no message.
        QTest::addRow("só maiúsculas diferentes") << "clientes" << QStringList{"Registro já existente"} << 0;
        QTest::addRow("com brancos e caixa alta") << "  CLIENTES " << QStringList{"Registro já existente"} << 0;
        QTest::addRow("só brancos") << "    " << QStringList() << 0;
        QTest::addRow("cancelado") << "" << QStringList() << 0;
        QTest::addRow("nome novo") << "Clientes VIP" << QStringList() << 1;
    }
    void incluirSemCor()
    {
        QFETCH(QString, digitado);
        QFETCH(QStringList, mensagens);
        QFETCH(int, novos);
        TfrCadastroGrupos form(usuarioTeste(true));
        // For an empty row nothing is queued, so the input box is cancelled.
        if (!digitado.isEmpty())
            TDialogos::proximoTexto(digitado);
        botao(form, "btnInsert")->click();
        QStringList vistas;
        // Only entries of type "mensagem" count; the input box itself is recorded as well.
        for (const auto& r : TDialogos::registros())
            if (r.tipo == "mensagem")
                vistas << r.texto;
        QCOMPARE(vistas, mensagens);
        // GRUPOS starts with five rows.
        QCOMPARE(base->contar("GRUPOS"), 5 + novos);
        QCOMPARE(lista(form)->count(), 5 + novos);
    }

    void incluirStatusRepetidoRecusado()
    {
        TfrCadastroTipoStatus form(usuarioTeste(true));
        NomeCor visto;
        // "inAtivo" is refused as an existing name despite its case, after the dialog has been
        // answered.
        responderNomeCor(visto, "inAtivo", QColor(Qt::red));
        botao(form, "btnInsert")->click();
        QVERIFY(visto.abriu);
        QCOMPARE(TDialogos::textos().last(), QString("Registro já existente"));
        QCOMPARE(base->contar("STATUS"), 5);
    }

    // O próprio registro não conta como repetido: só mudar maiúsculas e minúsculas é aceito.
    void renomearSemCor_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("recusado");
        QTest::addColumn<QString>("nomeGravado");
        QTest::addRow("o próprio nome") << "Clientes" << false << "Clientes";
        QTest::addRow("só a caixa muda") << "CLIENTES" << false << "CLIENTES";
        QTest::addRow("nome de outro") << "fornecedores" << true << "Clientes";
        QTest::addRow("nome de outro com a caixa do próprio") << "FORNECEDORES" << true << "Clientes";
        // Surrounding spaces are removed before saving.
        QTest::addRow("nome novo") << " Clientes Ativos " << false << "Clientes Ativos";
    }
    void renomearSemCor()
    {
        QFETCH(QString, digitado);
        QFETCH(bool, recusado);
        QFETCH(QString, nomeGravado);
        TfrCadastroGrupos form(usuarioTeste(true));
        selecionar(form, {"Clientes"});
        TDialogos::proximoTexto(digitado);
        botao(form, "btnUpdate")->click();
        QCOMPARE(TDialogos::registros().first().titulo, QString("Alterando"));
        // The fixed ID belongs to the "Clientes" row, so the check passes only if that very row
        // holds the expected name.
        QCOMPARE(base->contar("GRUPOS WHERE ID_GRUPO = '58B33E8C836A55EFBA8722876E122209' AND NOME = '"
                              + nomeGravado + "'"),
                 1);
        QCOMPARE(TDialogos::textos().contains("Registro já existente"), recusado);
        // Renaming never adds a row.
        QCOMPARE(base->contar("GRUPOS"), 5);
        QVERIFY(linhas(form).contains(nomeGravado));
    }

    void alterarSemLinhaNaoPergunta()
    {
        TfrCadastroGrupos form(usuarioTeste(true));
        lista(form)->clearSelection();
        // With nothing selected, no input box or message appears.
        botao(form, "btnUpdate")->click();
        QVERIFY(TDialogos::registros().isEmpty());
    }

    // Mudar só a cor de um status é aceito; mudar o nome para outro existente, não.
    void alterarStatus_data()
    {
        // Colours are stored by name: (255, 0, 0) as "clRed" and (0, 0, 128) as "clNavy". An
        // invalid QColor means no colour is picked; in the refused row the record keeps "Ativo"
        // and "clGreen".
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QColor>("cor");
        QTest::addColumn<QString>("nomeGravado");
        QTest::addColumn<QString>("corEsperada");
        QTest::addColumn<bool>("recusado");
        QTest::addRow("só a cor") << "Ativo" << QColor(255, 0, 0) << "Ativo" << "clRed" << false;
        QTest::addRow("nome e cor") << "Ativíssimo" << QColor(0, 0, 128) << "Ativíssimo" << "clNavy" << false;
        QTest::addRow("caixa do próprio nome") << "ATIVO" << QColor(255, 0, 0) << "ATIVO" << "clRed" << false;
        QTest::addRow("nome de outro") << "inadimplente" << QColor() << "Ativo" << "clGreen" << true;
    }
    void alterarStatus()
    {
        QFETCH(QString, nome);
        QFETCH(QColor, cor);
        QFETCH(QString, nomeGravado);
        QFETCH(QString, corEsperada);
        QFETCH(bool, recusado);
        TfrCadastroTipoStatus form(usuarioTeste(true));
        // Shown so the row is painted and can be sampled at the end.
        form.show();
        selecionar(form, {"Ativo"});
        NomeCor visto;
        responderNomeCor(visto, nome, cor);
        botao(form, "btnUpdate")->click();
        QVERIFY(visto.abriu);
        QCOMPARE(visto.nomeMostrado, QString("Ativo"));
        QCOMPARE(visto.corMostrada, TCores::clGreen);
        QCOMPARE(TDialogos::textos().contains("Registro já existente"), recusado);
        QCOMPARE(base->contar("STATUS WHERE ID_STATUS = '9EC268F6259452C3A154B2CBA247769D' AND NOME = '"
                              + nomeGravado + "' AND COR = '" + corEsperada + "'"),
                 1);
        // Selection and current item are cleared so the row shows its own colour rather than the
        // highlight.
        lista(form)->clearSelection();
        lista(form)->setCurrentItem(nullptr);
        QCOMPARE(corNaLinha(form, nomeGravado), TCores::paraQColor(TCores::corDoTexto(corEsperada)));
    }

    void cancelarNomeCorNaoGrava()
    {
        TfrCadastroTipoStatus form(usuarioTeste(true));
        selecionar(form, {"Ativo"});
        NomeCor visto;
        // false clicks Button1, so neither the new name nor the colour reaches the table.
        responderNomeCor(visto, "Outro", QColor(Qt::red), false);
        botao(form, "btnUpdate")->click();
        QVERIFY(visto.abriu);
        QCOMPARE(base->contar("STATUS WHERE NOME = 'Ativo' AND COR = 'clGreen'"), 1);
        QCOMPARE(base->contar("STATUS WHERE NOME = 'Outro'"), 0);
    }

    // Linhas de status e de tipos de histórico pintadas com a sua cor; as demais, não.
    void linhasPintadasComACor()
    {
        // 'xyz' is not a colour text, so that row must keep the list background.
        base->executar("INSERT INTO STATUS(ID_STATUS, NOME, COR) VALUES('00000000000000000000000000000001', "
                       "'Sem cor', 'xyz')");
        base->executar("INSERT INTO TIPO_HISTORICOS(ID_TIPO_HISTORICO, NOME, COR) "
                       "VALUES('00000000000000000000000000000002', 'Almoço', '$0080FF80')");
        TfrCadastroTipoStatus status(usuarioTeste(true));
        TfrCadastroTipoHistoricos historicos(usuarioTeste(true));
        TfrCadastroGrupos grupos(usuarioTeste(true));
        // Each form is shown and left with no current or selected row before sampling.
        for (QWidget* form : {static_cast<QWidget*>(&status), static_cast<QWidget*>(&historicos),
                              static_cast<QWidget*>(&grupos)}) {
            form->show();
            lista(*form)->setCurrentItem(nullptr);
            lista(*form)->clearSelection();
        }
        QCOMPARE(corNaLinha(status, "Inadimplente"), QColor(255, 0, 0));
        QCOMPARE(corNaLinha(status, "Ativo"), QColor(0, 128, 0));
        QCOMPARE(corNaLinha(historicos, "Almoço"), QColor(128, 255, 128));
        // The plain background comes from the GRUPOS list, which is never coloured.
        const QColor fundoDaLista = lista(grupos)->palette().color(QPalette::Base);
        QCOMPARE(corNaLinha(status, "Sem cor"), fundoDaLista);
        QCOMPARE(corNaLinha(grupos, "Clientes"), fundoDaLista);
    }

    void excluirVarios_data()
    {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QStringList>("restantes");
        // Yes removes Claro, Nextel and Oi from seven operators, leaving four; No keeps all seven.
        QTest::addRow("sim") << int(QMessageBox::Yes) << QStringList({"Algar", "Outra", "TIM", "Vivo"});
        QTest::addRow("não") << int(QMessageBox::No)
                             << QStringList({"Algar", "Claro", "Nextel", "Oi", "Outra", "TIM", "Vivo"});
    }
    void excluirVarios()
    {
        QFETCH(int, resposta);
        QFETCH(QStringList, restantes);
        TfrCadastroTiposOperadoras form(usuarioTeste(true));
        form.show();
        selecionar(form, {"Claro", "Nextel", "Oi"});
        TDialogos::proximaResposta(QMessageBox::StandardButton(resposta));
        // The Delete key on the list starts the deletion; no button is used.
        QTest::keyClick(lista(form), Qt::Key_Delete);
        QCOMPARE(TDialogos::registros().size(), 1);
        const TDialogos::Registro pergunta = TDialogos::registros().first();
        QCOMPARE(pergunta.tipo, QString("pergunta"));
        QCOMPARE(pergunta.texto, QString("Deseja excluir o(s) registro(s) selecionado(s)?"));
        // A single question with Yes and No buttons.
        QCOMPARE(pergunta.botoes, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(linhas(form), restantes);
        QCOMPARE(base->contar("OPERADORAS"), int(restantes.size()));
    }

    // Antes de excluir, a pergunta diz quantos registros de cada lugar usam o tipo; a
    // exclusão acontece no Sim e quem o usava continua lá.
    void exclusaoDizQuemUsa_data()
    {
        QTest::addColumn<int>("cadastro"); // posição em cadastros()
        QTest::addColumn<QStringList>("nomes");
        QTest::addColumn<QString>("pergunta");
        QTest::addColumn<QString>("quemUsa");
        QTest::addColumn<int>("usos");
        // Counts come from the rows inserted in the test: two contacts in Clientes; one contact
        // and three deals for Consultoria; one deal history of type Visita; and two phones on
        // Claro plus one on Vivo, which give 3 for the pair. Oi has no phones, so the plain
        // question is asked.
        QTest::addRow("grupo de dois contatos") << 0 << QStringList{"Clientes"}
            << "Este registro é usado por 2 contato(s). Excluir mesmo assim?" << "PESSOAS" << 2;
        QTest::addRow("produto de contato e de negócios") << 7 << QStringList{"Consultoria"}
            << "Este registro é usado por 1 contato(s) e 3 negócio(s). Excluir mesmo assim?"
            << "INTERESSES_SERVICOS_NEGOCIOS" << 3;
        QTest::addRow("histórico só de negócio") << 9 << QStringList{"Visita"}
            << "Este registro é usado por 1 histórico(s) de negócio. Excluir mesmo assim?" << "HISTORICOS_NEGOCIOS"
            << 1;
        QTest::addRow("duas operadoras") << 3 << QStringList{"Claro", "Vivo"}
            << "Os registros selecionados são usados por 3 telefone(s). Excluir mesmo assim?" << "TELEFONES" << 3;
        QTest::addRow("operadora sem uso") << 3 << QStringList{"Oi"}
            << "Deseja excluir o(s) registro(s) selecionado(s)?" << "TELEFONES" << 3;
    }
    void exclusaoDizQuemUsa()
    {
        QFETCH(int, cadastro);
        QFETCH(QStringList, nomes);
        QFETCH(QString, quemUsa);
        QFETCH(int, usos);
        // Builds a subquery that finds a row's key by its name, so the inserts need no fixed IDs.
        const auto id = [](const char* tabela, const char* chave, const char* nome) {
            return QString("(SELECT %1 FROM %2 WHERE NOME = '%3')").arg(chave, tabela, QString::fromUtf8(nome));
        };
        const QString clientes = id("GRUPOS", "ID_GRUPO", "Clientes");
        // P1 and P2 both belong to Clientes.
        for (const char* p : {"P1", "P2"})
            base->executar(QString("INSERT INTO PESSOAS(ID_PESSOA, NOME, ID_GRUPO) VALUES('%1', 'Ana', %2)").arg(p, clientes));
        const QString consultoria = id("INTERESSES_SERVICOS", "ID_INTERESSE_SERVICO", "Consultoria");
        base->executar("INSERT INTO INTERESSES_SERVICOS_PESSOAS(ID_INTERESSE_SERVICO, ID_PESSOA) VALUES(" + consultoria
                       + ", 'P1')");
        // Three deals of P1, each linked to Consultoria.
        for (const char* n : {"N1", "N2", "N3"}) {
            base->executar(QString("INSERT INTO NEGOCIOS(ID_NEGOCIO, ID_PESSOA) VALUES('%1', 'P1')").arg(n));
            base->executar(QString("INSERT INTO INTERESSES_SERVICOS_NEGOCIOS(ID_INTERESSE_SERVICO, ID_NEGOCIO) "
                                   "VALUES(%1, '%2')").arg(consultoria, n));
        }
        base->executar("INSERT INTO HISTORICOS_NEGOCIOS(ID_HISTORICO, ID_NEGOCIO, ID_TIPO_HISTORICO) VALUES('H1', 'N1', "
                       + id("TIPO_HISTORICOS", "ID_TIPO_HISTORICO", "Visita") + ")");
        // T1 and T2 use Claro; T3 uses Vivo.
        const struct {
            const char* id;
            const char* operadora;
        } telefones[] = {{"T1", "Claro"}, {"T2", "Claro"}, {"T3", "Vivo"}};
        for (const auto& t : telefones)
            base->executar(QString("INSERT INTO TELEFONES(ID_TELEFONE, ID_PESSOA, ID_OPERADORA) VALUES('%1', 'P2', %2)")
                               .arg(t.id, id("OPERADORAS", "ID_OPERADORA", t.operadora)));

        auto form = cadastros().at(cadastro).criar(usuarioTeste(true));
        form->show();
        selecionar(*form, nomes);
        // Cleared after selecting, so only the deletion question is counted.
        TDialogos::limparRegistros();
        TDialogos::proximaResposta(QMessageBox::Yes);
        QTest::keyClick(lista(*form), Qt::Key_Delete);
        // QTEST compares against the "pergunta" column of the current row without a QFETCH.
        QTEST(TDialogos::textos().value(0), "pergunta");
        QCOMPARE(TDialogos::textos().size(), 1);
        for (const QString& nome : nomes)
            QVERIFY2(!linhas(*form).contains(nome), qPrintable(nome));
        // The rows that referenced the deleted types remain.
        QCOMPARE(base->contar(quemUsa), usos);
    }

    void outrasTeclasNaoExcluem()
    {
        TfrCadastroTiposOperadoras form(usuarioTeste(true));
        form.show();
        selecionar(form, {"Claro"});
        // Neither Backspace nor a letter key starts a deletion.
        QTest::keyClick(lista(form), Qt::Key_Backspace);
        QTest::keyClick(lista(form), Qt::Key_X);
        QVERIFY(TDialogos::registros().isEmpty());
        QCOMPARE(base->contar("OPERADORAS"), 7);
    }

    void semPosicao9NaoAlteraNemExclui()
    {
        TfrCadastroGrupos form(usuarioTeste(false));
        form.show();
        QVERIFY(!botao(form, "btnInsert")->isEnabled());
        QVERIFY(!botao(form, "btnUpdate")->isEnabled());
        selecionar(form, {"Clientes"});
        TDialogos::proximaResposta(QMessageBox::Yes);
        // Even with Yes queued, Delete asks nothing and removes nothing without position 9.
        QTest::keyClick(lista(form), Qt::Key_Delete);
        QVERIFY(TDialogos::registros().isEmpty());
        QCOMPARE(base->contar("GRUPOS"), 5);
    }

    // O duplo clique escolhe o valor, com ou sem a posição 9, como faz o F3 dos editores.
    void duploCliqueEscolhe_data()
    {
        QTest::addColumn<bool>("comPosicao9");
        QTest::addRow("com a posição 9") << true;
        QTest::addRow("sem a posição 9") << false;
    }
    void duploCliqueEscolhe()
    {
        QFETCH(bool, comPosicao9);
        TfrCadastroGrupos form(usuarioTeste(comPosicao9));
        // Runs inside exec below: a click selects Fornecedores and a double click picks it. If the
        // form is still visible it is rejected, so exec returns and the comparison fails instead
        // of hanging.
        QTimer::singleShot(0, [&form] {
            QListWidget* l = lista(form);
            const QRect area = l->visualItemRect(l->findItems("Fornecedores", Qt::MatchExactly).first());
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, area.center());
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, area.center());
            if (form.isVisible())
                form.reject();
        });
        QCOMPARE(form.exec(), int(QDialog::Accepted));
        TGrupo* escolhido = form.escolhido();
        QVERIFY(escolhido);
        QCOMPARE(escolhido->Nome(), QString("Fornecedores"));
        // The fixed ID identifies the Fornecedores row of the base data.
        QCOMPARE(escolhido->Identificador(), QString("9A7043B36A0B5B9EB293F3DA03DB30DD"));
        QVERIFY(TDialogos::registros().isEmpty());
    }
};

// QTEST_MAIN provides the application that the widgets need.
QTEST_MAIN(TstCadastroTiposBase)
#include "tst_cadastro_tipos_base.moc"
