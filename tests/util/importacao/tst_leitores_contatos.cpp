/*
 * Tests the contact importers on fixture files and literal text. TTextoArquivo::decodificar
 * handles character sets, and TLeitorCsv handles separator detection and row validation.
 * TArquivoContatos::ler turns CSV and vCard files into a TTabelaImportada with columns, rows,
 * per-row problems and a fatal error message. The helpers resolve fixture paths, read a file into
 * a table, and look up a cell by column name, so each check names the column it expects.
 */
#include "util/importacao/TArquivoContatos.h"
#include "util/importacao/TLeitorCsv.h"
#include "util/importacao/TTextoArquivo.h"

#include <QtTest>

namespace {
QString arquivo(const QString& nome)
{
    // Fixtures are read from the source tree, so the test needs no copy step in the build folder.
    return QStringLiteral(TRAMELO_SOURCE_DIR "/tests/util/importacao/arquivos/") + nome;
}

// O valor da coluna na linha, pelo nome da coluna.
QString valor(const TTabelaImportada& tabela, int linha, const QString& coluna)
{
    const int c = tabela.colunas.indexOf(coluna);
    // A missing column yields a marker naming it, so a failed QCOMPARE shows which column was
    // absent; a short row gives an empty string through QStringList::value.
    return c < 0 ? QStringLiteral("<sem a coluna %1>").arg(coluna) : tabela.linhas.at(linha).valores.value(c);
}

TTabelaImportada lido(const QString& nome)
{
    TTabelaImportada tabela;
    QString erro;
    if (!TArquivoContatos::ler(arquivo(nome), tabela, erro))
        qWarning() << "não leu" << nome << erro;
    return tabela;
}
}

