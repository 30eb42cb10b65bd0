#include "browse/resumo/TfrDadosBase.h"

#include "browse/TGradeHtml.h"
#include "browse/resumo/TLinhasResumo.h"
#include "export/TPlanilhaXls.h"
#include "util/TDialogos.h"
#include "util/TPastaExportacao.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// Folga da linha longa sobre a altura do texto.
constexpr int kMargemLinhaLonga = 10;
}

TfrDadosBase::TfrDadosBase(const QString& idPessoa, const char* nome, const QString& titulo,
                           const QString& tituloSalvar, QWidget* parent)
    : QDialog(parent), Pessoa(std::make_unique<TPessoa>(idPessoa)), fTituloSalvar(tituloSalvar)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    setModal(true);
    montarTela();
    Pessoa->SQL_PegaDados();
}

TfrDadosBase::~TfrDadosBase() = default;

void TfrDadosBase::montarTela()
{
    Button1 = new QPushButton("Salvar", this);
    Button1->setObjectName("Button1");
    connect(Button1, &QPushButton::clicked, this, &TfrDadosBase::Button1Click);

    StringGrid1 = new TGradeHtml(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->viewport()->installEventFilter(this);

    barra = new QHBoxLayout;
    barra->addStretch();
    barra->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(StringGrid1);
}

void TfrDadosBase::mostraPessoa()
{
    // Também quando uma leitura falha: a grade sai da atualização e a coluna se ajusta.
    const auto ajustar = qScopeGuard([this] { ajustarColuna(); });
    TGradeHtml::Lote lote(*StringGrid1);
    StringGrid1->limpar();
    StringGrid1->setColunas({QString()});
    StringGrid1->setColumnWidth(0, 500);
    linha(TLinhasResumo::cabecalho(*Pessoa));
    if (!Pessoa->Observacao().isEmpty())
        linhaLonga(TLinhasResumo::observacao(Pessoa->Observacao()));
    mostraSecoes();
}

void TfrDadosBase::linha(const QString& html)
{
    StringGrid1->setCelula(StringGrid1->adicionarLinha(), 0, html);
}

void TfrDadosBase::linhaLonga(const QString& html)
{
    const int nova = StringGrid1->adicionarLinha();
    StringGrid1->setCelula(nova, 0, html);
    StringGrid1->mesclar(nova, 0, StringGrid1->columnCount());
    StringGrid1->ajustarAlturaLinha(nova, kMargemLinhaLonga);
}

void TfrDadosBase::secao(const QString& titulo, const QStringList& linhas, bool longas)
{
    if (linhas.isEmpty())
        return;
    linha(titulo);
    for (const QString& texto : linhas)
        longas ? linhaLonga(texto) : linha(texto);
}

void TfrDadosBase::showEvent(QShowEvent* evento)
{
    const QRect tela = screen()->geometry();
    resize(int(tela.width() * 0.8), int(tela.height() * 0.9));
    // Centrada com a borda, quando o sistema já informou a borda.
    QRect janela = frameGeometry();
    janela.moveCenter(tela.center());
    move(janela.topLeft());
    QDialog::showEvent(evento);
}

bool TfrDadosBase::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == StringGrid1->viewport() && evento->type() == QEvent::Resize)
        ajustarColuna();
    return QDialog::eventFilter(objeto, evento);
}

// A coluna única ocupa a largura útil da grade. Escondida, a grade ainda não tem
// largura: medir as linhas longas nela seria trabalho jogado fora até a janela abrir.
void TfrDadosBase::ajustarColuna()
{
    if (StringGrid1->isVisible())
        StringGrid1->setColumnWidth(0, int(StringGrid1->viewport()->width() * 0.9999));
}

void TfrDadosBase::Button1Click()
{
    const QString arquivo =
        TDialogos::salvarArquivo(fTituloSalvar, TPastaExportacao::inicial(), "xls (*.xls)", "xls", this);
    if (arquivo.isEmpty())
        return;
    TPastaExportacao::lembrar(arquivo);
    // A grade do resumo não tem linha de cabeçalhos: a planilha começa pela primeira linha de texto.
    TPlanilhaXls::gravar(arquivo, "Tramelo", StringGrid1->textosPlanos().mid(1));
}
