/*
 * Tests TUsuario, its TTipoPerfil and TListaUsuario on a new TBaseTeste per test. novoPerfil
 * inserts profiles and keeps them in perfis until cleanup, which clears them before the base is
 * released. novaConta inserts an account whose profile is copied in with Assign. Tests cover the
 * permission string read position by position, the values forced on insert, login and password
 * checks, the three list views, accounts removed along with their profile, and the profile the
 * delivered base already holds.
 */
#include "model/TUsuario.h"
#include "TBaseTeste.h"

#include <QtTest>
#include <memory>

class TstUsuarios : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;

    // Returns a raw pointer that accounts copy from; the profile object itself stays owned by
    // perfis.
    TTipoPerfil* novoPerfil(const QString& nome, const QString& permissoes)
    {
        perfis.push_back(std::make_unique<TTipoPerfil>("", nome));
        perfis.back()->setPERMISSOES(permissoes);
        perfis.back()->SQL_Insert();
        return perfis.back().get();
    }
    // Each profile sits behind its own unique_ptr, so pointers already returned stay valid when
    // the vector grows.
    std::vector<std::unique_ptr<TTipoPerfil>> perfis;

    // The login also supplies the name and the e-mail. The profile is copied into the account's
    // own TipoPerfil with Assign, so the account gets that profile's key and permissions.
    std::unique_ptr<TUsuario> novaConta(const QString& login, const QString& senha, TTipoPerfil* perfil)
    {
        auto u = std::make_unique<TUsuario>();
        u->setNome("Nome de " + login);
        u->setLogin(login);
        u->setSenha(senha);
        u->setEmail(login + "@empresa.com.br");
        u->TipoPerfil()->Assign(*perfil);
        u->SQL_Insert();
        return u;
    }

