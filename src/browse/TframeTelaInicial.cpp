/*
 * Runs the "Contatos" tab: each search handler records a kind of search and calls pesquisar, which
 * comes back through prepararPesquisa to fill the shared qryConsulta from TPesquisaContatos;
 * AjustaTamanho then draws the result in the grid and shows the birthday images when today has
 * birthdays. Grid actions (double click, popup menu, Delete, new-deal buttons) find the contact
 * that owns a row through idContatoDaLinha and hand its id to the editor hooks set by the main
 * window. A search is repeated after an editor closes with OK, and the current contact is selected
 * again when the search comes back through refazPesquisa.
 */
#include "browse/TframeTelaInicial.h"

#include "db/TDataModuleGeral.h"
#include "browse/TGradeHtml.h"
#include "browse/TGradeNavegador.h"
#include "browse/TIdentificador.h"
#include "browse/TImagemAniversario.h"
#include "browse/TListagemContatos.h"
#include "browse/TMenuWhatsApp.h"
#include "browse/TPesquisaContatos.h"
#include "browse/resumo/TfrDadosPessoa.h"
#include "model/TPessoa.h"
#include "model/TTiposBase.h"
#include "model/TUsuario.h"
#include "util/TDialogos.h"
#include "util/TRelogio.h"
#include "util/TUtils.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalBlocker>

namespace {

const char* const kSemPermissaoNegocio = "Você não tem premissão para inserir novos negócios!";
const char* const kSemPermissaoCadastro = "Você não tem premissão para ver o cadastro completo!";
const char* const kSemPermissaoPessoa = "Você não tem premissão para inserir/alterar pessoas!";
const char* const kSemPermissaoDeletarPessoa = "Você não tem premissão para deletar pessoas!";
const char* const kSomenteLeituraDeOutro =
    "Você não tem premissão para deletar este contato: ele é \"Somente Leitura\" e só o login que o cadastrou pode "
    "alterá-lo ou excluí-lo.";
constexpr int kPosicaoPessoas = 2;
const char* const kVisibilidadeSomenteLeitura = "2";

// Processes pending events except user input, so the frame repaints before a slow query without
// letting clicks or keys in.
void deixarPintar()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void preencherFiltro(QComboBox* filtro, const QStringList& nomes)
{
    // Blocked so that clearing and refilling the list does not fire the change handler, which
    // would start a search.
    const QSignalBlocker bloqueio(filtro);
    filtro->clear();
    filtro->addItems(nomes);
    // Index -1 leaves nothing chosen, so no filter looks selected until the user picks one.
    filtro->setCurrentIndex(-1);
}

} // namespace

TframeTelaInicial::TframeTelaInicial(TUsuario* usuario, QWidget* parent)
    : TNavegador(usuario, "frameTelaInicial", PermissoesNavegador::Negocios, parent)
{
    montarTela();
    FormCreate();
}

TframeTelaInicial::~TframeTelaInicial() = default;

void TframeTelaInicial::FormCreate()
{
    // The first call with no text gives the complete listing the frame starts with.
    fazConsultaNome();
    ajustarPeriodos();
    preencherFiltros();

    mostrarPainelLembrado();

    // Runs again after mostrarPainelLembrado so that resetting the date pickers is the last step.
    ajustarPeriodos();
}

void TframeTelaInicial::preencherFiltros()
{
    // The three lists are rebuilt on each call and own the texts shown in the filter combo boxes.
    ListaGrupo = std::make_unique<TListaGrupo>();
    ListaTipoServicoProduto = std::make_unique<TListaTipoServicoProduto>();
    ListaTipoStatus = std::make_unique<TListaTipoStatus>();
    preencherFiltro(cmbbxProdutos, ListaTipoServicoProduto->strings().textos());
    preencherFiltro(cmbbxStatusPessoa, ListaTipoStatus->strings().textos());
    preencherFiltro(cmbbxGrupos, ListaGrupo->strings().textos());
}

