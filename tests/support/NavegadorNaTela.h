#pragma once
// Peças dos testes dos navegadores: o quadro visível, a leitura da grade e as
// conferências dos painéis de pesquisa, que valem igual para os três.
#include "CenarioContatos.h"
#include "browse/TGradeHtml.h"
#include "browse/TIdentificadorDono.h"
#include "util/TDialogos.h"
#include "util/TRelogio.h"
#include "util/TUtils.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>
#include <array>

// Itens do menu dos painéis (PopupMenu2), na ordem dos painéis.
using ItensDosPaineis = std::array<const char*, 3>;
inline constexpr ItensDosPaineis kItensDosPaineis{"ppmnuNome", "ppmnuDatas", "ppmnuOutros"};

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

// Clique e duplo clique no meio da linha, como o usuário faz.
inline void duploCliqueNaLinha(TGradeHtml& grade, int linha)
{
    const QPoint ponto = centroDaLinha(grade, linha);
    QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, ponto);
    QTest::mouseDClick(grade.viewport(), Qt::LeftButton, {}, ponto);
}

// O texto na caixa de pesquisa e Enter.
inline void pesquisarPelaCaixa(QWidget& frame, const QString& texto)
{
    auto* caixa = frame.findChild<QLineEdit*>("Edit1");
    caixa->setText(texto);
    QTest::keyClick(caixa, Qt::Key_Return);
}

// A primeira caixa mostrada foi a pergunta de exclusão: aviso com Sim e Não.
inline void conferirPerguntaDeExclusao()
{
    QCOMPARE(TDialogos::registros().first().titulo, "Aviso");
    QCOMPARE(TDialogos::registros().first().botoes, QMessageBox::Yes | QMessageBox::No);
}

// Cada coluna com a sua porcentagem da área útil da grade, truncada, em duas
// larguras do quadro.
template <class Tela>
void conferirLarguras(Tela& tela, const QList<int>& porcentagens, std::array<int, 2> larguras)
{
    for (const int largura : larguras) {
        tela.frame.resize(largura, 500);
        QTRY_COMPARE(tela.frame.width(), largura);
        tela.frame.Resize();
        const int util = tela.grade().viewport()->width();
        for (int coluna = 0; coluna < porcentagens.size(); ++coluna)
            QCOMPARE(tela.grade().columnWidth(coluna), util * porcentagens.at(coluna) / 100);
    }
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
void conferirPainelLembrado(const char* nomeDoQuadro, const ItensDosPaineis& itens = kItensDosPaineis)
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
        for (size_t i = 0; i < 3; ++i) {
            QCOMPARE(!frame.template findChild<QWidget*>(paineis[i])->isHidden(), int(i) == painel);
            QCOMPARE(frame.template findChild<QAction*>(itens[i])->isChecked(), int(i) == painel);
        }
        frame.ppmnuOutrosClick((painel + 1) % 3);
    }
    QCOMPARE(TUtils::GetIniValue(arquivo, "pnlMostrando", "pnlMostrando"), paineis[(painel + 1) % 3]);
}

// Pelo menu ou por ppmnuOutrosClick: o sinal acompanha cada troca, o item marcado
// também, o quadro volta habilitado e a pesquisa atual não muda.
template <class Quadro>
void conferirTrocaDePainel(Quadro& frame, const ItensDosPaineis& itens = kItensDosPaineis)
{
    QSignalSpy espiao(&frame, &Quadro::painelPesquisaMudou);
    frame.fazConsultaNome("x");

    frame.template findChild<QAction*>(itens[1])->trigger();
    frame.ppmnuOutrosClick(0);
    frame.template findChild<QAction*>(itens[2])->trigger();

    QCOMPARE(espiao.count(), 3);
    QCOMPARE(espiao.at(0).at(0).toInt(), 1);
    QCOMPARE(espiao.at(1).at(0).toInt(), 0);
    QCOMPARE(espiao.at(2).at(0).toInt(), 2);
    QCOMPARE(frame.painelVisivel(), 2);
    QVERIFY(frame.template findChild<QAction*>(itens[2])->isChecked());
    QVERIFY(!frame.template findChild<QAction*>(itens[0])->isChecked());
    QVERIFY(frame.isEnabled());
    // Trocar de painel não pesquisa.
    QCOMPARE(frame.tipoPesquisa(), int(Quadro::Texto));
    QCOMPARE(frame.consulta(), "x");
}
