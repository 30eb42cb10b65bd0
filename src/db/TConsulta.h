#pragma once
#include "db/TCamposLinha.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class TDinheiro;

// Consulta compartilhada do módulo de dados. Segue os passos das classes de registro:
// trocar o texto SQL, dar valor aos parâmetros por nome (sem distinguir maiúsculas;
// um nome pode aparecer várias vezes), executar ou abrir, ler os campos por nome, fechar.
// Cada comando se confirma sozinho. Erros do banco saem como EBancoDados; a conexão que
// caiu é refeita e o comando repetido uma vez quando é seguro (EConexaoPerdida quando não).
class TConsulta : public TCamposLinha {
public:
    explicit TConsulta(const QString& nomeConexao);
    ~TConsulta();

    void novoSql(const QString& sql);      // fecha e troca o texto
    void adicionarSql(const QString& linha);
    QString sql() const { return fSql; }
    QString nomeConexao() const { return fNomeConexao; }

    void setValor(const QString& nome, const QVariant& valor);
    void setTexto(const QString& nome, const QString& valor, int largura);  // corta, depois apara
    void setTextoInteiro(const QString& nome, const QString& valor);        // sem corte
    void setId(const QString& nome, const QString& id);                     // corta em 32
    void setData(const QString& nome, const QDate& data);
    void setDataHora(const QString& nome, const QDateTime& dataHora);
    void setDinheiro(const QString& nome, const TDinheiro& valor);
    void setBlob(const QString& nome, const QByteArray& conteudo);

    void executar();
    void abrir();
    bool aberta() const { return fAberta; }
    bool eof() const { return fEof; }
    void proximo();
    void fechar();


    // Os primeiros caracteres (pontos de código, como o VARCHAR do Firebird em UTF8
    // conta): um emoji nunca é partido ao meio.
    static QString inicio(const QString& valor, int caracteres);
    static QString cortar(const QString& valor, int largura);  // inicio, depois apara
    static QString naoNulo(const QString& valor);

    // Comandos mandados ao banco pelo processo, por todas as consultas: mostra que
    // uma tela custa o mesmo número de comandos com 2 ou com 200 linhas.
    static quint64 comandosExecutados();

private:
    enum class Etapa { Nenhuma, Preparacao, Execucao };  // onde o comando falhou

    QVariant campo(const QString& nome) const override;
    bool preparar();
    Etapa tentar(bool leitura);
    void rodar(bool leitura);

    QString fNomeConexao;
    QString fSql;
    QStringList fParametros;  // na ordem em que aparecem, em maiúsculas
    QHash<QString, QVariant> fValores;
    std::unique_ptr<QSqlQuery> fQuery;
    QSqlRecord fRegistro;  // colunas do resultado aberto: montar a cada leitura custa caro
    mutable QHash<QString, int> fIndices;
    bool fAberta = false;
    bool fEof = true;
};
