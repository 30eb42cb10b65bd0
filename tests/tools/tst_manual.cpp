// O manual em PDF montado pelo build: cada capítulo de docs/manual no sumário e no
// começo da página que o sumário indica, os números de página no rodapé; e o
// montador recusa uma figura que falta sem deixar PDF pela metade.
#include "TBaseTeste.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kManual = QStringLiteral(TRAMELO_BUILD_DIR "/Manual/Manual.pdf");

// Texto do PDF (todo, ou só a página dada) sem ligaduras ("ﬁ") e com os brancos juntos.
QString textoDoPdf(int pagina = 0)
{
    QStringList argumentos{"-enc", "UTF-8"};
    if (pagina > 0)
        argumentos << "-f" << QString::number(pagina) << "-l" << QString::number(pagina);
    QProcess pdftotext;
    pdftotext.start("pdftotext", argumentos << kManual << "-");
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput())
        .normalized(QString::NormalizationForm_KC)
        .simplified();
}

QStringList titulosDosCapitulos()
{
    QStringList titulos;
    const QDir pasta(TRAMELO_SOURCE_DIR "/docs/manual");
    for (const QString& nome : pasta.entryList({"*.md"}, QDir::Files, QDir::Name)) {
        QFile arquivo(pasta.filePath(nome));
        if (arquivo.open(QIODevice::ReadOnly))
            titulos << QString::fromUtf8(arquivo.readLine()).trimmed().mid(2);
    }
    return titulos;
}

} // namespace

class TstManual : public QObject {
    Q_OBJECT
private slots:
    void capitulosNoSumarioENasPaginas();
    void figuraQueFaltaRecusada();
};

void TstManual::capitulosNoSumarioENasPaginas()
{
    QVERIFY2(QFile::exists(kManual), qPrintable(kManual));
    const QStringList titulos = titulosDosCapitulos();
    QVERIFY(titulos.size() >= 12);
    const QString sumario = textoDoPdf(2);
    QVERIFY(sumario.startsWith("Sumário"));
    for (const QString& titulo : titulos) {
        // No sumário, o título seguido da página em que o capítulo começa.
        const QRegularExpression linha(QRegularExpression::escape(titulo) + " (\\d+)");
        const QRegularExpressionMatch achado = linha.match(sumario);
        QVERIFY2(achado.hasMatch(), qPrintable("fora do sumário: " + titulo));
        const int pagina = achado.captured(1).toInt();
        const QString texto = textoDoPdf(pagina);
        QVERIFY2(texto.startsWith(titulo), qPrintable(QString("%1 não começa na página %2").arg(titulo).arg(pagina)));
        QVERIFY2(texto.endsWith(QString("Página %1").arg(pagina)), qPrintable(texto.right(40)));
    }
}

void TstManual::figuraQueFaltaRecusada()
{
    QTemporaryDir pasta;
    QFile capitulo(pasta.filePath("01-um.md"));
    QVERIFY(capitulo.open(QIODevice::WriteOnly));
    capitulo.write("# Um\n\nTexto.\n\n![Figura](telas/nao_existe.png)\n");
    capitulo.close();
    const QString destino = pasta.filePath("saida/Manual.pdf");
    QProcess montador;
    montador.start(TRAMELO_BUILD_DIR "/tools/montar_manual", {pasta.path(), destino});
    QVERIFY(montador.waitForFinished(60000));
    QCOMPARE(montador.exitCode(), 1);
    QVERIFY(QString::fromUtf8(montador.readAllStandardError()).contains("telas/nao_existe.png"));
    QVERIFY(!QFile::exists(destino));
    QVERIFY(!QFile::exists(destino + ".novo"));
}

QTEST_MAIN(TstManual)
#include "tst_manual.moc"
