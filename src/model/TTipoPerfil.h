#pragma once
#include "model/TLista.h"
#include "model/TTipoBase.h"

// Perfil de acesso: a cadeia de permissões decide, posição a posição, o que a conta pode.
class TTipoPerfil : public TTipoBase {
public:
    static constexpr int kTotalPosicoes = 17;

    TTipoPerfil() = default;
    TTipoPerfil(const QString& pIdPerfil, const QString& pNome);

    QString Nome() const { return fnome; }
    void setNome(const QString& valor) { fnome = valor; }
    QString PERMISSOES() const { return fPERMISSOES; }
    void setPERMISSOES(const QString& valor) { fPERMISSOES = valor; }
    bool permite(int posicao) const;

    void SQL_Insert();
    void SQL_Update();
    void SQL_Delete();
    void SQL_PegaDados();
    void Assign(const TTipoBase& Source) override;
    void lerLinha(const class TConsulta& q);

    // Rótulos das 17 posições, na ordem.
    static QString rotuloPosicao(int posicao);

private:
    void gravar(class TConsulta& q) const;

    QString fnome;
    QString fPERMISSOES;
};

class TListaTipoPerfil : public TLista<TTipoPerfil> {
public:
    TStringList& strings();
    TTipoPerfil* getTipoStatus(int Index) const { return get(Index); }
};
