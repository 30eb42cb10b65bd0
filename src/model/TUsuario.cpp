/*
 * Stores user accounts in USUARIOS and answers the login, uniqueness, count and permission
 * questions about them. A user owns its TTipoPerfil, and lerLinha fills only the profile key. The
 * full profile is loaded afterwards: per user in SQL_PegaDados, or for the whole list after the
 * cursor loop. Methods share the data module's FDQuery1, FDQuery2 and FDQuery3, so which one a
 * method uses matters when loads nest.
 */
#include "model/TUsuario.h"

#include "db/TDataModuleGeral.h"
#include "util/TEstilos.h"

// The profile exists from construction, so TipoPerfil() points to an object for any newly built
// user.
TUsuario::TUsuario()
    : fTipoPerfil(std::make_unique<TTipoPerfil>())
{
}

TUsuario::~TUsuario() = default;

void TUsuario::SQL_Insert()
{
    // Generates the key when empty, before it is bound to :ID_USUARIO.
    TTipoBase::SQL_Insert();
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("INSERT INTO USUARIOS(ID_USUARIO, NOME, LOGIN, EMAIL, ID_PERFIL, SENHA, BLOQUEADO, ESTILO) "
              "VALUES(:ID_USUARIO, :NOME, :LOGIN, :EMAIL, :ID_PERFIL, :SENHA, :BLOQUEADO, :ESTILO)");
    q.setId("ID_USUARIO", fIdentificador);
    q.setTexto("NOME", fNome, 255);
    q.setTexto("LOGIN", fLogin, 45);
    q.setTexto("EMAIL", fEmail, 255);
    // Only the profile's key is stored; the profile row itself is not written here.
    q.setId("ID_PERFIL", fTipoPerfil->Identificador());
    q.setTexto("SENHA", fSenha, 45);
    // Conta nova nasce sempre ativa e com o estilo padrão.
    q.setTextoInteiro("BLOQUEADO", "0");
    q.setTextoInteiro("ESTILO", TEstilos::kPadrao);
    q.executar();
}

void TUsuario::SQL_Update()
{
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("UPDATE USUARIOS SET NOME = :NOME, LOGIN = :LOGIN, SENHA = :SENHA, EMAIL = :EMAIL, "
              "ID_PERFIL = :ID_PERFIL, BLOQUEADO = :BLOQUEADO, ESTILO = :ESTILO WHERE ID_USUARIO = :ID");
    q.setId("ID", fIdentificador);
    q.setTexto("NOME", fNome, 255);
    q.setTexto("LOGIN", fLogin, 45);
    q.setTexto("SENHA", fSenha, 45);
    q.setTexto("EMAIL", fEmail, 255);
    q.setId("ID_PERFIL", fTipoPerfil->Identificador());
    q.setTexto("BLOQUEADO", fBloqueado, 1);
    // An empty style is saved as the default style.
    q.setTexto("ESTILO", fEstilo.isEmpty() ? TEstilos::kPadrao : fEstilo, 32);
    q.executar();
}

void TUsuario::SQL_Delete()
{
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("DELETE FROM USUARIOS WHERE ID_USUARIO = :ID");
    q.setTextoInteiro("ID", fIdentificador);
    q.executar();
}

void TUsuario::lerLinha(const TConsulta& q)
{
    fIdentificador = q.campoTexto("ID_USUARIO");
    fNome = q.campoTexto("NOME");
    fLogin = q.campoTexto("LOGIN");
    fEmail = q.campoTexto("EMAIL");
    fSenha = q.campoTexto("SENHA");
    fBloqueado = q.campoTexto("BLOQUEADO");
    fEstilo = q.campoTexto("ESTILO");
    fTipoPerfil->setIdentificador(q.campoTexto("ID_PERFIL"));
}

void TUsuario::SQL_PegaDados()
{
    // Uses FDQuery3 because the profile load inside the loop reuses and closes FDQuery2, which
    // would end this cursor if shared.
    TConsulta& q = DataModuleGeral->FDQuery3;
    q.fechar();
    q.novoSql("SELECT * FROM USUARIOS WHERE ID_USUARIO = :ID_USUARIO ORDER BY NOME");
    q.setTextoInteiro("ID_USUARIO", fIdentificador);
    q.abrir();
    for (; !q.eof(); q.proximo()) {
        lerLinha(q);
        fTipoPerfil->SQL_PegaDados();
    }
    q.fechar();
}

void TUsuario::Assign(const TTipoBase& Source)
{
    const auto& origem = mesmaClasse<TUsuario>(*this, Source);
    fIdentificador = origem.fIdentificador;
    fNome = origem.fNome;
    fEmail = origem.fEmail;
    fSenha = origem.fSenha;
    fLogin = origem.fLogin;
    fBloqueado = origem.fBloqueado;
    fEstilo = origem.fEstilo;
    // Recreates the profile if absent so the copy below has a target; the profile is copied, not
    // shared.
    if (!fTipoPerfil)
        fTipoPerfil = std::make_unique<TTipoPerfil>();
    fTipoPerfil->Assign(*origem.fTipoPerfil);
}

