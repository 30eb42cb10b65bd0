/*
 * Merge dialog for two contacts. Both people are loaded, and a table shows one row per person
 * field, each with a pair of radio buttons grouped in fEscolhas, followed by read-only counts of
 * each detail table per contact. The "Fica" radios pick the contact that stays and reset every
 * field choice to that side. btnJuntarClick builds a TEscolhaFusao from the ids, the read versions
 * and the fields taken from the leaving contact, and passes it to TFusaoContatos::fundir. An empty
 * answer from fundir accepts the dialog.
 */
#include "forms/pessoa/TfrJuntarContatos.h"

#include "db/TDataModuleGeral.h"
#include "model/TFusaoContatos.h"
#include "model/TUsuario.h"
#include "util/TDialogos.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const char* const kVisibilidades[] = {"Pública", "Privada", "Somente Leitura"};

// Only codes 0 to 2 map to a name (for example "1" gives "Privada"); non-numeric or out-of-range
// codes show as empty.
QString visibilidade(const QString& codigo)
{
    bool numero = false;
    const int i = codigo.toInt(&numero);
    return numero && i >= 0 && i <= 2 ? kVisibilidades[i] : QString();
}

// Na ordem de TFusaoContatos::campos().
const char* const kTitulosCampos[] = {"Nome", "Data", "Observação", "Visibilidade", "Grupo", "Tipo", "Status"};

// Returns seven values in the order of kTitulosCampos, with the date as dd/MM/yyyy or empty when
// invalid. mostrarCampos takes its row count from this list and indexes kTitulosCampos and
// campos() by row, so all three must keep the same length and order.
QStringList valores(const TPessoa& p)
{
    const QDate data = p.DataNascimentoFundacao();
    return {p.Nome(), data.isValid() ? data.toString("dd/MM/yyyy") : QString(), p.Observacao(),
            visibilidade(p.Visibilidade()), p.Grupo()->Nome(), p.TipoPessoa()->Nome(), p.TipoStatus()->Nome()};
}

// Each table name is also used as the column alias in contagens and read back under that alias.
const struct {
    const char* titulo;
    const char* tabela;
} kDetalhes[] = {{"Telefones", "TELEFONES"},           {"E-mails e páginas", "HP_MIDIAS_SOCIAIS"},
                 {"Endereços", "ENDERECOS_PESSOAS"},   {"Documentos", "DOCUMENTOS"},
                 {"Interesses", "INTERESSES_SERVICOS_PESSOAS"}, {"Históricos", "HISTORICOS"},
                 {"Arquivos", "ARQUIVOS_PESSOAS"},     {"Negócios", "NEGOCIOS"}};

// Quantos detalhes o contato tem, num comando só.
QStringList contagens(const QString& id)
{
    // One subquery per table, all sharing the :ID parameter, for example "(SELECT COUNT(*) FROM
    // TELEFONES WHERE ID_PESSOA = :ID) AS TELEFONES". Selecting from the one-row RDB$DATABASE
    // table yields exactly one row of counts.
    QStringList colunas;
    for (const auto& d : kDetalhes)
        colunas << QString("(SELECT COUNT(*) FROM %1 WHERE ID_PESSOA = :ID) AS %1").arg(d.tabela);
    // Uses the shared FDQuery1, replacing its SQL and closing it before returning.
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("SELECT " + colunas.join(", ") + " FROM RDB$DATABASE");
    q.setId("ID", id);
    q.abrir();
    QStringList resultado;
    for (const auto& d : kDetalhes)
        resultado << QString::number(q.campoInteiro(d.tabela));
    q.fechar();
    return resultado;
}

