#pragma once
#include <QString>
#include <functional>

class QWidget;
struct TAndamento;

// Roda um trabalho demorado (conteúdo de anexo entre o disco e a base) numa thread
// própria, enquanto a janela segue pintando. Até um segundo, nada aparece e os
// cliques esperam; passado um segundo, "Aguarde" mostra o andamento com "Cancelar".
class TTrabalhoDemorado {
public:
    TTrabalhoDemorado() = delete;

    static constexpr int kEsperaAntesDoAndamento = 1000;  // ms

    // O trabalho roda noutra thread e devolve false quando parou por cancelamento.
    // Devolve o que o trabalho devolveu; uma exceção do trabalho sai daqui, na thread
    // de quem chamou.
    static bool executar(const QString& texto, const std::function<bool(TAndamento&)>& trabalho, QWidget* pai);
};
