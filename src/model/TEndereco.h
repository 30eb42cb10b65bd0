#pragma once
#include "model/TLista.h"
#include "model/TTipoBase.h"

class TConsulta;

// Endereço da base compartilhada, chaveado pelo CEP; os endereços dos contatos apontam para ele.
class TEndereco : public TTipoBase {
public:
    TEndereco() = default;
    // O identificador recebido não é usado: a chave nasce na primeira gravação.
    TEndereco(const QString& pIdEndereco, const QString& pNome);

    QString Logradouro() const { return fLogradouro; }
    void setLogradouro(const QString& v) { fLogradouro = v; }
    QString Estado() const { return fEstado; }
    void setEstado(const QString& v) { fEstado = v; }
    QString Cidade() const { return fCidade; }
    void setCidade(const QString& v) { fCidade = v; }
    QString Bairro() const { return fBairro; }
    void setBairro(const QString& v) { fBairro = v; }
    QString CEP() const { return fCEP; }
    void setCEP(const QString& v) { fCEP = v; }

    void SQL_Insert();
    void SQL_Update();
    void SQL_Delete();
    void SQL_PegaDados();
    void Assign(const TTipoBase& Source) override;

    // Preenche pelo serviço de CEP; não grava. Falhas saem como EConsultaCep, e os
    // campos já preenchidos antes da falha ficam com o valor novo.
    void getEndereco(const QString& pCEP);

    void lerLinha(const TConsulta& q);

private:
    void ligarCampos(TConsulta& q) const;

    QString fLogradouro;
    QString fEstado;
    QString fCidade;
    QString fBairro;
    QString fCEP;
};

class TListaEndereco : public TLista<TEndereco> {
public:
    QString cepALocalizar;
    QString logradouroALocalizar;

    TStringList& strings();
    TStringList& stringsByCEP();
    TStringList& stringsByLogradouro();
    TEndereco* getEndereco(int Index) const { return get(Index); }

private:
    // Carrega a coleção; parametro vazio quando a consulta não tem filtro. O texto
    // procurado vai cortado na largura da coluna, como todo texto ligado a um comando.
    void carregar(const QString& sql, const QString& parametro, const QString& valor, int largura);
};
