/*
 * A modal dialog that creates or edits one negócio for a contact. montarTela builds the widgets
 * and wiring, then FormCreate creates or loads the TNegocio, fills the fields, the four tab frames
 * and the remembered list choices, and leaves "Salvar" disabled. Any edit, whether text, date,
 * list or a frame's OnAtualizou, enables "Salvar". Date and list changes go through dadosMudaram,
 * which also reapplies the date limits. "Salvar" validates the lists and the value, copies the
 * fields into Negocio and hands off to gravarComAbas, whose outcome either reloads the screen or
 * accepts the dialog. The destructor stores the list choices and the current tab for the next
 * opening.
 */
#include "forms/negocio/TfrCadastroNegocio.h"

#include "forms/TConferencias.h"
#include "forms/TLembrancaTela.h"
#include "forms/TLimiteTexto.h"
#include "forms/TPecasEditor.h"
#include "util/TDigitacaoData.h"
#include "util/TEditDinheiro.h"
#include "forms/anexo/TframesArquivos.h"
#include "forms/historico/TframesHistoricos.h"
#include "forms/negocio/TframeServicoProdutoNegocio.h"
#include "forms/pessoa/TGravacaoComAbas.h"
#include "forms/tarefa/TframeTarefasNegocio.h"
#include "model/TNegocioConstantes.h"
#include "model/TPessoa.h"
#include "model/TUsuario.h"
#include "util/TUtils.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// A new negócio starts today and is due this many days later, e.g. started on the 1st it ends on
// the 8th.
constexpr int kDiasPrevistos = 7;
// Gives the eleven note items "0" through "10", so a combo position equals the note.
constexpr int kMaiorNota = 10;
constexpr int kLargura = 900;
// Together with kMaiorData, this is the widest range, used in mostrarDatas to clear the previous
// limits before new dates are set.
const QDate kMenorData(1752, 9, 14);
const QDate kMaiorData(9999, 12, 31);

// Starts with no selection (-1), so an untouched list fails the checks in btnSalvarPessoaClick
// unless restoring or loading picks an item.
QComboBox* lista(const char* nome, const QStringList& itens, QWidget* pai)
{
    auto* caixa = new QComboBox(pai);
    caixa->setObjectName(nome);
    caixa->addItems(itens);
    caixa->setCurrentIndex(-1);
    return caixa;
}

QDateEdit* seletorData(const char* nome, QWidget* pai)
{
    auto* data = new QDateEdit(pai);
    data->setObjectName(nome);
    data->setDisplayFormat("dd/MM/yyyy");
    data->setCalendarPopup(true);
    data->setMinimumWidth(130);
    TDigitacaoData::instalar(data);
    return data;
}

QStringList notas()
{
    QStringList itens;
    for (int nota = 0; nota <= kMaiorNota; ++nota)
        itens << QString::number(nota);
    return itens;
}

// Posição gravada como número; o que não é número conta 0 e o que passa da lista não escolhe nada.
int posicaoDoCodigo(const QString& codigo, const QComboBox* caixa)
{
    // toInt accepts leading zeros, so a note stored as "07" comes back as position 7.
    bool numero = false;
    const int posicao = codigo.toInt(&numero);
    if (!numero)
        return 0;
    // With the three visibility items, "2" gives 2 and "3" gives -1, which leaves the list empty
    // and makes "Salvar" ask for a choice.
    return posicao >= 0 && posicao < caixa->count() ? posicao : -1;
}
}

// montarTela must run first, because FormCreate writes into the widgets it creates.
TfrCadastroNegocio::TfrCadastroNegocio(const QString& idNegocio, const QString& idPessoa, const TUsuario& usuario,
                                       QWidget* parent)
    : QDialog(parent),
      fUsuario(usuario)
{
    montarTela();
    FormCreate(idNegocio, idPessoa);
}

TfrCadastroNegocio::~TfrCadastroNegocio()
{
    // Stores the same four lists that FormCreate restores, plus the current tab, in the file named
    // after objectName.
    TLembrancaTela::gravar(arquivoConfiguracao(), {cmbbxResultado, cmbbxEtapas, cmbbxVisibilidade, cmbbxNota},
                           PageControl1);
}

