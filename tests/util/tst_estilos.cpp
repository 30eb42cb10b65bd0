#include "util/TEstilos.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

// Em todo tema próprio, o que se escreve se lê: texto, marcador de campo vazio, texto
// desabilitado e seleção contrastam com o fundo em que aparecem.
class TstEstilos : public QObject {
    Q_OBJECT

    static int contraste(const QColor& a, const QColor& b) { return qAbs(a.lightness() - b.lightness()); }

private slots:
    void cleanup() { TEstilos::aplicar("Sistema"); }

    void coresLegiveis_data()
    {
        QTest::addColumn<QString>("tema");
        for (const QString& nome : TEstilos::nomes())
            if (nome != "Sistema")
                QTest::newRow(qPrintable(nome)) << nome;
    }
    void coresLegiveis()
    {
        QFETCH(QString, tema);
        QVERIFY(TEstilos::aplicar(tema));
        QLineEdit campo; // a paleta que um campo de verdade recebe
        const QPalette p = campo.palette();
        const QColor base = p.color(QPalette::Active, QPalette::Base);
        QVERIFY2(contraste(p.color(QPalette::Active, QPalette::Text), base) >= 120, "texto");
        const int marcador = contraste(p.color(QPalette::Active, QPalette::PlaceholderText), base);
        QVERIFY2(marcador >= 50, qPrintable(QString("marcador %1").arg(marcador)));
        // O marcador não se confunde com o texto digitado.
        QVERIFY(contraste(p.color(QPalette::Active, QPalette::PlaceholderText), p.color(QPalette::Active, QPalette::Text))
                >= 30);
        const int desabilitado =
            contraste(p.color(QPalette::Disabled, QPalette::Text), p.color(QPalette::Disabled, QPalette::Base));
        QVERIFY2(desabilitado >= 40, qPrintable(QString("desabilitado %1").arg(desabilitado)));
        QVERIFY2(contraste(p.color(QPalette::Active, QPalette::HighlightedText), p.color(QPalette::Active, QPalette::Highlight))
                     >= 60,
                 "seleção");
    }
};

QTEST_MAIN(TstEstilos)
#include "tst_estilos.moc"
