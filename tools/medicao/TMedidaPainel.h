#pragma once
// Medida do "Painel" (só incluído por tools/).
#include "TMedida.h"

class TframePainel;

// Os comandos agregados sozinhos (comandoMs) e o painel inteiro (listagemMs: os
// comandos, os quatro gráficos refeitos e desenhados), medianas das repetições
// depois de uma rodada de aquecimento.
TMedida medirPainel(TframePainel& painel, const QString& idUsuario, int repeticoes);
