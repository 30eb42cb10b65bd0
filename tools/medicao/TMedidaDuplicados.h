#pragma once
// Medida da busca de contatos duplicados (só incluído por tools/).
#include <QString>

struct TMedidaDuplicados {
    double buscaMs = 0;  // a busca da base visível inteira, em grupos
    int grupos = 0;
    int plantados = 0;   // cópias feitas pelo gerador (--duplicados), visíveis à conta
    int achados = 0;     // as que caíram no grupo do seu original
};

// A mediana das repetições, depois de uma de aquecimento.
TMedidaDuplicados medirDuplicados(const QString& idUsuario, int repeticoes);
