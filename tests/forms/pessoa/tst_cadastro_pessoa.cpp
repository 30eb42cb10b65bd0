/*
 * Drives the contact editor TfrCadastroPessoa through its widgets, found by object name, and
 * checks both the widgets and the rows it leaves in the database. Each test builds a TBaseTeste, a
 * logged account from conta, and an editor that is either new (account only) or opened on an
 * existing id. Scripted dialogs make every question and warning end up in TDialogos::textos(), so
 * answers from proximaResposta and handlers from aoAbrir must be set before the click or key that
 * opens them. The linhas and retrato helpers read the stored rows back as flat strings for
 * comparison.
 */
#include "CenarioPessoa.h"
#include "browse/TPesquisaContatos.h"
#include "db/TDataModuleGeral.h"
#include "forms/pessoa/TfrCadastroPessoa.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

using namespace CenarioPessoa;

namespace {
// The four combo boxes that the save checks require, in the order those checks run.
const char* const kCaixas[] = {"cmbbxGrupos", "cmbbxTipoPessoa", "cmbbxStatusPessoa", "cmbbxVisibilidade"};
// Frames of the editor's tabs; each one has a btnNovo button, and only some also have btnAlterar.
const char* const kFrames[] = {"frameDocumentosPessoa", "frameEnderecosPessoa", "frameHPMidiasSociaisPessoa",
                               "frameTelefonesPessoa", "frameServicoProdutoPessoa"};

// Tudo o que o editor e as abas gravam, uma linha por registro.
QStringList retrato(TBaseTeste& base)
{
    // COALESCE keeps a NULL name, visibility or owner from turning the whole concatenated LINHA
    // into NULL. The 'P ' and 'T ' prefixes keep contact rows and phone rows apart, so a single
    // phone line can be removed from the expected list.
    return linhas(base, "SELECT 'P ' || ID_PESSOA || '|' || COALESCE(NOME, '') || '|' || "
                        "COALESCE(VISIBILIDADE, '') || '|' || COALESCE(ID_USUARIO, '') AS LINHA FROM PESSOAS "
                        "ORDER BY ID_PESSOA")
        + linhas(base, "SELECT 'T ' || ID_TELEFONE || '|' || NUMERO AS LINHA FROM TELEFONES ORDER BY ID_TELEFONE");
}
}

