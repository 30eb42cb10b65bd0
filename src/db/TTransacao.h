#pragma once
#include <QString>

// Os comandos de todas as consultas da conexão, do nascimento até confirmar(), valem
// juntos ou nada: sem confirmar (uma exceção no meio da gravação), o destrutor desfaz.
// Uma conexão tem uma transação de cada vez. Uma conexão que caiu é refeita antes de a
// transação começar; a que cai depois sai como EConexaoPerdida (o servidor desfez tudo).
class TTransacao {
public:
    // Na conexão do módulo de dados.
    TTransacao();
    explicit TTransacao(const QString& nomeConexao);
    ~TTransacao();
    TTransacao(const TTransacao&) = delete;
    TTransacao& operator=(const TTransacao&) = delete;

    void confirmar();

    // Há uma transação aberta nesta conexão?
    static bool ativa(const QString& nomeConexao);

private:
    QString fNomeConexao;
    bool fConfirmada = false;
};
