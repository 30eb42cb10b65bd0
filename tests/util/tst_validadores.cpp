/*
 * Data-driven Qt Test cases that pin how the TUtils helpers strip, format and check Brazilian
 * documents, phone numbers and e-mail addresses. Each check is a pair of slots. The _data slot
 * declares columns and named rows, and QtTest runs the slot of the same name once per row, where
 * QFETCH reads the row and QCOMPARE checks the helper's result. The rows spell out edge cases such
 * as partial input, extra digits and check-digit remainders, so any change to a helper's behaviour
 * must be mirrored here.
 */
#include "util/TUtils.h"

#include <QtTest>

class TstValidadores : public QObject {
    Q_OBJECT

private slots:
    void somenteNumeros_data();
    void somenteNumeros();
    void somenteNumerosLetras_data();
    void somenteNumerosLetras();
    void formataCpf_data();
    void formataCpf();
    void formataCnpj_data();
    void formataCnpj();
    void formataTelefone_data();
    void formataTelefone();
    void validaCpf_data();
    void validaCpf();
    void validaCnpj_data();
    void validaCnpj();
    void validaPis_data();
    void validaPis();
    void validaRenavam_data();
    void validaRenavam();
    void validaCnhAceitaQualquerTexto();
    void validaEmail_data();
    void validaEmail();
};

void TstValidadores::somenteNumeros_data()
{
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("mistura") << "a1b2-c3 4" << "1234";
    QTest::newRow("sem dígitos") << "São Paulo-SP" << "";
    QTest::newRow("vazio") << "" << "";
    // Dígitos de outras escritas não são "0" a "9".
    QTest::newRow("dígitos árabes") << QString::fromUtf8("١٢٣7") << "7";
}

void TstValidadores::somenteNumeros()
{
    QFETCH(QString, entrada);
    QFETCH(QString, esperado);
    QCOMPARE(TUtils::SomenteNumeros(entrada), esperado);
}

void TstValidadores::somenteNumerosLetras_data()
{
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("esperado");
    // Only ASCII letters and digits are kept. Accented letters such as ã and Ç are removed whole
    // rather than reduced to their base letter, so "São" becomes "So".
    QTest::newRow("acento cai") << QString::fromUtf8("São Paulo-SP") << "SoPauloSP";
    QTest::newRow("cedilha e sublinhado") << QString::fromUtf8("Ab-12_Çz") << "Ab12z";
    QTest::newRow("documento") << "MG-12.345.678" << "MG12345678";
}

void TstValidadores::somenteNumerosLetras()
{
    QFETCH(QString, entrada);
    QFETCH(QString, esperado);
    QCOMPARE(TUtils::SomenteNumerosLetras(entrada), esperado);
}

void TstValidadores::formataCpf_data()
{
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("esperado");
    // Digits are grouped as 3.3.3-2 as they arrive, so partial input is formatted progressively.
    // Input that is already punctuated is first reduced to digits and comes back unchanged.
    QTest::newRow("onze dígitos") << "12345678909" << "123.456.789-09";
    QTest::newRow("já formatado") << "529.982.247-25" << "529.982.247-25";
    QTest::newRow("três dígitos") << "123" << "123";
    QTest::newRow("quatro dígitos") << "1234" << "123.4";
    QTest::newRow("sete dígitos") << "1234567" << "123.456.7";
    // Digits beyond the eleventh are not cut off; they all land after the hyphen.
    QTest::newRow("doze dígitos") << "529982247251" << "529.982.247-251";
}

void TstValidadores::formataCpf()
{
    QFETCH(QString, entrada);
    QFETCH(QString, esperado);
    QCOMPARE(TUtils::SomenteNumerosCPF(entrada), esperado);
}

void TstValidadores::formataCnpj_data()
{
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("esperado");
    // The layout is 2.3.3/4-2, applied progressively: a third digit already opens the first dot,
    // and a ninth digit opens the slash.
    QTest::newRow("catorze dígitos") << "11222333000181" << "11.222.333/0001-81";
    QTest::newRow("já formatado") << "11.222.333/0001-81" << "11.222.333/0001-81";
    QTest::newRow("dois dígitos") << "11" << "11";
    QTest::newRow("três dígitos") << "112" << "11.2";
    QTest::newRow("oito dígitos") << "11222333" << "11.222.333";
    QTest::newRow("nove dígitos") << "112223330" << "11.222.333/0";
    QTest::newRow("doze dígitos") << "112223330001" << "11.222.333/0001";
}

