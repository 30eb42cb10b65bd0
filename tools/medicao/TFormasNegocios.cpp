#include "TFormasPesquisa.h"

#include "browse/TPeriodoNegocios.h"
#include "browse/TPesquisaNegocios.h"
#include "browse/TframeTelaInicialNegocios.h"
#include "util/TRelogio.h"

using namespace TEntradasPesquisa;
using Tela = TframeTelaInicialNegocios;

// As datas dos modos 2 a 4 são as que os seletores mostram ao nascer (a semana e
// o mês correntes); o modo 5 é o item "Começaram no mês" do botão "Mês Atual":
// um negócio dura mais de uma semana, e "Semana Atual" não acharia nenhum.
std::vector<TFormaPesquisa> formasNegocios(Tela& tela, const QString& idUsuario)
{
    const QDate terminarAte = dataDe(tela, "edtDataTerminarAte");
    const QDate iniciarDe = dataDe(tela, "edtDataIniciarAPartirde");
    const QDate de = dataDe(tela, "edtData_01");
    const QDate ate = dataDe(tela, "edtData_02");
    const TPeriodoNegocios periodo = TPeriodoNegocios::doBotao(TPeriodoNegocios::ComecaramNoMes, TRelogio::hoje());
    escolher(tela, "cmbbxAndamento", kEtapa);
    escolher(tela, "cmbbxResultado", kResultado);
    Tela* t = &tela;
    std::vector<TFormaPesquisa> formas = formasComuns<TPesquisaNegocios>(tela, idUsuario);
    formas.insert(formas.end(), {
        {Tela::DataFinalizarAte, [=](TConsulta& q) { TPesquisaNegocios::prepararTerminarAte(q, idUsuario, terminarAte); },
         [=] { t->fazConsultaDataFinalizarAte(); }},
        {Tela::DataIniciarAPartirDe,
         [=](TConsulta& q) { TPesquisaNegocios::prepararIniciarAPartirDe(q, idUsuario, iniciarDe); },
         [=] { t->fazConsultaDataIniciarAPartirDe(); }},
        {Tela::DataIniciarFinalizar, [=](TConsulta& q) { TPesquisaNegocios::prepararEntreDatas(q, idUsuario, de, ate); },
         [=] { t->fazConsultaDataIniciarFinalizar(); }},
        {Tela::EntreDatas,
         [=](TConsulta& q) { TPesquisaNegocios::prepararEntreDatas(q, idUsuario, periodo.de, periodo.ate); },
         [=] { t->fazConsultaEntreDatas(periodo.de, periodo.ate); }},
        {Tela::EntreValores,
         [=](TConsulta& q) { TPesquisaNegocios::prepararEntreValores(q, idUsuario, kValorDe, kValorAte); },
         [=] { t->fazConsultaEntreValores(kValorDe, kValorAte); }},
        {Tela::VariosCampos,
         [=](TConsulta& q) { TPesquisaNegocios::prepararEtapaResultado(q, idUsuario, kEtapa, kResultado); },
         [=] { t->fazConsultaVariosCampos(); }},
    });
    return formas;
}
