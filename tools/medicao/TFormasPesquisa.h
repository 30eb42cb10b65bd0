#pragma once
// As formas de pesquisa dos três navegadores, com entradas que acham linhas na
// base gerada (só incluído por tools/).
#include "TMedida.h"
#include "util/TDinheiro.h"

#include <QComboBox>
#include <QDateEdit>
#include <QSignalBlocker>
#include <QString>
#include <vector>

class TframeTelaInicial;
class TframeTelaInicialNegocios;
class TframeTelaInicialNegocioTarefas;

namespace TEntradasPesquisa {
// Sobrenome comum: a pesquisa de texto acha muitos registros e percorre históricos.
inline const QString kTexto = QStringLiteral("silva");
// Cadastros que a base entregue traz e o gerador usa.
inline const QString kGrupo = QStringLiteral("Clientes");
inline const QString kProduto = QStringLiteral("Consultoria");
inline const QString kStatus = QStringLiteral("Ativo");
// "Envio proposta", "Aguardando" e "Pendente": combinação comum nos negócios gerados.
inline constexpr int kEtapa = 2;
inline constexpr int kResultado = 0;
inline constexpr int kStatusTarefa = 2;
// De R$ 1.000,00 a R$ 5.000,00: metade dos negócios gerados vale até R$ 5.000,00.
inline constexpr TDinheiro kValorDe = TDinheiro::deCentesimosDeMilesimo(1000LL * 10000);
inline constexpr TDinheiro kValorAte = TDinheiro::deCentesimosDeMilesimo(5000LL * 10000);
}

// Escolhe um item da lista da tela sem disparar a pesquisa dela.
inline void escolher(QWidget& tela, const char* lista, const QString& texto)
{
    auto* combo = tela.findChild<QComboBox*>(lista);
    const QSignalBlocker bloqueio(combo);
    combo->setCurrentText(texto);
}

inline void escolher(QWidget& tela, const char* lista, int indice)
{
    auto* combo = tela.findChild<QComboBox*>(lista);
    const QSignalBlocker bloqueio(combo);
    combo->setCurrentIndex(indice);
}

// A data que o seletor da tela mostra (o navegador pesquisa com ela).
inline QDate dataDe(QWidget& tela, const char* seletor) { return tela.findChild<QDateEdit*>(seletor)->date(); }

// Os modos 0 (todos) e 1 (texto), que os três navegadores têm igual; Pesquisa dá
// os comandos (prepararTodos e prepararTexto).
template <class Pesquisa, class Tela>
std::vector<TFormaPesquisa> formasComuns(Tela& tela, const QString& idUsuario)
{
    Tela* t = &tela;
    const QString texto = TEntradasPesquisa::kTexto;
    return {
        {0, [=](TConsulta& q) { Pesquisa::prepararTodos(q, idUsuario); }, [=] { t->fazConsultaNome(); }},
        {1, [=](TConsulta& q) { Pesquisa::prepararTexto(q, idUsuario, texto); }, [=] { t->fazConsultaNome(texto); }},
    };
}

std::vector<TFormaPesquisa> formasContatos(TframeTelaInicial& tela, const QString& idUsuario);
std::vector<TFormaPesquisa> formasNegocios(TframeTelaInicialNegocios& tela, const QString& idUsuario);
std::vector<TFormaPesquisa> formasTarefas(TframeTelaInicialNegocioTarefas& tela, const QString& idUsuario);
