#include "util/TGuardaSinaisFilhos.h"

#include <QDialog>
#include <QtTest>

namespace {

// Filho que avisa quando é escondido, como a caixa que fecha a lista.
class FilhoQueAvisa : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
signals:
    void escondido();

protected:
    void hideEvent(QHideEvent* evento) override
    {
        QWidget::hideEvent(evento);
        emit escondido();
    }
};

// Quantas vezes um slot de formulário rodou depois que o destrutor do formulário acabou.
int chamadasDepoisDoDestrutor = 0;

class Formulario : public QDialog {
public:
    Formulario()
    {
        auto* filho = new FilhoQueAvisa(this);
        connect(filho, &FilhoQueAvisa::escondido, this, &Formulario::filhoEscondido);
        connect(filho, &FilhoQueAvisa::escondido, this, [this] { filhoEscondido(); });
    }
    ~Formulario() override { fDestruido = true; }

    void filhoEscondido()
    {
        if (fDestruido)
            ++chamadasDepoisDoDestrutor;
    }

private:
    bool fDestruido = false;
    TGuardaSinaisFilhos fGuarda{this};
};

}

class TstGuardaSinaisFilhos : public QObject {
    Q_OBJECT
private slots:
    void init() { chamadasDepoisDoDestrutor = 0; }

    // O ~QDialog esconde o filho, que avisa: sem a guarda, os dois avisos chegariam
    // ao formulário cujo destrutor já terminou.
    void comGuardaNenhumAvisoChegaDepoisDoDestrutor()
    {
        auto* formulario = new Formulario;
        formulario->show();
        delete formulario;
        QCOMPARE(chamadasDepoisDoDestrutor, 0);
    }

    void comGuardaOsAvisosChegamEnquantoOFormularioVive()
    {
        Formulario formulario;
        formulario.show();
        auto* filho = formulario.findChild<FilhoQueAvisa*>();
        QVERIFY(filho);
        QSignalSpy espiao(filho, &FilhoQueAvisa::escondido);
        filho->hide();
        QCOMPARE(espiao.count(), 1);
        QCOMPARE(chamadasDepoisDoDestrutor, 0);
    }
};

QTEST_MAIN(TstGuardaSinaisFilhos)
#include "tst_guarda_sinais_filhos.moc"
