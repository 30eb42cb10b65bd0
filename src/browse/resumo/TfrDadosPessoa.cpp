/*
 * Builds the person summary dialog. The constructor adds a WhatsApp button whose menu is refilled
 * each time it opens, then calls mostraPessoa. mostraSecoes lists the person's sections from
 * TSecoesResumo and then each business. A business line is followed by that business's own
 * histories.
 */
#include "browse/resumo/TfrDadosPessoa.h"

#include "browse/resumo/TLinhasResumo.h"
#include "browse/resumo/TSecoesResumo.h"
#include "browse/TMenuWhatsApp.h"
#include "model/TTipoServicoProdutoPessoa.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

TfrDadosPessoa::TfrDadosPessoa(const QString& idPessoa, QWidget* parent)
    : TfrDadosBase(idPessoa, "frDadosPessoa", "Dados da Pessoa", "Salvar dados da pessoa", parent)
{
    auto* btnWhatsApp = new QPushButton("WhatsApp", this);
    btnWhatsApp->setObjectName("btnWhatsApp");
    mnWhatsApp = new QMenu(btnWhatsApp);
    mnWhatsApp->setObjectName("mnWhatsApp");
    btnWhatsApp->setMenu(mnWhatsApp);
    // Index 1 places the button right after the first item of barra rather than at its end.
    barra->insertWidget(1, btnWhatsApp);
    // The menu is filled on aboutToShow, so the phones are read each time it opens, not once when
    // the dialog is built.
    connect(mnWhatsApp, &QMenu::aboutToShow, this, &TfrDadosPessoa::mnWhatsAppPopup);
    mostraPessoa();
}

void TfrDadosPessoa::mnWhatsAppPopup()
{
    TMenuWhatsApp::preencher(mnWhatsApp, Pessoa->Identificador(), Pessoa->Nome(), this);
}

void TfrDadosPessoa::mostrar(const QString& idPessoa, QWidget* parent)
{
    // The dialog lives on the stack: exec blocks until it closes, and the dialog is destroyed on
    // return.
    TfrDadosPessoa dados(idPessoa, parent);
    dados.exec();
}

void TfrDadosPessoa::mostraSecoes()
{
    const QString id = Pessoa->Identificador();
    secao("<b>Documentos</b>", TSecoesResumo::documentos(id));
    secao("<b>Endereços</b>", TSecoesResumo::enderecos(id));
    secao("<b>E-mails/Redes Sociais/Páginas/Blogs</b>", TSecoesResumo::midias(id));
    secao("<b>Telefones</b>", TSecoesResumo::telefones(id));
    secao(TLinhasResumo::kInteresses, TSecoesResumo::interesses(Descricoes::InteressePessoa, id));
    secao("<b>Histórico</b>", TSecoesResumo::historicosPessoa(id), true);
    mostraNegocios();
}

void TfrDadosPessoa::mostraNegocios()
{
    const QList<TSecoesResumo::Negocio> negocios = TSecoesResumo::negocios(Pessoa->Identificador());
    // A person with no business gets nothing here, not even the heading.
    if (negocios.isEmpty())
        return;
    linha("<b>Negócios</b>");
    for (const auto& negocio : negocios) {
        // Each business line comes right before its own history section, so the histories stay
        // under the business they belong to.
        linhaLonga(negocio.linha);
        secao(TLinhasResumo::kHistoricosNegocio, negocio.historicos, true);
    }
}
