#pragma once
#include <QString>

// A base embarcada guarda as senhas das contas e todos os contatos: só o dono do arquivo
// pode lê-lo e alterá-lo. Uma base que outras contas do computador podem ler ou alterar
// é restrita ao dono na abertura.
class TProtecaoArquivoBase {
public:
    TProtecaoArquivoBase() = delete;

    // Vazio quando o arquivo já estava protegido; senão o aviso para o usuário, dizendo se
    // as permissões foram restritas ou se ele precisa pedir isso ao administrador.
    static QString proteger(const QString& caminho);
};
