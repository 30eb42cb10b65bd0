/*
 * Tests the screens around duplicate contacts and WhatsApp conversations. It covers the warning
 * shown when a new contact resembles an existing one, the duplicates screen that groups and merges
 * contacts, and the WhatsApp actions of the phone tab and the person summary. Data is inserted
 * with SQL through TBaseTeste, modal dialogs are handled by aoAbrir callbacks, and messages are
 * read back from TDialogos. While a PaginasAbertas object lives, it takes over the https scheme of
 * QDesktopServices, so links the program opens are recorded instead of reaching a browser.
 */
#include "CenarioPessoa.h"
#include "browse/resumo/TfrDadosPessoa.h"
#include "forms/pessoa/TfrCadastroPessoa.h"
#include "forms/pessoa/TfrContatosDuplicados.h"
#include "util/TConversaWhatsApp.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QUrl>

using namespace CenarioPessoa;

namespace {
// Identifier of the private contact created by contatosParecidos, which shares a phone number with
// the public one.
const QString kPrivado = "C0000000000000000000000000000009";

// Recebe os endereços que o programa manda ao sistema abrir; nenhum abre de verdade.
class PaginasAbertas : public QObject {
    Q_OBJECT
public:
    // The handler is registered by slot name, so abrir must stay a slot; the destructor removes it
    // so that later tests are unaffected.
    PaginasAbertas() { QDesktopServices::setUrlHandler("https", this, "abrir"); }
    ~PaginasAbertas() override { QDesktopServices::unsetUrlHandler("https"); }

    QStringList urls;

public slots:
    // Stores each URL fully encoded, so the expected URLs are compared in their percent-escaped
    // form.
    void abrir(const QUrl& url) { urls << url.toString(QUrl::FullyEncoded); }
};

// Inserts a phone with an empty DD, the whole number in NUMERO and the given WhatsApp flag, using
// fixed operator and phone-type identifiers.
void telefoneWhatsApp(TBaseTeste& base, const QString& id, const QString& pessoa, const QString& numero,
                      const QString& whatsApp)
{
    base.executar(QString("INSERT INTO TELEFONES(ID_TELEFONE, ID_PESSOA, ID_OPERADORA, ID_TIPO_TELEFONE, DD, NUMERO, "
                          "WHATSAPP) VALUES('%1', '%2', '%3', '%4', '', '%5', '%6')")
                      .arg(id, pessoa, kOperadoraVivo, kTelefoneCelular, numero, whatsApp));
}

// "Joana Prado", pública de outra conta, e um contato privado de outra conta com o mesmo
// telefone, que não pode aparecer em aviso nenhum.
void contatosParecidos(TBaseTeste& base)
{
    // Both contacts belong to kOutro, not to the account that later saves the new contact.
    novoContato(base, kContato, "Joana Prado", "0", kOutro);
    novoTelefone(base, "T1", kContato, "21998765432");
    novoContato(base, kPrivado, "Segredo Guardado", "1", kOutro);
    novoTelefone(base, "T9", kPrivado, "21998765432");
}
}

class TstDuplicadosTelas : public QObject {
    Q_OBJECT

private slots:
    void init() { comecarTesteDeTela(); }

