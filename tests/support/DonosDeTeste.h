#pragma once
#include "TBaseTeste.h"

// Donos mínimos para anexos e históricos: a conta U1 (perfil Administrador da base
// entregue), os contatos P1 e P2 e os negócios N1 e N2.
inline void criarDonosDeTeste(TBaseTeste& base)
{
    base.executar("INSERT INTO USUARIOS(ID_USUARIO, NOME, LOGIN, ID_PERFIL) "
                  "VALUES('U1', 'José Antônio', 'jose', '5B5F44F9F853538E81736DA7B137217C')");
    base.executar("INSERT INTO PESSOAS(ID_PESSOA, NOME) VALUES('P1', 'Ana')");
    base.executar("INSERT INTO PESSOAS(ID_PESSOA, NOME) VALUES('P2', 'Bruno')");
    base.executar("INSERT INTO NEGOCIOS(ID_NEGOCIO, TITULO) VALUES('N1', 'Venda')");
    base.executar("INSERT INTO NEGOCIOS(ID_NEGOCIO, TITULO) VALUES('N2', 'Locação')");
}
