// Montagem dos controles do navegador de contatos e ligação dos eventos.
#include "browse/TframeTelaInicial.h"

#include "browse/TControlesNavegador.h"
#include "browse/TGradeHtml.h"
#include "browse/TImagemAniversario.h"
#include "browse/TPesquisaContatos.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>

namespace {

using C = TControlesNavegador;

// The placeholder shows while no item is chosen. The size policy plus the 170-pixel minimum keeps
// the three filters readable without growing to their longest item.
QComboBox* criarFiltro(const char* nome, const QString& marcador, const QString& dica, QWidget* pai)
{
    auto* filtro = C::criar<QComboBox>(nome, pai);
    filtro->setPlaceholderText(marcador);
    filtro->setToolTip(dica);
    filtro->setMinimumWidth(170);
    filtro->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return filtro;
}

// All three "new contact" buttons share the same text through this helper.
QPushButton* criarBotaoNovo(const char* nome, QWidget* pai)
{
    return C::criarBotaoNovo(nome, "Novo contato", pai);
}

QPushButton* criarBotaoNegocio(const char* nome, QWidget* pai)
{
    auto* botao = C::criar<QPushButton>(nome, pai);
    botao->setText("Novo Negócio");
    return botao;
}

} // namespace

// Order matters. The panels are parented to pnlMostrando, the grid is created before its column
// alignment is set, and dispor lays out everything built above it. The WhatsApp submenu is created
// empty here; mnWhatsAppPopup is connected to aboutToShow, so it runs each time the submenu opens.
void TframeTelaInicial::montarTela()
{
    criarBarra();
    pnl00 = montarPainelTexto();
    pnl01 = montarPainelFiltros();
    pnl02 = montarPainelAniversarios();
    criarGrade({"Nome", "Data"});
    // Column 1 is "Data", centred.
    StringGrid1->setAlinhamentoColuna(1, Qt::AlignHCenter);
    dispor();

    montarMenus({{{"ppmnuNome", "Nome, e-mail, telefones, documentos, etc."},
                  {"ppmnuDatas", "Datas, Interesse produtos/seviços, status, grupos."},
                  {"ppmnuOutros", "Aniversariantes"}}},
                {"ppmnNovoNegocio", "Novo Negócio"});
    Vercadastrocompleto1 = itemDoMenu("Vercadastrocompleto1", "Ver Cadastro Completo");
    mnWhatsApp = PopupMenu1->addMenu("WhatsApp");
    mnWhatsApp->setObjectName("mnWhatsApp");
    ligarEventos();
}

QFrame* TframeTelaInicial::montarPainelTexto()
{
    // Edit1 is added to the row right after criarCaixaDeTexto, so that call must leave it set.
    QFrame* painel = C::criarPainel("pnl00", pnlMostrando);
    // Os comandos comparam o texto com colunas de até 255 caracteres.
    criarCaixaDeTexto("Pesquise por: nome, e-mail, telefone, documentos, histórico, etc.",
                      TPesquisaContatos::kMaximoTexto, painel);
    btnNiver1 = C::criar<TImagemAniversario>("btnNiver1", painel);
    btnAddPessoa = criarBotaoNovo("btnAddPessoa", painel);
    btnNovoNegocio_01 = criarBotaoNegocio("btnNovoNegocio_01", painel);

    QHBoxLayout* linha = C::linhaDoPainel(painel);
    // Stretch factor 1 lets the search text take all the width the buttons leave free.
    linha->addWidget(Edit1, 1);
    linha->addWidget(btnNiver1);
    linha->addWidget(btnAddPessoa);
    linha->addWidget(btnNovoNegocio_01);
    return painel;
}