// Each private slot is a QtTest test function, and the *_data slot feeds the data-driven test of
// the same name.
class TstCadastroPessoa : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before each test function, so no folder, screen setting or recorded
    // message leaks from one test into the next.
    void init() { comecarTesteDeTela(); }

    // Primeiro uso: caixas vazias e as conferências de "Salvar" na ordem, cada uma com o
    // foco no seu campo; passando todas, o contato é gravado com quem salvou como dono.
    void primeiroUsoConfereNaOrdem()
    {
        // The checks rely on PESSOAS starting empty in the TBaseTeste that each test creates,
        // since contar returns 0 before any insert.
        TBaseTeste base;
        // The editor keeps a reference to the account, so the unique_ptr is declared first and is
        // destroyed after the editor.
        auto usuario = conta(kDono);
        TfrCadastroPessoa editor(*usuario);
        editor.show();
        // currentIndex -1 means that no item is chosen in the box.
        for (const char* nome : kCaixas)
            QVERIFY2(caixa(editor, nome)->currentIndex() == -1, nome);
        // A new editor with nothing typed has Salvar disabled; typing the name enables it.
        QVERIFY(!salvar(editor)->isEnabled());
        QCOMPARE(editor.focusWidget(), campo<QWidget>(&editor, "edtNome"));

        QTest::keyClicks(campo<QLineEdit>(&editor, "edtNome"), "Maria da Silva");
        QVERIFY(salvar(editor)->isEnabled());
        // Each step fills its box with an item different from the defaults, so the final row
        // proves that every choice was stored. Group, type, status and visibility must fail in
        // exactly this order.
        conferirNaOrdem(editor, {
            {"cmbbxGrupos", "Fornecedores", "Você precisa escolher um grupo"},
            {"cmbbxTipoPessoa", "Pessoa Jurídica", "Você precisa definir o tipo da pessoa"},
            {"cmbbxStatusPessoa", "Inadimplente", "Você precisa definir o status da pessoa"},
            {"cmbbxVisibilidade", "Privada", "Você precisa definir a visibilidade da pessoa"},
        });
        // A QCOMPARE failing inside conferirNaOrdem only returns from that helper, so the test has
        // to stop here on its own.
        if (QTest::currentTestFailed())
            return;
        campo<QDateEdit>(&editor, "edtDate")->setDate(QDate(1975, 8, 21));
        TDialogos::limparRegistros();
        QTest::mouseClick(salvar(editor), Qt::LeftButton);
        // An empty record means that no warning was shown, so the dialog closed through the normal
        // accept path.
        QCOMPARE(TDialogos::textos(), QStringList());
        QVERIFY(!editor.isVisible());
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        // The joins turn the stored ids back into names. The expected "1" is the visibility code
        // stored for "Privada", and the owner is the account that saved the contact.
        QCOMPARE(linhas(base, "SELECT P.NOME || '|' || G.NOME || '|' || T.NOME || '|' || S.NOME || '|' || VISIBILIDADE "
                              "|| '|' || ID_USUARIO || '|' || DATA_NASCIMENTO_FUNDACAO AS LINHA FROM PESSOAS P "
                              "JOIN GRUPOS G ON G.ID_GRUPO = P.ID_GRUPO JOIN TIPO_PESSOAS T ON T.TIPO_PESSOA = "
                              "P.TIPO_PESSOA JOIN STATUS S ON S.ID_STATUS = P.ID_STATUS"),
                 QStringList{"Maria da Silva|Fornecedores|Pessoa Jurídica|Inadimplente|1|" + kDono + "|1975-08-21"});
    }

    // Contato novo começa sem data: gravado sem mexer nela, fica sem data e não faz
    // aniversário hoje (antes todo contato novo ganhava a data do dia).
    void contatoNovoSemData()
    {
        TBaseTeste base;
        auto usuario = conta(kDono);
        TfrCadastroPessoa editor(*usuario);
        editor.show();
        auto* data = campo<QDateEdit>(&editor, "edtDate");
        // A blank text at the minimum date is how a QDateEdit shows its special value text, which
        // is how the editor presents "no date".
        QCOMPARE(data->text(), QString(" "));
        QCOMPARE(data->date(), data->minimumDate());
        preencherCaixas(&editor);
        QTest::keyClicks(campo<QLineEdit>(&editor, "edtNome"), "Sem Data");
        TDialogos::limparRegistros();
        QTest::mouseClick(salvar(editor), Qt::LeftButton);
        QCOMPARE(TDialogos::textos(), QStringList());
        QCOMPARE(linhas(base, "SELECT NOME || '|' || COALESCE(CAST(DATA_NASCIMENTO_FUNDACAO AS VARCHAR(10)), 'nula') "
                              "AS LINHA FROM PESSOAS"),
                 QStringList{"Sem Data|nula"});
        // The birthday count for the owner today must be 0, because a NULL date matches no day.
        QCOMPARE(TPesquisaContatos::contarAniversariantes(DataModuleGeral->qryConsulta, kDono, QDate::currentDate()), 0);
    }

    // Enter num campo grava ("Salvar" é o botão padrão); Esc cancela, perguntando antes
    // quando há alteração, e com "Não" fecha sem gravar.
    void enterGravaEscCancela()
    {
        TBaseTeste base;
        auto usuario = conta(kDono);
        TfrCadastroPessoa editor(*usuario);
        editor.show();
        // The window must be active for key events to reach the focused line edit and for Return
        // to trigger the dialog's default button.
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        QVERIFY(salvar(editor)->isDefault());
        auto* nome = campo<QLineEdit>(&editor, "edtNome");
        QTest::keyClicks(nome, "Enter Grava");
        TDialogos::limparRegistros();
        // The boxes are still empty, so Return runs the same checks as Salvar and stops at the
        // first one, the group.
        QTest::keyClick(nome, Qt::Key_Return);
        QCOMPARE(TDialogos::textos(), QStringList{"Você precisa escolher um grupo"});

        preencherCaixas(&editor);
        TDialogos::limparRegistros();
        QTest::keyClick(nome, Qt::Key_Return);
        QCOMPARE(TDialogos::textos(), QStringList());
        QVERIFY(!editor.isVisible());
        QCOMPARE(base.contar("PESSOAS"), 1);

        // A second editor uses the same account. Typing the name counts as a change, so Esc asks
        // before closing.
        TfrCadastroPessoa outro(*usuario);
        outro.show();
        QVERIFY(QTest::qWaitForWindowActive(&outro));
        QTest::keyClicks(campo<QLineEdit>(&outro, "edtNome"), "Desistiu");
        // The queued answer is used by the next scripted question, the one that Esc raises.
        TDialogos::proximaResposta(QMessageBox::No);
        QTest::keyClick(campo<QLineEdit>(&outro, "edtNome"), Qt::Key_Escape);
        // last() is used because earlier records in this test were not cleared before the Esc.
        QCOMPARE(TDialogos::textos().last(), QString("Deseja salvar a(s) alteração(ões) realizada(s)?"));
        QVERIFY(!outro.isVisible());
        QCOMPARE(outro.result(), int(QDialog::Rejected));
        QCOMPARE(base.contar("PESSOAS"), 1);
    }

    // Nome só de brancos é nome nenhum: a mensagem, o foco no nome e nada gravado.
    void nomeSoDeBrancosRecusado()
    {
        TBaseTeste base;
        auto usuario = conta(kDono);
        TfrCadastroPessoa editor(*usuario);
        editor.show();
        preencherCaixas(&editor);
        QTest::keyClicks(campo<QLineEdit>(&editor, "edtNome"), "   ");
        TDialogos::limparRegistros();
        QTest::mouseClick(salvar(editor), Qt::LeftButton);
        QCOMPARE(TDialogos::textos(), QStringList{"Você precisa informar o nome da pessoa"});
        QVERIFY(editor.isVisible());
        QCOMPARE(editor.focusWidget(), campo<QWidget>(&editor, "edtNome"));
        QCOMPARE(base.contar("PESSOAS"), 0);
    }

    // O próximo contato novo começa com as caixas e a aba da última vez, mesmo fechada
    // sem gravar; um contato existente mostra os próprios valores.
    void lembraCaixasEAba()
    {
        TBaseTeste base;
        auto usuario = conta(kDono);
        {
            // The braces destroy this editor before the next one is built. What the next editor
            // shows must therefore come from stored screen settings, not from a live widget.
            TfrCadastroPessoa editor(*usuario);
            editor.show();
            escolher(&editor, "cmbbxGrupos", "Parceiros");
            escolher(&editor, "cmbbxTipoPessoa", "Pessoa Jurídica");
            escolher(&editor, "cmbbxStatusPessoa", "Potencial");
            escolher(&editor, "cmbbxVisibilidade", "Somente Leitura");
            // Index 3 is the tab that the next new editor must reopen, and it is expected to be
            // tabTelefones.
            campo<QTabWidget>(&editor, "PageControl1")->setCurrentIndex(3);
            // Closing after the changes raises the save question, and "No" closes without writing
            // a row. The choices are remembered anyway.
            TDialogos::proximaResposta(QMessageBox::No);
            editor.close();
            QCOMPARE(TDialogos::textos(), QStringList{"Deseja salvar a(s) alteração(ões) realizada(s)?"});
        }
        TfrCadastroPessoa novo(*usuario);
        novo.show();
        QCOMPARE(caixa(novo, "cmbbxGrupos")->currentText(), QString("Parceiros"));
        QCOMPARE(caixa(novo, "cmbbxTipoPessoa")->currentText(), QString("Pessoa Jurídica"));
        QCOMPARE(caixa(novo, "cmbbxStatusPessoa")->currentText(), QString("Potencial"));
        QCOMPARE(caixa(novo, "cmbbxVisibilidade")->currentText(), QString("Somente Leitura"));
        QCOMPARE(campo<QTabWidget>(&novo, "PageControl1")->currentWidget()->objectName(), QString("tabTelefones"));
        // Restoring the remembered boxes and tab does not count as a change, so Salvar stays
        // disabled.
        QVERIFY(!salvar(novo)->isEnabled());

        // Owned by kOutro with visibility "0", which the editor shows as "Pública".
        novoContato(base, kContato, "Carlos", "0", kOutro);
        // These checks run without show(), so the record's values are already loaded once the
        // constructor returns.
        TfrCadastroPessoa existente(kContato, *usuario);
        QCOMPARE(caixa(existente, "cmbbxGrupos")->currentText(), QString("Clientes"));
        QCOMPARE(caixa(existente, "cmbbxStatusPessoa")->currentText(), QString("Ativo"));
        QCOMPARE(caixa(existente, "cmbbxVisibilidade")->currentText(), QString("Pública"));
        QCOMPARE(campo<QLineEdit>(&existente, "edtNome")->text(), QString("Carlos"));
        QCOMPARE(campo<QDateEdit>(&existente, "edtDate")->date(), QDate(1980, 3, 15));
        QCOMPARE(campo<QTextEdit>(&existente, "edtObs")->toPlainText(), QString("obs"));
    }

    // Each row gives a visibility code, the owner, the logged account and its permissions. It
    // expects whether the fields are editable and, separately, whether the phone frame's buttons
    // are enabled. An empty owner reaches the database as NULL through novoContato.
    void somenteLeitura_data()
    {
        QTest::addColumn<QString>("visibilidade");
        QTest::addColumn<QString>("dono");
        QTest::addColumn<QString>("logado");
        QTest::addColumn<QString>("permissoes");
        QTest::addColumn<bool>("editavel");
        QTest::addColumn<bool>("maisTelefones");
        // Visibility "2" with another account locks every field and every tab button.
        QTest::newRow("somente leitura, outro usuário") << "2" << kDono << kOutro << kTodas << false << false;
        QTest::newRow("somente leitura, o dono") << "2" << kDono << kDono << kTodas << true << true;
        // O dono ganha os botões das abas mesmo sem a permissão 3 (telefones).
        QTest::newRow("somente leitura, dono sem posição 3") << "2" << kDono << kDono << semPosicao(3) << true << true;
        // With no owner, the read-only visibility locks nothing, even for another account.
        QTest::newRow("somente leitura, sem dono") << "2" << "" << kOutro << kTodas << true << true;
        // On a public contact the fields stay editable, but a non-owner without permission
        // position 3 loses the phone buttons.
        QTest::newRow("pública, outro usuário sem posição 3") << "0" << kDono << kOutro << semPosicao(3) << true
                                                               << false;
    }

    void somenteLeitura()
    {
        QFETCH(QString, visibilidade);
        QFETCH(QString, dono);
        QFETCH(QString, logado);
        QFETCH(QString, permissoes);
        QFETCH(bool, editavel);
        QFETCH(bool, maisTelefones);
        TBaseTeste base;
        novoContato(base, kContato, "Contato", visibilidade, dono);
        auto usuario = conta(logado, permissoes);
        TfrCadastroPessoa editor(kContato, *usuario);
        editor.show();

        // A loaded contact always starts with Salvar disabled; it is enabled only after a change
        // that the editor accepts.
        QVERIFY(!salvar(editor)->isEnabled());
        QCOMPARE(campo<QLineEdit>(&editor, "edtNome")->isReadOnly(), !editavel);
        QCOMPARE(campo<QTextEdit>(&editor, "edtObs")->isReadOnly(), !editavel);
        QCOMPARE(campo<QWidget>(&editor, "edtDate")->isEnabled(), editavel);
        for (const char* nome : kCaixas)
            QVERIFY2(caixa(editor, nome)->isEnabled() == editavel, nome);
        for (const char* nome : kFrames) {
            QWidget* frame = campo<QWidget>(&editor, nome);
            // Only the phone frame follows maisTelefones; every other frame follows editavel.
            const bool esperado = QString(nome) == "frameTelefonesPessoa" ? maisTelefones : editavel;
            QVERIFY2(campo<QPushButton>(frame, "btnNovo")->isEnabled() == esperado, nome);
            // findChild returns null in frames without btnAlterar, and those frames are skipped.
            if (auto* alterar = frame->findChild<QPushButton*>("btnAlterar"))
                QVERIFY2(alterar->isEnabled() == esperado, nome);
        }
        auto* nome = campo<QLineEdit>(&editor, "edtNome");
        // Moving the cursor to the end without selecting makes the typed "X" append to the name
        // instead of replacing or preceding it.
        nome->end(false);
        QTest::keyClicks(nome, "X");
        // In a read-only field the typing is ignored, so the name is unchanged and Salvar stays
        // disabled.
        QCOMPARE(nome->text(), editavel ? QString("ContatoX") : QString("Contato"));
        QCOMPARE(salvar(editor)->isEnabled(), editavel);
    }

    // Um código de visibilidade fora de 0..2 não escolhe nada e impede gravar.
    void visibilidadeInvalida()
    {
        TBaseTeste base;
        // Code "7" matches none of the visibility items.
        novoContato(base, kContato, "Contato", "7", kDono);
        auto usuario = conta(kDono);
        TfrCadastroPessoa editor(kContato, *usuario);
        editor.show();
        QCOMPARE(caixa(editor, "cmbbxVisibilidade")->currentIndex(), -1);
        // Typing one character counts as a change and enables Salvar, so the click reaches the
        // checks.
        QTest::keyClicks(campo<QLineEdit>(&editor, "edtNome"), "!");
        QTest::mouseClick(salvar(editor), Qt::LeftButton);
        QCOMPARE(TDialogos::textos(), QStringList{"Você precisa definir a visibilidade da pessoa"});
        // Name and code concatenated: the stored row is untouched, still "Contato" with "7".
        QCOMPARE(linhas(base, "SELECT NOME || VISIBILIDADE AS LINHA FROM PESSOAS"), QStringList{"Contato7"});
    }

    // Fechar depois de mudar e responder Não deixa a base como estava, menos o telefone
    // excluído na aba, que sai na hora.
    void fecharSemSalvarSoFicaAExclusao()
    {
        TBaseTeste base;
        novoContato(base, kContato, "Contato", "0", kDono);
        novoTelefone(base, "F0000000000000000000000000000001", kContato, "1133334444");
        novoTelefone(base, "F0000000000000000000000000000002", kContato, "11987654321");
        // Snapshot taken before the editor opens, for comparison after the close without saving.
        const QStringList antes = retrato(base);
        auto usuario = conta(kDono);
        TfrCadastroPessoa editor(kContato, *usuario);
        editor.show();

        campo<QLineEdit>(&editor, "edtNome")->setText("Outro nome");
        campo<QTextEdit>(&editor, "edtObs")->setPlainText("outra observação");
        escolher(&editor, "cmbbxGrupos", "Prospects");
        incluirTelefone(editor, "FIXO", "Claro", "1940041234", false);
        auto* telefones = campo<QTableWidget>(campo<QWidget>(&editor, "frameTelefonesPessoa"), "ValueListEditor1");
        // Three rows: the two seeded phones plus the FIXO phone added in the dialog, which exists
        // only in the editor so far.
        QCOMPARE(telefones->rowCount(), 3);
        // The seeded number "1133334444" with an empty DD appears in the grid formatted as
        // "(11)3333-4444".
        const int linha = telefones->findItems("(11)3333-4444", Qt::MatchExactly).first()->row();
        telefones->setCurrentCell(linha, 0);
        // "Ok" answers the delete confirmation that the Delete key raises.
        TDialogos::proximaResposta(QMessageBox::Ok);
        QTest::keyClick(telefones, Qt::Key_Delete);
        QCOMPARE(telefones->rowCount(), 2);

        // "No" to the save question discards the name, observation, group and new phone, but not
        // the deletion.
        TDialogos::proximaResposta(QMessageBox::No);
        editor.close();
        QVERIFY(!editor.isVisible());
        QCOMPARE(editor.result(), int(QDialog::Rejected));
        QCOMPARE(TDialogos::textos(), (QStringList{"Deseja excluir o registro selecionado?",
                                                   "Deseja salvar a(s) alteração(ões) realizada(s)?"}));
        QStringList esperado = antes;
        // The only difference from the snapshot is the removed phone row.
        esperado.removeAll("T F0000000000000000000000000000001|1133334444");
        QCOMPARE(retrato(base), esperado);
    }

    // Fechar e responder Sim grava; uma conferência que falha deixa a tela aberta.
    void fecharRespondendoSim()
    {
        TBaseTeste base;
        auto usuario = conta(kDono);
        TfrCadastroPessoa editor(*usuario);
        editor.show();
        QTest::keyClicks(campo<QLineEdit>(&editor, "edtNome"), "Ana");
        // "Yes" runs the save checks. With the group empty, the save fails, the warning is
        // recorded and the editor stays open.
        TDialogos::proximaResposta(QMessageBox::Yes);
        editor.close();
        QCOMPARE(TDialogos::textos(), (QStringList{"Deseja salvar a(s) alteração(ões) realizada(s)?",
                                                   "Você precisa escolher um grupo"}));
        QVERIFY(editor.isVisible());

        preencherCaixas(&editor);
        TDialogos::proximaResposta(QMessageBox::Yes);
        editor.close();
        QVERIFY(!editor.isVisible());
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(base.contar("PESSOAS WHERE NOME = 'Ana'"), 1);
    }

    // O pedido típico: contato novo com um telefone; nada vai ao banco antes de "Salvar",
    // e o telefone é gravado depois do contato, só com dígitos.
    void novoTelefoneSoComOContato()
    {
        TBaseTeste base;
        auto usuario = conta(kDono);
        TfrCadastroPessoa editor(*usuario);
        editor.show();
        QTest::keyClicks(campo<QLineEdit>(&editor, "edtNome"), "Joana Prado");
        preencherCaixas(&editor);
        // The typed number carries formatting, and WhatsApp is checked.
        incluirTelefone(editor, "CELULAR", "TIM", "(21) 99876-5432", true);
        auto* telefones = campo<QTableWidget>(campo<QWidget>(&editor, "frameTelefonesPessoa"), "ValueListEditor1");
        QCOMPARE(telefones->rowCount(), 1);
        // The grid shows the number reformatted without the space, and the second column names the
        // WhatsApp flag, the operator and the type.
        QCOMPARE(telefones->item(0, 0)->text(), QString("(21)99876-5432"));
        QCOMPARE(telefones->item(0, 1)->text(), QString("(WhatsApp) TIM CELULAR"));
        // Both tables are still empty, because the phone is kept in the editor until the contact
        // is saved.
        QCOMPARE(base.contar("PESSOAS"), 0);
        QCOMPARE(base.contar("TELEFONES"), 0);

        QTest::mouseClick(salvar(editor), Qt::LeftButton);
        QCOMPARE(TDialogos::textos(), QStringList());
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        // The join proves that the phone points at the new contact's id. The number is stored as
        // digits only, and WhatsApp is stored as 'S'.
        QCOMPARE(linhas(base, "SELECT P.NOME || '|' || T.NUMERO || '|' || T.WHATSAPP || '|' || O.NOME || '|' || "
                              "TT.NOME AS LINHA FROM PESSOAS P JOIN TELEFONES T ON T.ID_PESSOA = P.ID_PESSOA "
                              "JOIN OPERADORAS O ON O.ID_OPERADORA = T.ID_OPERADORA JOIN TIPOS_TELEFONE TT "
                              "ON TT.ID_TIPO_TELEFONE = T.ID_TIPO_TELEFONE"),
                 QStringList{"Joana Prado|21998765432|S|TIM|CELULAR"});
    }

    // F3 na caixa de status abre o cadastro; o status incluído lá e escolhido com OK fica
    // escolhido no editor, pintado na sua cor.
    void f3IncluiStatusEEscolhe()
    {
        TBaseTeste base;
        auto usuario = conta(kDono);
        TfrCadastroPessoa editor(*usuario);
        editor.show();
        auto* status = caixa(editor, "cmbbxStatusPessoa");
        const QColor laranja(255, 128, 0);

        bool cadastroAbriu = false;
        // The handler runs when frCadastroTipoStatus opens. A QCOMPARE failing inside it only
        // returns from the lambda, so the flag and the checks after the key press confirm what
        // happened.
        aoAbrir("frCadastroTipoStatus", [&](QDialog* cadastro) {
            cadastroAbriu = true;
            // Registered inside the outer handler, so it only waits for frNomeCor after the status
            // cadastro is open; btnInsert below opens it.
            aoAbrir("frNomeCor", [&](QDialog* nomeCor) {
                campo<QLineEdit>(nomeCor, "edtNome")->setText("VIP Ouro");
                // The queued colour answers the scripted colour picker that the click on PaintBox1
                // opens.
                TDialogos::proximaCor(laranja);
                QTest::mouseClick(campo<QWidget>(nomeCor, "PaintBox1"), Qt::LeftButton);
                campo<QPushButton>(nomeCor, "Button2")->click();
            });
            // After frNomeCor closes, the new status must appear exactly once in lstbxTipos before
            // it is chosen and accepted.
            campo<QPushButton>(cadastro, "btnInsert")->click();
            auto* lista = campo<QListWidget>(cadastro, "lstbxTipos");
            const auto achados = lista->findItems("VIP Ouro", Qt::MatchExactly);
            QCOMPARE(achados.size(), 1);
            lista->setCurrentItem(achados.first());
            cadastro->accept();
        });
        // F3 goes to the widget with focus, so the box is focused first.
        status->setFocus();
        QTest::keyClick(status, Qt::Key_F3);
        QVERIFY(cadastroAbriu);
        QCOMPARE(base.contar("STATUS WHERE NOME = 'VIP Ouro'"), 1);
        QCOMPARE(status->currentText(), QString("VIP Ouro"));
        // Choosing a status in the box counts as a change and enables Salvar, even with the name
        // empty.
        QVERIFY(salvar(editor)->isEnabled());

        // The box is rendered to an image, and the style's edit-field rectangle locates its text
        // area.
        const QImage imagem = status->grab().toImage();
        QStyleOptionComboBox opcao;
        opcao.initFrom(status);
        const QRect texto = status->style()->subControlRect(QStyle::CC_ComboBox, &opcao,
                                                              QStyle::SC_ComboBoxEditField, status);
        // The pixel 3 pixels inside the right edge of the edit field, at mid-height, must be the
        // chosen orange, showing that the item is painted in the status colour.
        QCOMPARE(imagem.pixelColor(texto.right() - 3, texto.center().y()), laranja);
    }
};

// QTEST_MAIN creates the QApplication and runs the slots. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstCadastroPessoa)
#include "tst_cadastro_pessoa.moc"
