#pragma once
#include "model/TEndereco.h"
#include "model/TListaDetalhe.h"
#include "model/TTiposBase.h"

#include <memory>

// Endereço postal de um contato: a rua vem da base de endereços; aqui ficam número,
// caixa postal, coordenadas, tipo e se é o principal.
class TEnderecoPessoa : public TTipoBaseDono {
public:
    TEnderecoPessoa();
    // Tipo e endereço da base recebidos passam a ser do registro; os ausentes nascem vazios.
    explicit TEnderecoPessoa(const QString& pIDPessoa, std::unique_ptr<TTipoEndereco> pTipoEndereco = nullptr,
                             std::unique_ptr<TEndereco> pEndereco = nullptr);
    ~TEnderecoPessoa() override;

    TTipoEndereco* TipoEndereco() const { return fTipoEndereco.get(); }
    TEndereco* Endereco() const { return fEndereco.get(); }
    QString Principal() const { return fPrincipal; }
    void setPrincipal(const QString& v) { fPrincipal = v; }
    QString Numero() const { return fNumero; }
    void setNumero(const QString& v) { fNumero = v; }
    QString CaixaPostal() const { return fCaixaPostal; }
    void setCaixaPostal(const QString& v) { fCaixaPostal = v; }
    QString Latitude() const { return fLatitude; }
    void setLatitude(const QString& v) { fLatitude = v; }
    QString Longitude() const { return fLongitude; }
    void setLongitude(const QString& v) { fLongitude = v; }

    void SQL_Insert();
    void SQL_Update() { SQL_Insert(); }
    // Apaga pelo trio (endereço da base, tipo, contato), não pela própria chave.
    void SQL_Delete();
    void Assign(const TTipoBase& Source) override;

    void lerLinha(const TConsulta& q);
    // "CEP=rua, número - bairro - cidade"
    QString textoExibicao() const;

private:
    std::unique_ptr<TTipoEndereco> fTipoEndereco;
    std::unique_ptr<TEndereco> fEndereco;
    QString fPrincipal;
    QString fNumero;
    QString fCaixaPostal;
    QString fLatitude;
    QString fLongitude;
};

class TListaEnderecoPessoa : public TListaDetalhe<TEnderecoPessoa> {
public:
    using TListaDetalhe::TListaDetalhe;

    TStringList& strings();
    TEnderecoPessoa* getEndereco(int Index) const { return get(Index); }
};
