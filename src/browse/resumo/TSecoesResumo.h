#pragma once
#include <QList>
#include <QString>
#include <QStringList>

struct TDescricaoLigacao;

// As seções dos resumos, já em linhas de texto. Cada seção custa um número fixo de
// comandos, com os nomes dos cadastros base no mesmo comando: um contato com 200
// históricos abre com os mesmos comandos que um com 2.
namespace TSecoesResumo {

QStringList documentos(const QString& idPessoa);
// Três linhas por endereço: o número dele, tipo e rua, bairro e cidade.
QStringList enderecos(const QString& idPessoa);
QStringList midias(const QString& idPessoa);
QStringList telefones(const QString& idPessoa);
// Uma linha com todos os produtos em ordem de nome, ou nenhuma.
QStringList interesses(const TDescricaoLigacao& descricao, const QString& idDono);
QStringList historicosPessoa(const QString& idPessoa);
QStringList historicosNegocio(const QString& idNegocio);
QStringList tarefas(const QString& idNegocio);

struct Negocio {
    QString linha;
    QStringList historicos;
};
// Todos os negócios do contato, seja qual for a visibilidade, com os seus históricos.
QList<Negocio> negocios(const QString& idPessoa);
QString negocio(const QString& idNegocio);

} // namespace TSecoesResumo
