/*
 * Lists the search modes measured for the contacts browser. Modes 0 and 1 come from formasComuns;
 * modes 2 to 7 each pair a function that prepares the same search on a TConsulta with a call that
 * makes the screen run it. The group, product and status lists are set first without firing
 * searches. They get the same constants the query functions receive, so both sides of each mode
 * search for the same thing.
 */
#include "TFormasPesquisa.h"

#include "browse/TPesquisaContatos.h"
#include "browse/TframeTelaInicial.h"
#include "util/TRelogio.h"

using namespace TEntradasPesquisa;

std::vector<TFormaPesquisa> formasContatos(TframeTelaInicial& tela, const QString& idUsuario)
{
    const QDate hoje = TRelogio::hoje();
    const QDate inicioMes(hoje.year(), hoje.month(), 1);
    // daysInMonth gives the month's last day, for example 29 in a leap February.
    const QDate fimMes(hoje.year(), hoje.month(), hoje.daysInMonth());
    escolher(tela, "cmbbxGrupos", kGrupo);
    escolher(tela, "cmbbxProdutos", kProduto);
    escolher(tela, "cmbbxStatusPessoa", kStatus);
    // Os seletores de data nascem no mês corrente.
    TframeTelaInicial* t = &tela;
    std::vector<TFormaPesquisa> formas = formasComuns<TPesquisaContatos>(tela, idUsuario);
    formas.insert(formas.end(), {
        {2, [=](TConsulta& q) { TPesquisaContatos::prepararAniversarios(q, idUsuario, hoje, hoje); },
         [=] { t->fazConsultaAniversariantesDoDia(); }},
        {3, [=](TConsulta& q) { TPesquisaContatos::prepararAniversarios(q, idUsuario, inicioMes, fimMes); },
         [=] { t->fazConsultaAniversariantesEntreDatas(); }},
        {4, [=](TConsulta& q) { TPesquisaContatos::prepararDatasHistorico(q, idUsuario, inicioMes, fimMes); },
         [=] { t->fazConsultaDataHistorico(); }},
        {5, [=](TConsulta& q) { TPesquisaContatos::prepararGrupo(q, idUsuario, kGrupo); },
         [=] { t->fazConsultaNomeGrupo(); }},
        {6, [=](TConsulta& q) { TPesquisaContatos::prepararProduto(q, idUsuario, kProduto); },
         [=] { t->fazConsultaProdutos(); }},
        {7, [=](TConsulta& q) { TPesquisaContatos::prepararStatus(q, idUsuario, kStatus); },
         [=] { t->fazConsultaTipoStatus(); }},
    });
    return formas;
}
