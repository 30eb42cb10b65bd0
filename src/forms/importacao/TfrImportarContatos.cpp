/*
 * A four-page wizard for importing contacts from CSV or vCard. "Avançar" on the first page reads
 * the file into fTabela and builds a grid with one destination combo per column, each preselected
 * by TDestinoColuna::automatico. "Importar" checks the default options, turns every row into a
 * TContatoImportado using the chosen destinations, and runs TImportacaoContatos on the interface
 * thread. Its progress callback updates the bar, pumps events, and returns false once fCancelado
 * is set. While fImportando is true, closing the window only requests cancellation. executar
 * returns fGravou to tell callers whether anything was saved.
 */
#include "forms/importacao/TfrImportarContatos.h"

#include "forms/pessoa/TCaixaTipo.h"
#include "model/TUsuario.h"
#include "model/importacao/TConversaoImportacao.h"
#include "model/importacao/TImportacaoContatos.h"
#include "util/TDialogos.h"
#include "util/importacao/TArquivoContatos.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The values are the page indexes in pgcPaginas, because the constructor adds the pages in this
// order; btnVoltarClick relies on them being consecutive.
enum Pagina { kArquivo, kColunas, kOpcoes, kImportacao };
const char* const kSemPermissao = "Você não tem premissão para inserir/alterar pessoas!";
// A tela se redesenha e "Cancelar" é atendido a cada tanto de gravação.
constexpr int kIntervaloTela = 50;  // ms

// Converts a TStringList into the QStringList that TDestinoColuna expects, one entry per texto(i).
QStringList nomesDaLista(TStringList& lista)
{
    QStringList nomes;
    for (int i = 0; i < lista.count(); ++i)
        nomes << lista.texto(i);
    return nomes;
}
}

TfrImportarContatos::TfrImportarContatos(const TUsuario& usuario, QWidget* parent)
    : QDialog(parent), fUsuario(usuario)
{
    setObjectName("frImportarContatos");
    setWindowTitle("Importar contatos");
    resize(820, 560);
    pgcPaginas = new QStackedWidget(this);
    pgcPaginas->setObjectName("pgcPaginas");
    pgcPaginas->addWidget(criarPaginaArquivo());
    pgcPaginas->addWidget(criarPaginaColunas());
    pgcPaginas->addWidget(criarPaginaOpcoes());
    pgcPaginas->addWidget(criarPaginaImportacao());

    // With autoDefault off, Enter in a field does not press Voltar, Avançar or Importar.
    const auto botao = [this](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nome);
        b->setAutoDefault(false);
        return b;
    };
    btnVoltar = botao("btnVoltar", "< Voltar");
    btnAvancar = botao("btnAvancar", "Avançar >");
    btnImportar = botao("btnImportar", "Importar");
    btnCancelar = botao("btnCancelar", "Cancelar");
    btnFechar = botao("btnFechar", "Fechar");
    connect(btnVoltar, &QPushButton::clicked, this, &TfrImportarContatos::btnVoltarClick);
    connect(btnAvancar, &QPushButton::clicked, this, &TfrImportarContatos::btnAvancarClick);
    connect(btnImportar, &QPushButton::clicked, this, &TfrImportarContatos::btnImportarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrImportarContatos::btnCancelarClick);
    // Fechar goes through the reject override below; it is hidden during an import anyway, by
    // mostrarPagina.
    connect(btnFechar, &QPushButton::clicked, this, &TfrImportarContatos::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton* b : {btnVoltar, btnAvancar, btnImportar, btnCancelar, btnFechar})
        botoes->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pgcPaginas);
    layout->addLayout(botoes);
    // Showing the first page also sets which buttons are visible for it.
    mostrarPagina(kArquivo);
}

TfrImportarContatos::~TfrImportarContatos() = default;

bool TfrImportarContatos::executar(const TUsuario& usuario, QWidget* pai)
{
    // Position 2 of the profile is checked before the dialog opens, and again in btnImportarClick.
    if (!usuario.SQL_EPermitido(2)) {
        TDialogos::mensagem(kSemPermissao, pai);
        return false;
    }
    TfrImportarContatos form(usuario, pai);
    form.exec();
    // True if at least one run in this dialog created or merged a contact, even if a later run was
    // cancelled.
    return form.fGravou;
}

