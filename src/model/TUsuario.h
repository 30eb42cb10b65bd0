/*
 * Declares the user account record, which owns its profile, and a list that loads accounts in
 * login order with profile names in their labels.
 */
#pragma once
#include "model/TLista.h"
#include "model/TTipoPerfil.h"

#include <memory>

// Conta de usuário: quem está usando o programa e o que o perfil lhe permite.
class TUsuario : public TTipoBase {
public:
    TUsuario();
    ~TUsuario() override;

    QString Nome() const { return fNome; }
    void setNome(const QString& v) { fNome = v; }
    QString Login() const { return fLogin; }
    void setLogin(const QString& v) { fLogin = v; }
    QString Senha() const { return fSenha; }
    void setSenha(const QString& v) { fSenha = v; }
    QString Email() const { return fEmail; }
    void setEmail(const QString& v) { fEmail = v; }
    // The pointer is owned by the user and is valid only while that user lives.
    TTipoPerfil* TipoPerfil() const { return fTipoPerfil.get(); }
    QString Bloqueado() const { return fBloqueado; }
    void setBloqueado(const QString& v) { fBloqueado = v; }
    QString Estilo() const { return fEstilo; }
    // Sets only the field, unlike setEstilo, which also writes the database.
    void setEstiloCampo(const QString& v) { fEstilo = v; }

    void SQL_Insert();
    void SQL_Update();
    void SQL_Delete();
    void SQL_PegaDados();
    void Assign(const TTipoBase& Source) override;

    // Static, so login checks need no user object.
    static bool SQL_ValidaUsuarioSenha(const QString& pLogin, const QString& pSenha, QString& pID_Usuario);
    static bool SQL_LoginExistente(const QString& pLogin);
    static bool SQL_LoginExistente(const QString& pIdUsuario, const QString& pLogin);
    static int SQL_TotalUsuarios();
    bool SQL_EPermitido(int sPosicao) const;

    // Estilo visual guardado no banco.
    QString getEstilo() const;
    void setEstilo(const QString& Value);

    // Preenche da linha corrente (sem carregar o perfil).
    void lerLinha(const class TConsulta& q);

private:
    QString fNome;
    QString fLogin;
    QString fSenha;
    QString fEmail;
    std::unique_ptr<TTipoPerfil> fTipoPerfil;
    // "1" marks a blocked account and "0" an active one, as the queries compare.
    QString fBloqueado;
    QString fEstilo;
};

class TListaUsuario : public TLista<TUsuario> {
public:
    // The user that stringsAllUsuariosMenos1 leaves out; set it before calling that method.
    QString idUsuario;

    TStringList& strings();
    TStringList& stringsAllUsuarioAtvios();
    TStringList& stringsAllUsuariosMenos1();
    TUsuario* getUsuario(int Index) const { return get(Index); }

private:
    // Clears the list, runs sql (binding parametro to valor when one is given), then loads each
    // user's profile.
    void carregar(const QString& sql, const QString& parametro, const QString& valor);
};
