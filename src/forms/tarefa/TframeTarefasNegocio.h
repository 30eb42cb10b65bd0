#pragma once
#include "forms/pessoa/TframeDetalhesDialogo.h"
#include "forms/tarefa/TfrCadastroTarefaNegocio.h"

namespace FramesNegocio {
// O negócio da tarefa já vem do editor (IdNegocio); o dono herdado não é gravado.
inline constexpr TDescricaoFrame Tarefas{"frameTarefasNegocio", PermissoesTarefas::Inserir, "Data + Hora", "Texto",
                                         150, 421, false};
}

// Aba "Tarefas" do negócio: as tarefas dele pelo "Cadastro de Tarefas".
using TframeTarefasNegocio = TframeDetalhesDialogo<TListaTarefasNegocio, TfrCadastroTarefaNegocio, FramesNegocio::Tarefas>;