QWidget* TfrImportarContatos::criarPaginaArquivo()
{
    auto* pagina = new QWidget(this);
    auto* layout = new QVBoxLayout(pagina);
    auto* explicacao = new QLabel("Escolha o arquivo com os contatos: CSV (de uma planilha ou do catálogo de "
                                  "endereços de um webmail, com a primeira linha com os nomes das colunas) ou "
                                  "vCard (.vcf, exportado de um celular ou de um webmail).",
                                  pagina);
    explicacao->setWordWrap(true);
    layout->addWidget(explicacao);
    auto* linha = new QHBoxLayout;
    edtArquivo = new QLineEdit(pagina);
    edtArquivo->setObjectName("edtArquivo");
    btnArquivo = new QPushButton("Procurar...", pagina);
    btnArquivo->setObjectName("btnArquivo");
    connect(btnArquivo, &QPushButton::clicked, this, &TfrImportarContatos::btnArquivoClick);
    linha->addWidget(edtArquivo);
    linha->addWidget(btnArquivo);
    layout->addLayout(linha);
    layout->addStretch();
    return pagina;
}

QWidget* TfrImportarContatos::criarPaginaColunas()
{
    auto* pagina = new QWidget(this);
    auto* layout = new QVBoxLayout(pagina);
    lblLeitura = new QLabel(pagina);
    lblLeitura->setObjectName("lblLeitura");
    lblLeitura->setWordWrap(true);
    lblLeitura->setTextFormat(Qt::PlainText);
    grdColunas = new QTableWidget(pagina);
    grdColunas->setObjectName("grdColunas");
    grdColunas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(lblLeitura);
    layout->addWidget(grdColunas);
    return pagina;
}

QWidget* TfrImportarContatos::criarPaginaOpcoes()
{
    auto* pagina = new QWidget(this);
    auto* layout = new QVBoxLayout(pagina);
    auto* padroes = new QGroupBox("Para os contatos importados (quando o arquivo não diz)", pagina);
    auto* formulario = new QFormLayout(padroes);
    cmbbxGrupos = new TCaixaTipo("cmbbxGrupos", padroes);
    cmbbxTipoPessoa = new TCaixaTipo("cmbbxTipoPessoa", padroes);
    cmbbxStatusPessoa = new TCaixaTipo("cmbbxStatusPessoa", padroes);
    cmbbxGrupos->ligar(TCaixaTipo::daLista(ListaGrupos));
    cmbbxTipoPessoa->ligar(TCaixaTipo::daLista(ListaTipoPessoa));
    cmbbxStatusPessoa->ligar(TCaixaTipo::daLista(ListaStaus));
    cmbbxVisibilidade = new QComboBox(padroes);
    cmbbxVisibilidade->setObjectName("cmbbxVisibilidade");
    cmbbxVisibilidade->addItems({"Pública", "Privada", "Somente Leitura"});
    chkCriarCadastros = new QCheckBox("Criar os grupos, status, tipos de pessoa, de telefone e de documento que "
                                      "o arquivo trouxer e ainda não existirem",
                                      padroes);
    chkCriarCadastros->setObjectName("chkCriarCadastros");
    formulario->addRow("Grupo", cmbbxGrupos);
    formulario->addRow("Tipo de Pessoa", cmbbxTipoPessoa);
    formulario->addRow("Status Pessoa", cmbbxStatusPessoa);
    formulario->addRow("Visibilidade", cmbbxVisibilidade);
    formulario->addRow(chkCriarCadastros);
    auto* duplicados = new QGroupBox("Contato que já existe (mesmo documento, e-mail ou telefone de um contato "
                                     "que você vê; só o mesmo nome é criado e avisado no resumo)",
                                     pagina);
    auto* escolhas = new QVBoxLayout(duplicados);
    rbIgnorar = new QRadioButton("Ignorar o contato do arquivo", duplicados);
    rbMesclar = new QRadioButton("Juntar ao existente: acrescentar os telefones, e-mails, endereços e documentos "
                                 "que ele ainda não tem",
                                 duplicados);
    rbCriar = new QRadioButton("Criar mesmo assim", duplicados);
    rbIgnorar->setObjectName("rbIgnorar");
    rbMesclar->setObjectName("rbMesclar");
    rbCriar->setObjectName("rbCriar");
    rbIgnorar->setChecked(true);
    for (QRadioButton* rb : {rbIgnorar, rbMesclar, rbCriar})
        escolhas->addWidget(rb);
    layout->addWidget(padroes);
    layout->addWidget(duplicados);
    layout->addStretch();
    return pagina;
}