private slots:
    void init() { base = std::make_unique<TBaseTeste>(); }
    void cleanup()
    {
        perfis.clear();
        base.reset();
    }

    // Position p is granted only when character p-1 is '1'. A short string denies the missing
    // positions, and any other character denies as well, so "1S1x1" grants only 1, 3 and 5.
    void permissoes_data()
    {
        QTest::addColumn<QString>("cadeia");
        QTest::addColumn<QString>("esperado");  // posições 1..17
        QTest::newRow("curta") << "1101" << "11010000000000000";
        QTest::newRow("vazia") << "" << "00000000000000000";
        QTest::newRow("todas") << QString(17, '1') << "11111111111111111";
        QTest::newRow("outros caracteres negam") << "1S1x1" << "10101000000000000";
    }
    void permissoes()
    {
        QFETCH(QString, cadeia);
        QFETCH(QString, esperado);
        TUsuario u;
        u.TipoPerfil()->setPERMISSOES(cadeia);
        for (int p = 1; p <= 17; ++p)
            QCOMPARE(u.SQL_EPermitido(p), esperado.at(p - 1) == '1');
        // Positions outside 1 to 17 are denied.
        QVERIFY(!u.SQL_EPermitido(18));
        QVERIFY(!u.SQL_EPermitido(0));
    }

    void contaNovaSempreAtivaComEstiloPadrao()
    {
        TTipoPerfil* perfil = novoPerfil("Vendas", "0101");
        auto u = std::make_unique<TUsuario>();
        u->setLogin("joao");
        u->setSenha("segredo");
        u->setBloqueado("1");
        u->setEstiloCampo("Carbon");
        u->TipoPerfil()->Assign(*perfil);
        // The insert ignores the Bloqueado and EstiloCampo set above: a new account is stored
        // unblocked and with the default style.
        u->SQL_Insert();
        TUsuario lido;
        lido.setIdentificador(u->Identificador());
        lido.SQL_PegaDados();
        QCOMPARE(lido.Bloqueado(), QString("0"));
        QCOMPARE(lido.Estilo(), QString("Sapphire Kamri"));
        QCOMPARE(lido.TipoPerfil()->Nome(), QString("Vendas"));
        // Permissions come from the reloaded profile "0101": position 2 is granted and 3 is
        // denied.
        QVERIFY(lido.SQL_EPermitido(2));
        QVERIFY(!lido.SQL_EPermitido(3));

        // With EstiloCampo empty, getEstilo falls back to the default style; setEstilo then
        // changes what getEstilo returns.
        lido.setEstiloCampo("");
        lido.setNome("João da Silva");
        lido.SQL_Update();
        QCOMPARE(lido.getEstilo(), QString("Sapphire Kamri"));
        lido.setEstilo("Golden Graphite");
        QCOMPARE(lido.getEstilo(), QString("Golden Graphite"));
        TUsuario relido;
        relido.setIdentificador(u->Identificador());
        relido.SQL_PegaDados();
        // The update kept the new name and left the login unchanged.
        QCOMPARE(relido.Nome(), QString("João da Silva"));
        QCOMPARE(relido.Login(), QString("joao"));
    }

    void validacaoDeSenha()
    {
        TTipoPerfil* perfil = novoPerfil("Adm", QString(17, '1'));
        auto ativo = novaConta("ana", "s3nha", perfil);
        auto bloqueado = novaConta("beto", "s3nha", perfil);
        bloqueado->setBloqueado("1");
        bloqueado->SQL_Update();

        QString id;
        // Login and password are trimmed before the comparison; on success id receives the account
        // key.
        QVERIFY(TUsuario::SQL_ValidaUsuarioSenha("  ana ", " s3nha  ", id));
        QCOMPARE(id, ativo->Identificador());
        QVERIFY(!TUsuario::SQL_ValidaUsuarioSenha("ana", "errada", id));
        // A failed check clears id.
        QVERIFY(id.isEmpty());
        // A blocked account fails even with the right password. SQL_TotalUsuarios counts only the
        // unblocked: two accounts inserted, one counted.
        QVERIFY(!TUsuario::SQL_ValidaUsuarioSenha("beto", "s3nha", id));
        QCOMPARE(TUsuario::SQL_TotalUsuarios(), 1);
        QVERIFY(TUsuario::SQL_LoginExistente("beto"));
        QVERIFY(!TUsuario::SQL_LoginExistente("carla"));
        // The two-argument form skips the account whose key is given, so ana's own login is not
        // reported as taken, but beto's is.
        QVERIFY(!TUsuario::SQL_LoginExistente(ativo->Identificador(), "ana"));
        QVERIFY(TUsuario::SQL_LoginExistente(ativo->Identificador(), "beto"));
    }

    void listas()
    {
        TTipoPerfil* perfil = novoPerfil("Vendas", "1");
        auto ana = novaConta("ana", "1", perfil);
        auto beto = novaConta("beto", "1", perfil);
        auto caio = novaConta("caio", "1", perfil);
        beto->setBloqueado("1");
        beto->SQL_Update();

        TListaUsuario lista;
        // Each line is "login (profile)". strings() includes blocked accounts, while
        // stringsAllUsuarioAtvios leaves them out.
        QCOMPARE(lista.strings().textos(), QStringList({"ana (Vendas)", "beto (Vendas)", "caio (Vendas)"}));
        QCOMPARE(lista.stringsAllUsuarioAtvios().textos(), QStringList({"ana (Vendas)", "caio (Vendas)"}));
        lista.idUsuario = ana->Identificador();
        // Leaves out the account in idUsuario and keeps blocked ones, marked with a "Bloqueado - "
        // prefix.
        QCOMPARE(lista.stringsAllUsuariosMenos1().textos(),
                 QStringList({"Bloqueado - beto (Vendas)", "caio (Vendas)"}));
        // Index 1 is caio rather than beto, so the collection follows a later filtered view and
        // not the full strings() order.
        QCOMPARE(lista.getUsuario(1)->Login(), QString("caio"));
    }

    void excluirPerfilExcluiSuasContas()
    {
        TTipoPerfil* vendas = novoPerfil("Vendas", "1");
        TTipoPerfil* outro = novoPerfil("Outro", "1");
        auto a = novaConta("a", "1", vendas);
        auto b = novaConta("b", "1", vendas);
        auto c = novaConta("c", "1", outro);
        // O que as contas gravaram fica: o usuário que gravou não tem chave estrangeira.
        base->executar("INSERT INTO PESSOAS(ID_PESSOA, NOME, ID_USUARIO) VALUES('P1', 'Cliente', '" + a->Identificador() + "')");
        // Deleting the profile also deletes a and b but keeps c, whose profile differs; the base
        // starts with no accounts, so one remains.
        vendas->SQL_Delete();
        QCOMPARE(base->contar("USUARIOS"), 1);
        QCOMPARE(base->contar("PESSOAS WHERE ID_PESSOA = 'P1'"), 1);
        QCOMPARE(base->contar("PERFIS WHERE NOME = 'Vendas'"), 0);
    }

    void perfilEntregue()
    {
        TListaTipoPerfil lista;
        QCOMPARE(lista.strings().textos(), QStringList({"Administrador"}));
        // The delivered base has a single profile, with all 17 positions granted and no accounts
        // yet.
        QCOMPARE(lista.getTipoStatus(0)->PERMISSOES(), QString(17, '1'));
        QCOMPARE(TUsuario::SQL_TotalUsuarios(), 0);
        QCOMPARE(TTipoPerfil::rotuloPosicao(16), QString("Visualizar Negócios"));
    }
};

QTEST_MAIN(TstUsuarios)
#include "tst_usuarios.moc"
