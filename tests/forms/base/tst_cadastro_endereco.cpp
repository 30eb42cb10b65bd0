/*
 * GUI tests for the address dialog TfrCadastroEndereco, driven through its child widgets found by
 * object name. Each test gets a fresh TBaseTeste database and a local ServidorHttpTeste whose
 * address goes into TRAMELO_CEP_URL, so pressing Enter in the CEP field sends the query there. The
 * file that remembers the chosen UF is deleted before each test. Messages the dialog shows are
 * read back through TDialogos::registros() and textos(). Inner blocks destroy the dialog before
 * the database or the remembered UF is checked.
 */
#include "ServidorHttpTeste.h"
#include "TBaseTeste.h"
#include "UsuarioTeste.h"
#include "forms/base/TfrCadastroEndereco.h"
#include "util/TDialogos.h"
#include "util/TUtils.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {
// Path on the local server that answers the CEP lookups in these tests.
const char* const kCaminho = "/devware/cep/service/";

// The city is written as escaped UTF-8 and must reach the dialog as "São Paulo". Only the uf
// element varies, so unknown codes can be tried.
QByteArray respostaCep(const QByteArray& uf)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<webservicecep>\n"
           "  <quantidade>1</quantidade>\n"
           "  <logradouro>Avenida Paulista - de 612 a 1510 - lado par</logradouro>\n"
           "  <logradouro_curto>Avenida Paulista</logradouro_curto>\n"
           "  <bairro>Bela Vista</bairro>\n"
           "  <cidade>S\xc3\xa3o Paulo</cidade>\n"
           "  <uf>" + uf + "</uf>\n"
           "  <cep>01310100</cep>\n"
           "</webservicecep>\n";
}

// Section and key are both "edtEstados". The value is the full combo text, for example "Bahia  -
// BA".
QString ufLembrada()
{
    return TUtils::GetIniValue(TUtils::AppDataFile("frCadastroEndereco"), "edtEstados", "edtEstados");
}

// Diálogo exibido, dirigido pelos nomes dos controles.
class Tela {
public:
    // The operation is set before show, and the window is made active so simulated key presses
    // reach its fields.
    Tela(bool comPosicao9, const TEndereco* endereco, TTipoOperacao operacao)
        : fDialogo(usuarioTeste(comPosicao9), endereco)
    {
        fDialogo.setTipoOp(operacao);
        fDialogo.show();
        QApplication::setActiveWindow(&fDialogo);
    }
    TfrCadastroEndereco& dialogo() { return fDialogo; }
    QLineEdit* edit(const char* nome) { return fDialogo.findChild<QLineEdit*>(nome); }
    QComboBox* uf() { return fDialogo.findChild<QComboBox*>("edtEstados"); }
    QPushButton* botao(const char* nome) { return fDialogo.findChild<QPushButton*>(nome); }
    // Select-all plus Delete clears the field, then keyClicks types one key at a time, so the
    // input goes through the CEP mask. setText in preencher bypasses the keys for the plain
    // fields.
    void digitar(const char* nome, const QString& texto)
    {
        QLineEdit* e = edit(nome);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, texto);
    }
    void preencher(const QString& cep, const QString& logradouro, const QString& bairro, const QString& cidade,
                   const QString& estado)
    {
        digitar("edtCEP", cep);
        edit("edtLogradouro")->setText(logradouro);
        edit("edtBairro")->setText(bairro);
        edit("edtCidade")->setText(cidade);
        // findText returns -1 for an unknown text, which leaves no UF selected.
        uf()->setCurrentIndex(uf()->findText(estado));
    }
    // Order: CEP, street, district, city, UF text.
    QStringList caixas()
    {
        return {edit("edtCEP")->text(), edit("edtLogradouro")->text(), edit("edtBairro")->text(),
                edit("edtCidade")->text(), uf()->currentText()};
    }

private:
    TfrCadastroEndereco fDialogo;
};
}

class TstCadastroEndereco : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;
    std::unique_ptr<ServidorHttpTeste> servidor;

    // Returns all matching rows, fields joined with '|' and rows placed back to back, or an empty
    // string when none match. FDQuery4 belongs to the data module and is closed after reading.
    QString linhaGravada(const QString& cep)
    {
        TConsulta& q = base->dataModule().FDQuery4;
        q.novoSql("SELECT * FROM ENDERECOS WHERE CEP = :CEP");
        q.setTextoInteiro("CEP", cep);
        q.abrir();
        QString linha;
        for (; !q.eof(); q.proximo())
            linha += QStringList({q.campoTexto("CEP"), q.campoTexto("LOGRADOURO"), q.campoTexto("BAIRRO"),
                                  q.campoTexto("CIDADE"), q.campoTexto("ESTADO")})
                         .join('|');
        q.fechar();
        return linha;
    }

