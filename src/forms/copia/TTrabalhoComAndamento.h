#pragma once
#include "db/copia/TServicoFirebird.h"

#include <QString>
#include <functional>

class QWidget;

// Um trabalho demorado com a base (cópia, restauração) numa thread própria, com a janela
// de andamento, que pode cancelar, por cima; o laço de eventos segue enquanto isso. A
// conexão do programa fica com a thread da interface: o trabalho usa as suas.
class TTrabalhoComAndamento {
public:
    // Recebe o andamento a repassar ao serviço; false quando foi interrompido.
    using TTrabalho = std::function<bool(const TServicoFirebird::TAndamento&)>;
    enum Resultado { Concluido, Cancelado, Falhou };

    TTrabalhoComAndamento() = delete;

    // erro recebe o motivo quando falhou.
    static Resultado executar(QWidget* pai, const QString& titulo, const QString& texto, const TTrabalho& trabalho,
                              QString* erro);
    // O mesmo, para quem só segue quando o trabalho terminou: uma falha já é mostrada ao
    // usuário, e um cancelamento não diz nada.
    static bool concluir(QWidget* pai, const QString& titulo, const QString& texto, const TTrabalho& trabalho);
};