QWidget* TfrImportarContatos::criarPaginaImportacao()
{
    auto* pagina = new QWidget(this);
    auto* layout = new QVBoxLayout(pagina);
    pbImportacao = new QProgressBar(pagina);
    pbImportacao->setObjectName("pbImportacao");
    memResumo = new QPlainTextEdit(pagina);
    memResumo->setObjectName("memResumo");
    memResumo->setReadOnly(true);
    layout->addWidget(pbImportacao);
    layout->addWidget(memResumo);
    return pagina;
}

void TfrImportarContatos::mostrarPagina(int pagina)
{
    pgcPaginas->setCurrentIndex(pagina);
    // Voltar shows on the column and option pages, Avançar on the file and column pages, and
    // Importar only on the option page.
    btnVoltar->setVisible(pagina == kColunas || pagina == kOpcoes);
    btnAvancar->setVisible(pagina == kArquivo || pagina == kColunas);
    btnImportar->setVisible(pagina == kOpcoes);
    // During an import only Cancelar shows; once it ends, Fechar replaces it.
    btnCancelar->setVisible(pagina == kImportacao && fImportando);
    btnFechar->setVisible(!fImportando);
}

void TfrImportarContatos::btnArquivoClick()
{
    const QString caminho = TDialogos::abrirArquivo(
        "Importar contatos", "Contatos (*.csv *.vcf *.txt);;Todos os arquivos (*)", this);
    // A cancelled file dialog returns an empty path, so the typed path stays as it is.
    if (!caminho.isEmpty())
        edtArquivo->setText(caminho);
}

bool TfrImportarContatos::lerArquivo()
{
    if (edtArquivo->text().trimmed().isEmpty()) {
        TDialogos::mensagem("Você precisa escolher o arquivo com os contatos", this);
        edtArquivo->setFocus();
        return false;
    }
    QString erro;
    // On failure the reader fills erro, which is shown as it stands, and the wizard stays on the
    // file page.
    if (!TArquivoContatos::ler(edtArquivo->text().trimmed(), fTabela, erro)) {
        TDialogos::mensagem(erro, this);
        return false;
    }
    // A file that was read but has no contact rows is refused, and any unreadable parts are listed
    // under the message.
    if (fTabela.linhas.isEmpty()) {
        QStringList texto{"O arquivo não tem nenhum contato para importar."};
        texto += fTabela.problemas;
        TDialogos::mensagem(texto.join('\n'), this);
        return false;
    }
    return true;
}

