#pragma once
#include <QString>
#include <QStringList>

// "tramelo --copia-de-seguranca ARQUIVO.fbk": a cópia sem janela, para uma tarefa
// agendada na máquina que guarda a base (a embarcada, ou a do servidor do conexao.ini).
// Código 0 só com o arquivo completo; senão, o motivo numa linha em stderr. Um arquivo
// existente nunca é substituído.
class TLinhaDeComando {
public:
    TLinhaDeComando() = delete;

    static constexpr const char* kCopia = "--copia-de-seguranca";

    static bool pedeCopia(int argc, char** argv);
    // Roda a cópia pedida; devolve o código de saída do processo.
    static int copiaDeSeguranca(const QString& pastaPrograma, const QStringList& argumentos);
};
