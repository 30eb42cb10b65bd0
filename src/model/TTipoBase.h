#pragma once
#include <QString>
#include <stdexcept>

// Erro de conversão ao copiar um registro de outra classe com Assign.
class EConversao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Registro persistente: chave de 32 caracteres hexadecimais maiúsculos.
class TTipoBase {
public:
    virtual ~TTipoBase() = default;

    QString Identificador() const { return fIdentificador; }
    void setIdentificador(const QString& valor) { fIdentificador = valor; }

    // Gera o identificador quando vazio; o existente fica.
    void SQL_Insert();
    void SQL_Update() {}
    void SQL_Delete() {}

    virtual void Assign(const TTipoBase& Source);
    static QString novoIdentificador();

protected:
    // Copia de Source quando é da mesma classe; senão lança EConversao.
    template <class T>
    static const T& mesmaClasse(const TTipoBase& destino, const TTipoBase& Source);

    QString fIdentificador;
};

// Registro que pertence a outro (contato, negócio, histórico).
class TTipoBaseDono : public TTipoBase {
public:
    QString IdentificadorDono() const { return fIdentificadorDono; }
    void setIdentificadorDono(const QString& valor) { fIdentificadorDono = valor; }

protected:
    QString fIdentificadorDono;
};

template <class T>
const T& TTipoBase::mesmaClasse(const TTipoBase& destino, const TTipoBase& Source)
{
    const T* origem = dynamic_cast<const T*>(&Source);
    if (!origem || typeid(Source) != typeid(destino))
        throw EConversao(std::string("Cannot assign a ") + typeid(Source).name() + " to a " + typeid(destino).name());
    return *origem;
}