// Os quatro seletores de data mostram o mês corrente, sem disparar pesquisa.
void TframeTelaInicial::ajustarPeriodos()
{
    const QDate hoje = TRelogio::hoje();
    const QDate primeiro(hoje.year(), hoje.month(), 1);
    const QDate ultimo(hoje.year(), hoje.month(), hoje.daysInMonth());
    for (QDateEdit* de : {edtData_01, edtDataNiver_01}) {
        const QSignalBlocker bloqueio(de);
        de->setDate(primeiro);
    }
    for (QDateEdit* ate : {edtData_02, edtDataNiver_02}) {
        const QSignalBlocker bloqueio(ate);
        ate->setDate(ultimo);
    }
}

void TframeTelaInicial::fazConsultaAniversariantesDoDia() { pesquisar(AniversariantesDoDia); }
void TframeTelaInicial::fazConsultaAniversariantesEntreDatas() { pesquisar(AniversariantesEntreDatas); }
void TframeTelaInicial::fazConsultaDataHistorico() { pesquisar(DatasHistorico); }
void TframeTelaInicial::fazConsultaNomeGrupo() { pesquisar(Grupo); }
void TframeTelaInicial::fazConsultaProdutos() { pesquisar(Produto); }
void TframeTelaInicial::fazConsultaTipoStatus() { pesquisar(Status); }

// Called back by pesquisar: only fills the shared query's text and parameters for the chosen kind;
// the caller opens it.
void TframeTelaInicial::prepararPesquisa(int pesquisa)
{
    TConsulta& q = DataModuleGeral->qryConsulta;
    const QString idUsuario = fUsuario->Identificador();
    switch (Pesquisa(pesquisa)) {
    case Todos:
        TPesquisaContatos::prepararTodos(q, idUsuario);
        break;
    case Texto:
        // fConsulta holds the last text that was searched, not what is in the edit box now.
        TPesquisaContatos::prepararTexto(q, idUsuario, fConsulta);
        break;
    case AniversariantesDoDia:
        // Today is passed as both ends, so this is a one-day birthday range.
        TPesquisaContatos::prepararAniversarios(q, idUsuario, TRelogio::hoje(), TRelogio::hoje());
        break;
    case AniversariantesEntreDatas:
        TPesquisaContatos::prepararAniversarios(q, idUsuario, edtDataNiver_01->date(), edtDataNiver_02->date());
        break;
    case DatasHistorico:
        TPesquisaContatos::prepararDatasHistorico(q, idUsuario, edtData_01->date(), edtData_02->date());
        break;
    case Grupo:
        TPesquisaContatos::prepararGrupo(q, idUsuario, cmbbxGrupos->currentText());
        break;
    case Produto:
        TPesquisaContatos::prepararProduto(q, idUsuario, cmbbxProdutos->currentText());
        break;
    case Status:
        TPesquisaContatos::prepararStatus(q, idUsuario, cmbbxStatusPessoa->currentText());
        break;
    }
}

void TframeTelaInicial::AjustaTamanho()
{
    // Each listing also runs the birthday count on its own query, so the images follow what the
    // database holds now.
    TListagemContatos(*StringGrid1, getFormaExibirContatos()).preencher(resultadoDaPesquisa());

    const bool mostrarImagens = haAniversariantes();
    for (TImagemAniversario* imagem : {btnNiver1, btnNiver2, btnNiver3})
        imagem->setVisible(mostrarImagens);
}

// Contada a cada listagem, pelo índice do mês e dia: o que outra estação gravou
// aparece na próxima pesquisa.
bool TframeTelaInicial::haAniversariantes()
{
    return getCountAniversariantes() != 0;
}

void TframeTelaInicial::refazPesquisa()
{
    try {
        // The id is taken before the search because the grid rows are replaced by it; an empty id
        // leaves nothing to reselect.
        const QString lembrado = TGradeNavegador::idDaLinha(*StringGrid1, StringGrid1->linhaAtual());
        // A text search is repeated with the text currently in the edit box; the other kinds
        // repeat with the values they read from their widgets.
        if (fTipoPesquisa == Texto)
            fazConsultaNome(Edit1->text());
        else
            pesquisar(fTipoPesquisa);
        TGradeNavegador::selecionarIdentificador(*StringGrid1, lembrado);
    } catch (const std::exception&) {
        // Repetir a pesquisa é um conforto depois de gravar: uma falha aqui não
        // deve desfazer o que o usuário acabou de salvar.
    }
}

