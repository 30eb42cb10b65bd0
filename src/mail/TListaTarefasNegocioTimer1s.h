#pragma once
#include "model/TLista.h"
#include "model/TTarefasNegocio.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

// Os lembretes de tarefa: a cada minuto, as tarefas cujo aviso cai no minuto; no início,
// as que venceram com o programa fechado. Quando a consulta acha tarefas, avisa por
// OnAvisa; quem anuncia é a janela principal.
//
// O disparo é marcado para o começo do minuto seguinte, pelo relógio do programa
// (TRelogio). Cada minuto é consultado uma única vez: um disparo atrasado (o computador
// dormiu, o disparo anterior demorou, o relógio foi adiantado) consulta de uma vez todos
// os minutos que faltaram; com o relógio atrasado, os minutos já consultados não são
// consultados de novo.
class TListaTarefasNegocioTimer1s : public QObject, public TLista<TTarefasNegocio> {
    Q_OBJECT
public:
    TListaTarefasNegocioTimer1s();
    ~TListaTarefasNegocioTimer1s() override;

    // Fim da execução anterior do programa (inválido: o minuto atual).
    QDateTime dataHoraFim;

    // As tarefas desde o minuto de dataHoraFim até o atual; avisa quando acha alguma.
    TStringList& stringsVencidos();
    // Os textos refeitos das tarefas guardadas, sem consulta.
    TStringList& stringsLista();

    // O disparo do minuto (o relógio chama; os testes também).
    void timerTimer();
    // Milissegundos até o próximo disparo.
    int proximoDisparo() const { return fTimer.remainingTime(); }

signals:
    void OnAvisa();

private:
    // Tarefas com aviso em [primeiro minuto, fim do último minuto).
    void consultar(const QDateTime& primeiroMinuto, const QDateTime& ultimoMinuto);
    void agendar();

    QTimer fTimer;
    QDateTime fUltimoMinuto; // último minuto já consultado
};
