#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

class TNegocio;
class TPessoa;
class TTarefasNegocio;

// Textos das linhas dos resumos de contato e de negócio, em HTML simples (negrito
// e quebra de linha). Todo texto que vem do banco passa por html(): o que o
// usuário digitou aparece como texto, nunca como marcação.
namespace TLinhasResumo {

inline const QString kInteresses = QStringLiteral("<b>Interesse Produtos/Serviços</b>");
inline const QString kHistoricosNegocio = QStringLiteral("<b>Históricos do Negócio</b>");

// "&", "<", ">" e aspas viram entidades; cada quebra de linha vira <br>.
QString html(const QString& texto);
QString data(const QDate& data);

// "<b>Nome:</b> nome(grupo - tipo - status) <b>Data:</b> dd/mm/aaaa"
QString cabecalho(const TPessoa& pessoa);
QString observacao(const QString& texto);
// Datas, título, valor, etapa, resultado, nota e, depois de uma quebra, a observação.
QString negocio(const TNegocio& negocio);
// Data, tipo e o texto simples do RTF.
QString historico(const QDate& data, const QString& tipo, const QByteArray& rtf);
QString tarefa(const TTarefasNegocio& tarefa);
// Todos numa linha: "A - B - C ".
QString interesses(const QStringList& nomes);

} // namespace TLinhasResumo