bool TfrCadastroNegocio::editar(const TUsuario& usuario, const QString& idNegocio, const QString& idPessoa,
                                QWidget* pai)
{
    // exec only returns Accepted through the accept() call after a save that ends in Gravado.
    TfrCadastroNegocio cadastro(idNegocio, idPessoa, usuario, pai);
    return cadastro.exec() == QDialog::Accepted;
}

QString TfrCadastroNegocio::arquivoConfiguracao() const
{
    // The key is the objectName set in montarTela, so every instance of this dialog shares one
    // settings file.
    return TUtils::AppDataFile(objectName());
}

void TfrCadastroNegocio::montarTela()
{
    setObjectName("frCadastroNegocio");
    setWindowTitle("Cadastro de Negócios");
    setModal(true);

    lblPessoa = new QLabel(this);
    // Plain text, so a contact name containing markup is shown literally.
    lblPessoa->setTextFormat(Qt::PlainText);
    lblPessoa->setObjectName("lblPessoa");
    QFont destaque = lblPessoa->font();
    destaque.setBold(true);
    // The contact name is bold and 20% larger than the default font.
    destaque.setPointSizeF(destaque.pointSizeF() * 1.2);
    lblPessoa->setFont(destaque);
    btnSalvarPessoa = TPecasEditor::botaoSalvar(this);

    edtTitulo = new QLineEdit(this);
    edtTitulo->setObjectName("edtTitulo");
    edtTitulo->setMaxLength(100);
    edtDataIniciar = seletorData("edtDataIniciar", this);
    edtDataTerminar = seletorData("edtDataTerminar", this);
    edtValorNegocio = new TEditDinheiro("edtValorNegocio", this);
    edtValorNegocio->setMinimumWidth(150);

    cmbbxEtapas = lista("cmbbxEtapas", TNegocioConstantes::Etapas(), this);
    cmbbxResultado = lista("cmbbxResultado", TNegocioConstantes::Resultados(), this);
    cmbbxVisibilidade = lista("cmbbxVisibilidade", {"Pública", "Privada", "Somente Leitura"}, this);
    cmbbxNota = lista("cmbbxNota", notas(), this);

    edtObs = TPecasEditor::observacao(this);
    PageControl1 = TPecasEditor::abas(this);

    auto* barra = new QHBoxLayout;
    barra->addWidget(lblPessoa, 1);
    barra->addWidget(btnSalvarPessoa);

    auto* dados = TPecasEditor::grade();
    dados->addWidget(TPecasEditor::legenda("Titulo", edtTitulo, this), 0, 0);
    dados->addWidget(TPecasEditor::legenda("Iniciar", edtDataIniciar, this), 0, 1);
    dados->addWidget(TPecasEditor::legenda("Terminar", edtDataTerminar, this), 0, 2);
    dados->addWidget(TPecasEditor::legenda("Valor", edtValorNegocio, this), 0, 3);
    // Row 0 holds the captions and row 1 the editors, each in the column of its caption.
    dados->addWidget(edtTitulo, 1, 0);
    dados->addWidget(edtDataIniciar, 1, 1);
    dados->addWidget(edtDataTerminar, 1, 2);
    dados->addWidget(edtValorNegocio, 1, 3);
    dados->setColumnStretch(0, 1);

    auto* listas = TPecasEditor::grade();
    const struct {
        const char* rotulo;
        QComboBox* caixa;
    } colunas[] = {{"Andamento", cmbbxEtapas},
                   {"Resultado", cmbbxResultado},
                   {"Visibilidade", cmbbxVisibilidade},
                   {"Nota", cmbbxNota}};
    for (int coluna = 0; coluna < 4; ++coluna) {
        listas->addWidget(TPecasEditor::legenda(colunas[coluna].rotulo, colunas[coluna].caixa, this), 0, coluna);
        listas->addWidget(colunas[coluna].caixa, 1, coluna);
        // The note column keeps its natural width, and the other three share the extra space.
        listas->setColumnStretch(coluna, coluna == 3 ? 0 : 1);
    }

    auto* tela = TPecasEditor::corpo(this);
    tela->addLayout(barra);
    tela->addLayout(dados);
    tela->addLayout(listas);
    tela->addWidget(TPecasEditor::legenda("Observação:", edtObs, this));
    tela->addWidget(edtObs);
    // Shows the 500-character limit of the observation field.
    tela->addWidget(new TLimiteTexto(edtObs, 500, this));  // NEGOCIOS.OBSERVACAO
    tela->addWidget(PageControl1, 1);

    resize(TPecasEditor::tamanho(this, kLargura));

    setTabOrder(edtTitulo, edtDataIniciar);
    setTabOrder(edtDataIniciar, edtDataTerminar);
    setTabOrder(edtDataTerminar, edtValorNegocio);
    setTabOrder(edtValorNegocio, cmbbxEtapas);
    setTabOrder(cmbbxEtapas, cmbbxResultado);
    setTabOrder(cmbbxResultado, cmbbxVisibilidade);
    setTabOrder(cmbbxVisibilidade, cmbbxNota);
    setTabOrder(cmbbxNota, edtObs);
    setTabOrder(edtObs, PageControl1);
    setTabOrder(PageControl1, btnSalvarPessoa);
    edtTitulo->setFocus();

    connect(btnSalvarPessoa, &QPushButton::clicked, this, &TfrCadastroNegocio::btnSalvarPessoaClick);
    // Text edits only enable "Salvar". Dates and lists below go through dadosMudaram, which also
    // refreshes the date limits.
    connect(edtTitulo, &QLineEdit::textChanged, this, &TfrCadastroNegocio::OnAtualizou);
    connect(edtObs, &QTextEdit::textChanged, this, &TfrCadastroNegocio::OnAtualizou);
    connect(edtValorNegocio, &QLineEdit::textChanged, this, &TfrCadastroNegocio::OnAtualizou);
    for (QDateEdit* data : {edtDataIniciar, edtDataTerminar})
        connect(data, &QDateEdit::dateChanged, this, &TfrCadastroNegocio::dadosMudaram);
    for (QComboBox* caixa : {cmbbxEtapas, cmbbxResultado, cmbbxVisibilidade, cmbbxNota})
        connect(caixa, &QComboBox::currentIndexChanged, this, &TfrCadastroNegocio::dadosMudaram);
}

