#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <stdexcept>

// Falha ao levar a base à versão do programa; a mensagem é para o usuário.
class EEsquema : public std::runtime_error {
public:
    explicit EEsquema(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()) {}
    QString mensagem() const { return QString::fromStdString(what()); }
};

// Leva uma base existente à versão do esquema deste programa, passo a passo.
// Cada passo (db/passos/NNNN-*.sql, da versão NNNN-1 para NNNN) roda numa transação
// junto com a troca do número da versão: ou vale inteiro, ou a base fica como estava.
// A linha da versão é travada no começo de cada passo, de modo que várias estações
// que abrem a mesma base ao mesmo tempo fazem o passo uma vez só.
class TAtualizacaoEsquema {
public:
    struct Passo {
        int versao;        // a versão a que o passo leva
        QString nome;
        QString sql;       // comandos separados por ";" no fim da linha
    };

    // Os passos embutidos no programa.
    static QList<Passo> passosDoPrograma();
    static int versaoDoPrograma();

    explicit TAtualizacaoEsquema(QSqlDatabase base, QList<Passo> passos = passosDoPrograma());

    // Lança EEsquema quando a base não é do Tramelo, é mais nova que o programa ou
    // um passo falhou.
    void atualizar();
    int versaoDaBase();

    static QStringList comandos(const QString& sql);

private:
    void garantirTabelaDaVersao();
    bool existeTabela(const QString& nome);
    // Um passo na sua transação; false quando outra estação já o fez.
    bool aplicar(const Passo& passo);

    QSqlDatabase fBase;
    QList<Passo> fPassos;
    int fVersaoFinal;
};