// Os leitores de CSV e vCard com arquivos escritos à mão, como os programas de
// planilha, os webmails e os celulares gravam.
class TstLeitoresContatos : public QObject {
    Q_OBJECT

private slots:
    void conjuntoDeCaracteres_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("esperado");
        // Each row pairs raw bytes with the text expected after detection; decodificar must
        // succeed for all of them.
        QTest::newRow("UTF-8") << QByteArray("Jo\xC3\xA3o") << QString("João");
        // A leading BOM must be removed rather than appearing before "João".
        QTest::newRow("UTF-8 com BOM") << QByteArray("\xEF\xBB\xBFJo\xC3\xA3o") << QString("João");
        QTest::newRow("Windows-1252") << QByteArray("Jo\xE3o") << QString("João");
        // This row targets the range where Windows-1252 places printable punctuation and the euro
        // sign, unlike ISO-8859-1.
        QTest::newRow("Windows-1252 faixa 80-9F") << QByteArray("a\x96 b \x80 \x93x\x94")
                                                  << QString::fromUtf8("a– b € “x”");
        // Input that ends in an incomplete UTF-8 sequence is read entirely as Windows-1252, so the
        // dangling byte appears as "Ã".
        QTest::newRow("UTF-8 truncado é 1252") << QByteArray("Concei\xC3") << QString("ConceiÃ");
    }

    void conjuntoDeCaracteres()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, esperado);
        QString texto, erro;
        QVERIFY(TTextoArquivo::decodificar(bytes, texto, erro));
        QCOMPARE(texto, esperado);
    }

    void webmailWindows1252ComVinteContatos()
    {
        // Twenty contacts with a fixed header; no problems may be reported.
        const TTabelaImportada t = lido("webmail_windows1252.csv");
        QCOMPARE(t.colunas, QStringList({"First Name", "Last Name", "E-mail Address", "Mobile Phone",
                                         "Business Phone", "Birthday", "Notes"}));
        QCOMPARE(t.linhas.size(), 20);
        QVERIFY(t.problemas.isEmpty());
        QCOMPARE(valor(t, 0, "Last Name"), QString("Conceição"));
        QCOMPARE(valor(t, 2, "Notes"), QString("Prefere contato à tarde, depois das 14h"));
        // Quebra de linha dentro das aspas é parte do campo; o CR do Windows não.
        QCOMPARE(valor(t, 5, "Notes"), QString("Duas linhas:\nprimeira e segunda"));
        QCOMPARE(valor(t, 7, "Notes"), QString("Orçamento – aguardando"));
        // A linha do arquivo conta a quebra dentro das aspas.
        QCOMPARE(t.linhas.at(6).numero, 9);
        QCOMPARE(valor(t, 19, "First Name"), QString("Vinícius"));
    }

    void planilhaComPontoEVirgulaEBom()
    {
        const TTabelaImportada t = lido("planilha_ponto_virgula.csv");
        // The BOM must not become part of the first column name.
        QCOMPARE(t.colunas.first(), QString("Nome"));  // sem o BOM grudado
        QCOMPARE(t.colunas.size(), 15);
        QCOMPARE(t.linhas.size(), 3);
        // Doubled quotes inside a quoted field become one quote, and the semicolon stays part of
        // the text.
        QCOMPARE(valor(t, 0, "Observação"), QString("Observação com \"aspas\" e ; dentro"));
        QCOMPARE(valor(t, 1, "Bairro"), QString("Consolação"));
        QCOMPARE(valor(t, 2, "CPF/CNPJ"), QString("529.982.247-24"));
    }

    void separador_data()
    {
        QTest::addColumn<QString>("primeiraLinha");
        QTest::addColumn<QString>("separador");
        QTest::newRow("vírgula") << "Nome,E-mail,Telefone" << ",";
        QTest::newRow("ponto e vírgula") << "Nome;E-mail;Telefone" << ";";
        // The quoted parts hold three commas and the unquoted parts two semicolons, so only
        // unquoted separators count toward the choice.
        QTest::newRow("vírgula dentro de aspas não conta") << "\"Silva, Ana\";\"a,b,c\";x" << ";";
        QTest::newRow("tabulação") << "Nome\tE-mail\tTelefone" << "\t";
    }

    void separador()
    {
        QFETCH(QString, primeiraLinha);
        QFETCH(QString, separador);
        // The appended second line holds one of each separator, so the result must come from the
        // first line alone.
        QCOMPARE(TLeitorCsv::separador(primeiraLinha + "\n1,2;3\t4"), separador.at(0));
    }

    void linhaComCamposDemaisViraProblema()
    {
        TTabelaImportada t;
        QString erro;
        QVERIFY(TLeitorCsv::ler("Nome,E-mail\nAna,ana@x.com.br\nBia,bia@x.com.br,sobra\n\nCaio\n", t, erro));
        QCOMPARE(t.linhas.size(), 2);
        QCOMPARE(t.linhas.at(1).valores, QStringList({"Caio", ""}));
        QCOMPARE(t.problemas, QStringList({"Linha 3: tem 3 campos e o cabeçalho tem 2; não importada."}));
    }

    void vcard21DeCelularComQuotedPrintable()
    {
        const TTabelaImportada t = lido("celular_vcard21.vcf");
        QCOMPARE(t.linhas.size(), 2);
        QVERIFY(t.problemas.isEmpty());
        // FN em quoted-printable UTF-8 com quebra suave no meio.
        QCOMPARE(valor(t, 0, "Nome"), QString("Maria Conceição da Silva Araújo"));
        // vCard types map to fixed column names such as "Telefone celular" and "Telefone
        // residencial".
        QCOMPARE(valor(t, 0, "Telefone celular"), QString("+55 11 98765-4321"));
        QCOMPARE(valor(t, 0, "Telefone residencial"), QString("(11) 2345-6789"));
        QCOMPARE(valor(t, 0, "E-mail"), QString("maria.araujo@exemplo.com.br"));
        // Sem FN, o nome sai do N; em ISO-8859-1.
        QCOMPARE(valor(t, 1, "Nome"), QString("João Gonçalves"));
        QCOMPARE(valor(t, 1, "Telefone comercial"), QString("(21) 3456-7890"));
        QCOMPARE(valor(t, 1, "Telefone celular"), QString("(21) 99876-5432"));
        // A second number of the same type gets its own numbered column instead of replacing the
        // first.
        QCOMPARE(valor(t, 1, "Telefone celular 2"), QString("(21) 98888-1111"));
        QCOMPARE(valor(t, 1, "Observação"), QString("Linha um\nLinha dois"));
        QCOMPARE(t.linhas.at(1).numero, 10);
    }

    void vcard40()
    {
        const TTabelaImportada t = lido("webmail_vcard40.vcf");
        QCOMPARE(t.linhas.size(), 2);
        QCOMPARE(valor(t, 0, "Nome"), QString("Beatriz Nóbrega"));
        QCOMPARE(valor(t, 0, "Telefone celular"), QString("+55-31-99876-1234"));
        QCOMPARE(valor(t, 0, "E-mail"), QString("beatriz@nobrega.com.br"));
        QCOMPARE(valor(t, 0, "Site"), QString("https://nobrega.com.br"));
        // The structured address fields are spread over separate columns; the extended part lands
        // in "Bairro".
        QCOMPARE(valor(t, 0, "Logradouro"), QString("Rua da Bahia, 1200"));
        QCOMPARE(valor(t, 0, "Bairro"), QString("Sala 3"));
        QCOMPARE(valor(t, 0, "Cidade"), QString("Belo Horizonte"));
        QCOMPARE(valor(t, 0, "Estado"), QString("MG"));
        QCOMPARE(valor(t, 0, "CEP"), QString("30160-011"));
        // The birthday keeps the vCard form without reformatting.
        QCOMPARE(valor(t, 0, "Aniversário"), QString("19850704"));
        // Linha dobrada: o espaço que começa a continuação some, o resto fica.
        QCOMPARE(valor(t, 0, "Observação"), QString("Conheci na feira de 2023, interessada em consultoria mensal."));
        // Sem FN nem N: a empresa é o nome; o grupo "item1." não atrapalha.
        QCOMPARE(valor(t, 1, "Nome"), QString("Oficina do Rafael"));
        QCOMPARE(valor(t, 1, "E-mail"), QString("rafael@exemplo.org"));
        QCOMPARE(valor(t, 1, "Telefone comercial"), QString("+55 48 3222-1111"));
    }

    void arquivosDefeituosos_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("lido");
        QTest::addColumn<QString>("erro");
        QTest::addColumn<QStringList>("problemas");
        QTest::addColumn<QStringList>("nomes");
        // Each row gives the file, whether ler succeeds, the fatal message, the per-row problems,
        // and the "Nome" of every row read.
        QTest::newRow("aspas não fechadas")
            << "aspas_abertas.csv" << false
            << "Aspas abertas na linha 2 não foram fechadas até o fim do arquivo: o arquivo não foi lido."
            << QStringList() << QStringList();
        // A card without END is reported as a problem while the read still succeeds and the file's
        // other card is imported.
        QTest::newRow("cartão sem END") << "sem_end.vcf" << true << QString()
                                        << QStringList({"Cartão da linha 1: sem END:VCARD; não importado."})
                                        << QStringList({"Cartão Inteiro"});
        // Null bytes mark the file as non-text, and the read fails before any parsing.
        QTest::newRow("binário") << "binario.png" << false
                                 << "O arquivo não é de texto (tem bytes nulos): escolha um arquivo CSV ou vCard."
                                 << QStringList() << QStringList();
        QTest::newRow("inexistente") << "nao_existe.csv" << false
                                     << "Não foi possível abrir o arquivo " + arquivo("nao_existe.csv")
                                            + ": No such file or directory"
                                     << QStringList() << QStringList();
    }

    void arquivosDefeituosos()
    {
        QFETCH(QString, nome);
        QFETCH(bool, lido);
        QFETCH(QString, erro);
        QFETCH(QStringList, problemas);
        QFETCH(QStringList, nomes);
        TTabelaImportada t;
        QString mensagem;
        // ler's return value, message, problems and row names are all compared, so a failed read
        // must also leave the table empty.
        QCOMPARE(TArquivoContatos::ler(arquivo(nome), t, mensagem), lido);
        QCOMPARE(mensagem, erro);
        QCOMPARE(t.problemas, problemas);
        QStringList lidos;
        // Collects the "Nome" of each imported row to compare against the expected list.
        for (int i = 0; i < t.linhas.size(); ++i)
            lidos << valor(t, i, "Nome");
        QCOMPARE(lidos, nomes);
    }

    void arquivoVazio()
    {
        TTabelaImportada t;
        QString erro;
        // Empty text is a failure with a message, not an empty table that succeeds.
        QVERIFY(!TArquivoContatos::lerTexto("", t, erro));
        QCOMPARE(erro, QString("O arquivo está vazio: falta a linha de cabeçalho com os nomes das colunas."));
    }
};

// Runs without a GUI, since the readers need no widgets.
QTEST_GUILESS_MAIN(TstLeitoresContatos)
#include "tst_leitores_contatos.moc"
