#pragma once
#include <QColor>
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
    // Cor entre a e b: parteDeB 0 é a, 1 é b.
    static QColor misturar(const QColor& a, const QColor& b, qreal parteDeB = 0.5);
};
