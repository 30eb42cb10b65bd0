/*
 * Round-trip tests for TPlanilhaXls::gravar. Each test writes a grid of strings to a .xls file,
 * reads it back through lerPlanilhaXls, and compares the sheet names, the non-empty cells and the
 * raw record stream. Cells are compared as a map keyed "row,column", so trailing or missing cells
 * in ragged rows do not matter. The stream is walked as little-endian type/length records to check
 * that no record body exceeds 8224 bytes and that long texts are split into continuation records.
 * Failure tests check the thrown EGravacaoArquivo message and that the target folder is left as it
 * was.
 */
#include "export/TPlanilhaXls.h"
#include "util/EGravacaoArquivo.h"
#include "LeitorXls.h"

#include <QDir>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using Grade = QList<QStringList>;

namespace {
// Record type counted by registrosDoFluxo to show that long string data was split into
// continuation records.
constexpr quint16 RegistroContinue = 0x003C;
// Largest record body, in bytes, that conferirArquivo accepts for any record of the stream.
constexpr int TamanhoMaximoCorpo = 8224;

// Keys are "row,column" with zero-based indexes, so grade[2][3] becomes "2,3". Empty strings get
// no key, so a missing cell and an empty one compare equal.
QJsonObject celulasNaoVazias(const Grade& grade)
{
    QJsonObject celulas;
    for (int l = 0; l < grade.size(); ++l)
        for (int c = 0; c < grade[l].size(); ++c)
            if (!grade[l][c].isEmpty())
                celulas[QString("%1,%2").arg(l).arg(c)] = grade[l][c];
    return celulas;
}

struct Registros {
    QList<quint16> tipos;
    int maiorCorpo = 0;
};

// Each record is a 2-byte type and a 2-byte body length, both little-endian, followed by the body.
// For example, a header with length 6 at offset 0 puts the next header at offset 10. The loop
// stops when fewer than 4 bytes remain.
Registros registrosDoFluxo(const QByteArray& fluxo)
{
    Registros registros;
    for (qsizetype pos = 0; pos + 4 <= fluxo.size();) {
        registros.tipos << qFromLittleEndian<quint16>(fluxo.constData() + pos);
        const int corpo = qFromLittleEndian<quint16>(fluxo.constData() + pos + 2);
        registros.maiorCorpo = qMax(registros.maiorCorpo, corpo);
        pos += 4 + corpo;
    }
    return registros;
}

// QVERIFY here records a failure and returns only from this helper; the calling test goes on.
void escrever(const QString& arquivo, const QByteArray& conteudo)
{
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

// An unreadable file yields an empty array, which then differs from any saved content.
QByteArray conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns the exception text. When the write succeeds it returns an empty string, so the caller's
// QCOMPARE fails instead of passing silently. Exceptions of other types propagate.
QString mensagemDaFalha(const QString& arquivo, const Grade& linhas)
{
    try {
        TPlanilhaXls::gravar(arquivo, "Tramelo", linhas);
    } catch (const EGravacaoArquivo& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

// Textos distintos de 20 caracteres; com "漢" vão em UTF-16.
QStringList textosDistintos(int quantidade, const QString& prefixo)
{
    // Padding with 'ç' keeps the Latin-1 variant in 8 bits; for example "texto 12" has 8
    // characters and gets 12 'ç'. The number makes every text different from the others.
    QStringList textos;
    for (int i = 0; i < quantidade; ++i)
        textos << (prefixo + QString::number(i)).leftJustified(20, u'ç');
    return textos;
}
}

class TstPlanilhaXls : public QObject {
    Q_OBJECT

    QTemporaryDir fPasta;

    // All tests of this class share this folder, and each test reuses one file name, so each data
    // row overwrites the previous file.
    QString caminho(const QString& nome) const { return fPasta.filePath(nome); }

    // Confere o que o xlrd leu e a estrutura do fluxo: registros dentro do limite do Excel.
    void conferirArquivo(const PlanilhaLida& leitura, const QString& folha, const Grade& esperado)
    {
        // Checks in this order: no read error, exactly one sheet with the expected name, the same
        // set of non-empty cells, equal values, then the record size limit.
        QVERIFY2(leitura.erro.isEmpty(), qPrintable(leitura.erro));
        QCOMPARE(leitura.folhas, QStringList{folha});
        const QJsonObject celulas = celulasNaoVazias(esperado);
        QCOMPARE(leitura.celulas.keys(), celulas.keys());
        for (auto it = celulas.begin(); it != celulas.end(); ++it)
            QVERIFY2(leitura.celulas[it.key()] == it.value(), qPrintable("célula " + it.key() + " diferente"));
        QVERIFY(registrosDoFluxo(leitura.fluxo).maiorCorpo <= TamanhoMaximoCorpo);
    }

private slots:
    // If the temporary folder is invalid, every path below would be invalid too, so the whole run
    // stops here.
    void initTestCase() { QVERIFY(fPasta.isValid()); }

    void conteudoVoltaIgual_data()
    {
        QTest::addColumn<Grade>("linhas");
        QTest::addColumn<Grade>("esperado");

        // Tab, LF and CRLF inside a cell must come back unchanged.
        const Grade acentos{{"Nome", "Cidade", "Observação"},
                            {"João", "São Paulo", "Ação"},
                            {"Zé", "Brasília", "coluna\tcom tab\ne duas\r\nlinhas"}};
        QTest::newRow("cabeçalho e acentos") << acentos << acentos;

        // Empty rows, leading empty cells and a single space; the space counts as a non-empty
        // cell.
        const Grade desiguais{{"A", "", "C"}, {}, {"", "", "", "D"}, {"E"}, {" "}};
        QTest::newRow("células vazias e linhas desiguais") << desiguais << desiguais;

        const Grade foraLatin1{{"漢字", "€ 10,00", "😀 rosto"}, {"misto ç 漢", "Ação"}};
        QTest::newRow("fora do Latin-1") << foraLatin1 << foraLatin1;

        // Equal texts in different cells must each read back at their own position.
        const Grade repetidos{{"x", "x", "y"}, {"y", "x"}};
        QTest::newRow("textos repetidos") << repetidos << repetidos;

        QTest::newRow("planilha vazia") << Grade{} << Grade{};

        // A text of 32767 characters is kept whole. Longer text is cut to that length, and the
        // following cell is unaffected.
        const Grade noLimite{{QString(32767, u'x')}};
        QTest::newRow("texto no limite da célula") << noLimite << noLimite;
        QTest::newRow("texto longo cortado")
            << Grade{{QString(40000, u'x'), "depois"}} << Grade{{QString(32767, u'x'), "depois"}};
        // 32766 'a' plus an emoji, which takes two UTF-16 units, makes 32768 units. Cutting at
        // 32767 would split the pair, so the whole emoji is dropped and 32766 characters remain.
        QTest::newRow("corte não parte caractere")
            << Grade{{QString(32766, u'a') + "😀"}} << Grade{{QString(32766, u'a')}};

        // 20000 characters at two bytes each is 40000 bytes, far above the 8224-byte body limit,
        // so the text has to span several records.
        const Grade utf16Longo{{QString(20000, u'漢')}, {"fim"}};
        QTest::newRow("UTF-16 longo atravessa registros") << utf16Longo << utf16Longo;

        // 65536 rows, with 256 cells in the last one, place "fim" at row 65535, column 255, the
        // last cell the format can address.
        Grade extremos(65536);
        extremos.first() << "início";
        extremos.last() = QStringList(256, QString());
        extremos.last().last() = "fim";
        QTest::newRow("última linha e última coluna") << extremos << extremos;
    }
    void conteudoVoltaIgual()
    {
        QFETCH(Grade, linhas);
        QFETCH(Grade, esperado);
        const QString arquivo = caminho("conteudo.xls");
        TPlanilhaXls::gravar(arquivo, "Tramelo", linhas);
        conferirArquivo(lerPlanilhaXls(arquivo), "Tramelo", esperado);
    }

    // Same test with an 8-bit set of texts and a 16-bit set.
    void tabelaTextosComContinuacao_data()
    {
        QTest::addColumn<QString>("prefixo");
        QTest::newRow("Latin-1") << "texto ";
        QTest::newRow("UTF-16") << "漢字 ";
    }
    void tabelaTextosComContinuacao()
    {
        QFETCH(QString, prefixo);
        // 3000 texts of 20 characters in 1000 rows of three give at least 60000 bytes of
        // characters, well beyond one record body, so the stream must hold at least five
        // continuation records.
        const QStringList textos = textosDistintos(3000, prefixo);
        Grade linhas;
        for (int i = 0; i < textos.size(); i += 3)
            linhas << textos.mid(i, 3);
        const QString arquivo = caminho("continuacao.xls");
        TPlanilhaXls::gravar(arquivo, "Tramelo", linhas);

        const PlanilhaLida leitura = lerPlanilhaXls(arquivo);
        conferirArquivo(leitura, "Tramelo", linhas);
        QVERIFY(registrosDoFluxo(leitura.fluxo).tipos.count(RegistroContinue) >= 5);
    }

    // Dinheiro, datas e inteiros voltam como números com o formato de exibição, somáveis
    // na planilha; o que só parece número (zero à esquerda, telefone, data impossível)
    // continua texto.
    void numerosFormatados_data()
    {
        // Each "lido" value is how the reader renders the cell: kind, value and display format in
        // brackets, or the plain text when the cell stays a string.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("lido");
        const QString dinheiro = " [\"R$ \"#,##0.00]";
        QTest::newRow("dinheiro") << "R$ 500,00" << "número 500.0" + dinheiro;
        QTest::newRow("dinheiro com milhar") << "R$ 1.234.567,89" << "número 1234567.89" + dinheiro;
        QTest::newRow("dinheiro negativo") << "R$ -10,05" << "número -10.05" + dinheiro;
        // One decimal digit after the comma keeps the amount as text; only the two-decimal forms
        // above become numbers.
        QTest::newRow("dinheiro sem centavos") << "R$ 10,5" << "R$ 10,5";
        QTest::newRow("data") << "13/12/2026" << "data 2026-12-13 00:00 [dd/mm/yyyy]";
        // 28/02/1900 stays text, while the next row shows that 01/03/1900 is the first date
        // converted.
        QTest::newRow("data antes de março de 1900") << "28/02/1900" << "28/02/1900";
        QTest::newRow("primeiro dia com data") << "01/03/1900" << "data 1900-03-01 00:00 [dd/mm/yyyy]";
        QTest::newRow("data e hora") << "05/04/2025 00:20" << "data 2025-04-05 00:20 [dd/mm/yyyy hh:mm]";
        QTest::newRow("data impossível") << "31/02/2020" << "31/02/2020";
        QTest::newRow("inteiro") << "42" << "número 42.0 [General]";
        QTest::newRow("zero") << "0" << "número 0.0 [General]";
        QTest::newRow("negativo") << "-7" << "número -7.0 [General]";
        // A leading zero or the 11 digits of a phone number keep the cell as text, so the digits
        // read back exactly as written.
        QTest::newRow("zero à esquerda") << "01310100" << "01310100";
        QTest::newRow("telefone") << "11987654321" << "11987654321";
        QTest::newRow("texto com número") << "Sala 12" << "Sala 12";
    }
    void numerosFormatados()
    {
        QFETCH(QString, texto);
        QFETCH(QString, lido);
        const QString arquivo = caminho("numeros.xls");
        // Cabeçalho em texto e o valor embaixo, como nas grades.
        TPlanilhaXls::gravar(arquivo, "Tramelo", {{"Valor", "Depois"}, {texto, "fim"}});
        // Only row 1, column 0 is under test; the header and the neighbouring "fim" show that no
        // other cell is converted.
        const PlanilhaLida leitura = lerPlanilhaXls(arquivo);
        QVERIFY2(leitura.erro.isEmpty(), qPrintable(leitura.erro));
        QCOMPARE(leitura.celula(0, 0), QString("Valor"));
        QCOMPARE(leitura.celula(1, 0), lido);
        QCOMPARE(leitura.celula(1, 1), QString("fim"));
    }

    // Latin-1 em 8 bits, como o formato prevê; só o resto vai em UTF-16.
    void formaDosTextos()
    {
        // The first search expects "São Paulo" as single bytes, and the second rejects its
        // two-byte form. The third looks for the fixed bytes of the non-Latin-1 cell.
        const QString arquivo = caminho("forma.xls");
        TPlanilhaXls::gravar(arquivo, "Tramelo", {{"São Paulo", "漢字"}});
        const PlanilhaLida leitura = lerPlanilhaXls(arquivo);
        QVERIFY2(leitura.erro.isEmpty(), qPrintable(leitura.erro));
        QVERIFY(leitura.fluxo.contains(QByteArray("\x00S\xe3o Paulo", 10)));
        QVERIFY(!leitura.fluxo.contains(QByteArray("S\x00\xe3\x00o\x00", 6)));
        QVERIFY(leitura.fluxo.contains(QByteArray("\x01\x22\x6f\x57\x5b", 5)));
    }

    void nomeDaFolha_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("simples") << "Tramelo" << "Tramelo";
        QTest::newRow("caracteres proibidos") << "a:b\\c/d?e*f[g]h" << "a_b_c_d_e_f_g_h";
        QTest::newRow("longo") << QString(40, u'n') << QString(31, u'n');
        QTest::newRow("vazio") << "" << "Tramelo";
        QTest::newRow("acentos e UTF-16") << "Negócios 漢字" << "Negócios 漢字";
        // Apostrophes at both ends are replaced as well.
        QTest::newRow("apóstrofos nas pontas") << "'aspas'" << "_aspas_";
    }
    void nomeDaFolha()
    {
        QFETCH(QString, nome);
        QFETCH(QString, esperado);
        const QString arquivo = caminho("folha.xls");
        const Grade linhas{{"Nome"}, {"Ana"}};
        TPlanilhaXls::gravar(arquivo, nome, linhas);
        conferirArquivo(lerPlanilhaXls(arquivo), esperado, linhas);
    }

    void substituiArquivoExistente()
    {
        // A private folder limits the file listing below to what this test creates.
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath("existente.xls");
        // 100000 bytes is far more than the new file holds, so any leftover "zzzz" would show that
        // old bytes remained past the new end.
        escrever(arquivo, QByteArray(100000, 'z'));
        const Grade linhas{{"Nome"}, {"Bruno"}};
        TPlanilhaXls::gravar(arquivo, "Tramelo", linhas);
        conferirArquivo(lerPlanilhaXls(arquivo), "Tramelo", linhas);
        QVERIFY(!conteudo(arquivo).contains("zzzz"));
        // Nenhum temporário fica para trás.
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"existente.xls"});
    }

