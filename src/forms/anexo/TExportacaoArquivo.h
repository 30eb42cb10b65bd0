#pragma once

class QWidget;
class TArquivo;

// Exporta o conteúdo guardado de um anexo para um arquivo que o usuário escolhe.
class TExportacaoArquivo {
public:
    TExportacaoArquivo() = delete;

    // Pergunta onde gravar ("Eportando Arquivo", com o nome do arquivo sem as pastas) e
    // grava; uma falha ao gravar é dita ao usuário e não deixa arquivo pela metade.
    static void exportar(TArquivo& arquivo, QWidget* pai);
};
