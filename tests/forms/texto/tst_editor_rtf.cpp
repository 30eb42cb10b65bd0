/*
 * Drives a TframeEditorRTF through its tool buttons, actions, keyboard and mouse, then reads the
 * character and block formats back from its QTextEdit document. Data rows pair a button object
 * name with a predicate on QTextCharFormat, so a single test body checks four on/off styles. Each
 * test builds its own frame. init puts TDialogos into scripted mode and clears what it recorded,
 * so dialog texts from one case cannot show up in the next.
 */
#include "TModal.h"
#include "forms/texto/TframeEditorRTF.h"
#include "util/TDialogos.h"

#include <QAction>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>
#include <functional>

namespace {
using LerEstilo = std::function<bool(const QTextCharFormat&)>;

// A fresh cursor at posicao reports the format of the character just before that position.
// Position 1 therefore reads the first character, and position 3 reads the third.
QTextCharFormat formatoEm(QTextEdit* editor, int posicao)
{
    QTextCursor cursor(editor->document());
    cursor.setPosition(posicao);
    return cursor.charFormat();
}

void digitar(QTextEdit* editor, const QString& texto)
{
    QTest::keyClicks(editor, texto);
    // Lets any queued reactions to the keystrokes run before the test inspects the document.
    QCoreApplication::processEvents();
}
}

// Registering the std::function alias lets QTest carry a predicate as a data column.
Q_DECLARE_METATYPE(LerEstilo)

