/*
 * Exercises the person sub-dialogs for documents, social media, phones and addresses through their
 * Qt widgets, against a database that TBaseTeste sets up for each test. Each test opens a dialog
 * and fills fields found by object name through campo<>. It then presses the save button with
 * clicarOk and uses conferirOk to check either the single message recorded by TDialogos or that
 * the dialog was accepted and hidden. The saved record is then read from registro(). init runs
 * comecarTesteDeTela before each test, and address tests drive the nested address list through an
 * aoAbrir callback that runs when that list opens.
 */
#include "CenarioPessoa.h"
#include "forms/pessoa/TfrCadastroDocumentoPessoa.h"
#include "forms/pessoa/TfrCadastroEnderecoPessoa.h"
#include "forms/pessoa/TfrCadastroHPMidiasSociaisPessoa.h"
#include "forms/pessoa/TfrCadastroTelefone.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace CenarioPessoa;

namespace {
// Fixed identifier of the single base address inserted by novoEnderecoBase; the address tests
// compare the saved record's base identifier against it.
const QString kEnderecoBase = "E0000000000000000000000000000001";
// Text the base-address panel shows when no base address is displayed; both address tests compare
// the panel text against it.
const QString kPromptBase = "Clique aqui para escolher o endereço base!";

// The recorded messages are cleared just before the click, so TDialogos::textos() afterwards holds
// only what this one save attempt produced.
void clicarOk(QDialog& dialogo)
{
    TDialogos::limparRegistros();
    QTest::mouseClick(campo<QPushButton>(&dialogo, "btnSalvar"), Qt::LeftButton);
}

// Confere o resultado de "Ok": a mensagem (vazia = aceito e fechado) e onde ficou o foco.
void conferirOk(QDialog& dialogo, const QString& mensagem, const QString& foco = QString())
{
    clicarOk(dialogo);
    // An empty expected message means success: no message was shown, the result is Accepted and
    // the dialog is no longer visible.
    if (mensagem.isEmpty()) {
        QCOMPARE(TDialogos::textos(), QStringList());
        QCOMPARE(dialogo.result(), int(QDialog::Accepted));
        QVERIFY(!dialogo.isVisible());
        return;
    }
    // A refused save must produce exactly one message and leave the dialog open; the focus check
    // is skipped when foco is empty.
    QCOMPARE(TDialogos::textos(), QStringList{mensagem});
    QVERIFY(dialogo.isVisible());
    if (!foco.isEmpty())
        QCOMPARE(dialogo.focusWidget()->objectName(), foco);
}

// Inserts exactly one row into ENDERECOS, so the address list opened by escolherEnderecoBase has a
// single row to pick.
void novoEnderecoBase(TBaseTeste& base)
{
    base.executar("INSERT INTO ENDERECOS(ID_ENDERECO, LOGRADOURO, ESTADO, CIDADE, BAIRRO, CEP) VALUES('"
                  + kEnderecoBase + "', 'Rua das Flores', 'SP', 'Campinas', 'Centro', '13010-000')");
}

// Clica no painel do endereço base e, na lista de endereços, escolhe a primeira linha
// com duplo clique (escolher = false: fecha a lista cancelando).
void escolherEnderecoBase(QDialog& dialogo, bool escolher)
{
    // The handler is registered before the panel click, because the list dialog opens from inside
    // that click and the code after it runs only when the list closes.
    aoAbrir("frListaEnderecos", [escolher](QDialog* lista) {
        if (!escolher)
            return;
        auto* tabela = campo<QTableWidget>(lista, "ValueListEditor1");
        // Relies on novoEnderecoBase having inserted a single address before the dialog was
        // opened.
        QCOMPARE(tabela->rowCount(), 1);
        // Aims at column 1 of the first row: the single click selects the row and the double click
        // confirms the choice.
        const QPoint ponto = tabela->visualItemRect(tabela->item(0, 1)).center();
        QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(tabela->viewport(), Qt::LeftButton, {}, ponto);
    });
    QTest::mouseClick(campo<QLabel>(&dialogo, "pnlEnderecoBase"), Qt::LeftButton);
}
}

