#pragma once
#include <QString>

// Os comandos de todas as consultas da conexão, do nascimento até confirmar(), valem
// juntos ou nada: sem confirmar (uma exceção no meio da gravação), o destrutor desfaz.
// Aberta dentro de outra na mesma conexão, só acompanha a de fora, que decide.
class TTransacao {
public:
    // Na conexão do módulo de dados.
    TTransacao();
    explicit TTransacao(const QString& nomeConexao);
    ~TTransacao();
    TTransacao(const TTransacao&) = delete;
    TTransacao& operator=(const TTransacao&) = delete;

    void confirmar();

private:
    QString fNomeConexao;
    bool fDeFora = false;  // começou a transação; uma de dentro não a encerra
    bool fConfirmada = false;
};
