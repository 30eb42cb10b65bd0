#pragma once
#include <QList>
#include <QPair>
#include <QString>

// Arquivo .desktop do Tramelo (início automático e lançador), escrito como a
// especificação Desktop Entry pede: o caminho do programa entre aspas no Exec, com os
// caracteres reservados escapados (uma pasta com espaço funciona), e o ícone do programa.
class TEntradaDesktop {
public:
    TEntradaDesktop() = delete;

    // O caminho como um argumento de Exec: entre aspas, com \ " ` $ escapados e % dobrado.
    static QString argumentoExec(const QString& caminho);
    // Grava a entrada do programa em arquivo, com as chaves extras ao fim.
    static void gravar(const QString& arquivo, const QList<QPair<QString, QString>>& extras = {});
};
