#pragma once
#include "model/TLista.h"
#include "model/TTipoBase.h"
#include "util/TCores.h"

// Coluna de outra tabela que aponta para o tipo, e como chamar os registros dela
// na pergunta antes de excluir ("3 contato(s)").
struct TUsoTipo {
    const char* tabela;
    const char* coluna;
    const char* registros;
};

// Onde e como cada tipo de cadastro base é gravado, e onde ele é usado.
struct TDescricaoTipo {
    const char* tabela;
    const char* chave;
    int larguraNome;
    int larguraCor;            // 0: o tipo não tem cor
    const char* parametroCarga;
    const char* sufixoCarga;
    TUsoTipo usos[2];          // usos não preenchidos têm tabela nula
};

// Mecanismo único dos dez tipos de cadastro base (grupos, status, tipos de pessoa,
// operadoras...): um nome e, em dois deles, uma cor.
class TTipoNomeado : public TTipoBase {
public:
    explicit TTipoNomeado(const TDescricaoTipo& descricao, const QString& pNome = QString());

    const TDescricaoTipo& descricao() const { return fDescricao; }
    bool temCor() const { return fDescricao.larguraCor > 0; }

    QString Nome() const { return fnome; }
    void setNome(const QString& valor) { fnome = valor; }
    // A cor vale clNone quando o texto guardado não é uma cor.
    TColor Cor() const { return TCores::corDoTexto(fCor); }
    void setCor(TColor valor) { fCor = TCores::corParaTexto(valor); }
    QString textoCor() const { return fCor; }

    void SQL_Insert();
    void SQL_Update();
    void SQL_Delete();
    void SQL_PegaDados();
    // Quantos registros usam este, um número por uso da descrição (na mesma ordem).
    QList<int> SQL_ContaUsos() const;
    void Assign(const TTipoBase& Source) override;

    // Preenche a partir da linha corrente de uma consulta aberta.
    void lerLinha(const class TConsulta& q);

private:
    void gravar(class TConsulta& q) const;

    const TDescricaoTipo& fDescricao;
    QString fnome;
    QString fCor;
};

// Lista de um tipo de cadastro base, em ordem de nome.
template <class T>
class TListaTipo : public TLista<T> {
public:
    TStringList& strings();
};
