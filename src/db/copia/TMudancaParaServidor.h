#pragma once
#include "db/copia/TServicoFirebird.h"

#include <QString>

// Leva a base embarcada para um servidor Firebird: uma cópia num arquivo temporário,
// restaurada e conferida no servidor como base nova, e o conexao.ini desta estação
// apontando para ela (vale a partir do próximo início). A base embarcada fica como estava.
class TMudancaParaServidor {
public:
    struct TDestino {
        QString servidor;
        QString porta;
        QString banco;  // caminho ou apelido no servidor
        QString senha;  // do SYSDBA no servidor
        TLocalServico local() const { return {servidor, porta, senha}; }
    };

    TMudancaParaServidor() = delete;

    // O primeiro problema do que foi preenchido, ou vazio.
    static QString conferirDestino(const TDestino& destino);
    // false: interrompida; lança ECopia com o motivo (nada gravado no conexao.ini).
    static bool levar(const TLocalServico& embarcado, const QString& baseEmbarcada, const TDestino& destino,
                      const TServicoFirebird::TAndamento& andamento);
    static void gravarConexaoIni(const TDestino& destino);
    // Como as outras estações passam a usar a base do servidor.
    static QString instrucoes(const TDestino& destino);
};
