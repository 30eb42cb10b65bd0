#pragma once
#include "db/TDataModuleGeral.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

// Pasta de programa própria do teste: motor embarcado montado e uma cópia da base
// entregue, aberta num módulo de dados. Cada teste trabalha na sua cópia.
class TBaseTeste {
public:
    TBaseTeste();
    // noServidor: a cópia vai para a pasta de bases do servidor Firebird de teste (o do
    // scripts/test.sh) e a pasta de programa fica sem motor, com o conexao.ini apontando
    // para ele; outra conexão aberta nessa pasta de programa é outra estação.
    explicit TBaseTeste(bool noServidor);
    // A cópia num outro servidor (porta e pasta de bases dele).
    TBaseTeste(const QString& portaServidor, const QString& pastaBasesServidor);
    ~TBaseTeste();

    QString pastaPrograma() const { return fPasta.path() + '/'; }
    QString arquivoBase() const { return pastaPrograma() + "DataBase/DB.FDB"; }
    TDataModuleGeral& dataModule() { return *fDataModule; }

    // Executa um comando direto na base (montagem de cenários).
    void executar(const QString& sql);
    // "TABELA WHERE ..." → quantas linhas.
    int contar(const QString& tabelaEFiltro);

    static QString pastaBuild();
    static QString baseEntregue();
    // Pasta de programa com o motor embarcado (sem base).
    static void montarMotor(const QString& pasta);

private:
    QTemporaryDir fPasta;
    QString fArquivoNoServidor;
    std::unique_ptr<TDataModuleGeral> fDataModule;
};

// Isola as pastas do usuário (configurações, início automático) numa pasta temporária.
void isolarPastasDoUsuario();