void TstValidadores::formataCnpj()
{
    QFETCH(QString, entrada);
    QFETCH(QString, esperado);
    QCOMPARE(TUtils::SomenteNumerosCNPJ(entrada), esperado);
}

void TstValidadores::formataTelefone_data()
{
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("esperado");
    // The format depends only on the digit count after stripping. Ten digits give (DD)NNNN-NNNN
    // and eleven give (DD)NNNNN-NNNN, while ten or eleven digits starting with 0800 use hyphen
    // groups instead. Twelve and thirteen digits add a +CC prefix, and any other count comes back
    // as bare digits.
    QTest::newRow("10 dígitos com branco") << "(11) 2345-6789" << "(11)2345-6789";
    QTest::newRow("10 dígitos 0800") << "0800123456" << "0800-12-3456";
    QTest::newRow("11 dígitos 0800") << "0800 123 4567" << "0800-123-4567";
    QTest::newRow("11 dígitos celular") << "11912345678" << "(11)91234-5678";
    QTest::newRow("12 dígitos") << "551123456789" << "+55(11)2345-6789";
    QTest::newRow("13 dígitos") << "+55 (11) 91234-5678" << "+55(11)91234-5678";
    // "0800" só muda o formato com 10 ou 11 dígitos.
    QTest::newRow("12 dígitos começando 0800") << "080012345678" << "+08(00)1234-5678";
    QTest::newRow("sete dígitos") << "1234567" << "1234567";
    QTest::newRow("oito dígitos com texto") << "tel. 2345-6789" << "23456789";
    QTest::newRow("catorze dígitos") << "12345678901234" << "12345678901234";
    QTest::newRow("vazio") << "" << "";
}

void TstValidadores::formataTelefone()
{
    QFETCH(QString, entrada);
    QFETCH(QString, esperado);
    QCOMPARE(TUtils::SomenteNumerosTelefone(entrada), esperado);
}

void TstValidadores::validaCpf_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<bool>("valido");
    // Trace for 529982247: weights 10 down to 2 sum to 295, remainder 9, so the first check digit
    // is 2. Weights 11 down to 2 over 5299822472 sum to 347, remainder 6, so the second is 5.
    QTest::newRow("pontuado válido") << "529.982.247-25" << true;
    QTest::newRow("segundo dígito errado") << "529.982.247-24" << false;
    QTest::newRow("primeiro dígito errado") << "529.982.247-35" << false;
    // Primeiro verificador calculado como 10 vira 0.
    QTest::newRow("verificador 10 vira 0") << "12345678909" << true;
    QTest::newRow("dez dígitos") << "5299822472" << false;
    QTest::newRow("doze dígitos") << "529982247250" << false;
    // A run of one repeated digit passes because its check digits add up. For all ones the first
    // sum is 54, remainder 10, so the check digit is 1.
    QTest::newRow("repetidos 1") << "111.111.111-11" << true;
    QTest::newRow("repetidos 0") << "000.000.000-00" << true;
    QTest::newRow("vazio") << "" << false;
}

void TstValidadores::validaCpf()
{
    QFETCH(QString, numero);
    QFETCH(bool, valido);
    QCOMPARE(TUtils::ValidaCpf(numero), valido);
}

void TstValidadores::validaCnpj_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<bool>("valido");
    // Under the CNPJ weights 5,4,3,2,9,8,7,6,5,4,3,2, the digits 112223330001 sum to 102,
    // remainder 3, giving 8. With 6,5,4,3,2,9,8,7,6,5,4,3,2 over those digits plus the 8, the sum
    // is 120, remainder 10, giving 1.
    QTest::newRow("pontuado válido") << "11.222.333/0001-81" << true;
    QTest::newRow("segundo dígito errado") << "11.222.333/0001-82" << false;
    QTest::newRow("primeiro dígito errado") << "11.222.333/0001-91" << false;
    QTest::newRow("treze dígitos") << "1122233300018" << false;
    // Fewer than fourteen digits fails, but digits past the fourteenth are ignored, so a
    // fifteen-digit string with a valid prefix passes.
    QTest::newRow("dígito a mais ignorado") << "112223330001817" << true;
    QTest::newRow("vazio") << "" << false;
}