void TframeTelaInicial::Resize()
{
    TGradeNavegador::larguras(*StringGrid1, {90, 10});
}

int TframeTelaInicial::getFormaExibirContatos() const
{
    bool ok = false;
    // For example, " 3 " trims to "3" and gives 3 if it lies within the range; "x" or an empty
    // value fails toInt and gives 0.
    const int forma = TUtils::GetIniValue(TUtils::AppDataFile("frmOrlimbaPrincipal"), "exibicao_contatos", "forma")
                          .trimmed()
                          .toInt(&ok);
    // Fora das quatro formas a janela principal marca a primeira; a grade a acompanha.
    return ok && forma >= TListagemContatos::NomeTelefoneEmail && forma <= TListagemContatos::SoNome ? forma : 0;
}

int TframeTelaInicial::getCountAniversariantes() const
{
    // FDQuery1 rather than qryConsulta, so counting does not close or replace the listing's
    // result; it is closed first to take a new text.
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.fechar();
    return TPesquisaContatos::contarAniversariantes(q, fUsuario->Identificador(), TRelogio::hoje());
}

QString TframeTelaInicial::idContatoDaLinha(int linha) const
{
    // Walks up from the row until a row with an id is found. For example, if row 5 is a phone line
    // with no id and row 4 is its contact, row 4's id is returned. A group row or running past row
    // 0 stops the walk with an empty id, so a row never takes the contact of another group.
    for (; linha >= 0 && !StringGrid1->ehLinhaGrupo(linha); --linha)
        if (const QString id = TGradeNavegador::idDaLinha(*StringGrid1, linha); !id.isEmpty())
            return id;
    return {};
}

void TframeTelaInicial::reexecutarTexto(bool aceito)
{
    // Only an editor closed with OK repeats the text search.
    if (!aceito)
        return;
    fazConsultaNome(fConsulta);
}

void TframeTelaInicial::Edit1KeyPress()
{
    // Disabled during the search so Enter cannot start a second one; the guard below restores the
    // box, its focus and the cursor at the end even if the search throws.
    Edit1->setEnabled(false);
    const auto devolverFoco = qScopeGuard([this] {
        Edit1->setEnabled(true);
        Edit1->setFocus();
        Edit1->end(false);
    });
    fazConsultaNome(Edit1->text());
}

void TframeTelaInicial::edtDataHistoricoChange()
{
    deixarPintar();
    limitarPeriodo(edtData_01, edtData_02);
    fazConsultaDataHistorico();
}

void TframeTelaInicial::edtDataNiverChange()
{
    deixarPintar();
    limitarPeriodo(edtDataNiver_01, edtDataNiver_02);
    fazConsultaAniversariantesEntreDatas();
}

void TframeTelaInicial::limitarPeriodo(QDateEdit* de, QDateEdit* ate)
{
    // Both blocked: setting a limit can change a date, and its change signal would run the handler
    // and the search again.
    const QSignalBlocker bloqueioDe(de);
    const QSignalBlocker bloqueioAte(ate);
    de->setMaximumDate(ate->date().addDays(-1));
    ate->setMinimumDate(de->date().addDays(-1));
}

void TframeTelaInicial::cmbbxFiltroChange(Pesquisa pesquisa)
{
    deixarPintar();
    pesquisar(pesquisa);
}

void TframeTelaInicial::btnNiverClick(TImagemAniversario* imagem)
{
    // The image stays disabled while the query runs and the guard enables it again even if the
    // search throws.
    imagem->setEnabled(false);
    const auto reabilitar = qScopeGuard([imagem] { imagem->setEnabled(true); });
    fazConsultaAniversariantesDoDia();
}

