#pragma once
// Peças dos testes dos navegadores de contatos e de negócios: o quadro visível,
// a leitura da grade e as conferências dos painéis de pesquisa, que valem igual
// para os dois.
#include "CenarioContatos.h"
#include "browse/TGradeHtml.h"
#include "browse/TIdentificadorDono.h"
#include "util/TDialogos.h"
#include "util/TRelogio.h"
#include "util/TUtils.h"

#include <QAction>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

// Diálogos respondidos pelo roteiro e o relógio parado às 10h do dia dado.
inline void prepararNavegadores(const QDate& hoje)
{
    TDialogos::roteirizar(true);
    TRelogio::fixar(QDateTime(hoje, QTime(10, 0)));
}

// Quadro visível, para que a grade tenha geometria e receba mouse e teclado.
template <class Quadro, int kLargura>
struct NavegadorNaTela {
    Quadro frame;
    explicit NavegadorNaTela(TUsuario* usuario) : frame(usuario)
    {
        frame.resize(kLargura, 600);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
    }
    TGradeHtml& grade() { return *frame.StringGrid1; }
};

// Texto da coluna em cada linha que tem registro do tipo Objeto.
template <class Objeto = TIdentificador>
QStringList textosListados(const TGradeHtml& grade, int coluna)
{
    QStringList textos;
    for (int linha = 0; linha < grade.rowCount(); ++linha)
        if (grade.objetoLinha<Objeto>(linha))
            textos << grade.textoPlano(linha, coluna);
    return textos;
}

// Contatos listados, pelo nome (sem o grupo).
inline QStringList nomesListados(const TGradeHtml& grade)
{
    QStringList nomes = textosListados(grade, 0);
    for (QString& nome : nomes)
        nome = nome.section(" (", 0, 0);
    return nomes;
}

inline QStringList titulosListados(const TGradeHtml& grade)
{
    return textosListados<TIdentificadorDono>(grade, 1);
}

template <class Objeto = TIdentificador>
QString idAtual(const TGradeHtml& grade)
{
    const auto* objeto = grade.objetoLinha<Objeto>(grade.linhaAtual());
    return objeto ? objeto->Identificador() : QString();
}

inline QPoint centroDaLinha(const TGradeHtml& grade, int linha)
{
    return grade.visualRect(grade.model()->index(linha, 0)).center();
}

// Valor gravado em "pnlMostrando" ("-": nenhum) e o painel que o quadro mostra.
inline void dadosPainelLembrado(const QString& valorDesconhecido)
{
    QTest::addColumn<QString>("gravado");
    QTest::addColumn<int>("painel");
    QTest::newRow("pnl00") << "pnl00" << 0;
    QTest::newRow("pnl01") << "pnl01" << 1;
    QTest::newRow("pnl02") << "pnl02" << 2;
    QTest::newRow("valor desconhecido") << valorDesconhecido << 2;
    QTest::newRow("sem valor") << "-" << 2;
}

// O quadro abre no painel lembrado, com o item do menu marcado, e ao fechar
// grava o painel que estiver à vista.
template <class Quadro>
void conferirPainelLembrado(const char* nomeDoQuadro)
{
    QFETCH(QString, gravado);
    QFETCH(int, painel);
    TBaseTeste base;
    const QString arquivo = TUtils::AppDataFile(nomeDoQuadro);
    QFile::remove(arquivo);
    if (gravado != "-")
        TUtils::SetIniValue(arquivo, "pnlMostrando", "pnlMostrando", gravado);
    auto usuario = CenarioContatos::usuario();
    const char* paineis[] = {"pnl00", "pnl01", "pnl02"};
    {
        Quadro frame(usuario.get());
        QCOMPARE(frame.painelVisivel(), painel);
        const char* itens[] = {"ppmnuNome", "ppmnuDatas", "ppmnuOutros"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(!frame.template findChild<QWidget*>(paineis[i])->isHidden(), i == painel);
            QCOMPARE(frame.template findChild<QAction*>(itens[i])->isChecked(), i == painel);
        }
        frame.ppmnuOutrosClick((painel + 1) % 3);
    }
    QCOMPARE(TUtils::GetIniValue(arquivo, "pnlMostrando", "pnlMostrando"), paineis[(painel + 1) % 3]);
}

// Pelo menu ou por ppmnuOutrosClick: o sinal acompanha cada troca, o item marcado
// também, o quadro volta habilitado e a pesquisa atual não muda.
template <class Quadro>
void conferirTrocaDePainel(Quadro& frame)
{
    QSignalSpy espiao(&frame, &Quadro::painelPesquisaMudou);
    frame.fazConsultaNome("x");

    frame.template findChild<QAction*>("ppmnuDatas")->trigger();
    frame.ppmnuOutrosClick(0);
    frame.template findChild<QAction*>("ppmnuOutros")->trigger();

    QCOMPARE(espiao.count(), 3);
    QCOMPARE(espiao.at(0).at(0).toInt(), 1);
    QCOMPARE(espiao.at(1).at(0).toInt(), 0);
    QCOMPARE(espiao.at(2).at(0).toInt(), 2);
    QCOMPARE(frame.painelVisivel(), 2);
    QVERIFY(frame.template findChild<QAction*>("ppmnuOutros")->isChecked());
    QVERIFY(!frame.template findChild<QAction*>("ppmnuNome")->isChecked());
    QVERIFY(frame.isEnabled());
    // Trocar de painel não pesquisa.
    QCOMPARE(frame.tipoPesquisa(), int(Quadro::Texto));
    QCOMPARE(frame.consulta(), "x");
}
