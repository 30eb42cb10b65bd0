// Cada campo de texto dos editores para na largura da sua coluna em db/schema.sql, e os
// campos de várias linhas mostram o limite e não deixam passar dele nem partem um emoji.
#include "base/UsuarioTeste.h"
#include "pessoa/CenarioPessoa.h"
#include "forms/TLimiteTexto.h"
#include "forms/anexo/TfrCadastroArquivo.h"
#include "forms/base/TfrCadastroEndereco.h"
#include "forms/base/TfrCadastroTipos.h"
#include "forms/base/TfrNomeCor.h"
#include "forms/negocio/TfrCadastroNegocio.h"
#include "forms/pessoa/TfrCadastroDocumentoPessoa.h"
#include "forms/pessoa/TfrCadastroEnderecoPessoa.h"
#include "forms/pessoa/TfrCadastroHPMidiasSociaisPessoa.h"
#include "forms/pessoa/TfrCadastroPessoa.h"
#include "forms/usuario/TfrCadastroUsuario.h"

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextEdit>

using namespace CenarioPessoa;

namespace {
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");

// "TABELA.COLUNA" → largura de cada coluna VARCHAR do esquema.
QHash<QString, int> largurasDoEsquema()
{
    // The schema is read from the source tree. qFatal ends the whole run if it cannot be opened.
    QFile arquivo(TRAMELO_SOURCE_DIR "/db/schema.sql");
    if (!arquivo.open(QIODevice::ReadOnly))
        qFatal("db/schema.sql ilegível");
    const QString sql = QString::fromUtf8(arquivo.readAll());
    QHash<QString, int> larguras;
    // The lazy match stops at the first ");" after the table name, so each capture holds one
    // table's column list.
    static const QRegularExpression tabela("CREATE TABLE (\\w+) \\((.*?)\\);",
                                           QRegularExpression::DotMatchesEverythingOption);
    // Only VARCHAR(n) columns are collected. For example, "NOME VARCHAR(100)" inside CREATE TABLE
    // GRUPOS yields GRUPOS.NOME = 100.
    static const QRegularExpression coluna("(\\w+) VARCHAR\\((\\d+)\\)");
    for (auto t = tabela.globalMatch(sql); t.hasNext();) {
        const auto mt = t.next();
        for (auto c = coluna.globalMatch(mt.captured(2)); c.hasNext();) {
            const auto mc = c.next();
            // If the same key appears again, insert replaces the earlier width.
            larguras.insert(mt.captured(1) + '.' + mc.captured(1), mc.captured(2).toInt());
        }
    }
    return larguras;
}

// Limite de um controle: maxLength de um campo de uma linha, ou o do rótulo de limite.
int limite(QWidget& tela, const char* controle)
{
    // Single-line fields carry their own maxLength. Other fields are checked through a sibling
    // label named "lblLimite" plus the control name, such as "lblLimiteedtObs".
    if (auto* linha = tela.findChild<QLineEdit*>(controle))
        return linha->maxLength();
    return campo<TLimiteTexto>(&tela, qPrintable(QString("lblLimite") + controle))->largura();
}

// Pairs a control's objectName with its "TABELA.COLUNA" key in the schema.
struct Campo {
    const char* controle;
    const char* coluna;
};
}

class TstLimitesCampos : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;
    std::unique_ptr<TUsuario> usuario;

    // The schema is parsed once for the whole run. Checking that the key exists first means a
    // mistyped column fails with its own name rather than with a width of 0.
    void conferir(QWidget& tela, std::initializer_list<Campo> campos)
    {
        static const QHash<QString, int> larguras = largurasDoEsquema();
        for (const Campo& c : campos) {
            QVERIFY2(larguras.contains(c.coluna), c.coluna);
            QVERIFY2(limite(tela, c.controle) == larguras.value(c.coluna),
                     qPrintable(QString("%1.%2: %3, coluna %4 com %5").arg(tela.objectName(), c.controle)
                                    .arg(limite(tela, c.controle)).arg(c.coluna).arg(larguras.value(c.coluna))));
        }
    }