void TstValidadores::validaCnpj()
{
    QFETCH(QString, numero);
    QFETCH(bool, valido);
    QCOMPARE(TUtils::ValidaCNPJ(numero), valido);
}

void TstValidadores::validaPis_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<bool>("valido");
    QTest::newRow("válido") << "12056412545" << true;
    QTest::newRow("dígito errado") << "12056412547" << false;
    // Surrounding blanks are tolerated, but punctuation is not stripped. The dotted form is longer
    // than eleven characters and fails, as does a letter in a digit position.
    QTest::newRow("brancos nas pontas") << " 12056412545 " << true;
    // Resto 0 e resto 1 dão verificador 0.
    QTest::newRow("resto 0") << "10000000040" << true;
    QTest::newRow("resto 1") << "10000000130" << true;
    // A final 1 where the remainder is 1 fails, because that remainder must give 0.
    QTest::newRow("resto 1 com verificador 10") << "10000000131" << false;
    QTest::newRow("dez dígitos") << "1205641254" << false;
    QTest::newRow("pontuado tem mais de 11") << "120.56412.54-5" << false;
    QTest::newRow("letra numa posição") << "1205641A545" << false;
}

void TstValidadores::validaPis()
{
    QFETCH(QString, numero);
    QFETCH(bool, valido);
    QCOMPARE(TUtils::ValidaPIS(numero), valido);
}

void TstValidadores::validaRenavam_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<bool>("valido");
    QTest::newRow("nove dígitos válido") << "123456789" << true;
    QTest::newRow("nove dígitos errado") << "123456780" << false;
    QTest::newRow("oito dígitos") << "12345678" << false;
    QTest::newRow("resto 10 vira 0") << "100000070" << true;
    // Só os oito primeiros e o último caractere contam.
    QTest::newRow("onze dígitos") << "12345678009" << true;
    // A non-digit in the last position counts as 0, so eight zeros followed by X pass. A letter in
    // a weighted position fails.
    QTest::newRow("último não dígito vale 0") << "00000000X" << true;
    QTest::newRow("letra numa posição com peso") << "1234A6789" << false;
}

void TstValidadores::validaRenavam()
{
    QFETCH(QString, numero);
    QFETCH(bool, valido);
    QCOMPARE(TUtils::ValidaRenavam(numero), valido);
}

void TstValidadores::validaCnhAceitaQualquerTexto()
{
    // ValidaCNH returns true for any text, including a null string.
    QVERIFY(TUtils::ValidaCNH(QString()));
    QVERIFY(TUtils::ValidaCNH(QStringLiteral("não é número")));
}

void TstValidadores::validaEmail_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("valido");
    // The address is searched for inside the text rather than matched against the whole string.
    // The domain needs a dot, and its final part must be two to four letters in either case.
    QTest::newRow("domínio com várias partes") << "contato@mail.empresa.com.br" << true;
    QTest::newRow("local com ponto e mais") << "nome.sobrenome+vendas@empresa.com" << true;
    QTest::newRow("texto em volta") << "Fale com <ana@loja.net> hoje" << true;
    QTest::newRow("domínio sem ponto") << "fulano@localhost" << false;
    QTest::newRow("sem arroba") << "fulano.empresa.com.br" << false;
    QTest::newRow("final com mais de quatro letras") << "fulano@empresa.museum" << false;
    QTest::newRow("final de uma letra") << "fulano@empresa.c" << false;
    QTest::newRow("final com maiúsculas") << "FULANO@EMPRESA.COM" << true;
    QTest::newRow("vazio") << "" << false;
}

void TstValidadores::validaEmail()
{
    QFETCH(QString, email);
    QFETCH(bool, valido);
    QCOMPARE(TUtils::ValidaEmail(email), valido);
}

QTEST_GUILESS_MAIN(TstValidadores)
#include "tst_validadores.moc"