    // Each row gives the button pressed in the warning, the expected PESSOAS count afterwards,
    // whether the editor stays open, and the name expected in the existing contact's editor (empty
    // when none should open).
    void avisoAoSalvarContatoNovo_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<int>("contatos");
        QTest::addColumn<bool>("editorAberto");
        QTest::addColumn<QString>("existenteAberto");
        // Two contacts exist beforehand, so a count of 2 means nothing was saved and 3 means the
        // new contact was saved.
        QTest::newRow("cancelar") << "btnCancelar" << 2 << true << "";
        QTest::newRow("salvar mesmo assim") << "btnSalvarMesmoAssim" << 3 << false << "";
        QTest::newRow("abrir existente") << "btnAbrirExistente" << 2 << true << "Joana Prado";
    }
    void avisoAoSalvarContatoNovo()
    {
        QFETCH(QString, botao);
        QFETCH(int, contatos);
        QFETCH(bool, editorAberto);
        QFETCH(QString, existenteAberto);
        TBaseTeste base;
        contatosParecidos(base);
        auto usuario = conta(kDono);
        TfrCadastroPessoa editor(*usuario);
        editor.show();
        // The name is typed in different case and with a double space, yet it still matches the
        // existing name.
        QTest::keyClicks(campo<QLineEdit>(&editor, "edtNome"), "joana  PRADO");
        preencherCaixas(&editor);
        // The phone is typed with a mask and spaces, yet it matches the stored digits.
        incluirTelefone(editor, "CELULAR", "TIM", "(21) 99876-5432", true);

        QString aviso;
        QStringList parecidos;
        QString nomeDoExistente;
        // Pressing the open-existing button opens that contact's editor from inside the warning,
        // so its handler is registered before the button click; it reads the name and then rejects
        // the editor.
        aoAbrir("frAvisoDuplicado", [&](QDialog* dialogo) {
            aviso = campo<QLabel>(dialogo, "lblAviso")->text();
            auto* lista = campo<QListWidget>(dialogo, "lstParecidos");
            for (int i = 0; i < lista->count(); ++i)
                parecidos << lista->item(i)->text();
            if (!existenteAberto.isEmpty())
                aoAbrir("frCadastroPessoa", [&](QDialog* existente) {
                    nomeDoExistente = campo<QLineEdit>(existente, "edtNome")->text();
                    existente->reject();
                });
            campo<QPushButton>(dialogo, qPrintable(botao))->click();
        });
        QTest::mouseClick(salvar(editor), Qt::LeftButton);

        // Only the public contact is named; the private one with the same phone never appears.
        QCOMPARE(aviso, QString("Já existe um contato parecido: Joana Prado"));
        QCOMPARE(parecidos, QStringList{"Joana Prado — mesmo telefone (21)99876-5432, mesmo nome"});
        QCOMPARE(nomeDoExistente, existenteAberto);
        QCOMPARE(base.contar("PESSOAS"), contatos);
        QCOMPARE(editor.isVisible(), editorAberto);
        // Voltando do aviso, o que foi digitado continua na tela.
        if (editorAberto)
            QCOMPARE(campo<QLineEdit>(&editor, "edtNome")->text(), QString("joana  PRADO"));
    }

    // Saving an already stored contact, here the private one by its own account, with another
    // contact's name shows no warning.
    void contatoExistenteNaoAvisa()
    {
        TBaseTeste base;
        contatosParecidos(base);
        auto usuario = conta(kOutro);
        TfrCadastroPessoa editor(kPrivado, *usuario);
        editor.show();
        campo<QLineEdit>(&editor, "edtNome")->setText("Joana Prado");
        QTest::mouseClick(salvar(editor), Qt::LeftButton);
        QCOMPARE(TDialogos::textos(), QStringList());
        QCOMPARE(editor.result(), int(QDialog::Accepted));
    }

    void acharEJuntarPelaTela()
    {
        TBaseTeste base;
        contatosParecidos(base);
        // A third contact, of the account under test, stores the same phone with a leading 55, so
        // duplicates are matched across both number formats.
        novoContato(base, "C0000000000000000000000000000004", "Joana P.", "0", kDono);
        novoTelefone(base, "T4", "C0000000000000000000000000000004", "5521998765432");
        base.executar("UPDATE PESSOAS SET OBSERVACAO = 'cliente desde 2019' WHERE ID_PESSOA = "
                      "'C0000000000000000000000000000004'");
        auto usuario = conta(kDono);
        TfrContatosDuplicados duplicados(*usuario);
        duplicados.show();
        auto* grupos = campo<QTreeWidget>(&duplicados, "trvGrupos");
        // Only one group is formed: the private contact is left out even though it shares the
        // number.
        QCOMPARE(grupos->topLevelItemCount(), 1);
        QCOMPARE(grupos->topLevelItem(0)->text(0), QString("Joana P. / Joana Prado"));
        QCOMPARE(grupos->topLevelItem(0)->text(1), QString("mesmo telefone (21)99876-5432"));
        grupos->topLevelItem(0)->setSelected(true);

        QStringList detalhes;
        aoAbrir("frJuntarContatos", [&](QDialog* juntar) {
            // Fica "Joana Prado" (o segundo), com a observação do que sai.
            campo<QRadioButton>(juntar, "rbFicaB")->click();
            campo<QRadioButton>(juntar, "rbOBSERVACAO_A")->click();
            auto* tabela = campo<QTableWidget>(juntar, "tblCampos");
            // Rows from index 7 on are collected, and only the first of them is compared, as one
            // phone on each side.
            for (int r = 7; r < tabela->rowCount(); ++r)
                detalhes << tabela->item(r, 0)->text() + " " + tabela->item(r, 1)->text() + " "
                        + tabela->item(r, 2)->text();
            // Answers Yes to the confirmation that the merge shows before it runs.
            TDialogos::proximaResposta(QMessageBox::Yes);
            campo<QPushButton>(juntar, "btnJuntar")->click();
        });
        campo<QPushButton>(&duplicados, "btnJuntar")->click();

        QCOMPARE(detalhes.first(), QString("Telefones 1 1"));
        QCOMPARE(TDialogos::textos(), QStringList{"Juntar os contatos? \"Joana P.\" será excluído e tudo o que é dele "
                                                  "passa para \"Joana Prado\"."});
        // Apart from the private contact, only the kept contact remains; it carries the
        // observation of the removed contact and one phone.
        QCOMPARE(linhas(base, "SELECT NOME || '|' || OBSERVACAO || '|' || (SELECT COUNT(*) FROM TELEFONES T WHERE "
                              "T.ID_PESSOA = P.ID_PESSOA) AS LINHA FROM PESSOAS P WHERE P.ID_PESSOA <> '"
                              + kPrivado + "'"),
                 QStringList{"Joana Prado|cliente desde 2019|1"});
        // After the merge, the tree and the total label are refreshed, and the group is gone.
        QCOMPARE(grupos->topLevelItemCount(), 0);
        QCOMPARE(campo<QLabel>(&duplicados, "lblTotal")->text(), QString("Nenhum contato duplicado."));
    }

    void juntarPedePermissao()
    {
        TBaseTeste base;
        contatosParecidos(base);
        novoContato(base, "C0000000000000000000000000000004", "Joana Prado", "0", kDono);
        // The account is built through semPosicao, and with it the merge is refused with the
        // permission message, leaving all three contacts in place.
        auto usuario = conta(kDono, semPosicao(2));
        TfrContatosDuplicados duplicados(*usuario);
        auto* grupos = campo<QTreeWidget>(&duplicados, "trvGrupos");
        QCOMPARE(grupos->topLevelItemCount(), 1);
        grupos->topLevelItem(0)->setSelected(true);
        campo<QPushButton>(&duplicados, "btnJuntar")->click();
        QCOMPARE(TDialogos::textos(), QStringList{"Você não tem premissão para inserir/alterar pessoas!"});
        QCOMPARE(base.contar("PESSOAS"), 3);
    }

    // Each row gives the stored number, its WhatsApp flag, a greeting template (empty keeps the
    // default), the expected URL (empty when no link opens) and the expected message.
    void whatsAppDaAbaDeTelefones_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("marcado");
        QTest::addColumn<QString>("saudacao");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("saudação padrão") << "11987654321" << "S" << ""
                                         << "https://wa.me/5511987654321?text=Ol%C3%A1%2C%20Joana%20Prado%21" << "";
        // The {nome} placeholder is replaced by the contact's name, and the 10-digit landline gets
        // 55 added in front.
        QTest::newRow("saudação do usuário") << "1934567890" << "S" << "Bom dia, {nome}."
                                             << "https://wa.me/551934567890?text=Bom%20dia%2C%20Joana%20Prado." << "";
        QTest::newRow("sem a marca") << "11987654321" << "N" << "" << ""
                                     << "Este telefone não está marcado com WhatsApp.";
        // Nine digits without an area code are refused with a message, and no link is opened.
        QTest::newRow("número sem DDD") << "987654321" << "S" << "" << ""
                                        << "O número \"987654321\" não é um celular nem um telefone fixo do Brasil "
                                           "com DDD; a conversa do WhatsApp não foi aberta.";
    }
    void whatsAppDaAbaDeTelefones()
    {
        QFETCH(QString, numero);
        QFETCH(QString, marcado);
        QFETCH(QString, saudacao);
        QFETCH(QString, url);
        QFETCH(QString, mensagem);
        TBaseTeste base;
        novoContato(base, kContato, "Joana Prado", "0", kDono);
        telefoneWhatsApp(base, "T1", kContato, numero, marcado);
        if (!saudacao.isEmpty())
            TConversaWhatsApp::gravarModeloSaudacao(saudacao);
        PaginasAbertas paginas;
        auto usuario = conta(kDono);
        TfrCadastroPessoa editor(kContato, *usuario);
        editor.show();
        QWidget* frame = campo<QWidget>(&editor, "frameTelefonesPessoa");
        // The first phone row is made current before the click, so the button has a phone to act
        // on.
        campo<QTableWidget>(frame, "ValueListEditor1")->setCurrentCell(0, 0);
        campo<QPushButton>(frame, "btnWhatsApp")->click();
        QCOMPARE(paginas.urls, url.isEmpty() ? QStringList() : QStringList{url});
        QCOMPARE(TDialogos::textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
    }

    void whatsAppDoResumo()
    {
        TBaseTeste base;
        novoContato(base, kContato, "Joana Prado", "0", kDono);
        telefoneWhatsApp(base, "T1", kContato, "11987654321", "N");
        telefoneWhatsApp(base, "T2", kContato, "21912345678", "S");
        PaginasAbertas paginas;
        // The summary is never shown; its menu is filled when aboutToShow fires, which is invoked
        // here directly.
        TfrDadosPessoa resumo(kContato);
        auto* menu = campo<QMenu>(&resumo, "mnWhatsApp");
        QMetaObject::invokeMethod(menu, "aboutToShow");
        // Only the phone flagged "S" is listed, formatted with its area code.
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QString("(21)91234-5678"));
        menu->actions().first()->trigger();
        QCOMPARE(paginas.urls, QStringList{"https://wa.me/5521912345678?text=Ol%C3%A1%2C%20Joana%20Prado%21"});

        // Sem telefone com WhatsApp, o menu diz isso num item desabilitado.
        base.executar("UPDATE TELEFONES SET WHATSAPP = 'N'");
        // aboutToShow rebuilds the list from the database on each call, so the update is picked
        // up.
        QMetaObject::invokeMethod(menu, "aboutToShow");
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QString("Nenhum telefone com WhatsApp"));
        QVERIFY(!menu->actions().first()->isEnabled());
    }
};

// Runs every private slot of the class as a test; the moc include covers the Q_OBJECT classes
// declared in this .cpp.
QTEST_MAIN(TstDuplicadosTelas)
#include "tst_duplicados_telas.moc"
