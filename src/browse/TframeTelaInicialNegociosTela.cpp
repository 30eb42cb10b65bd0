// Montagem dos controles do navegador de negócios e ligação dos eventos.
#include "browse/TframeTelaInicialNegocios.h"

#include "browse/TControlesNavegador.h"
#include "browse/TGradeHtml.h"
#include "browse/TListagemNegocios.h"
#include "model/TNegocioConstantes.h"
#include "util/TEditDinheiro.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

using C = TControlesNavegador;

const char* const kDicaEtapas = "Pesquisa por etapa e resultado do negócio";
const char* const kDicaValores =
    "Pesquisa entre faixa de valores. Para um valor específico informe-o no campo De e tecle enter.";

QPushButton* criarBotaoNovo(const char* nome, QWidget* pai)
{
    return C::criarBotaoNovo(nome, "Novo negócio para o contato da linha", pai);
}

// Lista fixa com "Todos" no fim, já escolhido.
QComboBox* criarLista(const char* nome, QStringList itens, QWidget* pai)
{
    auto* lista = C::criar<QComboBox>(nome, pai);
    itens << "Todos";
    lista->addItems(itens);
    lista->setCurrentIndex(itens.size() - 1);
    lista->setToolTip(kDicaEtapas);
    lista->setMinimumWidth(140);
    return lista;
}

TEditDinheiro* criarValor(const char* nome, QWidget* pai)
{
    auto* valor = new TEditDinheiro(nome, pai);
    valor->setMinimumWidth(130);
    valor->setToolTip(kDicaValores);
    return valor;
}

} // namespace

void TframeTelaInicialNegocios::montarTela()
{
    criarBarra();
    pnl00 = montarPainelTexto();
    pnl01 = montarPainelDatas();
    pnl02 = montarPainelEtapas();
    criarGrade(TListagemNegocios::cabecalhos());
    for (int coluna = 2; coluna < StringGrid1->columnCount(); ++coluna)
        StringGrid1->setAlinhamentoColuna(coluna, Qt::AlignHCenter);

    pnlValores = C::criar<QLabel>("pnlValores", this);
    pnlValores->setFrameShape(QFrame::StyledPanel);
    pnlValores->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pnlValores->setContentsMargins(8, 4, 8, 4);
    QFont fonte = pnlValores->font();
    fonte.setBold(true);
    pnlValores->setFont(fonte);
    dispor(pnlValores);

    montarMenus({{{"ppmnuNome", "Título, Valor, Nome, e-mail, telefones, documentos, etc."},
                  {"ppmnuDatas", "Datas do negócio"},
                  {"ppmnuOutros", "Etapa + resultado, valor do negócio"}}});
    PopupMenu1->addSeparator();
    Vernegciocompleto1 = PopupMenu1->addAction("Ver negócio completo");
    Vernegciocompleto1->setObjectName("Vernegciocompleto1");
    ligarEventos();
}

QFrame* TframeTelaInicialNegocios::montarPainelTexto()
{
    QFrame* painel = C::criarPainel("pnl00", pnlMostrando);
    // Os comandos comparam o texto com colunas de até 500 caracteres.
    criarCaixaDeTexto("Pesquise por: título, valor, nome, e-mail, telefone, documentos, etc.", 500, painel);
    btnAddPessoa = criarBotaoNovo("btnAddPessoa", painel);

    QHBoxLayout* linha = C::linhaDoPainel(painel);
    linha->addWidget(Edit1, 1);
    linha->addWidget(btnAddPessoa);
    return painel;
}

QToolButton* TframeTelaInicialNegocios::montarBotaoPeriodo(
    QWidget* pai, const char* nome, const char* texto, const char* dica, const char* nomeMenu,
    TPeriodoNegocios::Botao botao,
    const std::array<std::pair<const char*, TPeriodoNegocios::Botao>, 2>& itens)
{
    auto* periodo = C::criar<QToolButton>(nome, pai);
    periodo->setText(texto);
    periodo->setToolTip(dica);
    periodo->setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = C::criar<QMenu>(nomeMenu, periodo);
    for (const auto& [textoItem, botaoItem] : itens)
        connect(menu->addAction(textoItem), &QAction::triggered, this,
                [this, b = botaoItem] { periodoClick(b); });
    periodo->setMenu(menu);
    connect(periodo, &QToolButton::clicked, this, [this, botao] { periodoClick(botao); });
    return periodo;
}

