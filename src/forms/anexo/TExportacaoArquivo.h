#pragma once

class QWidget;
class TArquivo;

// Exporta o conteúdo guardado de um anexo para um arquivo que o usuário escolhe.
class TExportacaoArquivo {
public:
    TExportacaoArquivo() = delete;

    // Pergunta onde gravar ("Eportando Arquivo", com o nome do arquivo sem as pastas) e
    // copia da base em pedaços, numa thread (TTrabalhoDemorado: a janela segue pintando,
    // "Aguarde" com "Cancelar" depois de um segundo). Uma falha ao gravar é dita ao
    // usuário; nem ela nem o cancelamento deixam arquivo pela metade com o nome
    // escolhido. true quando o arquivo foi gravado.
    static bool exportar(const TArquivo& arquivo, QWidget* pai);
};
