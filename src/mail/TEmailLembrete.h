#pragma once
#include <QString>
#include <QStringList>

class TNegocio;
class TTarefasNegocio;
class TUsuario;

// O e-mail que lembra uma tarefa: vai para o e-mail da conta logada, pelo servidor SMTP
// que ela configurou, com o título do negócio e a hora da tarefa no assunto.
class TEmailLembrete {
public:
    TEmailLembrete() = delete;

    static QString assunto(const TTarefasNegocio& tarefa, const TNegocio& negocio);
    // Três linhas em HTML (o texto da tarefa escapado); o modo (1 avisar e enviar, 2 só
    // enviar) muda o fim da segunda.
    static QStringList corpo(const TTarefasNegocio& tarefa, const TNegocio& negocio, int modo);
    // Monta e envia em segundo plano, sem esperar.
    static void enviar(const TTarefasNegocio& tarefa, const TUsuario& usuario, int modo);
};
