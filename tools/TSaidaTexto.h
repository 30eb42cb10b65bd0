#pragma once
// Saída dos programas auxiliares (só incluído por tools/*.cpp).
#include <QString>
#include <QTextStream>

inline QTextStream& saida()
{
    static QTextStream s(stdout);
    return s;
}

inline QTextStream& erro()
{
    static QTextStream s(stderr);
    return s;
}

// Mensagem em stderr; o valor é o código de saída do programa.
inline int falhar(const QString& mensagem)
{
    erro() << mensagem << Qt::endl;
    return 1;
}
