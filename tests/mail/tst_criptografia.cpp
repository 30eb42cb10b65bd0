/*
 * Checks TCriptografia's reversible text scrambling. Encode output is uppercase hex that starts
 * with one random byte. Decode restores any text made of codes 1 to 254. The repeating key is
 * rebuilt from the output to check its period. Decode is expected to throw std::invalid_argument
 * on malformed hex.
 */
#include "mail/TCriptografia.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {
// Valor de cada par hexadecimal do texto embaralhado.
QList<int> bytesDe(const QString& embaralhado)
{
    QList<int> bytes;
    // A trailing unpaired digit is skipped; "7F41" gives 127 and 65.
    for (int i = 0; i + 1 < embaralhado.size(); i += 2)
        bytes << embaralhado.mid(i, 2).toInt(nullptr, 16);
    return bytes;
}

// Refaz, a partir de um texto embaralhado e do original, o código da chave usado em
// cada posição: v = ((p + código) mod 255) xor chave.
QList<int> chaveUsada(const QString& original, const QString& embaralhado)
{
    // Byte j is the previous output byte, starting with the random first one, and byte j + 1 is
    // the output for character j. Example: previous byte 0x10, character 97 and output 0x42 give
    // (16 + 97) % 255 = 113 = 0x71, and 0x42 xor 0x71 = 0x33.
    const QList<int> b = bytesDe(embaralhado);
    QList<int> chave;
    for (int j = 0; j < original.size(); ++j)
        chave << (b[j + 1] ^ ((b[j] + original.at(j).unicode()) % 255));
    return chave;
}
}

class TstCriptografia : public QObject {
    Q_OBJECT
private slots:
    void idaEVolta_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addRow("vazio") << QString();
        // Codes 0 and 255 are left out; every other one-byte code is tried alone and then all in
        // one text.
        for (int codigo = 1; codigo <= 254; ++codigo)
            QTest::addRow("código %d", codigo) << QString(QChar(codigo));
        QString todos;
        for (int codigo = 1; codigo <= 254; ++codigo)
            todos += QChar(codigo);
        QTest::addRow("códigos 1 a 254 seguidos") << todos;
        QTest::addRow("senha com acentos") << QString("Ação=Çé, ñ ~ 123");
    }
    void idaEVolta()
    {
        QFETCH(QString, texto);
        // O primeiro byte é sorteado: várias voltas passam pelos dois ramos do Decode.
        for (int volta = 0; volta < 20; ++volta) {
            const QString embaralhado = TCriptografia::Encode(texto);
            // One leading byte plus one byte per character, two hex digits each: "ab" gives 6
            // digits, and empty text gives an empty string.
            QCOMPARE(embaralhado.size(), texto.isEmpty() ? 0 : 2 + 2 * texto.size());
            QVERIFY2(QRegularExpression("^[0-9A-F]*$").match(embaralhado).hasMatch(), qPrintable(embaralhado));
            QCOMPARE(TCriptografia::Decode(embaralhado), texto);
        }
    }

    void mesmaSenhaDaTextosDiferentes()
    {
        QSet<QString> textos;
        // Twenty encodings of the same password must not all be equal, which holds only if the
        // leading byte varies.
        for (int i = 0; i < 20; ++i)
            textos << TCriptografia::Encode("segredo");
        QVERIFY(textos.size() > 1);
    }

    void chaveVoltaAoInicioDepoisDe50Caracteres()
    {
        // 110 characters cover two full 50-character periods plus ten more.
        const QString senha = QString("abcdefghij").repeated(11);
        const QList<int> chave = chaveUsada(senha, TCriptografia::Encode(senha));
        for (int j = 0; j + 50 < chave.size(); ++j)
            QCOMPARE(chave[j + 50], chave[j]);
        // Cinquenta caracteres de letras maiúsculas e dígitos, e não um período menor.
        for (int j = 0; j < 50; ++j)
            QVERIFY(QChar(chave[j]).isUpper() || QChar(chave[j]).isDigit());
        // Unequal halves rule out any period that divides 25, such as 5 or 25.
        QVERIFY(chave.mid(0, 25) != chave.mid(25, 25));
    }

    void textoJaGravadoContinuaLegivel()
    {
        // Senha do suporte embutida no programa: muda se a chave ou o algoritmo mudarem.
        QCOMPARE(TCriptografia::Decode("5AFA3F47F91EC6C651FF287B"), QString("Tr4m3l0Sup!"));
    }

    void decodeBordas_data()
    {
        QTest::addColumn<QString>("embaralhado");
        QTest::addColumn<QString>("esperado");
        QTest::addRow("vazio") << "" << "";
        // A lone leading byte carries no characters, and a single digit is not even a full byte.
        QTest::addRow("só o byte inicial") << "7F" << "";
        QTest::addRow("um dígito só") << "7" << "";
        QTest::addRow("último dígito sem par é ignorado") << "5AFA3F47F91EC6C651FF287B" + QString("C")
                                                         << "Tr4m3l0Sup!";
        QTest::addRow("minúsculas") << "5afa3f47f91ec6c651ff287b" << "Tr4m3l0Sup!";
    }
    void decodeBordas()
    {
        QFETCH(QString, embaralhado);
        QFETCH(QString, esperado);
        QCOMPARE(TCriptografia::Decode(embaralhado), esperado);
    }

    void decodeDeTextoNaoHexadecimal_data()
    {
        QTest::addColumn<QString>("embaralhado");
        QTest::addRow("letras fora do hexadecimal") << "ZZ";
        QTest::addRow("byte inicial inválido") << "G1A2";
        QTest::addRow("par do meio inválido") << "5AFA3X47";
        // A sign and a 0x prefix must be rejected even though general number parsers may accept
        // them.
        QTest::addRow("sinal") << "-1A2";
        QTest::addRow("prefixo 0x") << "0x1A";
        QTest::addRow("branco") << "5A F";
    }
    void decodeDeTextoNaoHexadecimal()
    {
        QFETCH(QString, embaralhado);
        // Decode must throw: any return at all fails the test, and the exception message must say
        // the value is not hexadecimal.
        try {
            TCriptografia::Decode(embaralhado);
            QFAIL("Decode aceitou texto não hexadecimal");
        } catch (const std::invalid_argument& erro) {
            QVERIFY2(QString::fromUtf8(erro.what()).contains("não é um valor hexadecimal"), erro.what());
        }
    }
};

QTEST_GUILESS_MAIN(TstCriptografia)
#include "tst_criptografia.moc"
