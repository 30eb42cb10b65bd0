#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class TTipoBase;

// Textos de exibição de uma lista, cada um com o item a que se refere.
// Os itens pertencem à lista que os carregou e deixam de valer na próxima carga.
class TStringList {
public:
    void add(const QString& texto, TTipoBase* objeto) { fEntradas.append({texto, objeto}); }
    void clear() { fEntradas.clear(); }
    void removeAt(int i) { fEntradas.removeAt(i); }
    int count() const { return int(fEntradas.size()); }
    QString texto(int i) const { return fEntradas.at(i).texto; }
    TTipoBase* objeto(int i) const { return fEntradas.at(i).objeto; }
    int indexOf(const QString& texto) const;
    int indexOfObject(const TTipoBase* objeto) const;
    QStringList textos() const;

private:
    struct Entrada {
        QString texto;
        TTipoBase* objeto;
    };
    QList<Entrada> fEntradas;
};
