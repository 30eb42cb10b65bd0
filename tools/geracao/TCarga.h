#pragma once
// Apoio da carga do gerador de base (só incluído por tools/).
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <stdexcept>

// Comando preparado uma vez e executado com os valores de cada linha, na ordem
// dos pontos de interrogação.
class Insercao {
public:
    Insercao(const QSqlDatabase& banco, const QString& sql) : fComando(banco)
    {
        if (!fComando.prepare(sql))
            throw std::runtime_error((fComando.lastError().text() + '\n' + sql).toStdString());
    }
    void operator()(std::initializer_list<QVariant> valores)
    {
        for (const QVariant& valor : valores)
            fComando.addBindValue(valor);
        if (!fComando.exec())
            throw std::runtime_error(fComando.lastError().text().toStdString());
        ++fLinhas;
    }
    static qint64 linhas() { return fLinhas; }

private:
    QSqlQuery fComando;
    static inline qint64 fLinhas = 0;
};

// Chaves na ordem de criação, como GUIDs sequenciais: os índices das chaves
// crescem pelo fim, o que deixa a carga dezenas de vezes mais rápida que com
// chaves espalhadas. O formato é o do programa: 32 hexadecimais maiúsculos.
class TChaves {
public:
    explicit TChaves(quint64 prefixo) : fPrefixo(prefixo) {}
    QString nova() { return deNumero(++fContador); }
    // O número da última chave criada, para refazer a chave sem guardar o texto.
    quint64 ultima() const { return fContador; }
    QString deNumero(quint64 numero) const { return QString::asprintf("%016llX%016llX", fPrefixo, numero); }

private:
    const quint64 fPrefixo;
    quint64 fContador = 0;
};
