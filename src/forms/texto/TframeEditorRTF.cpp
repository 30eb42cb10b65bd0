/*
 * A rich-text editor widget: a toolbar of style buttons, a "..." menu for alignment, font and
 * clipboard, and a QTextEdit whose content is loaded from and saved to RTF through TRtfLeitor and
 * TRtfEscritor. Each style button and menu action builds a QTextCharFormat holding only the
 * property it changes, then merges it into the current format. A TDeteccaoLinks attached to the
 * editor turns typed and loaded addresses into links. An event filter on the editor's viewport
 * opens a link on left click, shows the plain text on double click, and switches to a hand cursor
 * over links.
 */
#include "forms/texto/TframeEditorRTF.h"

#include "forms/texto/TDeteccaoLinks.h"
#include "util/TDialogos.h"
#include "util/TRtfEscritor.h"
#include "util/TRtfLeitor.h"
#include "util/TUtils.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kDesligado = 0;
constexpr int kLigado = 1;
const char* const kTag = "tag";
}

TframeEditorRTF::TframeEditorRTF(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("frameEditorRTF");
    montarTela();
    // Texto digitado sem nada selecionado começa na fonte da interface.
    const QFont padrao = QApplication::font();
    QTextCharFormat inicial;
    inicial.setFontFamilies({padrao.family()});
    // A font sized in pixels reports a point size of -1, so 9 points is used in that case.
    inicial.setFontPointSize(padrao.pointSizeF() > 0 ? padrao.pointSizeF() : 9);
    // Merged into the current format, so the first characters typed already carry this family and
    // size.
    Editor->mergeCurrentCharFormat(inicial);
    // Created after montarTela, because it connects to the editor's document.
    fLinks = new TDeteccaoLinks(Editor);
}

