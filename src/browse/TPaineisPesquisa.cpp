/*
 * Holds a checkable, exclusive menu with one action per search panel, opened by a right-click on
 * the bar or on any panel. Choosing an action only emits escolhido; the owner then calls mostrar,
 * which shows that panel alone, checks its action and emits mudou. The visible panel's name is
 * saved to and restored from an INI file.
 */
#include "browse/TPaineisPesquisa.h"

#include "util/TUtils.h"

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QMenu>

namespace {
const char* const kNomesPaineis[] = {"pnl00", "pnl01", "pnl02"};
}

TPaineisPesquisa::TPaineisPesquisa(QWidget* dono, QWidget* barra, const std::array<QFrame*, 3>& paineis,
                                   const std::array<Item, 3>& itens)
    : QObject(dono), fPaineis(paineis), fMenu(new QMenu(dono))
{
    fMenu->setObjectName("PopupMenu2");
    // The action group makes the checks exclusive.
    auto* grupo = new QActionGroup(fMenu);
    for (int tag = 0; tag < 3; ++tag) {
        QAction* acao = fMenu->addAction(itens[size_t(tag)].texto);
        acao->setObjectName(itens[size_t(tag)].nome);
        acao->setCheckable(true);
        acao->setData(tag);
        grupo->addAction(acao);
        // tag is captured by value, so each action reports its own index.
        connect(acao, &QAction::triggered, this, [this, tag] { emit escolhido(tag); });
        fItens[size_t(tag)] = acao;
    }
    for (QWidget* area : {barra, static_cast<QWidget*>(paineis[0]), static_cast<QWidget*>(paineis[1]),
                          static_cast<QWidget*>(paineis[2])}) {
        area->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(area, &QWidget::customContextMenuRequested, this,
                [this, area](const QPoint& posicao) { fMenu->popup(area->mapToGlobal(posicao)); });
    }
}

void TPaineisPesquisa::mostrar(int tag)
{
    for (int i = 0; i < 3; ++i) {
        fPaineis[size_t(i)]->setVisible(i == tag);
        fItens[size_t(i)]->setChecked(i == tag);
    }
    emit mudou(visivel());
}

// isHidden e não isVisible: o quadro ainda pode não estar na tela.
int TPaineisPesquisa::visivel() const
{
    if (!fPaineis[0]->isHidden())
        return 0;
    // With panel 0 hidden, 1 is reported unless it is hidden too; if all three are hidden, the
    // result is 2.
    return fPaineis[1]->isHidden() ? 2 : 1;
}

void TPaineisPesquisa::mostrarLembrado(const QString& arquivo)
{
    // The default "pnlMostrando" matches no panel name, so a missing key shows panel 2.
    const QString painel = TUtils::GetIniValue(arquivo, "pnlMostrando", "pnlMostrando");
    mostrar(painel == QLatin1String(kNomesPaineis[0]) ? 0 : painel == QLatin1String(kNomesPaineis[1]) ? 1 : 2);
}

void TPaineisPesquisa::lembrar(const QString& arquivo) const
{
    TUtils::SetIniValue(arquivo, "pnlMostrando", "pnlMostrando", kNomesPaineis[visivel()]);
}
