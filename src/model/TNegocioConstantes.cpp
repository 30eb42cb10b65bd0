/*
 * Turns the numeric codes stored as text for deals and tasks into labels, bold HTML fragments and
 * colours. It also moves a task's time back by the chosen reminder lead. Every lookup works the
 * same way: codigo parses the text, naTabela checks the position against the table, and a failure
 * at either step gives an empty string or a default.
 */
#include "model/TNegocioConstantes.h"

#include <array>

namespace {
const QString kNaoDefinido = QStringLiteral("Não definido");

// Example: "Contato" becomes " <b>Contato</b> ", so callers can join fragments without adding
// spaces.
QString negrito(const QString& texto) { return QStringLiteral(" <b>%1</b> ").arg(texto); }

// Recuo de cada escolha de "Avisar Antes", em segundos.
constexpr std::array<qint64, 6> kRecuoAviso{0, 30 * 60, 60 * 60, 2 * 60 * 60, 24 * 60 * 60, 48 * 60 * 60};

template <class Tabela>
bool naTabela(const Tabela& tabela, int i)
{
    return i >= 0 && i < int(tabela.size());
}
}

const QStringList& TNegocioConstantes::Etapas()
{
    static const QStringList etapas{"Contato", "Entendimento", "Envio proposta", "Acompanhamento", "Finalizado"};
    return etapas;
}

const QStringList& TNegocioConstantes::Resultados()
{
    static const QStringList resultados{"Aguardando", "Desistiu", "Negócio Fechado"};
    return resultados;
}

int TNegocioConstantes::codigo(const QString& sValor)
{
    bool ok = false;
    const int valor = sValor.toInt(&ok);
    return ok ? valor : -1;
}

QString TNegocioConstantes::retornaAndamento(const QString& sValor)
{
    const int i = codigo(sValor);
    // An empty or non-numeric code parses to -1 and gives the empty string. So does "7", because
    // there are only five stages.
    return naTabela(Etapas(), i) ? negrito(Etapas().at(i)) : QString();
}

QString TNegocioConstantes::retornaResultado(const QString& sValor)
{
    const int i = codigo(sValor);
    return naTabela(Resultados(), i) ? negrito(Resultados().at(i)) : QString();
}

QString TNegocioConstantes::retornaNota(const QString& sValor)
{
    const int nota = codigo(sValor);
    // Only grades 0 to 10 pass; "11" or "-1" give empty text.
    return nota >= 0 && nota <= 10 ? QStringLiteral(" Nota: <b>%1</b> ").arg(nota) : QString();
}

const QStringList& TNegocioConstantes::StatusTarefas()
{
    static const QStringList status{"Não realizado", "Realizado", "Pendente"};
    return status;
}

QString TNegocioConstantes::retornaStatusTarefa(const QString& sValor)
{
    // "realizado" em minúsculas, como sempre foi mostrado.
    static const QStringList status{"Não realizado", "realizado", "Pendente"};
    const int i = codigo(sValor);
    return naTabela(status, i) ? negrito(status.at(i)) : QString();
}

TColor TNegocioConstantes::retornaStatusCor(const QString& svalor)
{
    static constexpr std::array<TColor, 3> cores{TCores::clRed, TCores::clGreen, TCores::clYellow};
    const int i = codigo(svalor);
    // Code "0" gives red, "1" gives green and "2" gives yellow.
    return naTabela(cores, i) ? cores[size_t(i)] : TCores::clWindowText;
}

QDateTime TNegocioConstantes::retornaDataHoraAExibir(int iOp, const QDateTime& sValor)
{
    if (!naTabela(kRecuoAviso, iOp) || !sValor.isValid())
        return sValor;
    // A conta é feita no relógio de parede, como a hora é gravada (sem fuso):
    // "1 dia antes" cai na mesma hora do dia anterior mesmo numa troca de horário de verão.
    const QDateTime parede(sValor.date(), sValor.time(), Qt::UTC);
    // Example: code 4 with 10/03 14:00 gives 09/03 14:00. Only the date and time are copied back,
    // so the result keeps the time spec of sValor.
    const QDateTime aviso = parede.addSecs(-kRecuoAviso[size_t(iOp)]);
    QDateTime resultado = sValor;
    resultado.setDate(aviso.date());
    resultado.setTime(aviso.time());
    return resultado;
}