class TstDialogosPessoa : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function, so each test starts from the same screen-test state.
    void init() { comecarTesteDeTela(); }

    // Each row gives the document type name, the keys typed, the text expected in the number field
    // after typing, and the one expected message, which is empty when the save is accepted.
    void documento_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<QString>("mensagem");
        // With the CPF type the mask is applied while typing, so the 11 typed digits appear as
        // 529.982.247-25, and that masked text is what gets saved.
        QTest::newRow("CPF válido") << "CPF" << "52998224725" << "529.982.247-25" << "";
        QTest::newRow("CPF inválido") << "CPF" << "52998224724" << "529.982.247-24" << "CPF inválido!";
        // Tipo gravado em minúsculas: sem máscara ao digitar, mas conferido como CPF.
        QTest::newRow("cpf válido") << "cpf" << "52998224725" << "52998224725" << "";
        QTest::newRow("cpf inválido") << "cpf" << "52998224724" << "52998224724" << "CPF inválido!";
        QTest::newRow("CNPJ válido") << "CNPJ" << "11222333000181" << "11.222.333/0001-81" << "";
        QTest::newRow("CNPJ inválido") << "CNPJ" << "11222333000180" << "11.222.333/0001-80" << "CNPJ inválido!";
        // PIS and RENAVAM get no mask in the field; only their check digits are tested, and both
        // numbers here are refused.
        QTest::newRow("PIS inválido") << "PIS" << "12345678901" << "12345678901" << "PIS inválido!";
        QTest::newRow("RENAVAM inválido") << "RENAVAM" << "12345678900" << "12345678900" << "Renavam inválido!";
        // O validador de CNH aceita qualquer número.
        QTest::newRow("CNH") << "CNH" << "123" << "123" << "";
        // RG gets neither a mask nor a check, so the typed text, dots and letter included, is kept
        // as it is.
        QTest::newRow("RG sem conferência") << "RG" << "12.345.678-X" << "12.345.678-X" << "";
    }

    void documento()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, digitado);
        QFETCH(QString, mostrado);
        QFETCH(QString, mensagem);
        TBaseTeste base;
        // Adds a lowercase 'cpf' type, so the combo offers both CPF and cpf for the rows that use
        // each spelling.
        base.executar("INSERT INTO TIPO_DOCUMENTOS(ID_TIPO_DOCUMENTO, NOME) VALUES('D0000000000000000000000000000001', "
                      "'cpf')");
        auto usuario = conta(kDono);
        TfrCadastroDocumentoPessoa dialogo(kContato, *usuario);
        dialogo.show();
        escolher(&dialogo, "cmbbxListaTipoDocumento", tipo);
        QTest::keyClicks(campo<QLineEdit>(&dialogo, "edtNumero"), digitado);
        // The text shown after typing is also what registro().Valor() must hold after a successful
        // save.
        QCOMPARE(campo<QLineEdit>(&dialogo, "edtNumero")->text(), mostrado);
        // On a refused number the focus must return to edtNumero; on success the focus argument is
        // ignored.
        conferirOk(dialogo, mensagem, "edtNumero");
        if (mensagem.isEmpty()) {
            QCOMPARE(dialogo.registro().Valor(), mostrado);
            QCOMPARE(dialogo.registro().IdPessoa(), kContato);
            // The chosen type name keeps its case, so a "cpf" row saves the lowercase type.
            QCOMPARE(dialogo.registro().TipoDocumento()->Nome(), tipo);
        }
    }

    // With nothing filled in, only the missing type is reported, and focus moves to the type
    // combo; once a type is chosen, the empty number is the next message.
    void documentoConfereNaOrdem()
    {
        TBaseTeste base;
        auto usuario = conta(kDono);
        TfrCadastroDocumentoPessoa dialogo(kContato, *usuario);
        dialogo.show();
        conferirOk(dialogo, "Você precisa escolher o tipo de documento!", "cmbbxListaTipoDocumento");
        escolher(&dialogo, "cmbbxListaTipoDocumento", "CPF");
        conferirOk(dialogo, "Você precisa informar o número do documento!");
    }

    // Each row gives the media type (empty means none is chosen), the URL text, the expected
    // message, and the widget expected to hold focus (empty skips that check).
    void midia_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::newRow("sem tipo") << "" << "x" << "Você precisa escolher uma tipo para a mídia!"
                                  << "cmbbxListaTipoMidia";
        // An empty URL is reported only once a type has been chosen.
        QTest::newRow("sem endereço") << "SITE" << "" << "Você precisa informar a url/e-mail!" << "";
        // O tipo de e-mail da base entregue se chama EMAIL: também é conferido.
        QTest::newRow("EMAIL inválido") << "EMAIL" << "fulano@" << "Você precisa informar um e-mail válido!" << "";
        QTest::newRow("EMAIL válido") << "EMAIL" << "fulano@empresa.com.br" << "" << "";
        QTest::newRow("e-mail inválido") << "e-mail" << "fulano@" << "Você precisa informar um e-mail válido!" << "";
        // Types other than the e-mail ones accept any text, even an incomplete address.
        QTest::newRow("SITE não é conferido") << "SITE" << "fulano@" << "" << "";
    }

    void midia()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, url);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        TBaseTeste base;
        // Adds a lowercase 'e-mail' type, so both spellings of the e-mail type are offered and
        // both get the address check.
        base.executar("INSERT INTO HP_TIPOS_MIDIA_SOCIAL(ID_TIPO_MIDIA_SOCIAL, NOME) VALUES("
                      "'M0000000000000000000000000000001', 'e-mail')");
        auto usuario = conta(kDono);
        TfrCadastroHPMidiasSociaisPessoa dialogo(kContato, *usuario);
        dialogo.show();
        // The row with no type leaves the combo untouched, to trigger the missing-type message.
        if (!tipo.isEmpty())
            escolher(&dialogo, "cmbbxListaTipoMidia", tipo);
        campo<QLineEdit>(&dialogo, "edtURL")->setText(url);
        // The note is filled in every row, so that its saving can be checked on the accepted rows.
        campo<QLineEdit>(&dialogo, "edtObservacao")->setText("contato comercial");
        conferirOk(dialogo, mensagem, foco);
        if (mensagem.isEmpty()) {
            QCOMPARE(dialogo.registro().URL(), url);
            QCOMPARE(dialogo.registro().Observacao(), QString("contato comercial"));
            QCOMPARE(dialogo.registro().TipoHPMidiaSocial()->Nome(), tipo);
            QCOMPARE(dialogo.registro().IdentificadorDono(), kContato);
        }
    }

    // Conferências na ordem; o número é formatado enquanto se digita e guardado só com
    // os dígitos.
    void telefone()
    {
        TBaseTeste base;
        auto usuario = conta(kDono);
        TfrCadastroTelefone dialogo(kContato, *usuario);
        dialogo.show();
        // The area-code field stays hidden; the area code is typed inside the number field itself.
        QVERIFY(campo<QLineEdit>(&dialogo, "edtDDD")->isHidden());
        conferirOk(dialogo, "Você precisa escolher o tipo de telefone!");
        escolher(&dialogo, "cmbbxListaTipoTelefone", "RESIDENCIAL");
        conferirOk(dialogo, "Você precisa escolher a operadora!");
        escolher(&dialogo, "cmbbxListaTipoOperadora", "Oi");
        conferirOk(dialogo, "Você precisa informar o número do telefone!");
        auto* numero = campo<QLineEdit>(&dialogo, "edtNumero");
        // While the number is incomplete, separators are dropped: typing "(31) 3333-444" leaves
        // only the 9 digits "313333444".
        QTest::keyClicks(numero, "(31) 3333-444");
        QCOMPARE(numero->text(), QString("313333444"));
        // The tenth digit completes a landline number, so the field reformats to "(31)3333-4444"
        // with the cursor left at the end.
        QTest::keyClicks(numero, "4");
        QCOMPARE(numero->text(), QString("(31)3333-4444"));
        QCOMPARE(numero->cursorPosition(), numero->text().size());
        conferirOk(dialogo, "");
        const TTelefone& telefone = dialogo.registro();
        QCOMPARE(telefone.Numero(), QString("(31)3333-4444"));
        // The display text joins the number, operator and type as number=operator TYPE.
        QCOMPARE(telefone.textoExibicao(), QString("(31)3333-4444=Oi RESIDENCIAL"));
        // WhatsApp is stored as "N" when the check box was never ticked.
        QCOMPARE(telefone.WhatsApp(), QString("N"));
        QCOMPARE(telefone.IdentificadorDono(), kContato);
    }

    // Um tipo escolhido num telefone novo cancelado volta escolhido no próximo; um
    // telefone existente mostra os próprios valores.
    void telefoneLembraCaixas()
    {
        TBaseTeste base;
        auto usuario = conta(kDono);
        {
            // This dialog is never shown; the choices made in it and then rejected are what the
            // next new dialog must start with.
            TfrCadastroTelefone cancelado(kContato, *usuario);
            escolher(&cancelado, "cmbbxListaTipoTelefone", "FAX");
            escolher(&cancelado, "cmbbxListaTipoOperadora", "Algar");
            cancelado.reject();
        }
        // Built after the cancelled dialog has been destroyed, so it has to start from the
        // remembered combo choices.
        TfrCadastroTelefone novo(kContato, *usuario);
        novo.show();
        QCOMPARE(campo<QComboBox>(&novo, "cmbbxListaTipoTelefone")->currentText(), QString("FAX"));
        QCOMPARE(campo<QComboBox>(&novo, "cmbbxListaTipoOperadora")->currentText(), QString("Algar"));
        // Ten digits set directly are saved and shown as "(19)3232-1000=Algar FAX".
        campo<QLineEdit>(&novo, "edtNumero")->setText("1932321000");
        conferirOk(novo, "");
        QCOMPARE(novo.registro().textoExibicao(), QString("(19)3232-1000=Algar FAX"));

        // An existing record built in memory with a fixed identifier; its type is given in
        // lowercase, yet the combo shows "CELULAR".
        TTelefone existente(kContato);
        existente.setIdentificador("F0000000000000000000000000000001");
        existente.TipoTelefone()->setNome("celular");
        existente.TipoOperadora()->setNome("TIM");
        existente.setNumero("11987654321");
        existente.setWhatsApp("S");
        TfrCadastroTelefone alterando(existente, *usuario);
        QCOMPARE(campo<QComboBox>(&alterando, "cmbbxListaTipoTelefone")->currentText(), QString("CELULAR"));
        QCOMPARE(campo<QComboBox>(&alterando, "cmbbxListaTipoOperadora")->currentText(), QString("TIM"));
        // The eleven stored digits are shown in mobile format, with five digits before the dash.
        QCOMPARE(campo<QLineEdit>(&alterando, "edtNumero")->text(), QString("(11)98765-4321"));
        QVERIFY(campo<QCheckBox>(&alterando, "chckWhatsApp")->isChecked());
    }

    // Sem endereço base nada passa, por mais que o resto esteja preenchido; escolhido o
    // endereço, as demais conferências seguem na ordem.
    void enderecoSemBaseRecusado()
    {
        TBaseTeste base;
        novoEnderecoBase(base);
        auto usuario = conta(kDono);
        TfrCadastroEnderecoPessoa dialogo(kContato, *usuario);
        dialogo.show();
        auto* painel = campo<QLabel>(&dialogo, "pnlEnderecoBase");
        // A new address dialog starts with the prompt text in the panel.
        QCOMPARE(painel->text(), kPromptBase);
        escolher(&dialogo, "cmbbxListaTipoEndereco", "Comercial");
        campo<QLineEdit>(&dialogo, "edtNumero")->setText("120");
        campo<QLineEdit>(&dialogo, "edtLatitude")->setText("-22.9");
        campo<QLineEdit>(&dialogo, "edtLongitude")->setText("-47.06");
        // Every other field is filled, yet the missing base address is the only message reported.
        conferirOk(dialogo, "Você precisa escolher uma endereço base!");

        escolherEnderecoBase(dialogo, true);
        // After the choice, the panel shows CEP -> street - district - city - state, taken from
        // the inserted row.
        QCOMPARE(painel->text(), QString("13010-000 -> Rua das Flores - Centro - Campinas - SP"));
        // Index -1 clears the type so the next check in order, the type message with focus on the
        // combo, can be reached.
        campo<QComboBox>(&dialogo, "cmbbxListaTipoEndereco")->setCurrentIndex(-1);
        conferirOk(dialogo, "Você precisa escolher o tipo de endereço!", "cmbbxListaTipoEndereco");
        escolher(&dialogo, "cmbbxListaTipoEndereco", "Entrega");
        campo<QLineEdit>(&dialogo, "edtNumero")->clear();
        conferirOk(dialogo, "Você precisa informar o número do endereço!");
        campo<QLineEdit>(&dialogo, "edtNumero")->setText("120");
        // A ticked principal box is saved as "S".
        campo<QCheckBox>(&dialogo, "chckEnderecoPrincipal")->setChecked(true);
        conferirOk(dialogo, "");
        const TEnderecoPessoa& endereco = dialogo.registro();
        QCOMPARE(endereco.Endereco()->Identificador(), kEnderecoBase);
        QCOMPARE(endereco.TipoEndereco()->Nome(), QString("Entrega"));
        QCOMPARE(endereco.Principal(), QString("S"));
        // The display text is CEP=street, number - district - city, without the state.
        QCOMPARE(endereco.textoExibicao(), QString("13010-000=Rua das Flores, 120 - Centro - Campinas"));
        // Latitude and longitude keep exactly the text that was typed.
        QCOMPARE(endereco.Latitude() + ";" + endereco.Longitude(), QString("-22.9;-47.06"));
    }

    // Cancelar a lista de endereços volta o aviso ao painel, mas o endereço continua com
    // a sua base e "Ok" passa.
    void cancelarListaMantemBase()
    {
        TBaseTeste base;
        novoEnderecoBase(base);
        TEnderecoPessoa existente(kContato);
        // The existing record points at the inserted base address and SQL_PegaDados is called on
        // it before the dialog is built, so the panel can show that address on opening.
        existente.Endereco()->setIdentificador(kEnderecoBase);
        existente.Endereco()->SQL_PegaDados();
        existente.TipoEndereco()->setNome("Residencial");
        existente.setNumero("7");
        existente.setPrincipal("S");
        auto usuario = conta(kDono);
        TfrCadastroEnderecoPessoa dialogo(existente, *usuario);
        dialogo.show();
        auto* painel = campo<QLabel>(&dialogo, "pnlEnderecoBase");
        QCOMPARE(painel->text(), QString("13010-000 -> Rua das Flores - Centro - Campinas - SP"));
        QVERIFY(campo<QCheckBox>(&dialogo, "chckEnderecoPrincipal")->isChecked());
        QCOMPARE(campo<QComboBox>(&dialogo, "cmbbxListaTipoEndereco")->currentText(), QString("Residencial"));

        // Opening the list and cancelling it puts the prompt back in the panel, yet the record
        // keeps its base, so the save that follows is accepted.
        escolherEnderecoBase(dialogo, false);
        QCOMPARE(painel->text(), kPromptBase);
        conferirOk(dialogo, "");
        QCOMPARE(dialogo.registro().Endereco()->Identificador(), kEnderecoBase);
        QCOMPARE(dialogo.registro().Numero(), QString("7"));
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test; the moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstDialogosPessoa)
#include "tst_dialogos_pessoa.moc"