private slots:
    // The contact kContato is needed by the screens that are built for a given contact.
    void init()
    {
        comecarTesteDeTela();
        base = std::make_unique<TBaseTeste>();
        novoContato(*base, kContato, "Ana", "0", kDono);
        usuario = conta(kDono);
    }
    // The user is released before the base, in the reverse order of creation.
    void cleanup()
    {
        usuario.reset();
        base.reset();
    }

    // Each screen is built in its own block, so it is destroyed before the next one. The password
    // confirmation field is checked against the same USUARIOS.SENHA width.
    void camposParamNaLarguraDaColuna()
    {
        {
            TfrCadastroPessoa tela(*usuario);
            conferir(tela, {{"edtNome", "PESSOAS.NOME"}, {"edtObs", "PESSOAS.OBSERVACAO"}});
        }
        {
            TfrCadastroNegocio tela(QString(), kContato, *usuario);
            conferir(tela, {{"edtTitulo", "NEGOCIOS.TITULO"}, {"edtObs", "NEGOCIOS.OBSERVACAO"}});
        }
        {
            TfrCadastroArquivo tela(*usuario);
            conferir(tela, {{"edtTitulo", "ARQUIVOS.TITULO"}, {"mmObservacao", "ARQUIVOS.OBSERVACAO"}});
        }
        {
            TfrCadastroEndereco tela(*usuario, nullptr);
            conferir(tela, {{"edtLogradouro", "ENDERECOS.LOGRADOURO"},
                            {"edtBairro", "ENDERECOS.BAIRRO"},
                            {"edtCidade", "ENDERECOS.CIDADE"}});
        }
        {
            TfrCadastroEnderecoPessoa tela(kContato, *usuario);
            conferir(tela, {{"edtNumero", "ENDERECOS_PESSOAS.NUMERO"},
                            {"edtCaixaPostal", "ENDERECOS_PESSOAS.CAIXA_POSTAL"},
                            {"edtLatitude", "ENDERECOS_PESSOAS.LATITUDE"},
                            {"edtLongitude", "ENDERECOS_PESSOAS.LONGITUDE"}});
        }
        {
            TfrCadastroHPMidiasSociaisPessoa tela(kContato, *usuario);
            conferir(tela, {{"edtURL", "HP_MIDIAS_SOCIAIS.URL"}, {"edtObservacao", "HP_MIDIAS_SOCIAIS.OBSERVACAO"}});
        }
        {
            TfrCadastroDocumentoPessoa tela(kContato, *usuario);
            conferir(tela, {{"edtNumero", "DOCUMENTOS.VALOR"}});
        }
        {
            TfrCadastroUsuario tela;
            conferir(tela, {{"edtLogin", "USUARIOS.LOGIN"},
                            {"edtNome", "USUARIOS.NOME"},
                            {"edtEmail", "USUARIOS.EMAIL"},
                            {"edtSenha", "USUARIOS.SENHA"},
                            {"edtConfirmaSenha", "USUARIOS.SENHA"}});
        }
    }

    // O que passa do limite não entra: colado, digitado no meio ou um emoji que só
    // caberia pela metade. O texto que já estava fica, e o rótulo mostra a contagem.
    void observacaoParaNoLimite_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<int>("posicao");  // onde o cursor está ao colar
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("depois");
        // The limit is 500 here: pasting 800 characters into an empty field keeps only the first
        // 500.
        QTest::newRow("800 colados") << QString() << 0 << QString(800, 'x') << QString(500, 'x');
        // After 499 letters, only one of the two pasted emoji may enter, and it must enter whole.
        QTest::newRow("emoji que cabe") << QString(499, 'a') << 499 << kEmoji + kEmoji << QString(499, 'a') + kEmoji;
        // The field is already full, so the emoji is refused and the text stays as it was.
        QTest::newRow("emoji que não cabe") << QString(500, 'a') << 500 << kEmoji << QString(500, 'a');
        // Pasting in the middle of a full field changes nothing on either side of the cursor.
        QTest::newRow("no meio, com tudo cheio") << QString(250, 'a') + QString(250, 'b') << 250 << QString("zzz")
                                                << QString(250, 'a') + QString(250, 'b');
        // 498 characters leave room for 2, so only "zz" enters at the cursor and the b's are kept
        // after it.
        QTest::newRow("no meio, sobrando dois") << QString(249, 'a') + QString(249, 'b') << 249 << QString("zzz")
                                               << QString(249, 'a') + "zz" + QString(249, 'b');
        // 497 characters plus three line breaks make 500, so "fim" is dropped.
        QTest::newRow("quebras de linha contam") << QString(497, 'a') << 497 << QString("\n\n\nfim")
                                                << QString(497, 'a') + "\n\n\n";
    }
    void observacaoParaNoLimite()
    {
        QFETCH(QString, antes);
        QFETCH(int, posicao);
        QFETCH(QString, colado);
        QFETCH(QString, depois);
        TfrCadastroPessoa tela(*usuario);
        // The text is set first and the cursor placed next. insertPlainText then acts as a paste
        // at that position.
        auto* obs = campo<QTextEdit>(&tela, "edtObs");
        obs->setPlainText(antes);
        QTextCursor cursor = obs->textCursor();
        cursor.setPosition(posicao);
        obs->setTextCursor(cursor);
        obs->insertPlainText(colado);
        QCOMPARE(obs->toPlainText(), depois);
        // The label's count is compared with the code-point count of the expected text.
        QCOMPARE(campo<QLabel>(&tela, "lblLimiteedtObs")->text(),
                 QString("%1 de 500 caracteres").arg(depois.toUcs4().size()));
    }

    // Nome de cadastro base digitado longo demais: a caixa para na largura da coluna.
    void nomeDeCadastroBaseParaNaLargura()
    {
        // The name prompt is answered by the queued 300-character text. The base must keep only
        // 100 characters of it.
        TfrCadastroGrupos grupos(usuarioTeste(true));
        TDialogos::proximoTexto(QString(300, 'g'));
        campo<QPushButton>(&grupos, "btnInsert")->click();
        QCOMPARE(linhas(*base, "SELECT CHAR_LENGTH(NOME) AS LINHA FROM GRUPOS WHERE NOME STARTING 'ggg'"),
                 QStringList{"100"});

        TfrCadastroTipoStatus status(usuarioTeste(true));
        int maximo = -1;
        // The hook reads the dialog's limit and rejects it, so the click returns without saving
        // anything.
        aoAbrirModal([&maximo](QWidget* dialogo) {
            maximo = campo<QLineEdit>(dialogo, "edtNome")->maxLength();
            qobject_cast<QDialog*>(dialogo)->reject();
        });
        campo<QPushButton>(&status, "btnInsert")->click();
        QCOMPARE(maximo, 45);  // STATUS.NOME
    }
};

// QTEST_MAIN creates the application object and runs every slot.
QTEST_MAIN(TstLimitesCampos)
#include "tst_limites_campos.moc"