void TframeTelaInicial::btnAddPessoaClick()
{
    // kPosicaoPessoas selects the people permission instead of the default one used for deals.
    if (recusar(kSemPermissaoPessoa, kPosicaoPessoas))
        return;
    if (fEditorPessoa)
        reexecutarTexto(fEditorPessoa(QString()));
}

void TframeTelaInicial::btnNovoNegocioClick()
{
    if (recusar(kSemPermissaoNegocio))
        return;
    const QString idPessoa = idContatoDaLinha(StringGrid1->linhaAtual());
    // The search is repeated only when a contact was found for the row and the deal editor
    // returned true.
    if (!idPessoa.isEmpty() && fEditorNegocio && fEditorNegocio(idPessoa))
        refazPesquisa();
}

void TframeTelaInicial::StringGrid1DblClick(int linha)
{
    const QString idPessoa = idContatoDaLinha(linha);
    if (!idPessoa.isEmpty() && fEditorPessoa)
        reexecutarTexto(fEditorPessoa(idPessoa));
}

void TframeTelaInicial::StringGrid1MouseDown(int linha, const QPoint& posicaoGlobal)
{
    // The "new deal" caption is built from the contact that owns the clicked row.
    abrirMenuDaGrade(linha, legendaNovoNegocio(idContatoDaLinha(linha)), posicaoGlobal);
}

void TframeTelaInicial::ppmnNovoClick()
{
    if (recusar(kSemPermissaoNegocio))
        return;
    // ARow is the row the popup menu was opened on, not necessarily the current row.
    const QString idPessoa = idContatoDaLinha(ARow);
    if (!idPessoa.isEmpty() && fEditorNegocio)
        fEditorNegocio(idPessoa);
}

void TframeTelaInicial::Vercadastrocompleto1Click()
{
    if (recusar(kSemPermissaoCadastro))
        return;
    const QString idPessoa = idContatoDaLinha(ARow);
    if (!idPessoa.isEmpty())
        TfrDadosPessoa::mostrar(idPessoa, this);
}

void TframeTelaInicial::mnWhatsAppPopup()
{
    // Data are loaded only when a contact was found; otherwise the menu is filled with an empty id
    // and name.
    TPessoa pessoa(idContatoDaLinha(ARow));
    if (!pessoa.Identificador().isEmpty())
        pessoa.SQL_PegaDados();
    TMenuWhatsApp::preencher(mnWhatsApp, pessoa.Identificador(), pessoa.Nome(), this);
}

void TframeTelaInicial::StringGrid1KeyDown(int tecla)
{
    if (tecla != Qt::Key_Delete)
        return;
    // The current row itself must carry the id: unlike the other actions, Delete does not walk up
    // to the owning contact.
    const QString idPessoa = TGradeNavegador::idDaLinha(*StringGrid1, StringGrid1->linhaAtual());
    if (idPessoa.isEmpty())
        return;
    if (recusar(kSemPermissaoDeletarPessoa, kPosicaoPessoas))
        return;
    TPessoa pessoa(idPessoa);
    pessoa.SQL_PegaDados();
    // Refused only when the contact is read-only, has an owner, and that owner is not the session
    // user; a contact with no owner can still be deleted.
    if (pessoa.Visibilidade() == kVisibilidadeSomenteLeitura && !pessoa.IdUsuario().isEmpty()
        && pessoa.IdUsuario() != fUsuario->Identificador()) {
        TDialogos::mensagem(kSomenteLeituraDeOutro, this);
        return;
    }
    if (!confirmarExclusao("Deseja excluir o contato \"" + pessoa.Nome() + "\" agora?"))
        return;
    // Os negócios ficam, sem contato: quem exclui fica sabendo antes.
    const int negocios = pessoa.SQL_TotalNegocios();
    if (negocios > 0
        && !confirmarExclusao(QString("O contato tem %1 negócio(s), que ficarão sem contato. Excluir mesmo assim?")
                                  .arg(negocios)))
        return;
    // After deleting, the last searched text is listed again so the removed contact leaves the
    // grid.
    pessoa.SQL_Delete();
    fazConsultaNome(fConsulta);
}