void TfrCadastroNegocio::FormCreate(const QString& idNegocio, const QString& idPessoa)
{
    // An empty id means a new negócio. Otherwise it is loaded from the database.
    if (idNegocio.isEmpty()) {
        Negocio = std::make_unique<TNegocio>();
    } else {
        Negocio = std::make_unique<TNegocio>(idNegocio);
        Negocio->SQL_PegaDados();
    }
    // Even a loaded negócio takes the logged-in user and the given contact, so a save records
    // them. recarregar keeps them for the same reason.
    Negocio->setIdUsuario(fUsuario.Identificador());
    Negocio->setIdPessoa(idPessoa);

    const QDate hoje = QDate::currentDate();
    // Defaults first. mostrarNegocio replaces them when a stored negócio exists.
    mostrarDatas(hoje, hoje.addDays(kDiasPrevistos));
    mostrarPessoa();
    criarFrames();
    // Restored before mostrarNegocio, so a stored negócio overrides the remembered choices, while
    // a new one starts with them.
    TLembrancaTela::restaurarCaixas(arquivoConfiguracao(), {cmbbxResultado, cmbbxEtapas, cmbbxVisibilidade, cmbbxNota});
    // Sem data de início o negócio é novo (ou o identificador não existe).
    if (Negocio->DataIniciar().isValid())
        mostrarNegocio();
    // O que a montagem mudou não conta como alteração.
    btnSalvarPessoa->setEnabled(false);
}

