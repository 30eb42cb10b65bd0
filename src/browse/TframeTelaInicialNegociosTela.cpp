// Montagem dos controles do navegador de negócios e ligação dos eventos.
#include "browse/TframeTelaInicialNegocios.h"

#include "browse/TControlesNavegador.h"
#include "browse/TListagemNegocios.h"

#include <QAction>
#include <QDateEdit>
#include <QMenu>
#include <QToolButton>

namespace {
using C = TControlesNavegador;
}

// No extra controls are passed to montarPaineis: stage and result search here uses the base
// class's own controls. ligarEventos comes last because it connects Vernegciocompleto1, assigned
// just above.
void TframeTelaInicialNegocios::montarTela()
{
    montarPaineis({"Pesquise por: título, valor, nome, e-mail, telefone, documentos, etc.",
                   "Novo negócio para o contato da linha", "Pesquisa por etapa e resultado do negócio"},
                  TListagemNegocios::cabecalhos(), {});
    montarMenus({{{"ppmnuNome", "Título, Valor, Nome, e-mail, telefones, documentos, etc."},
                  {"ppmnuDatas", "Datas do negócio"},
                  {"ppmnuOutros", "Etapa + resultado, valor do negócio"}}},
                {"ppmnNovoNegocio", "Novo Negócio"});
    PopupMenu1->addSeparator();
    Vernegciocompleto1 = itemDoMenu("Vernegciocompleto1", "Ver negócio completo");
    ligarEventos();
}

// With MenuButtonPopup, clicking the button body calls periodoClick with botao. The arrow opens a
// menu whose two items each call periodoClick with their own period.
QToolButton* TframeTelaInicialNegocios::montarBotaoPeriodo(
    QWidget* pai, const char* nome, const char* texto, const char* dica, const char* nomeMenu,
    TPeriodoNegocios::Botao botao,
    const std::array<std::pair<const char*, TPeriodoNegocios::Botao>, 2>& itens)
{
    auto* periodo = C::criar<QToolButton>(nome, pai);
    periodo->setText(texto);
    periodo->setToolTip(dica);
    periodo->setPopupMode(QToolButton::MenuButtonPopup);
    // The menu is parented to the button, so it lives and dies with it.
    auto* menu = C::criar<QMenu>(nomeMenu, periodo);
    // Each item's period is copied into its lambda, so the two actions stay distinct.
    for (const auto& [textoItem, botaoItem] : itens)
        connect(menu->addAction(textoItem), &QAction::triggered, this,
                [this, b = botaoItem] { periodoClick(b); });
    periodo->setMenu(menu);
    connect(periodo, &QToolButton::clicked, this, [this, botao] { periodoClick(botao); });
    return periodo;
}

void TframeTelaInicialNegocios::criarBotoesPeriodo(QWidget* painel)
{
    using P = TPeriodoNegocios;
    // Each button's main period covers deals that both began and ended in the span. Its two menu
    // items narrow that to deals that began, or ended, in the same span.
    btnSemanaAtual = montarBotaoPeriodo(painel, "btnSemanaAtual", "Semana Atual",
                                        "Negócios que iniciaram e terminaram essa semana", "PopupMenu4",
                                        P::SemanaAtual,
                                        {{{"Começaram nesta semana", P::ComecaramNaSemana},
                                          {"Terminaram nessa semana", P::TerminaramNaSemana}}});
    Button4 = montarBotaoPeriodo(painel, "Button4", "Mês Atual", "Negócios que iniciaram e terminaram esse mês",
                                 "PopupMenu3", P::MesAtual,
                                 {{{"Começaram esse mês", P::ComecaramNoMes},
                                   {"Terminaram esse mês", P::TerminaramNoMes}}});
}

void TframeTelaInicialNegocios::ligarEventos()
{
    // Each single-date edit reruns its own search. Both range ends share the range search, so
    // changing either reruns it.
    connect(edtDataTerminarAte, &QDateEdit::dateChanged, this,
            &TframeTelaInicialNegocios::fazConsultaDataFinalizarAte);
    connect(edtDataIniciarAPartirde, &QDateEdit::dateChanged, this,
            &TframeTelaInicialNegocios::fazConsultaDataIniciarAPartirDe);
    for (QDateEdit* data : {edtData_01, edtData_02})
        connect(data, &QDateEdit::dateChanged, this, &TframeTelaInicialNegocios::fazConsultaDataIniciarFinalizar);
    connect(Vernegciocompleto1, &QAction::triggered, this, &TframeTelaInicialNegocios::Vernegciocompleto1Click);
}
