/*
 * Tests the profile editor's permission grid, which has 17 rows, one per function. Each profile's
 * permissions are stored in PERFIS.PERMISSOES as one '0'/'1' character per grid row, in row order.
 * Every test builds a fresh base and scripts the message and input boxes through TDialogos, which
 * queues their answers and records what was shown. Extra profiles and accounts are inserted before
 * the screen is created. valores reads the grid as the same character string, and
 * permissoesGravadas reads what the base holds, so the two can be compared directly.
 */
#include "ContasTeste.h"
#include "forms/usuario/TfrCadastroPerfil.h"

#include <QHeaderView>
#include <QTableWidget>
#include <memory>

using namespace ContasTeste;

// "Cadastro de Perfil": as 17 posições de permissão, inclusão, troca de nome e exclusão.
class TstCadastroPerfil : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;

    // Joins column 1 from top to bottom, so row 0 becomes the first character. For example, 17
    // rows holding "1" give "11111111111111111".
    static QString valores(TfrCadastroPerfil& tela)
    {
        auto* grade = campo<QTableWidget>(&tela, "ValueListEditor1");
        QString cadeia;
        for (int linha = 0; linha < grade->rowCount(); ++linha)
            cadeia += grade->item(linha, 1)->text();
        return cadeia;
    }
    // Reuses the data module's FDQuery4 and closes it afterwards so it can be reused. A missing
    // profile returns "(sem perfil)", so that comparison fails with a readable value.
    QString permissoesGravadas(const QString& id)
    {
        TConsulta& q = base->dataModule().FDQuery4;
        q.novoSql("SELECT PERMISSOES FROM PERFIS WHERE ID_PERFIL = :ID");
        q.setTextoInteiro("ID", id);
        q.abrir();
        const QString cadeia = q.eof() ? QString("(sem perfil)") : q.campoTexto("PERMISSOES");
        q.fechar();
        return cadeia;
    }

