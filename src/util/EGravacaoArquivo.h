#pragma once
#include <QString>
#include <stdexcept>

// Falha ao gravar um arquivo escolhido pelo usuário (pasta sem permissão,
// arquivo travado, disco cheio). Chega ao tratador de erros da aplicação.
class EGravacaoArquivo : public std::runtime_error {
public:
    EGravacaoArquivo(const QString& arquivo, const QString& motivo)
        : std::runtime_error(("Não foi possível gravar o arquivo " + arquivo + ": " + motivo).toStdString())
    {
    }
};