class TstEditorRtf : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // In scripted mode, dialogs are recorded and answered by TDialogos instead of waiting for
        // a user.
        TDialogos::roteirizar(true);
        TDialogos::limparRegistros();
    }

    void estilos_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<LerEstilo>("ligado");
        // Each predicate returns true when its style is on in the given format.
        QTest::newRow("negrito") << "btnNegrito"
                                 << LerEstilo([](const QTextCharFormat& f) { return f.fontWeight() == QFont::Bold; });
        QTest::newRow("itálico") << "btnItalico" << LerEstilo([](const QTextCharFormat& f) { return f.fontItalic(); });
        QTest::newRow("sublinhado") << "btnUnderline"
                                    << LerEstilo([](const QTextCharFormat& f) { return f.fontUnderline(); });
        QTest::newRow("riscado") << "btnTachado"
                                 << LerEstilo([](const QTextCharFormat& f) { return f.fontStrikeOut(); });
    }

    // Sem seleção, o botão vale para o que se digita a seguir; de novo, desliga.
    void estilos()
    {
        QFETCH(QString, botao);
        QFETCH(LerEstilo, ligado);
        TframeEditorRTF frame;
        QTextEdit* editor = frame.Texto();
        auto* b = frame.findChild<QToolButton*>(botao);
        QVERIFY(b);
        // Typing "ab" before the first click gives unstyled text to compare against.
        digitar(editor, "ab");
        b->click();
        QVERIFY(b->isChecked());
        digitar(editor, "cd");
        b->click();
        QVERIFY(!b->isChecked());
        digitar(editor, "ef");
        QCOMPARE(editor->toPlainText(), QString("abcdef"));
        // Traced: "ab" is plain, "cd" is typed with the style on, and "ef" is plain again.
        // Positions 1, 3, 4 and 6 read a, c, d and f.
        QVERIFY(!ligado(formatoEm(editor, 1)));
        QVERIFY(ligado(formatoEm(editor, 3)));
        QVERIFY(ligado(formatoEm(editor, 4)));
        QVERIFY(!ligado(formatoEm(editor, 6)));
    }

    // O estado é do botão: palavra já em negrito, botão desligado, "N" a deixa em negrito.
    void estadoEDoBotao()
    {
        TframeEditorRTF frame;
        QTextEdit* editor = frame.Texto();
        QTextCharFormat negrito;
        negrito.setFontWeight(QFont::Bold);
        // The inserted text is bold, but the button starts unchecked, because it never saw a bold
        // cursor.
        editor->textCursor().insertText("forte", negrito);
        QTextCursor selecao(editor->document());
        selecao.select(QTextCursor::Document);
        // Selecting the whole document makes the button act on the existing text rather than on
        // the next typed text.
        editor->setTextCursor(selecao);
        frame.findChild<QToolButton*>("btnNegrito")->click();
        // Position 3 reads "r". It stays bold because the click turns the button's own state on.
        QCOMPARE(formatoEm(editor, 3).fontWeight(), int(QFont::Bold));
    }

    void tamanho()
    {
        TframeEditorRTF frame;
        QTextEdit* editor = frame.Texto();
        QTextCharFormat dez;
        dez.setFontPointSize(10);
        editor->textCursor().insertText("texto", dez);
        QTextCursor selecao(editor->document());
        selecao.select(QTextCursor::Document);
        editor->setTextCursor(selecao);
        // Each click on btnMais adds one point: two clicks take 10 to 12, and one click on
        // btnMenos brings it back to 11.
        frame.findChild<QToolButton*>("btnMais")->click();
        frame.findChild<QToolButton*>("btnMais")->click();
        QCOMPARE(formatoEm(editor, 2).fontPointSize(), 12.0);
        frame.findChild<QToolButton*>("btnMenos")->click();
        QCOMPARE(formatoEm(editor, 2).fontPointSize(), 11.0);
    }

    // Um endereço digitado vira link quando o usuário sai dele com um espaço.
    void enderecoViraLink()
    {
        TframeEditorRTF frame;
        // The frame is shown and focused so that the simulated key events reach the editor.
        frame.show();
        QTextEdit* editor = frame.Texto();
        editor->setFocus();
        digitar(editor, "veja www.exemplo.com.br");
        digitar(editor, " e http://a.b/c?x=1, depois");
        // "veja " is five characters, so position 7 reads the second "w" of the first address.
        QCOMPARE(formatoEm(editor, 7).anchorHref(), QString("www.exemplo.com.br"));
        const int outro = editor->toPlainText().indexOf("http") + 2;
        // Reads the "t" two characters into the second address; the trailing comma is left out of
        // the href.
        QCOMPARE(formatoEm(editor, outro).anchorHref(), QString("http://a.b/c?x=1"));
        // Position 2 reads "e" in "veja", and the last checked position falls inside "depois";
        // neither may carry a link.
        QVERIFY(formatoEm(editor, 2).anchorHref().isEmpty());
        QVERIFY(formatoEm(editor, editor->toPlainText().size() - 1).anchorHref().isEmpty());
    }

    void duploCliqueMostraTextoSimples_data()
    {
        QTest::addColumn<QString>("texto");
        // The empty row expects one recorded text, an empty string, so the double click shows a
        // dialog even with no text.
        QTest::newRow("vazio") << QString();
        QTest::newRow("com texto") << QString("linha um");
    }

    void duploCliqueMostraTextoSimples()
    {
        QFETCH(QString, texto);
        TframeEditorRTF frame;
        frame.show();
        frame.Texto()->setPlainText(texto);
        QTest::mouseDClick(frame.Texto()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(TDialogos::textos(), QStringList{texto});
    }

    void alinhamento()
    {
        TframeEditorRTF frame;
        QTextEdit* editor = frame.Texto();
        editor->setPlainText("um\ndois");
        // Block 1 holds "dois". Only the block under the cursor should change.
        QTextCursor cursor(editor->document()->findBlockByNumber(1));
        editor->setTextCursor(cursor);
        auto* centralizado = frame.findChild<QAction*>("Centralizado1");
        QVERIFY(centralizado);
        centralizado->trigger();
        QVERIFY(centralizado->isChecked());
        // The mask drops any vertical flags, so only the horizontal alignment is compared.
        QCOMPARE(editor->document()->findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
        QVERIFY(!(editor->document()->findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHCenter));
    }
};

QTEST_MAIN(TstEditorRtf)
#include "tst_editor_rtf.moc"
