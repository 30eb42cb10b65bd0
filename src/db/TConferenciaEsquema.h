#pragma once

class TConsulta;

// Confere, logo depois de abrir, se a base é mesmo uma base do Tramelo: outra base
// Firebird abre sem erro e só falharia no primeiro comando, com o relatório de erro.
class TConferenciaEsquema {
public:
    TConferenciaEsquema() = delete;

    // true quando a base tem as tabelas que o programa usa desde a primeira versão.
    static bool ehBaseTramelo(TConsulta& q);
};
