#pragma once
#include <QString>

// Pasta em que os diálogos de salvar exportações abrem: a de documentos do usuário e,
// depois da primeira exportação, a última pasta usada (enquanto o programa roda).
class TPastaExportacao {
public:
    static QString inicial();
    // Caminho inicial do diálogo: a pasta inicial com o nome de arquivo sugerido.
    static QString caminhoInicial(const QString& nomeSugerido);
    static void lembrar(const QString& arquivoEscolhido);
    static void esquecer(); // volta à pasta de documentos

private:
    static QString& ultima();
};