void TfrCadastroNegocio::mostrarPessoa()
{
    TPessoa pessoa(Negocio->IdPessoa());
    // When the contact cannot be loaded, a warning text takes the place of the name.
    lblPessoa->setText(pessoa.SQL_PegaDados() ? pessoa.Nome() : QString("Pessoa não localizada!"));
}

void TfrCadastroNegocio::criarFrames()
{
    const QString id = Negocio->Identificador();
    frameArquivosPessoa = new TframeArquivosNegocio(id, fUsuario);
    frameHistoricosPessoa = new TframeHistoricosNegocio(id, fUsuario);
    frameServicoProdutoPessoa = new TframeServicoProdutoNegocio(id, fUsuario);
    FrameTarefasNegocio = new TframeTarefasNegocio(id, fUsuario);

    const struct {
        const char* nome;
        const char* titulo;
        TframeDetalhes* frame;
    } abas[] = {
        {"tabInteresses", "Interesse Produtos/Serviços", frameServicoProdutoPessoa},
        {"tabArquivos", "Arquivos", frameArquivosPessoa},
        {"tabHistorico", "Histórico", frameHistoricosPessoa},
        {"tabTarefas", "Tarefas", FrameTarefasNegocio},
    };
    for (const auto& aba : abas) {
        TPecasEditor::adicionarAba(PageControl1, aba.nome, aba.titulo, aba.frame);
        // A change inside any tab frame also enables "Salvar".
        connect(aba.frame, &TframeDetalhes::OnAtualizou, this, &TfrCadastroNegocio::OnAtualizou);
    }
}

void TfrCadastroNegocio::mostrarNegocio()
{
    edtTitulo->setText(Negocio->Titulo());
    mostrarDatas(Negocio->DataIniciar(),
                 Negocio->DataTerminar().isValid() ? Negocio->DataTerminar() : edtDataTerminar->date());
    edtObs->setPlainText(Negocio->Observacao());
    edtValorNegocio->setValor(Negocio->ValorNegocio());
    const QString etapa = TNegocio::retornaEtapas(Negocio->Etapas());
    // The stored code is turned into text and matched without regard to case. A text that is not
    // found gives -1, and the list is left empty.
    cmbbxEtapas->setCurrentIndex(cmbbxEtapas->findText(etapa, Qt::MatchFixedString));
    const QString resultado = TNegocio::retornaResultado(Negocio->Resultado());
    cmbbxResultado->setCurrentIndex(cmbbxResultado->findText(resultado, Qt::MatchFixedString));
    cmbbxVisibilidade->setCurrentIndex(posicaoDoCodigo(Negocio->Visibilidade(), cmbbxVisibilidade));
    cmbbxNota->setCurrentIndex(posicaoDoCodigo(Negocio->Nota(), cmbbxNota));
}

void TfrCadastroNegocio::mostrarDatas(const QDate& iniciar, const QDate& terminar)
{
    // Os limites da data anterior não podem cortar a data nova.
    {
        // The blockers stop each setDate from firing dadosMudaram with a half-updated pair. A
        // single call follows once both dates are set.
        const QSignalBlocker bloqueioIniciar(edtDataIniciar);
        const QSignalBlocker bloqueioTerminar(edtDataTerminar);
        // Without widening, an old end of 10/01 would keep the start capped at 09/01, and a new
        // start of 15/01 would be clamped.
        edtDataIniciar->setDateRange(kMenorData, kMaiorData);
        edtDataTerminar->setDateRange(kMenorData, kMaiorData);
        edtDataIniciar->setDate(iniciar);
        edtDataTerminar->setDate(terminar);
    }
    dadosMudaram();
}

void TfrCadastroNegocio::aplicarLimitesDatas()
{
    // The start can be no later than the day before the end date.
    edtDataIniciar->setMaximumDate(edtDataTerminar->date().addDays(-1));
    edtDataTerminar->setMinimumDate(edtDataIniciar->date().addDays(-1));
}

void TfrCadastroNegocio::dadosMudaram()
{
    aplicarLimitesDatas();
    OnAtualizou();
}

