#pragma once
#include <QDate>
#include <QDateTime>

// Relógio do programa. Tudo o que decide pelo "agora" (aniversariantes do dia,
// lembretes, botões de semana e mês) pergunta aqui, e os testes fixam o momento.
class TRelogio {
public:
    TRelogio() = delete;

    static QDateTime agora();
    static QDate hoje();
    // Fixa o momento devolvido; um momento inválido volta ao relógio do sistema.
    static void fixar(const QDateTime& momento);
};