void TframeEditorRTF::montarTela()
{
    auto* barra = new QToolBar(this);
    barra->setObjectName("ToolBar1");
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    btnNegrito = botao("btnNegrito", "N", "Fonte em negrito");
    btnItalico = botao("btnItalico", "I", "Fonte em itálico");
    btnUnderline = botao("btnUnderline", "U", "Fonte sublinhada(underline)");
    btnTachado = botao("btnTachado", "T", "Fonte riscada(tachada)");
    btnMais = botao("btnMais", "+", "Aumenta o tamanho da fonte");
    btnMenos = botao("btnMenos", "-", "Diminui o tamanho da fonte");
    btnCor = botao("btnCor", "Cor", "Muda a cor do texto");
    btnMaisOpcoes = botao("btnMaisOpcoes", "...", "Mais opções");
    // Only the four style buttons toggle; the others act once per click.
    for (QToolButton* b : {btnNegrito, btnItalico, btnUnderline, btnTachado})
        b->setCheckable(true);
    for (QToolButton* b : {btnNegrito, btnItalico, btnUnderline, btnTachado})
        barra->addWidget(b);
    barra->addSeparator()->setObjectName("ToolButton1");
    for (QToolButton* b : {btnMais, btnMenos, btnCor, btnMaisOpcoes})
        barra->addWidget(b);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    QMenu* alinhamento = PopupMenu1->addMenu("Alinhamento do Texto");
    alinhamento->menuAction()->setObjectName("AlinhamentodoTexto1");
    Esquerda1 = item(alinhamento, "Esquerda1", "Esquerda");
    Centralizado1 = item(alinhamento, "Centralizado1", "Centralizado");
    Direita1 = item(alinhamento, "Direita1", "Direita");
    const Qt::Alignment alinhamentos[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    // tag walks alinhamentos in step with the three actions: Esquerda1 gets AlignLeft,
    // Centralizado1 gets AlignHCenter, and Direita1 gets AlignRight.
    int tag = 0;
    for (QAction* a : {Esquerda1, Centralizado1, Direita1}) {
        a->setCheckable(true);
        a->setData(int(alinhamentos[tag++]));
        connect(a, &QAction::triggered, this, &TframeEditorRTF::AlinhamentoClick);
    }
    connect(item(PopupMenu1, "Fonte1", "Fonte"), &QAction::triggered, this, &TframeEditorRTF::Fonte1Click);
    PopupMenu1->addSeparator()->setObjectName("N1");
    connect(item(PopupMenu1, "Copiar1", "Copiar"), &QAction::triggered, this, &TframeEditorRTF::Copiar1Click);
    connect(item(PopupMenu1, "Colar1", "Colar"), &QAction::triggered, this, &TframeEditorRTF::Colar1Click);
    btnMaisOpcoes->setMenu(PopupMenu1);
    // MenuButtonPopup splits the button: its arrow opens the menu, and its main part opens it too
    // through the clicked connection below.
    btnMaisOpcoes->setPopupMode(QToolButton::MenuButtonPopup);

    Editor = new QTextEdit(this);
    Editor->setObjectName("Editor");
    Editor->setFont(QFont("Tahoma"));
    Editor->setAcceptRichText(true);
    Editor->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter is installed on the viewport, because QTextEdit receives its mouse events there.
    Editor->viewport()->installEventFilter(this);
    // Tracking lets MouseMove arrive with no button held, so the cursor shape follows links as the
    // mouse passes over them.
    Editor->viewport()->setMouseTracking(true);

    auto* tela = new QVBoxLayout(this);
    tela->setContentsMargins(0, 0, 0, 0);
    tela->setSpacing(0);
    tela->addWidget(barra);
    tela->addWidget(Editor, 1);

    connect(btnNegrito, &QToolButton::clicked, this, &TframeEditorRTF::btnNegritoClick);
    connect(btnItalico, &QToolButton::clicked, this, &TframeEditorRTF::btnItalicoClick);
    connect(btnUnderline, &QToolButton::clicked, this, &TframeEditorRTF::btnUnderlineClick);
    connect(btnTachado, &QToolButton::clicked, this, &TframeEditorRTF::btnTachadoClick);
    connect(btnMais, &QToolButton::clicked, this, &TframeEditorRTF::btnMaisClick);
    connect(btnMenos, &QToolButton::clicked, this, &TframeEditorRTF::btnMenosClick);
    connect(btnCor, &QToolButton::clicked, this, &TframeEditorRTF::btnCorClick);
    connect(btnMaisOpcoes, &QToolButton::clicked, btnMaisOpcoes, &QToolButton::showMenu);
    connect(Editor, &QTextEdit::customContextMenuRequested, this,
            [this](const QPoint& ponto) { PopupMenu1->popup(Editor->viewport()->mapToGlobal(ponto)); });
}

QToolButton* TframeEditorRTF::botao(const char* nome, const char* legenda, const char* dica)
{
    auto* b = new QToolButton(this);
    b->setObjectName(nome);
    b->setText(legenda);
    b->setToolTip(dica);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // kTag holds each button's on/off state, starting off; alternarEstado flips it.
    b->setProperty(kTag, kDesligado);
    return b;
}

QAction* TframeEditorRTF::item(QMenu* menu, const char* nome, const char* legenda)
{
    QAction* acao = menu->addAction(legenda);
    acao->setObjectName(nome);
    return acao;
}

void TframeEditorRTF::carregarRtf(const QByteArray& rtf)
{
    TRtfLeitor::ler(rtf, Editor->document());
    // Marks links over the whole loaded text, with no cursor position to skip.
    fLinks->marcarTudo();
}

QByteArray TframeEditorRTF::rtf() const
{
    return TRtfEscritor::gravar(*Editor->document());
}

bool TframeEditorRTF::alternarEstado(QToolButton* botao)
{
    // The new state is the opposite of the stored tag, and the check mark is set from it. The
    // state therefore comes from the button, not from the text under the cursor.
    const bool ligado = botao->property(kTag).toInt() == kDesligado;
    botao->setProperty(kTag, ligado ? kLigado : kDesligado);
    botao->setChecked(ligado);
    return ligado;
}

void TframeEditorRTF::aplicarEmCurrText(const QTextCharFormat& formato)
{
    // Com seleção, muda a seleção; sem ela, o texto digitado a seguir.
    Editor->mergeCurrentCharFormat(formato);
}

qreal TframeEditorRTF::tamanhoCurrText() const
{
    const QTextCharFormat atual = Editor->currentCharFormat();
    const qreal tamanho = atual.fontPointSize();
    // fontPointSize() is 0 when the format sets no size; in that case the point size of the
    // format's resolved font is used.
    return tamanho > 0 ? tamanho : atual.font().pointSizeF();
}

void TframeEditorRTF::btnNegritoClick()
{
    QTextCharFormat f;
    f.setFontWeight(alternarEstado(btnNegrito) ? QFont::Bold : QFont::Normal);
    aplicarEmCurrText(f);
}

void TframeEditorRTF::btnItalicoClick()
{
    QTextCharFormat f;
    f.setFontItalic(alternarEstado(btnItalico));
    aplicarEmCurrText(f);
}

void TframeEditorRTF::btnUnderlineClick()
{
    QTextCharFormat f;
    f.setFontUnderline(alternarEstado(btnUnderline));
    aplicarEmCurrText(f);
}

void TframeEditorRTF::btnTachadoClick()
{
    QTextCharFormat f;
    f.setFontStrikeOut(alternarEstado(btnTachado));
    aplicarEmCurrText(f);
}

void TframeEditorRTF::btnMaisClick()
{
    QTextCharFormat f;
    // There is no upper limit: each click adds one point, for example 9 becomes 10.
    f.setFontPointSize(tamanhoCurrText() + 1);
    aplicarEmCurrText(f);
}

void TframeEditorRTF::btnMenosClick()
{
    const qreal tamanho = tamanhoCurrText();
    // Sizes stop at 1 point: at 2 a click gives 1, and at 1 nothing changes.
    if (tamanho <= 1)
        return;
    QTextCharFormat f;
    f.setFontPointSize(tamanho - 1);
    aplicarEmCurrText(f);
}

void TframeEditorRTF::btnCorClick()
{
    QColor cor = Editor->currentCharFormat().foreground().color();
    // The dialog opens with the current text color; cancelling leaves the text unchanged.
    if (!TDialogos::escolherCor(cor, this))
        return;
    QTextCharFormat f;
    f.setForeground(cor);
    aplicarEmCurrText(f);
}

void TframeEditorRTF::AlinhamentoClick()
{
    // The three alignment actions share this slot, and each carries its Qt::Alignment as an int in
    // data().
    auto* acao = qobject_cast<QAction*>(sender());
    if (!acao)
        return;
    Editor->setAlignment(Qt::Alignment(acao->data().toInt()));
}

void TframeEditorRTF::Fonte1Click()
{
    QFont fonte = Editor->currentCharFormat().font();
    if (TDialogos::escolherFonte(fonte, this)) {
        QTextCharFormat f;
        // FontPropertiesAll applies every property of the chosen font, not only family and size.
        f.setFont(fonte, QTextCharFormat::FontPropertiesAll);
        aplicarEmCurrText(f);
    }
    // Focus returns to the editor whether or not a font was chosen.
    Editor->setFocus();
}

void TframeEditorRTF::Copiar1Click()
{
    Editor->copy();
}

void TframeEditorRTF::Colar1Click()
{
    Editor->paste();
}

void TframeEditorRTF::EditorDblClick()
{
    TDialogos::mensagem(Editor->toPlainText(), this);
}

bool TframeEditorRTF::abrirLink(const QPoint& ponto)
{
    // An empty href means there is no link under the click; returning false lets the press reach
    // the editor normally.
    const QString href = Editor->anchorAt(ponto);
    if (href.isEmpty())
        return false;
    // Seleciona o texto do link (o fragmento sob o clique), como o controle original.
    const int posicao = Editor->cursorForPosition(ponto).position();
    const QTextBlock bloco = Editor->document()->findBlock(posicao);
    // Searches the clicked block for the fragment that carries this href and contains the click,
    // both ends included, and selects it before opening.
    for (auto it = bloco.begin(); !it.atEnd(); ++it) {
        const QTextFragment trecho = it.fragment();
        if (trecho.charFormat().anchorHref() == href && trecho.position() <= posicao
            && posicao <= trecho.position() + trecho.length()) {
            QTextCursor selecao(Editor->document());
            selecao.setPosition(trecho.position());
            selecao.setPosition(trecho.position() + trecho.length(), QTextCursor::KeepAnchor);
            Editor->setTextCursor(selecao);
            break;
        }
    }
    // Returning true after opening the link makes the event filter consume the press.
    TUtils::openURL(href, this);
    return true;
}

bool TframeEditorRTF::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Editor->viewport()) {
        if (evento->type() == QEvent::MouseButtonDblClick) {
            EditorDblClick();
            // The double click is consumed, so the editor's own word selection on double click
            // does not run.
            return true;
        }
        if (evento->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(evento);
            if (mouse->button() == Qt::LeftButton && abrirLink(mouse->position().toPoint()))
                return true;
        }
        if (evento->type() == QEvent::MouseMove) {
            auto* mouse = static_cast<QMouseEvent*>(evento);
            // Moves are not consumed: the editor still gets every move, and only the cursor shape
            // changes.
            Editor->viewport()->setCursor(Editor->anchorAt(mouse->position().toPoint()).isEmpty()
                                              ? Qt::IBeamCursor
                                              : Qt::PointingHandCursor);
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
