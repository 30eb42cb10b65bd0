/*
 * A dialog that edits a name and a display color. The color is shown by filling the frame's Window
 * palette role from fCor. A left click on the frame or on the "Cor" label is caught by eventFilter
 * and opens the color picker. A chosen color goes through setCor, which stores it and repaints the
 * sample. Callers set the initial values, run the dialog, and read Nome() and Cor() once OK closes
 * it with accept.
 */
#include "forms/base/TfrNomeCor.h"

#include "util/TDialogos.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

TfrNomeCor::TfrNomeCor(QWidget* parent)
    : QDialog(parent)
{
    montarTela();
    // Paints the sample from the default fCor (clBtnFace), so the frame shows a color before any
    // caller runs setCor.
    pintarAmostra();
}

void TfrNomeCor::montarTela()
{
    setObjectName("frNomeCor");
    setWindowTitle("Nome e Cor");
    setModal(true);

    edtNome = new QLineEdit(this);
    edtNome->setObjectName("edtNome");
    edtNome->setMinimumWidth(260);
    auto* Label1 = new QLabel("Nome", this);
    Label1->setObjectName("Label1");
    Label1->setBuddy(edtNome);

    PaintBox1 = new QFrame(this);
    PaintBox1->setObjectName("PaintBox1");
    PaintBox1->setFixedSize(72, 24);
    PaintBox1->setFrameShape(QFrame::Box);
    // Without auto-fill the frame would not paint its Window palette color, and the sample set by
    // pintarAmostra would stay invisible.
    PaintBox1->setAutoFillBackground(true);
    Label2 = new QLabel("Cor", this);
    Label2->setObjectName("Label2");
    Label2->setBuddy(PaintBox1);
    // Both widgets get the hand cursor and report their events to this dialog, so clicking either
    // one has the same effect.
    for (QWidget* clicavel : {static_cast<QWidget*>(PaintBox1), static_cast<QWidget*>(Label2)}) {
        clicavel->setCursor(Qt::PointingHandCursor);
        clicavel->installEventFilter(this);
    }

    Button2 = new QPushButton("Ok", this);
    Button2->setObjectName("Button2");
    Button2->setDefault(true);
    Button1 = new QPushButton("Cancelar", this);
    Button1->setObjectName("Button1");

    auto* linhaCor = new QHBoxLayout;
    linhaCor->addWidget(PaintBox1);
    linhaCor->addStretch();
    auto* campos = new QFormLayout;
    campos->addRow(Label1, edtNome);
    campos->addRow(Label2, linhaCor);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(Button2);
    botoes->addWidget(Button1);
    auto* tela = new QVBoxLayout(this);
    tela->addLayout(campos);
    tela->addSpacing(6);
    tela->addLayout(botoes);
    // The dialog takes the layout's size hint and cannot be resized by the user.
    tela->setSizeConstraint(QLayout::SetFixedSize);
    edtNome->setFocus();

    connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
}

QString TfrNomeCor::Nome() const { return edtNome->text(); }
void TfrNomeCor::setNome(const QString& valor) { edtNome->setText(valor); }

void TfrNomeCor::setCor(TColor valor)
{
    fCor = valor;
    pintarAmostra();
}

void TfrNomeCor::pintarAmostra()
{
    QPalette paleta = PaintBox1->palette();
    // TCores::paraQColor turns the stored TColor into a QColor whose validity decides the fill
    // below.
    const QColor cor = TCores::paraQColor(fCor);
    // Sem cor (clNone) a amostra fica com o fundo do diálogo.
    paleta.setColor(QPalette::Window, cor.isValid() ? cor : palette().color(QPalette::Window));
    PaintBox1->setPalette(paleta);
    PaintBox1->update();
}

void TfrNomeCor::PaintBox1Click()
{
    // The picker starts from the color the swatch shows, so with no color set it starts from the
    // dialog's background.
    QColor cor = PaintBox1->palette().color(QPalette::Window);
    // If the picker is cancelled, fCor and the sample stay as they were.
    if (TDialogos::escolherCor(cor, this))
        setCor(TCores::deQColor(cor));
}

bool TfrNomeCor::eventFilter(QObject* objeto, QEvent* evento)
{
    // Reacts only to the release of the left button; other buttons and the press itself go to the
    // default handling.
    if ((objeto == PaintBox1 || objeto == Label2) && evento->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        PaintBox1Click();
        // Returning true consumes the release, so the label or frame does not also handle it.
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void TfrNomeCor::setLarguraNome(int largura)
{
    // Caps how many characters can be typed; Qt also cuts text that is already longer than the
    // limit.
    edtNome->setMaxLength(largura);
}
