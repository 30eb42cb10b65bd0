#pragma once

// O que um diálogo de registro faz ao confirmar: incluir um novo ou alterar o existente.
enum TTipoOperacao { tpInsert, tpUpdate };