    void limitesDoFormato_data()
    {
        QTest::addColumn<Grade>("linhas");
        QTest::addColumn<QString>("motivo");
        // One row over 65536, then one row of 257 columns.
        QTest::newRow("linhas") << Grade(65537, QStringList{"x"})
                                << "a planilha passa do limite de 65536 linhas do formato .xls";
        QTest::newRow("colunas") << Grade{{"a"}, QStringList(257, "x")}
                                 << "a planilha passa do limite de 256 colunas do formato .xls";
    }
    void limitesDoFormato()
    {
        QFETCH(Grade, linhas);
        QFETCH(QString, motivo);
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath("bom.xls");
        const Grade bom{{"Nome"}, {"Carla"}};
        // A valid file is written first, so the failing call can be shown to leave it byte for
        // byte intact and to leave no extra file.
        TPlanilhaXls::gravar(arquivo, "Tramelo", bom);
        const QByteArray antes = conteudo(arquivo);

        QCOMPARE(mensagemDaFalha(arquivo, linhas), "Não foi possível gravar o arquivo " + arquivo + ": " + motivo);
        QCOMPARE(conteudo(arquivo), antes);
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"bom.xls"});
    }

    void destinoInvalido_data()
    {
        QTest::addColumn<QString>("relativo");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("pasta inexistente") << "nao/existe/lista.xls" << "a pasta de destino não existe";
        QTest::newRow("destino é pasta") << "uma_pasta" << "o destino é uma pasta";
    }
    void destinoInvalido()
    {
        QFETCH(QString, relativo);
        QFETCH(QString, motivo);
        QTemporaryDir pasta;
        // Creating the folder makes "uma_pasta" a directory target. QDir::Files excludes it, so
        // the listing must be empty after the failed write.
        QVERIFY(QDir(pasta.path()).mkdir("uma_pasta"));
        const QString arquivo = pasta.filePath(relativo);
        QCOMPARE(mensagemDaFalha(arquivo, {{"Nome"}}), "Não foi possível gravar o arquivo " + arquivo + ": " + motivo);
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }
};

// No widgets are used, so a core application is enough.
QTEST_GUILESS_MAIN(TstPlanilhaXls)
#include "tst_planilha_xls.moc"
