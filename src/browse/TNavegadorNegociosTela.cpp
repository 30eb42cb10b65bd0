// Montagem dos painéis comuns aos navegadores de negócios e de tarefas.
#include "browse/TNavegadorNegocios.h"

#include "browse/TControlesNavegador.h"
#include "browse/TGradeHtml.h"
#include "browse/TPesquisaNegocios.h"
#include "model/TNegocioConstantes.h"
#include "util/TEditDinheiro.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

using C = TControlesNavegador;

// Tooltip shared by both value fields.
const char* const kDicaValores =
    "Pesquisa entre faixa de valores. Para um valor específico informe-o no campo De e tecle enter.";

TEditDinheiro* criarValor(const char* nome, QWidget* pai)
{
    auto* valor = new TEditDinheiro(nome, pai);
    valor->setMinimumWidth(130);
    valor->setToolTip(kDicaValores);
    return valor;
}

} // namespace

QComboBox* TNavegadorNegocios::criarLista(const char* nome, QStringList itens, const char* dica, QWidget* pai)
{
    auto* lista = C::criar<QComboBox>(nome, pai);
    itens << "Todos";
    lista->addItems(itens);
    lista->setCurrentIndex(itens.size() - 1);
    lista->setToolTip(dica);
    lista->setMinimumWidth(140);
    return lista;
}

void TNavegadorNegocios::montarPaineis(const Textos& textos, const QStringList& colunas,
                                       const QList<QComboBox*>& outrasListas)
{
    fOutrasListas = outrasListas;
    // The order matters: the panels become children of the pnlMostrando that criarBarra makes,
    // alignment needs the grid, and dispor and ligarEventos use widgets created before them.
    criarBarra();
    pnl00 = montarPainelTexto(textos);
    pnl01 = montarPainelDatas(textos);
    pnl02 = montarPainelEtapas(textos, outrasListas);
    criarGrade(colunas);
    // Every column from the third onward is centred; the value column is then set apart on the
    // next line.
    for (int coluna = 2; coluna < StringGrid1->columnCount(); ++coluna)
        StringGrid1->setAlinhamentoColuna(coluna, Qt::AlignHCenter);
    // Dinheiro à direita: as casas dos milhares e dos centavos ficam alinhadas.
    StringGrid1->setAlinhamentoColuna(kColunaValor, Qt::AlignRight);
    montarBarraDeValores();
    dispor(pnlValores);
    ligarEventos(QList<QComboBox*>{cmbbxAndamento, cmbbxResultado} + outrasListas);
}

QFrame* TNavegadorNegocios::montarPainelTexto(const Textos& textos)
{
    QFrame* painel = C::criarPainel("pnl00", pnlMostrando);
    // The text box length is capped at TPesquisaNegocios::kMaximoTexto.
    criarCaixaDeTexto(textos.pesquisa, TPesquisaNegocios::kMaximoTexto, painel);
    btnAddPessoa = C::criarBotaoNovo("btnAddPessoa", textos.novo, painel);

    QHBoxLayout* linha = C::linhaDoPainel(painel);
    linha->addWidget(Edit1, 1);
    linha->addWidget(btnAddPessoa);
    return painel;
}

QFrame* TNavegadorNegocios::montarPainelDatas(const Textos& textos)
{
    QFrame* painel = C::criarPainel("pnl01", pnlMostrando);
    const QString dicaEntre = "Filtra os negócios que começaram e terminaram entre as datas informadas";
    edtData_01 = C::criarData("edtData_01", dicaEntre, painel);
    edtData_02 = C::criarData("edtData_02", dicaEntre, painel);
    edtDataIniciarAPartirde =
        C::criarData("edtDataIniciarAPartirde", "Filtra por datas de iniciar a partir de", painel);
    edtDataTerminarAte = C::criarData("edtDataTerminarAte", "Filtra por datas de terminar até", painel);
    // The subclass creates btnSemanaAtual and Button4 here, and the row below adds them.
    criarBotoesPeriodo(painel);
    btnTodos = C::criar<QPushButton>("btnTodos", painel);
    btnTodos->setText("Todos");
    Button1 = C::criarBotaoNovo("Button1", textos.novo, painel);

    QHBoxLayout* linha = C::linhaDoPainel(painel);
    // adicionarPeriodo lays out the two range selectors in the row.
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

QFrame* TNavegadorNegocios::montarPainelEtapas(const Textos& textos, const QList<QComboBox*>& outrasListas)
{
    QFrame* painel = C::criarPainel("pnl02", pnlMostrando);
    cmbbxAndamento = criarLista("cmbbxAndamento", TNegocioConstantes::Etapas(), textos.listas, painel);
    cmbbxResultado = criarLista("cmbbxResultado", TNegocioConstantes::Resultados(), textos.listas, painel);
    edtValor_In = criarValor("edtValor_In", painel);
    edtValor_Out = criarValor("edtValor_Out", painel);
    Button2 = C::criarBotaoNovo("Button2", textos.novo, painel);

    QHBoxLayout* linha = C::linhaDoPainel(painel);
    for (QComboBox* lista : QList<QComboBox*>{cmbbxAndamento, cmbbxResultado} + outrasListas)
        linha->addWidget(lista, 1);
    linha->addSpacing(8);
    linha->addWidget(new QLabel("De", painel));
    linha->addWidget(edtValor_In);
    linha->addWidget(new QLabel("a", painel));
    linha->addWidget(edtValor_Out);
    // The stretch pushes the "+" button to the right end of the row.
    linha->addStretch(1);
    linha->addWidget(Button2);
    return painel;
}

void TNavegadorNegocios::montarBarraDeValores()
{
    // A bold, right-aligned label below the grid; its text is left empty here.
    pnlValores = C::criar<QLabel>("pnlValores", this);
    pnlValores->setFrameShape(QFrame::StyledPanel);
    pnlValores->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pnlValores->setContentsMargins(8, 4, 8, 4);
    QFont fonte = pnlValores->font();
    fonte.setBold(true);
    pnlValores->setFont(fonte);
}
