#pragma once
#include <QString>
#include <QStringList>
#include <QThread>

#include "mail/TMensagemEmail.h"
#include "mail/TServidorSMPT.h"

// Envia uma mensagem em segundo plano. O construtor copia tudo, monta a mensagem e
// inicia a thread; ao terminar o objeto se destrói sozinho, e quem o criou não guarda
// referência. Uma falha aparece ao usuário numa caixa de mensagem da thread da interface.
class TSendMailTolmek : public QThread {
    Q_OBJECT
public:
    // Configuração lida do arquivo do usuário (lembretes de tarefa).
    TSendMailTolmek(const QString& sFileName, const QStringList& sPara, const QStringList& sTexto,
                    const QString& sAssunto);
    // Configuração dada (teste do servidor, lembrete de senha, relatório de erro).
    TSendMailTolmek(const TServidorSMPT& sServidor, const QStringList& sPara, const QStringList& sTexto,
                    const QString& sAssunto);

    // Espera as mensagens ainda em envio até o prazo; true quando nenhuma ficou. O
    // processo não pode sair com uma delas rodando: as bibliotecas seriam descarregadas
    // debaixo dela. Só na thread da interface, que cria e destrói os envios.
    static bool aguardarEnvios(int milissegundos);

protected:
    void run() override;

private:
    // Só o deleteLater do fim da thread destrói o objeto.
    ~TSendMailTolmek() override;

    TServidorSMPT servidor;
    TMensagemEmail _idMessage;
    QString _erro;
};
