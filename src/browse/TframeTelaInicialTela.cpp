// Montagem dos controles do navegador de contatos e ligação dos eventos.
#include "browse/TframeTelaInicial.h"

#include "browse/TControlesNavegador.h"
#include "browse/TGradeHtml.h"
#include "browse/TPaineisPesquisa.h"
#include "browse/TImagemAniversario.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using C = TControlesNavegador;

QComboBox* criarFiltro(const char* nome, const QString& marcador, const QString& dica, QWidget* pai)
{
    auto* filtro = C::criar<QComboBox>(nome, pai);
    filtro->setPlaceholderText(marcador);
    filtro->setToolTip(dica);
    filtro->setMinimumWidth(170);
    filtro->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return filtro;
}

QPushButton* criarBotaoNovo(const char* nome, QWidget* pai)
{
    auto* botao = C::criar<QPushButton>(nome, pai);
    botao->setText("+");
    botao->setToolTip("Novo contato");
    botao->setFixedWidth(32);
    QFont fonte = botao->font();
    fonte.setBold(true);
    botao->setFont(fonte);
    return botao;
}

QPushButton* criarBotaoNegocio(const char* nome, QWidget* pai)
{
    auto* botao = C::criar<QPushButton>(nome, pai);
    botao->setText("Novo Negócio");
    return botao;
}

} // namespace

void TframeTelaInicial::montarTela()
{
    setObjectName("frameTelaInicial");

    pnlMostrando = C::criar<QFrame>("pnlMostrando", this);
    pnlMostrando->setFrameShape(QFrame::StyledPanel);
    pnlMostrando->setToolTip("Clique com o botão direito para trocar a forma de pesquisa");
    auto* barra = new QVBoxLayout(pnlMostrando);
    barra->setContentsMargins(8, 6, 8, 6);
    pnl00 = montarPainelTexto();
    pnl01 = montarPainelFiltros();
    pnl02 = montarPainelAniversarios();
    for (QFrame* painel : {pnl00, pnl01, pnl02})
        barra->addWidget(painel);

    StringGrid1 = C::criar<TGradeHtml>("StringGrid1", this);
    StringGrid1->setColunas({"Nome", "Data"});
    StringGrid1->setAlinhamentoColuna(1, Qt::AlignHCenter);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    StringGrid1->viewport()->installEventFilter(this);

    auto* tela = new QVBoxLayout(this);
    tela->setContentsMargins(4, 4, 4, 4);
    tela->setSpacing(4);
    tela->addWidget(pnlMostrando);
    tela->addWidget(StringGrid1, 1);

    montarMenus();
    ligarEventos();
}

QFrame* TframeTelaInicial::montarPainelTexto()
{
    QFrame* painel = C::criarPainel("pnl00", pnlMostrando);
    Edit1 = C::criar<QLineEdit>("Edit1", painel);
    Edit1->setPlaceholderText("Pesquise por: nome, e-mail, telefone, documentos, histórico, etc.");
    Edit1->setToolTip(Edit1->placeholderText());
    Edit1->setClearButtonEnabled(true);
    // Os comandos comparam o texto com colunas de até 255 caracteres.
    Edit1->setMaxLength(255);
    btnNiver1 = C::criar<TImagemAniversario>("btnNiver1", painel);
    btnAddPessoa = criarBotaoNovo("btnAddPessoa", painel);
    btnNovoNegocio_01 = criarBotaoNegocio("btnNovoNegocio_01", painel);

    QHBoxLayout* linha = C::linhaDoPainel(painel);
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
    linha->addStretch(1);
    linha->addWidget(btnNiver3);
    linha->addWidget(Button3);
    linha->addWidget(btnNovoNegocio_03);
    return painel;
}

void TframeTelaInicial::montarMenus()
{
    PopupMenu1 = C::criar<QMenu>("PopupMenu1", this);
    ppmnNovoNegocio = PopupMenu1->addAction("Novo Negócio");
    ppmnNovoNegocio->setObjectName("ppmnNovoNegocio");
    Vercadastrocompleto1 = PopupMenu1->addAction("Ver Cadastro Completo");
    Vercadastrocompleto1->setObjectName("Vercadastrocompleto1");

    fPaineis = new TPaineisPesquisa(this, pnlMostrando, {pnl00, pnl01, pnl02},
                                    {{{"ppmnuNome", "Nome, e-mail, telefones, documentos, etc."},
                                      {"ppmnuDatas", "Datas, Interesse produtos/seviços, status, grupos."},
                                      {"ppmnuOutros", "Aniversariantes"}}});
    connect(fPaineis, &TPaineisPesquisa::escolhido, this, &TframeTelaInicial::ppmnuOutrosClick);
    connect(fPaineis, &TPaineisPesquisa::mudou, this, &TframeTelaInicial::painelPesquisaMudou);
}

void TframeTelaInicial::ligarEventos()
{
    connect(Edit1, &QLineEdit::returnPressed, this, &TframeTelaInicial::Edit1KeyPress);
    for (QDateEdit* data : {edtData_01, edtData_02})
        connect(data, &QDateEdit::dateChanged, this, &TframeTelaInicial::edtDataHistoricoChange);
    for (QDateEdit* data : {edtDataNiver_01, edtDataNiver_02})
        connect(data, &QDateEdit::dateChanged, this, &TframeTelaInicial::edtDataNiverChange);
    const struct {
        QComboBox* filtro;
        Pesquisa pesquisa;
    } filtros[] = {{cmbbxGrupos, Grupo}, {cmbbxProdutos, Produto}, {cmbbxStatusPessoa, Status}};
    for (const auto& f : filtros)
        connect(f.filtro, &QComboBox::currentIndexChanged, this,
                [this, pesquisa = f.pesquisa] { cmbbxFiltroChange(pesquisa); });

    for (TImagemAniversario* imagem : {btnNiver1, btnNiver2, btnNiver3}) {
        imagem->setToolTip("Exibe aniversariantes do dia");
        connect(imagem, &TImagemAniversario::clicado, this, [this, imagem] { btnNiverClick(imagem); });
    }
    for (QPushButton* botao : {btnAddPessoa, Button1, Button3})
        connect(botao, &QPushButton::clicked, this, &TframeTelaInicial::btnAddPessoaClick);
    for (QPushButton* botao : {btnNovoNegocio_01, btnNovoNegocio_02, btnNovoNegocio_03})
        connect(botao, &QPushButton::clicked, this, &TframeTelaInicial::btnNovoNegocioClick);

    connect(StringGrid1, &TGradeHtml::linhaDuploClique, this, &TframeTelaInicial::StringGrid1DblClick);
    connect(StringGrid1, &TGradeHtml::cliqueDireitoLinha, this, &TframeTelaInicial::StringGrid1MouseDown);
    connect(StringGrid1, &TGradeHtml::teclaPressionada, this, &TframeTelaInicial::StringGrid1KeyDown);
    connect(ppmnNovoNegocio, &QAction::triggered, this, &TframeTelaInicial::ppmnNovoNegocioClick);
    connect(Vercadastrocompleto1, &QAction::triggered, this, &TframeTelaInicial::Vercadastrocompleto1Click);
}
