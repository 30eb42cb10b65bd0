#pragma once
#include <QString>

// Atalho do programa na pasta de aplicativos do usuário: é o que as barras de tarefas
// dos ambientes Linux fixam.
class TLancador {
public:
    static QString caminho();
    static bool existe();
    // Cria quando não existe, remove quando existe.
    static void alternar();
};
