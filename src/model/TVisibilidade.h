#pragma once
#include <QString>

class TConsulta;

// A regra de visibilidade dos navegadores, escrita uma vez só: um contato ou negócio
// aparece quando é da conta ou não é privado; uma tarefa, quando é da conta ou o
// negócio dela não é privado. As condições usam os apelidos p (pessoas), n (negócios),
// t (tarefas) e r (os resumos do painel, que guardam a conta e a visibilidade que
// valem para a linha) e os parâmetros :idUsuario e :VisibilidadePrivada, que
// parametros() preenche.
class TVisibilidade {
public:
    TVisibilidade() = delete;

    static const QString& contato();
    static const QString& negocio();
    static const QString& tarefa();
    static const QString& resumo();

    static void parametros(TConsulta& q, const QString& idUsuario);
};
