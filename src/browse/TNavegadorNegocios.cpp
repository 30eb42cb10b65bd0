/*
 * Search logic shared by the business and task browsers. Each fazConsulta* stores its limits in
 * fPeriodo or in fValor1 and fValor2, then calls pesquisar with its kind; the subclass's
 * prepararPesquisa reads those limits. Widget signals wired in ligarEventos start these searches.
 * refazPesquisa replays the current kind from the values the widgets hold now.
 */
#include "browse/TNavegadorNegocios.h"

#include "browse/TGradeHtml.h"
#include "browse/TGradeNavegador.h"
#include "util/TEditDinheiro.h"
#include "util/TRelogio.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

TNavegadorNegocios::TNavegadorNegocios(TUsuario* usuario, const char* nomeDoQuadro, int posicao, QWidget* parent)
    : TNavegador(usuario, nomeDoQuadro, posicao, parent)
{
}

TNavegadorNegocios::~TNavegadorNegocios() = default;

void TNavegadorNegocios::FormCreate()
{
    // The full listing runs first. The date selectors get their values afterwards, with signals
    // blocked, so no date search starts.
    fazConsultaNome();
    mostrarPainelLembrado();
    const QDate hoje = TRelogio::hoje();
    const TPeriodoNegocios mes = TPeriodoNegocios::mes(hoje);
    const TPeriodoNegocios semana = TPeriodoNegocios::semana(hoje);
    const struct {
        QDateEdit* seletor;
        QDate data;
    } datas[] = {{edtData_01, mes.de}, {edtData_02, mes.ate}, {edtDataIniciarAPartirde, semana.de},
                 {edtDataTerminarAte, semana.ate}};
    for (const auto& d : datas) {
        // Blocking signals keeps setDate from firing anything that a subclass tied to the
        // selector's date change.
        const QSignalBlocker bloqueio(d.seletor);
        d.seletor->setDate(d.data);
    }
}

void TNavegadorNegocios::fazConsultaEntreDatas(const QDate& sData1, const QDate& sData2)
{
    fPeriodo = {sData1, sData2};
    pesquisar(EntreDatas);
}

void TNavegadorNegocios::fazConsultaEntreValores(const TDinheiro& sValor1, const TDinheiro& sValor2)
{
    fValor1 = sValor1;
    fValor2 = sValor2;
    pesquisar(EntreValores);
}

void TNavegadorNegocios::fazConsultaVariosCampos()
{
    pesquisar(VariosCampos);
}

void TNavegadorNegocios::fazConsultaEtapaResultado(int etapa, int resultado)
{
    const struct {
        QComboBox* lista;
        int indice;
    } escolhas[] = {{cmbbxAndamento, etapa}, {cmbbxResultado, resultado}};
    for (const auto& e : escolhas) {
        // Blocked so that setting each list does not start its own search; a single search runs at
        // the end.
        const QSignalBlocker bloqueio(e.lista);
        e.lista->setCurrentIndex(e.indice);
    }
    for (QComboBox* lista : fOutrasListas) {
        const QSignalBlocker bloqueio(lista);
        lista->setCurrentIndex(lista->count() - 1);
    }
    // Panel 2 is the one holding the stage lists.
    ppmnuOutrosClick(2);
    fazConsultaVariosCampos();
}

void TNavegadorNegocios::refazPesquisa()
{
    try {
        // The selected row's id is taken before the grid is rebuilt, so the same record can be
        // selected again afterwards.
        const QString lembrado = TGradeNavegador::idDaLinha(*StringGrid1, StringGrid1->linhaAtual());
        switch (fTipoPesquisa) {
        case Texto:
            fazConsultaNome(Edit1->text());
            break;
        case EntreDatas:
            fazConsultaEntreDatas(edtData_01->date(), edtData_02->date());
            break;
        case EntreValores:
            fazConsultaEntreValores(valorDe(edtValor_In), valorDe(edtValor_Out));
            break;
        default:
            // Other kinds read no widget here; they are replayed as they are.
            pesquisar(fTipoPesquisa);
        }
        TGradeNavegador::selecionarIdentificador(*StringGrid1, lembrado);
    } catch (const std::exception&) {
        // Repetir a pesquisa é um conforto depois de gravar: uma falha aqui não
        // deve desfazer o que o usuário acabou de salvar.
    }
}

void TNavegadorNegocios::periodoClick(TPeriodoNegocios::Botao botao)
{
    // doBotao turns the button into a date range relative to today.
    const TPeriodoNegocios periodo = TPeriodoNegocios::doBotao(botao, TRelogio::hoje());
    fazConsultaEntreDatas(periodo.de, periodo.ate);
}

bool TNavegadorNegocios::eventFilter(QObject* objeto, QEvent* evento)
{
    // Enter no "De" procura só aquele valor.
    if (objeto == edtValor_In && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            edtValor_InEnter();
            // Returning true consumes the key, so the line edit never sees it.
            return true;
        }
    }
    return TNavegador::eventFilter(objeto, evento);
}

TDinheiro TNavegadorNegocios::valorDe(const TEditDinheiro* campo)
{
    TDinheiro valor;
    // A failed parse leaves a default TDinheiro, which counts as zero.
    if (!campo->valor(valor))
        valor = TDinheiro();
    return valor;
}

void TNavegadorNegocios::Edit1KeyPress()
{
    fazConsultaNome(Edit1->text());
}

// Pesquisa a cada valor completo digitado; um texto pela metade ("1.2") espera.
void TNavegadorNegocios::edtValorChange()
{
    TDinheiro de, ate;
    // Both fields must parse. For example, "10" in De with "1.2" in the other field waits until
    // the second value is complete.
    if (edtValor_In->valor(de) && edtValor_Out->valor(ate))
        fazConsultaEntreValores(de, ate);
}

void TNavegadorNegocios::edtValor_InEnter()
{
    TDinheiro valor;
    // The single value is used as both limits; for example, 150,00 lists only that exact value.
    if (edtValor_In->valor(valor))
        fazConsultaEntreValores(valor, valor);
}

void TNavegadorNegocios::ligarEventos(const QList<QComboBox*>& listas)
{
    connect(Edit1, &QLineEdit::returnPressed, this, &TNavegadorNegocios::Edit1KeyPress);
    connect(btnTodos, &QPushButton::clicked, this, qOverload<>(&TNavegadorNegocios::fazConsultaNome));
    for (QComboBox* lista : listas)
        connect(lista, &QComboBox::currentIndexChanged, this, &TNavegadorNegocios::fazConsultaVariosCampos);
    for (TEditDinheiro* valor : {edtValor_In, edtValor_Out})
        connect(valor, &QLineEdit::textEdited, this, &TNavegadorNegocios::edtValorChange);
    // The filter catches Enter on the De field before the line edit handles it.
    edtValor_In->installEventFilter(this);
    for (QPushButton* botao : {btnAddPessoa, Button1, Button2})
        connect(botao, &QPushButton::clicked, this, &TNavegadorNegocios::btnAddPessoaClick);
}