void TfrCadastroNegocio::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Only shows started by the application restore the remembered tab. Window-system shows, such
    // as un-minimizing, leave the user's tab alone.
    if (!evento->spontaneous())
        TLembrancaTela::restaurarAba(arquivoConfiguracao(), PageControl1);
}

void TfrCadastroNegocio::OnAtualizou()
{
    // Nothing here locks the button again. Only FormCreate and recarregar disable it.
    btnSalvarPessoa->setEnabled(true);
}

QList<TframeDetalhes*> TfrCadastroNegocio::abas() const
{
    // The same order as the tabs built in criarFrames. This list is passed to gravarComAbas and
    // refreshed by recarregar.
    return {frameServicoProdutoPessoa, frameArquivosPessoa, frameHistoricosPessoa, FrameTarefasNegocio};
}

void TfrCadastroNegocio::recarregar()
{
    // Quem grava e o contato são os desta tela, não os da última gravação.
    const QString idUsuario = Negocio->IdUsuario();
    const QString idPessoa = Negocio->IdPessoa();
    // Loading would overwrite the user and contact with the stored ones, so the values saved just
    // before are put back.
    Negocio->SQL_PegaDados();
    Negocio->setIdUsuario(idUsuario);
    Negocio->setIdPessoa(idPessoa);
    mostrarNegocio();
    // Each frame reloads its own data.
    for (TframeDetalhes* aba : abas())
        aba->AtualizaInfo();
    btnSalvarPessoa->setEnabled(false);
}

void TfrCadastroNegocio::btnSalvarPessoaClick()
{
    // Filled by the valor check below. It is only used after every check has passed.
    TDinheiro valor;
    // Each entry pairs a failing condition with its message and the widget it concerns. Nothing is
    // saved unless all of them pass.
    const bool passou = TConferencias::passam({
        {cmbbxEtapas->currentIndex() < 0, "Você precisa definir o andamento do negócio", cmbbxEtapas},
        {cmbbxResultado->currentIndex() < 0, "Você precisa definir o resultado do negócio", cmbbxResultado},
        {cmbbxNota->currentIndex() < 0, "Você precisa definir uma nota para o negócio", cmbbxNota},
        {cmbbxVisibilidade->currentIndex() < 0, "Você precisa definir a visibilidade do negócio", cmbbxVisibilidade},
        {!edtValorNegocio->valor(valor),
         "Valor do negócio inválido: informe um valor como 1.234,56 (ponto nos milhares e vírgula nos centavos).",
         edtValorNegocio},
    }, this);
    if (!passou)
        return;

    Negocio->setTitulo(edtTitulo->text());
    Negocio->setObservacao(edtObs->toPlainText());
    Negocio->setDataIniciar(edtDataIniciar->date());
    Negocio->setDataTerminar(edtDataTerminar->date());
    Negocio->setValorNegocio(valor);
    // The combo position is saved as a number. mostrarNegocio reads stage and result back through
    // their texts, and visibility and note through posicaoDoCodigo.
    Negocio->setEtapas(QString::number(cmbbxEtapas->currentIndex()));
    Negocio->setResultado(QString::number(cmbbxResultado->currentIndex()));
    Negocio->setVisibilidade(QString::number(cmbbxVisibilidade->currentIndex()));
    // The note is zero-padded to two digits: position 7 gives "07" and 10 gives "10".
    Negocio->setNota(QString("%1").arg(cmbbxNota->currentIndex(), 2, 10, QChar('0')));
    // The insert is passed as a lambda, so gravarComAbas decides when the negócio is written
    // relative to the tabs.
    const auto desfecho = gravarComAbas(Negocio->Versao(), Negocio->Identificador(), "Este negócio",
                                        [this] { Negocio->SQL_Insert(); }, abas(), this);
    // Recarregar keeps the dialog open, showing what is stored. Gravado closes it with Accepted,
    // so editar returns true. Any other outcome leaves the screen as it is.
    if (desfecho == TDesfechoGravacao::Recarregar)
        recarregar();
    if (desfecho == TDesfechoGravacao::Gravado)
        accept();
}
