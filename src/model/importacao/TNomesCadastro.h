#pragma once
#include "util/TTextoPesquisa.h"

#include <QHash>
#include <QString>

// Um cadastro base (grupos, status, tipos...) procurado pelo nome sem distinguir
// maiúsculas nem acentos ("clientes" acha "Clientes", "juridica" acha "Jurídica").
// Lido uma vez; o que falta é criado quando o usuário deixou.
template <class TTipo, class TListaTipo>
class TNomesCadastro {
public:
    TNomesCadastro()
    {
        TListaTipo lista;
        lista.strings();
        for (int i = 0; i < lista.count(); ++i)
            fIds.insert(TTextoPesquisa::normalizar(lista.get(i)->Nome()), lista.get(i)->Identificador());
    }

    QString id(const QString& nome) const { return fIds.value(TTextoPesquisa::normalizar(nome)); }

    // Vazio quando não existe e não pode criar.
    QString idOuCriado(const QString& nome, bool criar, bool& criado)
    {
        criado = false;
        QString existente = id(nome);
        if (!existente.isEmpty() || !criar || nome.trimmed().isEmpty())
            return existente;
        TTipo novo;
        novo.setNome(nome.trimmed());
        novo.SQL_Insert();
        fIds.insert(TTextoPesquisa::normalizar(nome), novo.Identificador());
        criado = true;
        return novo.Identificador();
    }

private:
    QHash<QString, QString> fIds;
};
