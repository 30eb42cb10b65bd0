/*
 * Combo box whose items come from a TStringList supplier set by ligar; each item keeps the list's
 * object pointer as an integer in its user data, and tipoDoItem turns that back into a
 * TTipoNomeado. preencher rebuilds the items with signals blocked, and recarregar keeps the
 * current text across a rebuild. F3 opens the registry dialog, after which the list is reread.
 * paintEvent and the delegate share corDoItem, so the closed box and the open list show the same
 * color. ligar must come first, because preencher calls fCarregar with no check.
 */
#include "forms/pessoa/TCaixaTipo.h"

#include "forms/pessoa/TDelegateCaixaTipo.h"
#include "model/TStringList.h"
#include "model/TTipoNomeado.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStylePainter>

TCaixaTipo::TCaixaTipo(const char* nome, QWidget* parent)
    : QComboBox(parent)
{
    setObjectName(nome);
    // The delegate paints each item of the open list, in the type's color when it has one.
    setItemDelegate(new TDelegateCaixaTipo(this));
    setMinimumContentsLength(14);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

void TCaixaTipo::ligar(Carregar carregar, CriarCadastro criarCadastro)
{
    fCarregar = std::move(carregar);
    fCriarCadastro = std::move(criarCadastro);
    preencher(QString());
}

void TCaixaTipo::recarregar()
{
    preencher(currentText());
}

void TCaixaTipo::preencher(const QString& escolher)
{
    // Signals stay blocked while the items are cleared and refilled, so listeners see no index
    // changes from the rebuild itself; the blocker lasts until the function returns.
    const QSignalBlocker bloqueio(this);
    clear();
    const TStringList& linhas = fCarregar();
    for (int i = 0; i < linhas.count(); ++i)
        addItem(linhas.texto(i), QVariant::fromValue(quintptr(linhas.objeto(i))));
    // An empty text selects nothing (index -1); a text that is not found also gets -1 from
    // findText, so no item is chosen.
    setCurrentIndex(escolher.isEmpty() ? -1 : findText(escolher, Qt::MatchFixedString));
}

void TCaixaTipo::selecionarTexto(const QString& texto)
{
    setCurrentIndex(texto.isEmpty() ? -1 : findText(texto, Qt::MatchFixedString));
}

TTipoNomeado* TCaixaTipo::tipoDoItem(const QVariant& dado)
{
    // Reads back the integer stored by preencher; an object that is not a TTipoNomeado gives
    // nullptr from the dynamic_cast.
    return dynamic_cast<TTipoNomeado*>(reinterpret_cast<TTipoBase*>(dado.value<quintptr>()));
}

TTipoNomeado* TCaixaTipo::selecionado() const
{
    return currentIndex() < 0 ? nullptr : tipoDoItem(currentData());
}

void TCaixaTipo::abrirCadastro()
{
    std::unique_ptr<TfrCadastroTiposBase> cadastro = fCriarCadastro(window());
    const bool confirmado = cadastro->exec() == QDialog::Accepted;
    // The chosen name is read before reset, while the dialog and its escolhido() still exist.
    const QString escolhido = confirmado && cadastro->escolhido() ? cadastro->escolhido()->Nome() : QString();
    cadastro.reset();
    // Recarrega sempre (o cadastro pode ter mudado nomes e cores) sem perder o valor
    // escolhido; só o OK do cadastro troca a escolha, e só então a caixa avisa a mudança.
    recarregar();
    if (confirmado)
        selecionarTexto(escolhido);
}

void TCaixaTipo::keyPressEvent(QKeyEvent* evento)
{
    // F3 is handled here only when ligar was given a registry factory; otherwise the key goes to
    // QComboBox.
    if (evento->key() == Qt::Key_F3 && fCriarCadastro) {
        abrirCadastro();
        return;
    }
    QComboBox::keyPressEvent(evento);
}

void TCaixaTipo::hidePopup()
{
    QComboBox::hidePopup();
    // Emitted after every close of the popup, whether or not an item was chosen.
    emit fechouLista();
}

void TCaixaTipo::paintEvent(QPaintEvent* evento)
{
    // With no item, or an item without a color, the standard drawing is used.
    const QColor cor = currentIndex() < 0 ? QColor() : TDelegateCaixaTipo::corDoItem(model()->index(currentIndex(), 0));
    if (!cor.isValid()) {
        QComboBox::paintEvent(evento);
        return;
    }
    QStylePainter pintor(this);
    QStyleOptionComboBox opcao;
    initStyleOption(&opcao);
    // The frame is drawn without text, so the style's text does not overlap the colored fill and
    // the text drawn below.
    opcao.currentText.clear();
    pintor.drawComplexControl(QStyle::CC_ComboBox, opcao);
    const QRect campo = style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, this);
    pintor.fillRect(campo, cor);
    pintor.setPen(TDelegateCaixaTipo::textoSobre(cor));
    // The text sits 2 px inside the edit field, in the black or white chosen by textoSobre.
    pintor.drawText(campo.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    currentText());
}
