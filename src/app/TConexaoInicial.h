#pragma once
#include <QString>
#include <memory>

class QThread;
class TDataModuleGeral;

// Abre a base do início numa thread, para que a janela "Conectando a …" pinte e o
// "Cancelar" responda. No modo servidor desiste depois do prazo: um servidor que aceita
// a conexão e não responde prenderia o cliente do Firebird por 180 s.
//
// Sem resposta ou cancelada, a thread continua presa no cliente do Firebird: quem chama
// encerra o processo sem destruir este objeto nem o módulo de dados.
class TConexaoInicial {
public:
    enum Resultado { Conectado, Falhou, SemResposta, Cancelado };
    static constexpr int kPrazoSegundos = 10;

    explicit TConexaoInicial(TDataModuleGeral& dataModule);
    ~TConexaoInicial();  // espera a thread terminar

    Resultado conectar(int prazoMs = kPrazoSegundos * 1000);
    QString erro() const;  // o motivo do Firebird quando Falhou

private:
    struct Tentativa;
    TDataModuleGeral& fDataModule;
    std::shared_ptr<Tentativa> fTentativa;
    QThread* fThread = nullptr;
};