private slots:
    // The environment variable is set only after the server has started, because its address is
    // known only then.
    void init()
    {
        base = std::make_unique<TBaseTeste>();
        TDialogos::roteirizar(true);
        servidor = std::make_unique<ServidorHttpTeste>();
        QVERIFY(servidor->iniciar());
        qputenv("TRAMELO_CEP_URL", servidor->endereco().toUtf8());
        // Without this, the UF remembered by an earlier test would preselect the combo.
        QFile::remove(TUtils::AppDataFile("frCadastroEndereco"));
    }
    // The server is released first, then the database.
    void cleanup()
    {
        servidor.reset();
        base.reset();
    }

    void telaEEstados()
    {
        Tela tela(true, nullptr, tpInsert);
        TfrCadastroEndereco& d = tela.dialogo();
        QCOMPARE(d.objectName(), QString("frCadastroEndereco"));
        QCOMPARE(d.windowTitle(), QString("Cadastro de Endereço"));
        QCOMPARE(tela.botao("btnOk")->text(), QString("Ok"));
        QCOMPARE(tela.botao("btnCancel")->text(), QString("Cancelar"));
        QStringList rotulos;
        // For each field, takes the label whose buddy it is, so the resulting list follows field
        // order.
        for (QWidget* campo : std::initializer_list<QWidget*>{tela.edit("edtLogradouro"), tela.edit("edtBairro"),
                                                              tela.edit("edtCidade"), tela.uf()})
            for (QLabel* l : d.findChildren<QLabel*>())
                if (l->buddy() == campo)
                    rotulos << l->text();
        QCOMPARE(rotulos, QStringList({"Logradouro", "Bairro", "Cidade", "UF"}));
        // The double spaces in the Bahia and Distrito Federal entries are part of the expected
        // texts.
        const QStringList esperados{
            "Acre - AC", "Alagoas - AL", "Amapá - AP", "Amazonas - AM", "Bahia  - BA", "Ceará - CE",
            "Distrito Federal  - DF", "Espírito Santo - ES", "Goiás - GO", "Maranhão - MA", "Mato Grosso - MT",
            "Mato Grosso do Sul - MS", "Minas Gerais - MG", "Pará - PA", "Paraíba - PB", "Paraná - PR",
            "Pernambuco - PE", "Piauí - PI", "Rio de Janeiro - RJ", "Rio Grande do Norte - RN",
            "Rio Grande do Sul - RS", "Rondônia - RO", "Roraima - RR", "Santa Catarina - SC", "São Paulo - SP",
            "Sergipe - SE", "Tocantins - TO"};
        QStringList itens;
        for (int i = 0; i < tela.uf()->count(); ++i)
            itens << tela.uf()->itemText(i);
        QCOMPARE(itens, esperados);
        QLineEdit* cep = tela.edit("edtCEP");
        QCOMPARE(cep->toolTip(), QString("Informe o CEP e tecle ENTER!"));
        QCOMPARE(cep->placeholderText(), QString("Informe o CEP e tecle ENTER!"));
        // Nine characters: eight digits and the dash.
        QCOMPARE(cep->maxLength(), 9);
        QCOMPARE(cep->palette().color(QPalette::Base), QApplication::palette().color(QPalette::ToolTipBase));
    }

    // Cinco dígitos obrigatórios, traço fixo, três opcionais.
    void mascaraDoCep_data()
    {
        // "0a1b310c1" keeps only the digits and gives "01310-1". Four digits give "0131-", which
        // the mask does not accept.
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("completo");
        QTest::addRow("oito dígitos") << "01310100" << "01310-100" << true;
        QTest::addRow("cinco dígitos") << "01310" << "01310-" << true;
        QTest::addRow("quatro dígitos") << "0131" << "0131-" << false;
        QTest::addRow("letras recusadas") << "0a1b310c1" << "01310-1" << true;
    }
    void mascaraDoCep()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, texto);
        QFETCH(bool, completo);
        Tela tela(true, nullptr, tpInsert);
        tela.digitar("edtCEP", digitado);
        QCOMPARE(tela.edit("edtCEP")->text(), texto);
        QCOMPARE(tela.edit("edtCEP")->hasAcceptableInput(), completo);
    }

    void enterNoCepPreencheDoServico_data()
    {
        // For "XX" no combo entry matches, and the UF is expected to be empty.
        QTest::addColumn<QByteArray>("uf");
        QTest::addColumn<QString>("estado");
        QTest::addRow("SP") << QByteArray("SP") << "São Paulo - SP";
        QTest::addRow("sigla desconhecida") << QByteArray("XX") << "";
    }
    void enterNoCepPreencheDoServico()
    {
        QFETCH(QByteArray, uf);
        QFETCH(QString, estado);
        servidor->responder(kCaminho, respostaCep(uf));
        Tela tela(true, nullptr, tpInsert);
        // Acre is chosen first, so the final UF shows that the lookup changed it.
        tela.uf()->setCurrentIndex(0);
        tela.digitar("edtCEP", "01310100");
        QTest::keyClick(tela.edit("edtCEP"), Qt::Key_Return);
        // The CEP comes back masked, and the street takes the logradouro_curto value, not the long
        // form.
        QCOMPARE(tela.caixas(), QStringList({"01310-100", "Avenida Paulista", "Bela Vista", "São Paulo", estado}));
        QCOMPARE(servidor->pedidos().size(), 1);
        // The query carries the masked CEP followed by another parameter.
        QVERIFY2(servidor->pedidos().first().contains("cep=01310-100&"), qPrintable(servidor->pedidos().first()));
        QVERIFY(TDialogos::registros().isEmpty());
        // Enter consulta; não confirma nem grava.
        QVERIFY(tela.dialogo().isVisible());
        QCOMPARE(base->contar("ENDERECOS"), 0);
    }

    void falhaNaConsultaMantemOQueFoiDigitado_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QString>("mensagem");
        // Three failure paths: an HTTP error status, a body that is not XML, and XML without the
        // uf element.
        QTest::addRow("erro HTTP") << 500 << QByteArray("falhou") << "O serviço de CEP respondeu com erro (HTTP 500).";
        QTest::addRow("não é XML") << 200 << QByteArray("<html><body>fora do ar")
                                   << "A resposta do serviço de CEP não é um documento XML válido.";
        QTest::addRow("sem uf") << 200 << respostaCep("SP").replace("<uf>SP</uf>", "")
                                << "A resposta do serviço de CEP não informa o campo \"uf\".";
    }
    void falhaNaConsultaMantemOQueFoiDigitado()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, corpo);
        QFETCH(QString, mensagem);
        servidor->responder(kCaminho, corpo, status);
        Tela tela(true, nullptr, tpInsert);
        tela.preencher("40010000", "Rua Chile", "Centro", "Salvador", "Bahia  - BA");
        // Key_Enter is used here and Key_Return elsewhere; both start the lookup.
        QTest::keyClick(tela.edit("edtCEP"), Qt::Key_Enter);
        QCOMPARE(TDialogos::textos(), QStringList{mensagem});
        // After a failed lookup every field keeps what was typed, including the UF.
        QCOMPARE(tela.caixas(), QStringList({"40010-000", "Rua Chile", "Centro", "Salvador", "Bahia  - BA"}));
        QVERIFY(tela.dialogo().isVisible());
    }

    void servicoForaDoArMostraOErro()
    {
        // Replaces the address set by init with a port where nothing listens, so the connection
        // fails.
        qputenv("TRAMELO_CEP_URL", QByteArray("http://127.0.0.1:") + QByteArray::number(ServidorHttpTeste::portaFechada()));
        Tela tela(true, nullptr, tpInsert);
        tela.digitar("edtCEP", "01310100");
        QTest::keyClick(tela.edit("edtCEP"), Qt::Key_Return);
        // Only the start of the text is pinned; the rest of the message may vary.
        QCOMPARE(TDialogos::textos().size(), 1);
        QVERIFY2(TDialogos::textos().first().startsWith("Não foi possível acessar o serviço de CEP."),
                 qPrintable(TDialogos::textos().first()));
        QCOMPARE(tela.edit("edtLogradouro")->text(), QString());
    }

    // A UF escolhida fica lembrada para o próximo endereço novo, com os brancos do texto.
    void novoGravaELembraUF_data()
    {
        // The ESTADO column gets only the code after "- ", while the remembered value keeps the
        // full combo text, double spaces included.
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("sigla");
        QTest::addRow("MG") << "Minas Gerais - MG" << "MG";
        QTest::addRow("BA, dois brancos") << "Bahia  - BA" << "BA";
        QTest::addRow("DF, dois brancos") << "Distrito Federal  - DF" << "DF";
    }
    void novoGravaELembraUF()
    {
        QFETCH(QString, estado);
        QFETCH(QString, sigla);
        {
            Tela tela(true, nullptr, tpInsert);
            tela.preencher("30140071", "Avenida Afonso Pena", "Centro", "Belo Horizonte", estado);
            tela.botao("btnOk")->click();
            QVERIFY(TDialogos::registros().isEmpty());
            QCOMPARE(tela.dialogo().result(), int(QDialog::Accepted));
            // An accepted new address gets a non-empty identifier.
            QVERIFY(!tela.dialogo().Endereco().Identificador().isEmpty());
        }
        QCOMPARE(linhaGravada("30140-071"), "30140-071|Avenida Afonso Pena|Centro|Belo Horizonte|" + sigla);
        QCOMPARE(ufLembrada(), estado);
        Tela proxima(true, nullptr, tpInsert);
        QCOMPARE(proxima.uf()->currentText(), estado);
        // Street, district and city start empty; only the UF carries over.
        QCOMPARE(proxima.caixas().mid(1, 3), QStringList({"", "", ""}));
    }

    void alterarMantemAPropriaUF()
    {
        base->executar("INSERT INTO ENDERECOS(ID_ENDERECO, LOGRADOURO, ESTADO, CIDADE, BAIRRO, CEP) VALUES("
                       "'00000000000000000000000000000001', 'Avenida Rio Branco', 'RJ', 'Rio de Janeiro', "
                       "'Centro', '20040-020')");
        // The remembered MG must not override the RJ of the record being edited.
        TUtils::SetIniValue(TUtils::AppDataFile("frCadastroEndereco"), "edtEstados", "edtEstados",
                            "Minas Gerais - MG");
        TEndereco existente;
        existente.setIdentificador("00000000000000000000000000000001");
        existente.SQL_PegaDados();
        {
            Tela tela(true, &existente, tpUpdate);
            QCOMPARE(tela.caixas(),
                     QStringList({"20040-020", "Avenida Rio Branco", "Centro", "Rio de Janeiro", "Rio de Janeiro - RJ"}));
            tela.edit("edtLogradouro")->setText("Avenida Rio Branco, 1");
            tela.botao("btnOk")->click();
        }
        // Still one row: the update changes the existing record instead of adding one.
        QCOMPARE(base->contar("ENDERECOS"), 1);
        QCOMPARE(linhaGravada("20040-020"), QString("20040-020|Avenida Rio Branco, 1|Centro|Rio de Janeiro|RJ"));
        // The TEndereco passed in keeps its old street; the new street is only in the table.
        QCOMPARE(existente.Logradouro(), QString("Avenida Rio Branco"));
    }

    void cancelarNaoGravaMasLembraUF()
    {
        {
            Tela tela(true, nullptr, tpInsert);
            tela.preencher("66010000", "Rua João Alfredo", "Campina", "Belém", "Pará - PA");
            tela.botao("btnCancel")->click();
            QCOMPARE(tela.dialogo().result(), int(QDialog::Rejected));
        }
        QCOMPARE(base->contar("ENDERECOS"), 0);
        // Cancel saves nothing, yet the chosen UF is still remembered.
        QCOMPARE(ufLembrada(), QString("Pará - PA"));
    }

    void okSemUFRecusado()
    {
        Tela tela(true, nullptr, tpInsert);
        // With no remembered UF, the combo starts with nothing selected.
        QCOMPARE(tela.uf()->currentIndex(), -1);
        tela.digitar("edtCEP", "01310100");
        tela.edit("edtLogradouro")->setText("Avenida Paulista");
        tela.botao("btnOk")->click();
        QCOMPARE(TDialogos::textos(), QStringList{"Selecione a UF do endereço!"});
        QVERIFY(tela.dialogo().isVisible());
        // Focus moves to the UF combo, and the typed street stays.
        QCOMPARE(tela.dialogo().focusWidget(), tela.uf());
        QCOMPARE(base->contar("ENDERECOS"), 0);
        QCOMPARE(tela.edit("edtLogradouro")->text(), QString("Avenida Paulista"));
    }

    void semPosicao9NaoConfirmaNemCancela()
    {
        Tela tela(false, nullptr, tpInsert);
        // Without position 9 both buttons are disabled. A second dialog with the permission shows
        // that they are enabled otherwise.
        QVERIFY(!tela.botao("btnOk")->isEnabled());
        QVERIFY(!tela.botao("btnCancel")->isEnabled());
        Tela permitida(true, nullptr, tpInsert);
        QVERIFY(permitida.botao("btnOk")->isEnabled());
        QVERIFY(permitida.botao("btnCancel")->isEnabled());
    }
};

// QTEST_MAIN creates the full application that the widgets need.
QTEST_MAIN(TstCadastroEndereco)
#include "tst_cadastro_endereco.moc"