private slots:
    // Dialog scripting is switched on before the base is created, so no real box blocks a test.
    void init()
    {
        TDialogos::roteirizar(true);
        base = std::make_unique<TBaseTeste>();
    }
    void cleanup() { base.reset(); }

    // Checks the row labels in order, because a row's position is its character's position in the
    // stored string. Only column 1 may be edited.
    void gradeComAsDezessetePosicoes()
    {
        TfrCadastroPerfil tela;
        QCOMPARE(tela.windowTitle(), QString("Cadastro de Perfil"));
        QCOMPARE(campo<QComboBox>(&tela, "cmbbxListaTipoPerfil")->toolTip(),
                 QString("Selecione o perfil e tecle delete para deletá-lo!"));
        auto* grade = campo<QTableWidget>(&tela, "ValueListEditor1");
        QCOMPARE(grade->horizontalHeaderItem(0)->text(), QString("Função"));
        QCOMPARE(grade->horizontalHeaderItem(1)->text(), QString("Permissão(0=não : 1=sim)"));
        const QStringList rotulos{"Inserir/Alterar Usuários", "Inserir/Alterar Pessoas", "Inserir/Alterar Telefones",
                                  "Inserir/Alterar Endereços", "Inserir/Alterar Midias Sociais",
                                  "Inserir/Alterar Documentos", "Inserir/Alterar Produtos e Serviços",
                                  "Alterar Seus Dados de Usuário", "Inserir/Alterar Tipos Base",
                                  "Inserir/Alterar Arquivos", "Exportar Arquivos das Pessoas",
                                  "Inserir/Alterar Históricos", "Exportar Arquivos do Histórico",
                                  "Inserir/Alterar Arquivos do Histórico", "Inserir/Alterar Negócios",
                                  "Visualizar Negócios", "Inserir/Alterar Tarefas"};
        QCOMPARE(grade->rowCount(), rotulos.size());
        for (int linha = 0; linha < grade->rowCount(); ++linha) {
            QCOMPARE(grade->item(linha, 0)->text(), rotulos.at(linha));
            QVERIFY(!(grade->item(linha, 0)->flags() & Qt::ItemIsEditable));
            QVERIFY(grade->item(linha, 1)->flags() & Qt::ItemIsEditable);
        }
        // O primeiro perfil vem escolhido: o Administrador da base entregue.
        QCOMPARE(campo<QComboBox>(&tela, "cmbbxListaTipoPerfil")->currentText(), QString("Administrador"));
        QCOMPARE(valores(tela), QString(17, '1'));
    }

    // A stored string shorter than 17 characters is padded with zeros on the right. "1011001110"
    // has 10 characters and gains 7 zeros; an empty string becomes 17 zeros.
    void cadeiaCurtaCompletadaComZeros_data()
    {
        QTest::addColumn<QString>("gravada");
        QTest::addColumn<QString>("mostrada");
        QTest::addRow("dez posições") << "1011001110" << "10110011100000000";
        QTest::addRow("vazia") << "" << "00000000000000000";
        QTest::addRow("completa") << "01010101010101010" << "01010101010101010";
    }
    // Applying writes the padded string back. The Administrador row must stay all ones, so only
    // the chosen profile is written.
    void cadeiaCurtaCompletadaComZeros()
    {
        QFETCH(QString, gravada);
        QFETCH(QString, mostrada);
        // "AAA" vem antes de "Administrador" e é o primeiro da lista.
        novoPerfil(*base, "P_AAA", "AAA", gravada);
        TfrCadastroPerfil tela;
        tela.show();
        QCOMPARE(campo<QComboBox>(&tela, "cmbbxListaTipoPerfil")->currentText(), QString("AAA"));
        QCOMPARE(valores(tela), mostrada);
        campo<QPushButton>(&tela, "Button1")->click();
        QCOMPARE(tela.result(), int(QDialog::Accepted));
        QCOMPARE(permissoesGravadas("P_AAA"), mostrada);
        QCOMPARE(permissoesGravadas(kIdAdministrador), QString(17, '1'));
    }

    // "0100000" is shown as "01" followed by 15 zeros. Setting row 15 to 1 and row 1 to 0 gives 15
    // zeros, then '1', then '0'.
    void aplicarJuntaAsCelulasDoPerfilEscolhido()
    {
        novoPerfil(*base, "P_VENDAS", "Vendas", "0100000");
        TfrCadastroPerfil tela;
        tela.show();
        preencher(&tela, "cmbbxListaTipoPerfil", "Vendas");
        QCOMPARE(valores(tela), QString("01000000000000000"));
        auto* grade = campo<QTableWidget>(&tela, "ValueListEditor1");
        grade->item(15, 1)->setText("1");  // Visualizar Negócios
        grade->item(1, 1)->setText("0");
        campo<QPushButton>(&tela, "Button1")->click();
        QCOMPARE(permissoesGravadas("P_VENDAS"), QString("00000000000000010"));
        QCOMPARE(permissoesGravadas(kIdAdministrador), QString(17, '1'));
    }

    // Célula vazia, com dois caracteres ou com outro número: recusada com a posição na
    // mensagem, e nada gravado (antes, todas as posições seguintes se deslocavam).
    void aplicarSoAceitaZeroOuUm_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::newRow("vazia") << "";
        QTest::newRow("dois caracteres") << "11";
        QTest::newRow("sete") << "7";
    }

    // Row 15 is edited validly and row 4 invalidly. The unchanged "0100000" in the base shows that
    // neither cell was saved. The one message must name row 4's label.
    void aplicarSoAceitaZeroOuUm()
    {
        QFETCH(QString, valor);
        novoPerfil(*base, "P_VENDAS", "Vendas", "0100000");
        TfrCadastroPerfil tela;
        tela.show();
        preencher(&tela, "cmbbxListaTipoPerfil", "Vendas");
        auto* grade = campo<QTableWidget>(&tela, "ValueListEditor1");
        grade->item(15, 1)->setText("1");
        grade->item(4, 1)->setText(valor);
        TDialogos::limparRegistros();
        campo<QPushButton>(&tela, "Button1")->click();
        QCOMPARE(TDialogos::textos().size(), 1);
        QVERIFY2(TDialogos::textos().first().contains(grade->item(4, 0)->text()), qPrintable(TDialogos::textos().first()));
        QVERIFY(tela.isVisible());
        QCOMPARE(permissoesGravadas("P_VENDAS"), QString("0100000"));
    }

    // An empty answer list queues no text, so the input box behaves as cancelled. The base starts
    // with one profile, which gives the counts 2 and 1.
    void inserirPerfil_data()
    {
        QTest::addColumn<QStringList>("resposta");  // vazia: caixa cancelada
        QTest::addColumn<int>("perfis");
        QTest::addRow("nome dado") << QStringList{"Gerentes"} << 2;
        QTest::addRow("cancelado") << QStringList{} << 1;
    }
    // Whatever the answer, exactly one input box must open, with this title and label.
    void inserirPerfil()
    {
        QFETCH(QStringList, resposta);
        QFETCH(int, perfis);
        TfrCadastroPerfil tela;
        tela.show();
        for (const QString& r : resposta)
            TDialogos::proximoTexto(r);
        campo<QPushButton>(&tela, "btnInserir")->click();
        QCOMPARE(TDialogos::registros().size(), 1);
        QCOMPARE(TDialogos::registros().first().titulo, QString("Inserindo perfil"));
        QCOMPARE(TDialogos::registros().first().texto, QString("Nome"));
        QCOMPARE(base->contar("PERFIS"), perfis);
        auto* lista = campo<QComboBox>(&tela, "cmbbxListaTipoPerfil");
        QCOMPARE(lista->count(), perfis);
        if (resposta.isEmpty())
            return;
        // A new profile is stored with empty permissions, and its grid shows 17 zeros because of
        // the padding.
        QCOMPARE(base->contar("PERFIS WHERE NOME = 'Gerentes' AND COALESCE(PERMISSOES, '') = ''"), 1);
        QCOMPARE(lista->currentText(), QString("Gerentes"));
        QCOMPARE(valores(tela), QString(17, '0'));
    }

    // Renaming keeps the profile's ID and its stored permissions, which the one count query checks
    // together.
    void alterarNome()
    {
        novoPerfil(*base, "P_VENDAS", "Vendas", "0100000");
        TfrCadastroPerfil tela;
        tela.show();
        preencher(&tela, "cmbbxListaTipoPerfil", "Vendas");
        TDialogos::proximoTexto("Comercial");
        campo<QPushButton>(&tela, "btnAlterar")->click();
        QCOMPARE(TDialogos::registros().size(), 1);
        QCOMPARE(TDialogos::registros().first().titulo, QString("Alterando nome do perfil"));
        QCOMPARE(TDialogos::registros().first().texto, QString("Nome"));
        QCOMPARE(base->contar("PERFIS WHERE ID_PERFIL = 'P_VENDAS' AND NOME = 'Comercial' AND PERMISSOES = '0100000'"),
                 1);
        QCOMPARE(campo<QComboBox>(&tela, "cmbbxListaTipoPerfil")->currentText(), QString("Comercial"));
    }

    // The base holds no accounts before the test adds three. Confirming removes the profile
    // together with both of its accounts, blocked or not, which leaves 1. Cancelling leaves 2
    // profiles and 3 accounts.
    void excluirPerfilLevaSuasContas_data()
    {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<int>("perfis");
        QTest::addColumn<int>("contas");
        QTest::addRow("confirmado") << int(QMessageBox::Ok) << 1 << 1;
        QTest::addRow("cancelado") << int(QMessageBox::Cancel) << 2 << 3;
    }
    void excluirPerfilLevaSuasContas()
    {
        QFETCH(int, resposta);
        QFETCH(int, perfis);
        QFETCH(int, contas);
        novoPerfil(*base, "P_VENDAS", "Vendas", "01");
        novaConta(*base, "U_ANA", "ana", "a", kIdAdministrador);
        novaConta(*base, "U_BRUNO", "bruno", "b", "P_VENDAS");
        novaConta(*base, "U_CARLA", "carla", "c", "P_VENDAS", "1");
        TfrCadastroPerfil tela;
        tela.show();
        auto* lista = campo<QComboBox>(&tela, "cmbbxListaTipoPerfil");
        preencher(&tela, "cmbbxListaTipoPerfil", "Vendas");
        TDialogos::proximaResposta(QMessageBox::StandardButton(resposta));
        // Deletion is triggered by the Delete key on the profile list, not by a button.
        QTest::keyClick(lista, Qt::Key_Delete);
        QCOMPARE(TDialogos::registros().size(), 1);
        const TDialogos::Registro pergunta = TDialogos::registros().first();
        QCOMPARE(pergunta.tipo, QString("pergunta"));
        // The question's lines are separated by "\r".
        QCOMPARE(pergunta.texto, QString("Excluindo o perfil selecionado!\rTodos os usuários pertencentes a esse perfil "
                                         "serão deletados.\rDeseja continuar?"));
        QCOMPARE(pergunta.botoes, TDialogos::Botoes(QMessageBox::Ok | QMessageBox::Cancel));
        QCOMPARE(base->contar("PERFIS"), perfis);
        QCOMPARE(base->contar("USUARIOS"), contas);
        // The account on the Administrador profile must survive in both cases.
        QCOMPARE(base->contar("USUARIOS WHERE ID_USUARIO = 'U_ANA'"), 1);
        QCOMPARE(lista->count(), perfis);
        QVERIFY(tela.isVisible());
    }
};

QTEST_MAIN(TstCadastroPerfil)
#include "tst_cadastro_perfil.moc"
