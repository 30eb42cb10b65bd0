/*
 * Lists the search modes measured for the task browser. Modes 0 and 1 come from formasComuns, and
 * the rest are keyed by the screen's own mode constants. The dates are read from the screen's
 * selectors, so the prepared query and the screen's own search use the same period. The three
 * lists are set by index, without firing searches, to the values the combined search receives.
 */
#include "TFormasPesquisa.h"

#include "browse/TPesquisaTarefas.h"
#include "browse/TframeTelaInicialNegocioTarefas.h"

using namespace TEntradasPesquisa;
using Tela = TframeTelaInicialNegocioTarefas;

// O modo 5 é o dos seletores de datas, que nascem no mês corrente.
std::vector<TFormaPesquisa> formasTarefas(Tela& tela, const QString& idUsuario)
{
    const QDate de = dataDe(tela, "edtData_01");
    const QDate ate = dataDe(tela, "edtData_02");
    escolher(tela, "cmbbxAndamento", kEtapa);
    escolher(tela, "cmbbxResultado", kResultado);
    escolher(tela, "cmbxStatus", kStatusTarefa);
    Tela* t = &tela;
    std::vector<TFormaPesquisa> formas = formasComuns<TPesquisaTarefas>(tela, idUsuario);
    formas.insert(formas.end(), {
        {Tela::EntreDatas, [=](TConsulta& q) { TPesquisaTarefas::prepararEntreDatas(q, idUsuario, de, ate); },
         [=] { t->fazConsultaEntreDatas(de, ate); }},
        {Tela::EntreValores,
         [=](TConsulta& q) { TPesquisaTarefas::prepararEntreValores(q, idUsuario, kValorDe, kValorAte); },
         [=] { t->fazConsultaEntreValores(kValorDe, kValorAte); }},
        {Tela::VariosCampos,
         [=](TConsulta& q) {
             // The same three constants were chosen in the lists above, so both sides filter
             // alike.
             TPesquisaTarefas::prepararVariosCampos(q, idUsuario, kEtapa, kResultado, kStatusTarefa);
         },
         [=] { t->fazConsultaVariosCampos(); }},
    });
    return formas;
}