void TfrImportarContatos::montarColunas()
{
    TListaTipoTelefone tiposTelefone;
    TListaTipoDocumento tiposDocumento;
    const QStringList telefones = nomesDaLista(tiposTelefone.strings());
    const QStringList documentos = nomesDaLista(tiposDocumento.strings());
    // Combo index i in every column stands for fDestinos[i]; destinosEscolhidos depends on that.
    fDestinos = TDestinoColuna::todos(telefones, documentos);
    // One guessed destination per file column, matched against the current phone and document type
    // names.
    const QList<TDestinoColuna> automaticos = TDestinoColuna::automatico(fTabela.colunas, telefones, documentos);
    QString leitura = QStringLiteral("%1 contato(s) no arquivo.").arg(fTabela.linhas.size());
    // The label gives the total count but lists at most the first 5 problems; for example, with 8
    // problems it shows "8 trecho(s)..." followed by 5 lines.
    if (!fTabela.problemas.isEmpty())
        leitura += QStringLiteral(" %1 trecho(s) não puderam ser lidos:\n").arg(fTabela.problemas.size())
                   + fTabela.problemas.mid(0, 5).join('\n');
    lblLeitura->setText(leitura);
    // Row 0 holds the combos and rows 1..previa hold preview rows. With 3 contacts and a larger
    // kLinhasPrevia the grid has 4 rows.
    const int previa = qMin<int>(kLinhasPrevia, fTabela.linhas.size());
    grdColunas->clear();
    grdColunas->setColumnCount(fTabela.colunas.size());
    grdColunas->setRowCount(previa + 1);
    grdColunas->setHorizontalHeaderLabels(fTabela.colunas);
    QStringList linhas{"Importar como"};
    for (int i = 0; i < previa; ++i)
        linhas << QStringLiteral("Linha %1").arg(fTabela.linhas.at(i).numero);
    grdColunas->setVerticalHeaderLabels(linhas);
    for (int c = 0; c < fTabela.colunas.size(); ++c) {
        auto* caixa = new QComboBox(grdColunas);
        caixa->setObjectName(QStringLiteral("cmbbxColuna%1").arg(c));
        for (const TDestinoColuna& destino : fDestinos)
            caixa->addItem(destino.texto());
        // indexOf gives -1 when the guess is not among fDestinos, including the default value for
        // a column without a guess, and qMax turns that into the first destination.
        caixa->setCurrentIndex(qMax(0, fDestinos.indexOf(automaticos.value(c))));
        grdColunas->setCellWidget(0, c, caixa);
        for (int l = 0; l < previa; ++l)
            grdColunas->setItem(l + 1, c, new QTableWidgetItem(fTabela.linhas.at(l).valores.value(c)));
    }
    grdColunas->resizeColumnsToContents();
}

QList<TDestinoColuna> TfrImportarContatos::destinosEscolhidos() const
{
    QList<TDestinoColuna> escolhidos;
    for (int c = 0; c < grdColunas->columnCount(); ++c) {
        const auto* caixa = qobject_cast<QComboBox*>(grdColunas->cellWidget(0, c));
        // A column without a combo falls back to the first destination.
        escolhidos << fDestinos.value(caixa ? caixa->currentIndex() : 0);
    }
    return escolhidos;
}

bool TfrImportarContatos::conferirOpcoes()
{
    // The checks run in order; the first one that fails shows its message, focuses its field, and
    // stops.
    const struct {
        bool falhou;
        const char* mensagem;
        QWidget* foco;
    } conferencias[] = {
        {!cmbbxGrupos->selecionado(), "Você precisa escolher um grupo", cmbbxGrupos},
        {!cmbbxTipoPessoa->selecionado(), "Você precisa definir o tipo da pessoa", cmbbxTipoPessoa},
        {!cmbbxStatusPessoa->selecionado(), "Você precisa definir o status da pessoa", cmbbxStatusPessoa},
        {cmbbxVisibilidade->currentIndex() < 0, "Você precisa definir a visibilidade da pessoa", cmbbxVisibilidade},
    };
    for (const auto& c : conferencias) {
        if (c.falhou) {
            TDialogos::mensagem(c.mensagem, this);
            c.foco->setFocus();
            return false;
        }
    }
    // At least one column must be mapped to Nome; other required fields are not checked here.
    bool temNome = false;
    for (const TDestinoColuna& d : destinosEscolhidos())
        temNome = temNome || d.campo == TCampoImportacao::Nome;
    if (!temNome) {
        TDialogos::mensagem("Nenhuma coluna vai para o nome do contato: escolha \"Nome\" para pelo menos uma.", this);
        return false;
    }
    return true;
}

void TfrImportarContatos::btnAvancarClick()
{
    // The file is read again on every Avançar from the first page, so going back and choosing
    // another file rebuilds the grid and resets the choices.
    if (pgcPaginas->currentIndex() == kArquivo) {
        if (!lerArquivo())
            return;
        montarColunas();
        mostrarPagina(kColunas);
    } else if (pgcPaginas->currentIndex() == kColunas) {
        mostrarPagina(kOpcoes);
    }
}

void TfrImportarContatos::btnVoltarClick()
{
    // Voltar only shows on the column and option pages, so it lands on the file or column page.
    mostrarPagina(pgcPaginas->currentIndex() - 1);
}