bool TUsuario::SQL_ValidaUsuarioSenha(const QString& pLogin, const QString& pSenha, QString& pID_Usuario)
{
    TConsulta& q = DataModuleGeral->FDQuery1;
    // Matches login and password exactly, and only for unblocked accounts.
    q.novoSql("SELECT ID_USUARIO FROM USUARIOS WHERE LOGIN = :LOGIN AND SENHA = :SENHA AND BLOQUEADO = :BLOQUEADO");
    q.setTexto("LOGIN", pLogin, 45);
    q.setTexto("SENHA", pSenha, 45);
    q.setTextoInteiro("BLOQUEADO", "0");
    q.abrir();
    // No row leaves pID_Usuario empty and the result false; an empty stored ID also counts as
    // failure.
    pID_Usuario = q.eof() ? QString() : q.campoTexto("ID_USUARIO");
    q.fechar();
    return !pID_Usuario.isEmpty();
}

namespace {
// Binds each name/value pair as text and returns TOTAL, or 0 when the query yields no row.
int contar(const QString& sql, const QList<QPair<QString, QString>>& parametros)
{
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql(sql);
    for (const auto& p : parametros)
        q.setTextoInteiro(p.first, p.second);
    q.abrir();
    const int total = q.eof() ? 0 : int(q.campoInteiro("TOTAL"));
    q.fechar();
    return total;
}
}

bool TUsuario::SQL_LoginExistente(const QString& pLogin)
{
    return contar("SELECT COUNT(*) AS TOTAL FROM USUARIOS WHERE LOGIN = :LOGIN", {{"LOGIN", pLogin}}) != 0;
}

bool TUsuario::SQL_LoginExistente(const QString& pIdUsuario, const QString& pLogin)
{
    // Leaves out the user being edited, so keeping one's own login is not seen as a clash.
    return contar("SELECT COUNT(*) AS TOTAL FROM USUARIOS WHERE LOGIN = :LOGIN AND ID_USUARIO <> :ID_USUARIO",
                  {{"LOGIN", pLogin}, {"ID_USUARIO", pIdUsuario}})
        != 0;
}

int TUsuario::SQL_TotalUsuarios()
{
    return contar("SELECT COUNT(*) AS TOTAL FROM USUARIOS WHERE BLOQUEADO = :BLOQUEADO", {{"BLOQUEADO", "0"}});
}

bool TUsuario::SQL_EPermitido(int sPosicao) const
{
    // False when there is no profile; otherwise TTipoPerfil::permite decides, e.g. position 3
    // needs '1' as the third character.
    return fTipoPerfil && fTipoPerfil->permite(sPosicao);
}

QString TUsuario::getEstilo() const
{
    TConsulta& q = DataModuleGeral->FDQuery2;
    q.novoSql("SELECT ESTILO FROM USUARIOS WHERE LOGIN = :LOGIN");
    // Looks the style up by login, not by key; with several matches the last one read wins, and
    // with none the result is empty.
    q.setTextoInteiro("LOGIN", fLogin);
    q.abrir();
    QString estilo;
    for (; !q.eof(); q.proximo())
        estilo = q.campoTexto("ESTILO");
    q.fechar();
    return estilo;
}

void TUsuario::setEstilo(const QString& Value)
{
    TConsulta& q = DataModuleGeral->FDQuery2;
    q.novoSql("UPDATE OR INSERT INTO USUARIOS(ID_USUARIO, ESTILO) VALUES(:ID_USUARIO, :ESTILO)");
    q.setId("ID_USUARIO", fIdentificador);
    q.setTexto("ESTILO", Value, 32);
    q.executar();
    // The field keeps the first 32 characters, trimmed, matching the width given to ESTILO.
    fEstilo = Value.left(32).trimmed();
}

void TListaUsuario::carregar(const QString& sql, const QString& parametro, const QString& valor)
{
    clear();
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql(sql);
    // An empty parametro means the SQL has no parameter to bind.
    if (!parametro.isEmpty())
        q.setTextoInteiro(parametro, valor);
    q.abrir();
    for (; !q.eof(); q.proximo())
        addItem()->lerLinha(q);
    q.fechar();
    // Perfis carregados depois do laço: FDQuery2 fica livre durante a leitura.
    for (const auto& u : fItens)
        u->TipoPerfil()->SQL_PegaDados();
}

namespace {
QString textoUsuario(const TUsuario& u)
{
    // Example: login admin with profile Gerente gives "admin (Gerente)".
    return u.Login() + " (" + u.TipoPerfil()->Nome() + ")";
}
}

TStringList& TListaUsuario::strings()
{
    carregar("SELECT * FROM USUARIOS ORDER BY LOGIN", {}, {});
    return montarStrings(textoUsuario);
}

TStringList& TListaUsuario::stringsAllUsuarioAtvios()
{
    carregar("SELECT * FROM USUARIOS WHERE BLOQUEADO = :BLOQUEADO ORDER BY LOGIN", "BLOQUEADO", "0");
    return montarStrings(textoUsuario);
}

TStringList& TListaUsuario::stringsAllUsuariosMenos1()
{
    // idUsuario must be set beforehand; that user is left out of the list.
    carregar("SELECT * FROM USUARIOS WHERE ID_USUARIO <> :ID_USUARIO ORDER BY LOGIN", "ID_USUARIO", idUsuario);
    return montarStrings([](const TUsuario& u) {
        // Blocked accounts get a prefix, e.g. "Bloqueado - admin (Gerente)".
        return (u.Bloqueado() == "1" ? QStringLiteral("Bloqueado - ") : QString()) + textoUsuario(u);
    });
}