QFrame* TframeTelaInicial::montarPainelFiltros()
{
    QFrame* painel = C::criarPainel("pnl01", pnlMostrando);
    edtData_01 = C::criarData("edtData_01", "Filtra por datas do histórico", painel);
    edtData_02 = C::criarData("edtData_02", "Filtra por datas do histórico", painel);
    cmbbxProdutos = criarFiltro("cmbbxProdutos", "Produto/serviço", "Filtra por interesse em produtos/serviços", painel);
    cmbbxStatusPessoa = criarFiltro("cmbbxStatusPessoa", "Status", "Filtra pelo status do contato", painel);
    cmbbxGrupos = criarFiltro("cmbbxGrupos", "Grupo", "Filtra pelo grupo dos contatos", painel);
    btnNiver2 = C::criar<TImagemAniversario>("btnNiver2", painel);
    Button1 = criarBotaoNovo("Button1", painel);
    btnNovoNegocio_02 = criarBotaoNegocio("btnNovoNegocio_02", painel);

    QHBoxLayout* linha = C::linhaDoPainel(painel);
    // adicionarPeriodo places the two history dates together. The three filters then share the
    // remaining width equally, each with stretch 1.
    C::adicionarPeriodo(linha, edtData_01, edtData_02, painel);
    linha->addSpacing(8);
    linha->addWidget(cmbbxProdutos, 1);
    linha->addWidget(cmbbxStatusPessoa, 1);
    linha->addWidget(cmbbxGrupos, 1);
    linha->addWidget(btnNiver2);
    linha->addWidget(Button1);
    linha->addWidget(btnNovoNegocio_02);
    return painel;
}

QFrame* TframeTelaInicial::montarPainelAniversarios()
{
    QFrame* painel = C::criarPainel("pnl02", pnlMostrando);
    edtDataNiver_01 = C::criarData("edtDataNiver_01", "Filtra por datas de aniversário", painel);
    edtDataNiver_02 = C::criarData("edtDataNiver_02", "Filtra por datas de aniversário", painel);
    btnNiver3 = C::criar<TImagemAniversario>("btnNiver3", painel);
    Button3 = criarBotaoNovo("Button3", painel);
    btnNovoNegocio_03 = criarBotaoNegocio("btnNovoNegocio_03", painel);

    QHBoxLayout* linha = C::linhaDoPainel(painel);
    C::adicionarPeriodo(linha, edtDataNiver_01, edtDataNiver_02, painel);
    // The stretch pushes the buttons to the right edge, as in the other two panels.
    linha->addStretch(1);
    linha->addWidget(btnNiver3);
    linha->addWidget(Button3);
    linha->addWidget(btnNovoNegocio_03);
    return painel;
}

void TframeTelaInicial::ligarEventos()
{
    connect(Edit1, &QLineEdit::returnPressed, this, &TframeTelaInicial::Edit1KeyPress);
    for (QDateEdit* data : {edtData_01, edtData_02})
        connect(data, &QDateEdit::dateChanged, this, &TframeTelaInicial::edtDataHistoricoChange);
    for (QDateEdit* data : {edtDataNiver_01, edtDataNiver_02})
        connect(data, &QDateEdit::dateChanged, this, &TframeTelaInicial::edtDataNiverChange);
    // Each filter combo is paired with its Pesquisa code. One handler, cmbbxFiltroChange, serves
    // all three and learns which search to run from the captured code.
    const struct {
        QComboBox* filtro;
        Pesquisa pesquisa;
    } filtros[] = {{cmbbxGrupos, Grupo}, {cmbbxProdutos, Produto}, {cmbbxStatusPessoa, Status}};
    for (const auto& f : filtros)
        connect(f.filtro, &QComboBox::currentIndexChanged, this,
                [this, pesquisa = f.pesquisa] { cmbbxFiltroChange(pesquisa); });

    // The three birthday images, one per panel, share a tooltip and a handler. Each passes itself,
    // so btnNiverClick knows which one was clicked.
    for (TImagemAniversario* imagem : {btnNiver1, btnNiver2, btnNiver3}) {
        imagem->setToolTip("Exibe aniversariantes do dia");
        connect(imagem, &TImagemAniversario::clicado, this, [this, imagem] { btnNiverClick(imagem); });
    }
    // Each panel repeats the "new contact" and "new deal" buttons. All copies go to the same slot.
    for (QPushButton* botao : {btnAddPessoa, Button1, Button3})
        connect(botao, &QPushButton::clicked, this, &TframeTelaInicial::btnAddPessoaClick);
    for (QPushButton* botao : {btnNovoNegocio_01, btnNovoNegocio_02, btnNovoNegocio_03})
        connect(botao, &QPushButton::clicked, this, &TframeTelaInicial::btnNovoNegocioClick);

    connect(Vercadastrocompleto1, &QAction::triggered, this, &TframeTelaInicial::Vercadastrocompleto1Click);
    connect(mnWhatsApp, &QMenu::aboutToShow, this, &TframeTelaInicial::mnWhatsAppPopup);
}