QFrame* TframeTelaInicialNegocios::montarPainelDatas()
{
    QFrame* painel = C::criarPainel("pnl01", pnlMostrando);
    const QString dicaEntre = "Filtra os negócios que começaram e terminaram entre as datas informadas";
    edtData_01 = C::criarData("edtData_01", dicaEntre, painel);
    edtData_02 = C::criarData("edtData_02", dicaEntre, painel);
    edtDataIniciarAPartirde =
        C::criarData("edtDataIniciarAPartirde", "Filtra por datas de iniciar a partir de", painel);
    edtDataTerminarAte = C::criarData("edtDataTerminarAte", "Filtra por datas de terminar até", painel);
    using P = TPeriodoNegocios;
    btnSemanaAtual = montarBotaoPeriodo(painel, "btnSemanaAtual", "Semana Atual",
                                        "Negócios que iniciaram e terminaram essa semana", "PopupMenu4",
                                        P::SemanaAtual,
                                        {{{"Começaram nesta semana", P::ComecaramNaSemana},
                                          {"Terminaram nessa semana", P::TerminaramNaSemana}}});
    Button4 = montarBotaoPeriodo(painel, "Button4", "Mês Atual", "Negócios que iniciaram e terminaram esse mês",
                                 "PopupMenu3", P::MesAtual,
                                 {{{"Começaram esse mês", P::ComecaramNoMes},
                                   {"Terminaram esse mês", P::TerminaramNoMes}}});
    btnTodos = C::criar<QPushButton>("btnTodos", painel);
    btnTodos->setText("Todos");
    Button1 = criarBotaoNovo("Button1", painel);

    QHBoxLayout* linha = C::linhaDoPainel(painel);
    C::adicionarPeriodo(linha, edtData_01, edtData_02, painel);
    linha->addSpacing(8);
    linha->addWidget(new QLabel("De", painel));
    linha->addWidget(edtDataIniciarAPartirde);
    linha->addSpacing(8);
    linha->addWidget(new QLabel("De", painel));
    linha->addWidget(edtDataTerminarAte);
    linha->addStretch(1);
    linha->addWidget(btnSemanaAtual);
    linha->addWidget(Button4);
    linha->addWidget(btnTodos);
    linha->addWidget(Button1);
    return painel;
}

QFrame* TframeTelaInicialNegocios::montarPainelEtapas()
{
    QFrame* painel = C::criarPainel("pnl02", pnlMostrando);
    cmbbxAndamento = criarLista("cmbbxAndamento", TNegocioConstantes::Etapas(), painel);
    cmbbxResultado = criarLista("cmbbxResultado", TNegocioConstantes::Resultados(), painel);
    edtValor_In = criarValor("edtValor_In", painel);
    edtValor_Out = criarValor("edtValor_Out", painel);
    Button2 = criarBotaoNovo("Button2", painel);

    QHBoxLayout* linha = C::linhaDoPainel(painel);
    linha->addWidget(cmbbxAndamento, 1);
    linha->addWidget(cmbbxResultado, 1);
    linha->addSpacing(8);
    linha->addWidget(new QLabel("De", painel));
    linha->addWidget(edtValor_In);
    linha->addWidget(new QLabel("a", painel));
    linha->addWidget(edtValor_Out);
    linha->addStretch(1);
    linha->addWidget(Button2);
    return painel;
}

void TframeTelaInicialNegocios::ligarEventos()
{
    connect(Edit1, &QLineEdit::returnPressed, this, &TframeTelaInicialNegocios::Edit1KeyPress);
    connect(edtDataTerminarAte, &QDateEdit::dateChanged, this,
            &TframeTelaInicialNegocios::fazConsultaDataFinalizarAte);
    connect(edtDataIniciarAPartirde, &QDateEdit::dateChanged, this,
            &TframeTelaInicialNegocios::fazConsultaDataIniciarAPartirDe);
    for (QDateEdit* data : {edtData_01, edtData_02})
        connect(data, &QDateEdit::dateChanged, this, &TframeTelaInicialNegocios::fazConsultaDataIniciarFinalizar);
    connect(btnTodos, &QPushButton::clicked, this, qOverload<>(&TframeTelaInicialNegocios::fazConsultaNome));
    for (QComboBox* lista : {cmbbxAndamento, cmbbxResultado})
        connect(lista, &QComboBox::currentIndexChanged, this, &TframeTelaInicialNegocios::fazConsultaVariosCampos);
    for (TEditDinheiro* valor : {edtValor_In, edtValor_Out})
        connect(valor, &QLineEdit::textEdited, this, &TframeTelaInicialNegocios::edtValorChange);
    edtValor_In->installEventFilter(this);
    for (QPushButton* botao : {btnAddPessoa, Button1, Button2})
        connect(botao, &QPushButton::clicked, this, &TframeTelaInicialNegocios::btnAddNegocioClick);

    connect(Vernegciocompleto1, &QAction::triggered, this, &TframeTelaInicialNegocios::Vernegciocompleto1Click);
}
