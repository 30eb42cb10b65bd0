/*
 * Factories for widgets and layouts shared by the editors. Each widget is created under the given
 * parent and gets the object name, size and spacing both editors expect. grade() has no parent, so
 * the caller must place it in a layout. tamanho sizes a window from its screen, and adicionarAba
 * wraps a frame in a tab page with no margins.
 */
#include "forms/TPecasEditor.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

QLabel* TPecasEditor::legenda(const QString& texto, QWidget* campo, QWidget* pai)
{
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setBuddy(campo);
    return rotulo;
}

QPushButton* TPecasEditor::botaoSalvar(QWidget* pai)
{
    auto* botao = new QPushButton("Salvar", pai);
    botao->setObjectName("btnSalvarPessoa");
    botao->setDefault(true);
    botao->setMinimumWidth(110);
    return botao;
}

QTextEdit* TPecasEditor::observacao(QWidget* pai)
{
    auto* texto = new QTextEdit(pai);
    texto->setObjectName("edtObs");
    texto->setAcceptRichText(false);
    texto->setTabChangesFocus(true);
    texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    texto->setFixedHeight(72);
    return texto;
}

QTabWidget* TPecasEditor::abas(QWidget* pai)
{
    auto* abas = new QTabWidget(pai);
    abas->setObjectName("PageControl1");
    abas->setUsesScrollButtons(true);
    return abas;
}

QGridLayout* TPecasEditor::grade()
{
    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(10);
    grade->setVerticalSpacing(3);
    return grade;
}

QVBoxLayout* TPecasEditor::corpo(QWidget* tela)
{
    auto* corpo = new QVBoxLayout(tela);
    corpo->setContentsMargins(12, 12, 12, 12);
    corpo->setSpacing(10);
    return corpo;
}

QSize TPecasEditor::tamanho(const QWidget* tela, int larguraDesejada)
{
    // When the widget reports no screen, the primary screen is used. Example: a wanted width of
    // 900 on a 1366×768 screen gives 900×576, and a wanted width of 1600 gives 1366×576.
    const QRect area = (tela->screen() ? tela->screen() : QGuiApplication::primaryScreen())->geometry();
    return QSize(qMin(larguraDesejada, area.width()), int(area.height() * 0.75));
}

void TPecasEditor::adicionarAba(QTabWidget* abas, const char* nome, const QString& titulo, QWidget* frame)
{
    auto* pagina = new QWidget;
    pagina->setObjectName(nome);
    auto* layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    // addTab reparents the page to the tab widget, and the frame already became the page's child
    // through its layout.
    abas->addTab(pagina, titulo);
}