void TfrImportarContatos::btnImportarClick()
{
    // A ação que grava confere a permissão também, não só a entrada do menu.
    if (!fUsuario.SQL_EPermitido(2)) {
        TDialogos::mensagem(kSemPermissao, this);
        return;
    }
    if (!conferirOpcoes())
        return;
    const QList<TDestinoColuna> destinos = destinosEscolhidos();
    QList<TContatoImportado> contatos;
    for (const TTabelaImportada::Linha& linha : fTabela.linhas)
        contatos << TConversaoImportacao::converter(linha, destinos);
    TOpcoesImportacao opcoes;
    opcoes.idUsuario = fUsuario.Identificador();
    // The visibility is sent as the combo index in text: "0" Pública, "1" Privada, "2" Somente
    // Leitura.
    opcoes.visibilidade = QString::number(cmbbxVisibilidade->currentIndex());
    opcoes.idGrupo = cmbbxGrupos->selecionado()->Identificador();
    opcoes.idTipoPessoa = cmbbxTipoPessoa->selecionado()->Identificador();
    opcoes.idStatus = cmbbxStatusPessoa->selecionado()->Identificador();
    opcoes.criarCadastros = chkCriarCadastros->isChecked();
    // Ignorar is the fallback when neither of the other two buttons is checked.
    opcoes.duplicados = rbMesclar->isChecked() ? TAcaoDuplicado::Mesclar
                        : rbCriar->isChecked() ? TAcaoDuplicado::CriarMesmoAssim
                                               : TAcaoDuplicado::Ignorar;
    // The flag is set before mostrarPagina, so the import page opens with Cancelar showing and
    // Fechar hidden.
    fImportando = true;
    fCancelado = false;
    memResumo->clear();
    pbImportacao->setRange(0, contatos.size());
    pbImportacao->setValue(0);
    mostrarPagina(kImportacao);
    QElapsedTimer relogio;
    relogio.start();
    TResumoImportacao resumo;
    try {
        TImportacaoContatos importacao(opcoes);
        // Events are pumped at most once per 50 ms and once more when the last contact is done, so
        // a large import neither freezes the window nor spends its time repainting. Cancelar and
        // closing the window take effect through those pumped events.
        resumo = importacao.importar(contatos, [this, &relogio](int feitos, int total) {
            if (relogio.elapsed() >= kIntervaloTela || feitos == total) {
                pbImportacao->setValue(feitos);
                QCoreApplication::processEvents();
                relogio.restart();
            }
            return !fCancelado;
        });
    } catch (...) {
        fImportando = false;
        mostrarPagina(kOpcoes);
        throw;
    }
    fImportando = false;
    // Accumulates across runs; a later cancelled run does not clear an earlier success.
    fGravou = fGravou || resumo.criados > 0 || resumo.mesclados > 0;
    QStringList texto;
    // A cancelled run shows only this line, without counts or problems.
    if (resumo.cancelado) {
        texto << "Importação cancelada: nenhum contato foi gravado.";
    } else {
        texto << QStringLiteral("Criados: %1").arg(resumo.criados)
              << QStringLiteral("Juntados a contatos existentes: %1").arg(resumo.mesclados)
              << QStringLiteral("Ignorados: %1").arg(resumo.ignorados);
        if (!fTabela.problemas.isEmpty())
            texto << QString() << "Trechos do arquivo que não puderam ser lidos:" << fTabela.problemas;
        if (!resumo.detalhes.isEmpty())
            texto << QString() << "Detalhes:" << resumo.detalhes;
    }
    memResumo->setPlainText(texto.join('\n'));
    // Called again now that fImportando is false, so Cancelar hides and Fechar shows on the
    // summary.
    mostrarPagina(kImportacao);
}

void TfrImportarContatos::btnCancelarClick()
{
    // Only a request: the import loop sees it at its next progress callback.
    fCancelado = true;
}

void TfrImportarContatos::reject()
{
    // Fechar a janela no meio é o mesmo que "Cancelar"; ela fecha depois de desfeito.
    if (fImportando) {
        fCancelado = true;
        return;
    }
    // When no import is running, closing works as usual.
    QDialog::reject();
}
