#include "TBaseTeste.h"
#include "util/TDinheiro.h"

#include <QtTest>
#include <memory>

// Valores em dinheiro passando pelo banco de verdade: gravados como texto exato e
// lidos de volta de uma coluna NUMERIC(18,4).
class TstConsulta : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;

private slots:
    void init() { base = std::make_unique<TBaseTeste>(); }
    void cleanup() { base.reset(); }

    void dinheiroVoltaExato_data()
    {
        QTest::addColumn<QString>("valor");
        for (const char* valor : {"0.0000", "0.0001", "1234.5678", "-1234.5678", "1000000.0000", "25000000.5000",
                                  "123456789.1234", "-0.5000"})
            QTest::newRow(valor) << QString(valor);
    }
    void dinheiroVoltaExato()
    {
        QFETCH(QString, valor);
        TDinheiro esperado;
        QVERIFY(TDinheiro::deTexto(valor, esperado));
        TConsulta& q = base->dataModule().FDQuery1;
        q.novoSql("SELECT CAST(:VALOR AS NUMERIC(18,4)) AS VALOR FROM RDB$DATABASE");
        q.setDinheiro("VALOR", esperado);
        q.abrir();
        QCOMPARE(q.campoDinheiro("VALOR").textoBanco(), esperado.textoBanco());
        q.fechar();
    }
};

QTEST_GUILESS_MAIN(TstConsulta)
#include "tst_consulta.moc"
