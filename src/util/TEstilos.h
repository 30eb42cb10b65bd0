#pragma once
#include <QStringList>

// Os estilos visuais do programa, cada um com um nome: o estilo do sistema primeiro,
// depois temas próprios (paleta e folha de estilo sobre o estilo Fusion).
class TEstilos {
public:
    static const QString kPadrao;  // "Sapphire Kamri"
    static QStringList nomes();
    static QString atual();
    // Nome desconhecido ou vazio não muda nada.
    static bool aplicar(const QString& nome);
};
