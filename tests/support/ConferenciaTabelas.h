#pragma once
// Conteúdo de todas as tabelas de uma base, para comparar duas bases linha a linha:
// por tabela, a contagem e um resumo (SHA-1) das linhas em ordem de texto.
#include <QCryptographicHash>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <algorithm>

struct TResumoTabela {
    int linhas = 0;
    QByteArray resumo;
    bool operator==(const TResumoTabela& outro) const { return linhas == outro.linhas && resumo == outro.resumo; }
};

inline QMap<QString, TResumoTabela> resumirTabelas(const QSqlDatabase& db)
{
    QMap<QString, TResumoTabela> tabelas;
    QSqlQuery nomes(db);
    nomes.exec("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
               "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL");
    QStringList lista;
    while (nomes.next())
        lista << nomes.value(0).toString();
    for (const QString& tabela : lista) {
        QSqlQuery linhas(db);
        linhas.setForwardOnly(true);
        linhas.exec("SELECT * FROM " + tabela);
        QStringList textos;
        // record() do driver do Firebird consulta a base a cada chamada.
        const int colunas = linhas.record().count();
        while (linhas.next()) {
            QStringList campos;
            for (int i = 0; i < colunas; ++i)
                campos << (linhas.isNull(i) ? QStringLiteral("<nulo>") : linhas.value(i).toString());
            textos << campos.join(QChar(0x1F));
        }
        std::sort(textos.begin(), textos.end());
        tabelas.insert(tabela, {int(textos.size()),
                                QCryptographicHash::hash(textos.join(QChar(0x1E)).toUtf8(), QCryptographicHash::Sha1)});
    }
    return tabelas;
}

// Abre uma base numa conexão nomeada (arquivo embarcado ou "servidor:porta" dado à parte).
inline QSqlDatabase abrirConexao(const QString& nome, const QString& base, const QString& servidor = QString(),
                                 int porta = -1)
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QIBASE", nome);
    db.setDatabaseName(base);
    if (!servidor.isEmpty()) {
        db.setHostName(servidor);
        db.setPort(porta);
    }
    db.setUserName("SYSDBA");
    db.setPassword("masterkey");
    db.setConnectOptions("ISC_DPB_LC_CTYPE=UTF8");
    db.open();
    return db;
}

inline QMap<QString, TResumoTabela> resumirBase(const QString& base, const QString& servidor = QString(), int porta = -1)
{
    static int contador = 0;
    const QString nome = QStringLiteral("resumo_%1").arg(contador++);
    QMap<QString, TResumoTabela> resumo;
    {
        QSqlDatabase db = abrirConexao(nome, base, servidor, porta);
        if (db.isOpen())
            resumo = resumirTabelas(db);
    }
    QSqlDatabase::removeDatabase(nome);
    return resumo;
}