QTableWidgetItem* celula(const QString& texto)
{
    auto* item = new QTableWidgetItem(texto);
    // Only enabled: the cell can be neither selected nor edited.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

TfrJuntarContatos::TfrJuntarContatos(const QString& idA, const QString& idB, const TUsuario& usuario,
                                     QWidget* parent)
    : QDialog(parent),
      fUsuario(usuario),
      fA(idA),
      fB(idB)
{
    setObjectName("frJuntarContatos");
    setWindowTitle("Juntar contatos");
    // Both contacts are loaded before their names and values fill the radios and the table.
    fA.SQL_PegaDados();
    fB.SQL_PegaDados();

    auto* layout = new QVBoxLayout(this);
    auto* instrucao = new QLabel("Escolha o contato que fica e, em cada campo, o valor que vale. Telefones, e-mails, "
                                 "endereços, documentos, interesses, históricos, arquivos e negócios dos dois ficam "
                                 "no que fica (o que for igual, uma vez só); o outro é excluído.",
                                 this);
    instrucao->setWordWrap(true);
    layout->addWidget(instrucao);

    auto* fica = new QHBoxLayout;
    fica->addWidget(new QLabel("Fica:", this));
    rbFicaA = new QRadioButton(this);
    rbFicaA->setObjectName("rbFicaA");
    rbFicaB = new QRadioButton(this);
    rbFicaB->setObjectName("rbFicaB");
    for (QRadioButton* rb : {rbFicaA, rbFicaB}) {
        fica->addWidget(rb);
        connect(rb, &QRadioButton::clicked, this, &TfrJuntarContatos::rbFicaClick);
    }
    rbFicaA->setText(fA.Nome());
    rbFicaB->setText(fB.Nome());
    // A starts as the contact that stays, which matches every field row starting on button 0.
    rbFicaA->setChecked(true);
    fica->addStretch();
    layout->addLayout(fica);

    tblCampos = new QTableWidget(this);
    tblCampos->setObjectName("tblCampos");
    tblCampos->setColumnCount(3);
    tblCampos->setHorizontalHeaderLabels({"Campo", fA.Nome(), fB.Nome()});
    tblCampos->verticalHeader()->hide();
    tblCampos->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tblCampos->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(tblCampos);
    // mostrarCampos must run first, because mostrarDetalhes appends its rows after the current row
    // count.
    mostrarCampos();
    mostrarDetalhes();

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto* btnJuntar = new QPushButton("Juntar", this);
    btnJuntar->setObjectName("btnJuntar");
    auto* btnCancelar = new QPushButton("Cancelar", this);
    btnCancelar->setObjectName("btnCancelar");
    botoes->addWidget(btnJuntar);
    botoes->addWidget(btnCancelar);
    layout->addLayout(botoes);
    connect(btnJuntar, &QPushButton::clicked, this, &TfrJuntarContatos::btnJuntarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 640);
}

TfrJuntarContatos::~TfrJuntarContatos() = default;

bool TfrJuntarContatos::ficaA() const
{
    return rbFicaA->isChecked();
}

void TfrJuntarContatos::mostrarCampos()
{
    const QStringList a = valores(fA);
    const QStringList b = valores(fB);
    tblCampos->setRowCount(a.size());
    for (int linha = 0; linha < a.size(); ++linha) {
        tblCampos->setItem(linha, 0, celula(kTitulosCampos[linha]));
        auto* grupo = new QButtonGroup(this);
        for (int lado = 0; lado < 2; ++lado) {
            // The text is simplified for display only; the merge works from field names, not from
            // this text.
            auto* rb = new QRadioButton((lado == 0 ? a : b).at(linha).simplified(), tblCampos);
            // Named from the field name in TFusaoContatos::campos() plus the side letter A or B.
            rb->setObjectName(QString("rb%1_%2").arg(TFusaoContatos::campos().at(linha)).arg(lado == 0 ? "A" : "B"));
            grupo->addButton(rb, lado);
            tblCampos->setCellWidget(linha, lado + 1, rb);
        }
        grupo->button(0)->setChecked(true);
        fEscolhas << grupo;
    }
}

void TfrJuntarContatos::mostrarDetalhes()
{
    const QStringList a = contagens(fA.Identificador());
    const QStringList b = contagens(fB.Identificador());
    // Detail rows follow the field rows: with 7 field rows, the 8 detail tables fill rows 7 to 14.
    const int inicio = tblCampos->rowCount();
    tblCampos->setRowCount(inicio + a.size());
    for (int i = 0; i < a.size(); ++i) {
        tblCampos->setItem(inicio + i, 0, celula(kDetalhes[i].titulo));
        tblCampos->setItem(inicio + i, 1, celula(a.at(i)));
        tblCampos->setItem(inicio + i, 2, celula(b.at(i)));
    }
}

void TfrJuntarContatos::rbFicaClick()
{
    // Trocar o que fica traz de volta os valores dele em todos os campos.
    for (QButtonGroup* grupo : fEscolhas)
        grupo->button(ficaA() ? 0 : 1)->setChecked(true);
}

void TfrJuntarContatos::btnJuntarClick()
{
    // Permission 2 is checked before anything is read or asked.
    if (!fUsuario.SQL_EPermitido(2)) {
        TDialogos::mensagem("Você não tem premissão para inserir/alterar pessoas!", this);
        return;
    }
    TPessoa& fica = ficaA() ? fA : fB;
    TPessoa& sai = ficaA() ? fB : fA;
    // A versão lida ao abrir é a anterior à que uma gravação poria.
    TEscolhaFusao escolha{fica.Identificador(), fica.Versao().proxima() - 1, sai.Identificador(),
                          sai.Versao().proxima() - 1, {}};
    // A row whose checked button equals the leaving side is a field taken from the leaving
    // contact. For example, with A staying and B chosen in the "Data" row (row 1), campos().at(1)
    // is added.
    const int ladoDoQueSai = ficaA() ? 1 : 0;
    for (int i = 0; i < fEscolhas.size(); ++i)
        if (fEscolhas.at(i)->checkedId() == ladoDoQueSai)
            escolha.camposDoQueSai << TFusaoContatos::campos().at(i);

    const auto resposta = TDialogos::pergunta(
        "Juntar contatos",
        QString("Juntar os contatos? \"%1\" será excluído e tudo o que é dele passa para \"%2\".")
            .arg(sai.Nome(), fica.Nome()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No, this);
    if (resposta != QMessageBox::Yes)
        return;
    // An empty string means success; any other text is shown and the dialog stays open.
    const QString motivo = TFusaoContatos::fundir(escolha, fUsuario.Identificador());
    if (!motivo.isEmpty()) {
        TDialogos::mensagem(motivo, this);
        return;
    }
    // Accepting makes TfrContatosDuplicados reload its groups.
    accept();
}
